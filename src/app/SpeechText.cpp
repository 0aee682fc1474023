#include "app/SpeechText.h"

#include <string_view>
#include <utility>
#include <vector>

#include "engine/base/Log.h"
#include "state/CourseLimits.h"

namespace app {

namespace {

struct Respelling {
    std::string_view search;
    std::string_view replacement;
};

// Applied in this order, every occurrence.
constexpr Respelling kRespellings[] = {
    {"/", "或"},        {"+", "加"},        {"在[", "在"},       {"]", ""},           {"[", ","},
    {"行代码", "航代码"}, {"一行", "一航"},     {"此行", "此航"},     {"代码行", "代码航"}, {"重命名", "崇命名"},
    {"重载", "崇载"},     {"重新", "崇新"},     {"重用", "崇用"},     {"QQ", "抠抠"},
};

/// `text` with every occurrence of `search` replaced, built in one pass (replacing in place
/// moves the rest of the text at each occurrence). False, and the text cut at `longest` bytes,
/// when the result would be longer: pairs that each double the text must not double it for ever.
bool replaceAll(std::string& text, std::string_view search, std::string_view replacement, std::size_t longest) {
    if (search.empty() || text.find(search) == std::string::npos) return true;
    std::string result;
    std::size_t from = 0;
    for (std::size_t at; (at = text.find(search, from)) != std::string::npos; from = at + search.size()) {
        result.append(text, from, at - from).append(replacement);
        if (result.size() > longest) break;
    }
    if (result.size() <= longest) result.append(text, from, std::string::npos);
    const bool whole = result.size() <= longest;
    // NOTE: the cut may split a character; the speech engine skips the broken byte.
    if (!whole) result.resize(longest);
    text = std::move(result);
    return whole;
}

std::vector<std::string> splitAt(const std::string& text, std::string_view separator) {
    std::vector<std::string> pieces;
    std::size_t start = 0;
    for (std::size_t at; (at = text.find(separator, start)) != std::string::npos; start = at + separator.size())
        pieces.push_back(text.substr(start, at - start));
    pieces.push_back(text.substr(start));
    return pieces;
}

/// False once the text reached the longest it may be (no later pair is applied then).
bool applyAuthorPairs(std::string& spoken, const std::string& pairs) {
    for (const std::string& pair : splitAt(pairs, "|")) {
        const std::size_t comma = pair.find(',');
        if (comma == std::string::npos) continue;  // half a pair names nothing to replace
        if (!replaceAll(spoken, std::string_view(pair).substr(0, comma), std::string_view(pair).substr(comma + 1),
                        state::limits::kSpokenBytes))
            return false;
    }
    return true;
}

}  // namespace

std::string spokenText(const std::string& tip, bool english) {
    const std::vector<std::string> pieces = splitAt(tip, "||");
    std::string spoken = pieces.front();
    if (english) return spoken;
    bool whole = pieces.size() < 2 || applyAuthorPairs(spoken, pieces[1]);
    for (const Respelling& r : kRespellings)
        whole = whole && replaceAll(spoken, r.search, r.replacement, state::limits::kSpokenBytes);
    if (!whole)
        engine::log::warningOnce("speech replacements make a subtitle longer than " +
                                 std::to_string(state::limits::kSpokenBytes) + " bytes; it is spoken cut there");
    return spoken;
}

}  // namespace app
