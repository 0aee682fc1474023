#include "app/QuestionMail.h"

#include <string_view>

#include "state/Format.h"

namespace app {

namespace {

constexpr const char* kProductTitle = "Velocade";
constexpr const char* kLinkSubject = "I have a question";

// The body patterns: the Chinese one names the product, chapter and lesson, the English one
// chapter and lesson. Plain text, for a desktop mail program shows markup as it stands; the
// line breaks (CR LF, as mail has them) leave room for the question before the sign-off.
constexpr const char* kChineseSubject = "在学习iOS开发时碰到问题了：）";
constexpr const char* kChineseBody = "我正在学习《%s》，在第%d章的第%d节中，遇到了这样一个问题：\r\n\r\n\r\n\r\n\r\n\r\n来自移动端";
constexpr const char* kEnglishSubject = "I have a question :)";
constexpr const char* kEnglishBody = "At chapter #%d and section #%d, i have a question:\r\n\r\n\r\n\r\n\r\n\r\nFrom device";

// Besides ASCII letters and digits, what a URL query may hold unescaped.
constexpr std::string_view kQueryAllowedMarks = "!$&'()*+,-./:;=?@_~";

bool isQueryAllowed(unsigned char byte) {
    const bool letterOrDigit =
        (byte >= 'a' && byte <= 'z') || (byte >= 'A' && byte <= 'Z') || (byte >= '0' && byte <= '9');
    return letterOrDigit || kQueryAllowedMarks.find(static_cast<char>(byte)) != std::string_view::npos;
}

}  // namespace

QuestionMail questionMail(bool english, int chapter, int lesson) {
    if (english) return {kEnglishSubject, state::formatText(kEnglishBody, chapter, lesson)};
    return {kChineseSubject, state::formatText(kChineseBody, kProductTitle, chapter, lesson)};
}

std::string questionMailLink(const std::string& recipient, bool english, int chapter, int lesson) {
    // The recipient comes from a settings file: its "?", "&" and "=" are escaped so that it can
    // add no header of its own before the program's subject and body.
    const std::string query = "?subject=" + std::string(kLinkSubject) + "&body=" + questionMail(english, chapter, lesson).body;
    return "mailto:" + addressEscaped(recipient) + percentEscaped(query);
}

std::string addressEscaped(const std::string& recipient) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    static constexpr std::string_view kAddressMarks = "@.-_+~!$'*";
    std::string escaped;
    for (const char c : recipient) {
        const auto byte = static_cast<unsigned char>(c);
        const bool letterOrDigit =
            (byte >= 'a' && byte <= 'z') || (byte >= 'A' && byte <= 'Z') || (byte >= '0' && byte <= '9');
        if (letterOrDigit || kAddressMarks.find(c) != std::string_view::npos) {
            escaped += c;
        } else {
            escaped += '%';
            escaped += kHex[byte >> 4];
            escaped += kHex[byte & 0x0F];
        }
    }
    return escaped;
}

std::string percentEscaped(const std::string& text) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string escaped;
    escaped.reserve(text.size() * 3);
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (isQueryAllowed(byte)) {
            escaped += c;
        } else {
            escaped += '%';
            escaped += kHex[byte >> 4];
            escaped += kHex[byte & 0x0F];
        }
    }
    return escaped;
}

}  // namespace app
