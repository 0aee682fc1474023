#include "app/SpeechText.h"

#include <string_view>
#include <utility>
#include <vector>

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

void replaceAll(std::string& text, std::string_view search, std::string_view replacement) {
    if (search.empty()) return;
    std::size_t at = 0;
    while ((at = text.find(search, at)) != std::string::npos) {
        text.replace(at, search.size(), replacement);
        at += replacement.size();
    }
}

std::vector<std::string> splitAt(const std::string& text, std::string_view separator) {
    std::vector<std::string> pieces;
    std::size_t start = 0;
    for (std::size_t at; (at = text.find(separator, start)) != std::string::npos; start = at + separator.size())
        pieces.push_back(text.substr(start, at - start));
    pieces.push_back(text.substr(start));
    return pieces;
}

void applyAuthorPairs(std::string& spoken, const std::string& pairs) {
    for (const std::string& pair : splitAt(pairs, "|")) {
        const std::size_t comma = pair.find(',');
        if (comma == std::string::npos) continue;  // half a pair names nothing to replace
        replaceAll(spoken, std::string_view(pair).substr(0, comma), std::string_view(pair).substr(comma + 1));
    }
}

}  // namespace

std::string spokenText(const std::string& tip, bool english) {
    const std::vector<std::string> pieces = splitAt(tip, "||");
    std::string spoken = pieces.front();
    if (english) return spoken;
    if (pieces.size() > 1) applyAuthorPairs(spoken, pieces[1]);
    for (const Respelling& r : kRespellings) replaceAll(spoken, r.search, r.replacement);
    return spoken;
}

}  // namespace app
