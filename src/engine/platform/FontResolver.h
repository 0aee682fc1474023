#pragma once
// Which font file a label's font name stands for, found through fontconfig.

#include <map>
#include <optional>
#include <string>

namespace engine {

/// A face in a font file (collections such as ".ttc" hold several).
struct FontFile {
    std::string path;
    int index = 0;
    std::string family;  // as fontconfig names it; empty for a file given by path
    bool operator==(const FontFile&) const = default;
};

class FontResolver {
public:
    FontResolver();

    /// A font file among the resources (or an absolute path) as it is; otherwise the family
    /// named by the file's stem ("fonts/arial.ttf" -> "arial", which fontconfig maps to a
    /// metric-compatible Arial such as Liberation Sans); "" -> the default sans font. A family
    /// the system lacks gives the default font and a warning.
    FontFile resolve(const std::string& fontName);
    const FontFile& defaultFont() const { return _defaultFont; }
    /// A font with Chinese glyphs for the characters the label's own font lacks, if any.
    const std::optional<FontFile>& chineseFallback() const { return _chineseFallback; }

private:
    FontFile resolveUncached(const std::string& fontName) const;

    FontFile _defaultFont;
    std::optional<FontFile> _chineseFallback;
    std::map<std::string, FontFile> _resolved;
};

}  // namespace engine
