#pragma once
// Breaking a label's text into lines by measured widths. Pure logic: the widths come from
// the caller (the text rasterizer), so the rules can be tested with any measure.

#include <functional>
#include <string>
#include <vector>

namespace engine {

class LineBreaker {
public:
    /// Width in pixels of one line of UTF-8 text.
    using MeasureWidth = std::function<float(const std::string&)>;

    /// `maxWidth` 0 (or less) breaks only at "\n".
    LineBreaker(float maxWidth, MeasureWidth measure);

    /// The lines of `text`: split at "\n" and, with a width, wrapped so that each line fits:
    /// after spaces in Latin text, between any two CJK characters (closing punctuation stays
    /// on its line), and inside a word only when the word alone is too wide. Spaces where a
    /// line was wrapped are dropped.
    std::vector<std::string> lines(const std::string& text) const;

private:
    void wrapParagraph(const std::string& paragraph, std::vector<std::string>& lines) const;
    /// Pieces of a paragraph between which a line may break (each keeps its trailing spaces).
    static std::vector<std::string> breakableUnits(const std::string& paragraph);
    bool fits(const std::string& line) const;

    float _maxWidth;
    MeasureWidth _measure;
};

}  // namespace engine
