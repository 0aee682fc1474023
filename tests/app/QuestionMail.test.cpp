// The question mail: its texts in both languages and the escaped "mailto:" link.

#include <gtest/gtest.h>

#include <cctype>
#include <string>

#include "app/QuestionMail.h"

using app::percentEscaped;
using app::questionMail;
using app::questionMailLink;

namespace {

constexpr const char* kRecipient = "ask@velocade.example";

/// `link` with every "%XX" turned back into its byte; fails on a malformed escape.
std::string unescaped(const std::string& link) {
    std::string bytes;
    // Each "%XX" consumes three characters: the two digits are read in base 16 and i jumps past
    // them.
    for (std::size_t i = 0; i < link.size(); ++i) {
        if (link[i] != '%') {
            bytes += link[i];
            continue;
        }
        // Two hex digits must follow the '%'. For example, in "ab%4" at i = 2, i + 2 = 4 is more
        // than size - 1 = 3, so the check fails, and the next line stops before substr runs past
        // the end.
        EXPECT_LE(i + 2, link.size() - 1) << "a '%' without two hex digits at " << i;
        if (i + 2 >= link.size()) break;
        bytes += static_cast<char>(std::stoi(link.substr(i + 1, 2), nullptr, 16));
        i += 2;
    }
    return bytes;
}

/// The characters that may stand unescaped in the link: letters, digits, the query marks and
/// '%' (of an escape).
bool mayStandAsIs(char c) {
    const auto byte = static_cast<unsigned char>(c);
    // This is the set the escaping test expects to stay unescaped, plus '%', which appears only as
    // the start of an escape.
    return std::isalnum(byte) || std::string("!$&'()*+,-./:;=?@_~%").find(c) != std::string::npos;
}

}  // namespace

TEST(QuestionMail, TextsOfBothLanguagesFilledWithProductChapterAndLesson) {
    // questionMail takes the English flag, then the chapter and the lesson. Each body leaves blank
    // CRLF lines between the opening sentence and the sign-off for the question to be written in.
    const app::QuestionMail chinese = questionMail(false, 3, 7);
    EXPECT_EQ(chinese.subject, "在学习iOS开发时碰到问题了：）");
    EXPECT_EQ(chinese.body, "我正在学习《Velocade》，在第3章的第7节中，遇到了这样一个问题：\r\n\r\n\r\n\r\n\r\n\r\n来自移动端");
    const app::QuestionMail english = questionMail(true, 12, 4);
    EXPECT_EQ(english.subject, "I have a question :)");
    EXPECT_EQ(english.body, "At chapter #12 and section #4, i have a question:\r\n\r\n\r\n\r\n\r\n\r\nFrom device");
    for (const std::string& body : {chinese.body, english.body})
        EXPECT_EQ(body.find('<'), std::string::npos) << "plain text: a desktop mail program shows markup as it is";
}

TEST(QuestionMail, LinkIsTheWholeMailtoAddressEscapedAsUtf8) {
    struct Case {
        bool english;
        int chapter, lesson;
        const char* escapedStart;  // the link up to the first characters of the body's text
    };
    const Case cases[] = {
        {false, 3, 7,
         "mailto:ask@velocade.example?subject=I%20have%20a%20question&body="
         "%E6%88%91%E6%AD%A3%E5%9C%A8%E5%AD%A6%E4%B9%A0%E3%80%8AVelocade%E3%80%8B"},
        {true, 2, 11,
         "mailto:ask@velocade.example?subject=I%20have%20a%20question&body="
         "At%20chapter%20%232%20and%20section%20%2311,%20i%20have%20a%20question:%0D%0A%0D%0A"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.english ? "English" : "Chinese");
        const std::string link = questionMailLink(kRecipient, c.english, c.chapter, c.lesson);
        EXPECT_EQ(link.rfind(c.escapedStart, 0), 0u) << link;
        for (char ch : link) EXPECT_TRUE(mayStandAsIs(ch)) << "unescaped byte " << int(static_cast<unsigned char>(ch));
        // Unescaping gives back the plain address, subject and body byte for byte, so the escaping
        // loses nothing.
        EXPECT_EQ(unescaped(link), std::string("mailto:") + kRecipient + "?subject=I have a question&body=" +
                                       questionMail(c.english, c.chapter, c.lesson).body);
    }
}

TEST(QuestionMail, EscapingKeepsTheQueryCharactersAndEscapesEveryOtherByte) {
    struct Case {
        const char* text;
        const char* escaped;
    };
    // Each UTF-8 byte is escaped on its own, as in é with bytes C3 and A9 giving %C3%A9. '%'
    // itself becomes %25, and empty text stays empty.
    const Case cases[] = {
        {"azAZ09", "azAZ09"},
        {"!$&'()*+,-./:;=?@_~", "!$&'()*+,-./:;=?@_~"},
        {" ", "%20"},
        {"100%", "100%25"},
        {"#<>\"", "%23%3C%3E%22"},
        {"[\\]^`{|}", "%5B%5C%5D%5E%60%7B%7C%7D"},
        {"\r\n\t", "%0D%0A%09"},
        {"é我", "%C3%A9%E6%88%91"},
        {"：）", "%EF%BC%9A%EF%BC%89"},
        {"", ""},
    };
    for (const Case& c : cases) EXPECT_EQ(percentEscaped(c.text), c.escaped) << "text: " << c.text;
}

TEST(QuestionMail, ARecipientCannotAddHeadersOfItsOwn) {
    // The recipient's '?', '=' and '&' are escaped, so only the link's own '?' starts the query
    // and no cc header can be added; '@' and '.' stay as they are.
    const std::string link = questionMailLink("ask@velocade.example?cc=all@example.org&subject=spam", true, 1, 1);
    EXPECT_EQ(link.rfind("mailto:ask@velocade.example%3Fcc%3Dall@example.org%26subject%3Dspam?subject=", 0), 0u) << link;
    EXPECT_EQ(link.find("&cc="), std::string::npos);
}
