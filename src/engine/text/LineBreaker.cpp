#include "engine/text/LineBreaker.h"

#include <algorithm>
#include <iterator>
#include <string_view>
#include <utility>

#include "engine/text/Utf8.h"

namespace engine {

namespace {

struct CodeRange {
    char32_t first;
    char32_t last;
};

// Scripts written without spaces, where a line may break between any two characters.
constexpr CodeRange kCjkRanges[] = {
    {0x1100, 0x11FF},    // Hangul Jamo
    {0x2E80, 0x9FFF},    // radicals, CJK punctuation, kana, bopomofo, unified ideographs
    {0xA960, 0xA97F},    // Hangul Jamo extended
    {0xAC00, 0xD7FF},    // Hangul syllables
    {0xF900, 0xFAFF},    // compatibility ideographs
    {0xFE30, 0xFE4F},    // compatibility forms
    {0xFF00, 0xFFEF},    // full-width forms
    {0x20000, 0x3FFFF},  // supplementary ideographs
};

// Punctuation that must not begin a line, and punctuation that must not end one.
constexpr std::u32string_view kNoLineStart = U"，。、；：！？）」』】》〉…％,.;:!?)]}%";
constexpr std::u32string_view kNoLineEnd = U"（「『【《〈“‘([{";

bool isCjk(char32_t c) {
    return std::any_of(std::begin(kCjkRanges), std::end(kCjkRanges),
                       [c](const CodeRange& r) { return c >= r.first && c <= r.last; });
}

bool isSpace(char32_t c) { return c == U' ' || c == U'\t'; }

bool breaksBetween(char32_t previous, char32_t current) {
    if (isSpace(current) || kNoLineStart.find(current) != std::u32string_view::npos) return false;
    if (kNoLineEnd.find(previous) != std::u32string_view::npos) return false;
    return isSpace(previous) || isCjk(previous) || isCjk(current);
}

std::string withoutTrailingSpaces(std::string line) {
    while (!line.empty() && (line.back() == ' ' || line.back() == '\t')) line.pop_back();
    return line;
}

std::vector<std::string> splitAtNewlines(const std::string& text) {
    std::vector<std::string> paragraphs;
    std::size_t start = 0;
    for (std::size_t end; (end = text.find('\n', start)) != std::string::npos; start = end + 1)
        paragraphs.push_back(text.substr(start, end - start));
    paragraphs.push_back(text.substr(start));
    return paragraphs;
}

}  // namespace

LineBreaker::LineBreaker(float maxWidth, MeasureWidth measure) : _maxWidth(maxWidth), _measure(std::move(measure)) {}

std::vector<std::string> LineBreaker::lines(const std::string& text) const {
    std::vector<std::string> lines;
    for (const std::string& paragraph : splitAtNewlines(text)) {
        if (_maxWidth > 0)
            wrapParagraph(paragraph, lines);
        else
            lines.push_back(paragraph);
    }
    return lines;
}

void LineBreaker::wrapParagraph(const std::string& paragraph, std::vector<std::string>& lines) const {
    std::string line;
    auto finishLine = [&] {
        lines.push_back(withoutTrailingSpaces(std::move(line)));
        line.clear();
    };
    // Fills the line greedily; a piece that does not fit starts the next line.
    auto place = [&](const std::string& piece) {
        if (line.empty() || fits(line + piece)) {
            line += piece;
        } else {
            finishLine();
            line = piece;
        }
    };
    for (const std::string& unit : breakableUnits(paragraph)) {
        if (fits(line + unit)) {
            line += unit;
            continue;
        }
        if (!line.empty()) finishLine();
        if (fits(unit)) {
            line = unit;
            continue;
        }
        // A word wider than the whole line breaks between its characters.
        for (const utf8::CodePoint& c : utf8::codePoints(unit)) place(unit.substr(c.offset, c.length));
    }
    finishLine();
}

std::vector<std::string> LineBreaker::breakableUnits(const std::string& paragraph) {
    std::vector<std::string> units;
    const std::vector<utf8::CodePoint> points = utf8::codePoints(paragraph);
    std::size_t unitStart = 0;
    for (std::size_t i = 1; i < points.size(); ++i) {
        if (!breaksBetween(points[i - 1].value, points[i].value)) continue;
        units.push_back(paragraph.substr(unitStart, points[i].offset - unitStart));
        unitStart = points[i].offset;
    }
    if (unitStart < paragraph.size()) units.push_back(paragraph.substr(unitStart));
    return units;
}

bool LineBreaker::fits(const std::string& line) const { return _measure(withoutTrailingSpaces(line)) <= _maxWidth; }

}  // namespace engine
