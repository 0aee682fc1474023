/*
 * Maps a label's font name to an installed font file through fontconfig. The constructor starts
 * fontconfig and looks up two faces: the default sans face, and a separate face with Chinese
 * glyphs, which is dropped when it is the default's file. resolve caches one answer per name.
 * resolveUncached tries a resource path first for file names, then matches a family, and treats
 * fontconfig handing back the default file under another family as a miss. The helpers build query
 * patterns, apply fontconfig's substitutions, and read the file, face index and family from the
 * match.
 */
#include "engine/platform/FontResolver.h"

#include <fontconfig/fontconfig.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <memory>

#include "engine/base/Log.h"
#include "engine/data/FileUtils.h"

namespace engine {

namespace {

constexpr const char* kDefaultFamily = "sans-serif";
// A character every Chinese font has; asking for it keeps fonts without Chinese out.
constexpr FcChar32 kChineseProbe = 0x4E2D;  // 中
// Compared with a lowercased extension that keeps its leading dot, so "Font.TTF" also counts as a
// font file name.
constexpr const char* kFontFileExtensions[] = {".ttf", ".otf", ".ttc"};

struct PatternDeleter {
    void operator()(FcPattern* p) const { FcPatternDestroy(p); }
};
using Pattern = std::unique_ptr<FcPattern, PatternDeleter>;

struct CharSetDeleter {
    void operator()(FcCharSet* c) const { FcCharSetDestroy(c); }
};

std::string lowercase(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

bool isFontFileName(const std::string& name) {
    const std::string extension = lowercase(std::filesystem::path(name).extension().string());
    return std::find(std::begin(kFontFileExtensions), std::end(kFontFileExtensions), extension) !=
           std::end(kFontFileExtensions);
}

std::string familyOf(const std::string& fontName) {
    if (fontName.empty()) return kDefaultFamily;
    // A name without one of these extensions, such as "Arial Bold", is taken whole as the family.
    return isFontFileName(fontName) ? std::filesystem::path(fontName).stem().string() : fontName;
}

/// The best installed face for `pattern` after fontconfig's own substitutions (aliases such
/// as Arial -> Liberation Sans), or nothing.
std::optional<FontFile> bestMatch(FcPattern* pattern) {
    // Substitution must happen before FcFontMatch; the default pass fills in the pattern fields
    // the query leaves unset.
    FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result = FcResultNoMatch;
    const Pattern match(FcFontMatch(nullptr, pattern, &result));
    FcChar8* file = nullptr;
    if (!match || FcPatternGetString(match.get(), FC_FILE, 0, &file) != FcResultMatch) return std::nullopt;
    // The strings are copied out here because they point into `match`, which is destroyed on
    // return.
    FontFile font{reinterpret_cast<const char*>(file), 0, {}};
    // The index picks the face inside a collection and stays 0 when the match carries none.
    FcPatternGetInteger(match.get(), FC_INDEX, 0, &font.index);
    FcChar8* family = nullptr;
    if (FcPatternGetString(match.get(), FC_FAMILY, 0, &family) == FcResultMatch)
        font.family = reinterpret_cast<const char*>(family);
    return font;
}

std::optional<FontFile> matchFamily(const std::string& family) {
    const Pattern pattern(FcPatternCreate());
    FcPatternAddString(pattern.get(), FC_FAMILY, reinterpret_cast<const FcChar8*>(family.c_str()));
    return bestMatch(pattern.get());
}

std::optional<FontFile> matchChinese() {
    const Pattern pattern(FcPatternCreate());
    FcPatternAddString(pattern.get(), FC_FAMILY, reinterpret_cast<const FcChar8*>(kDefaultFamily));
    FcPatternAddString(pattern.get(), FC_LANG, reinterpret_cast<const FcChar8*>("zh-cn"));
    const std::unique_ptr<FcCharSet, CharSetDeleter> chinese(FcCharSetCreate());
    FcCharSetAddChar(chinese.get(), kChineseProbe);
    FcPatternAddCharSet(pattern.get(), FC_CHARSET, chinese.get());
    return bestMatch(pattern.get());
}

}  // namespace

FontResolver::FontResolver() {
    if (!FcInit()) log::warning("fontconfig could not be initialised");
    // When nothing matches, the default has an empty path, and every later fallback returns that
    // empty FontFile.
    _defaultFont = matchFamily(kDefaultFamily).value_or(FontFile{});
    if (_defaultFont.path.empty()) log::warning("no default font found through fontconfig");
    _chineseFallback = matchChinese();
    // The Chinese face is kept only when it is a different file from the default, so it can add
    // glyphs the default lacks.
    if (!_chineseFallback || _chineseFallback->path == _defaultFont.path) {
        log::warning("no font with Chinese glyphs found (install fonts-wqy-microhei or Noto CJK)");
        _chineseFallback.reset();
    }
}

FontFile FontResolver::resolve(const std::string& fontName) {
    auto known = _resolved.find(fontName);
    // Each name is resolved once, failures included, so a fallback warning appears only once per
    // name.
    if (known == _resolved.end()) known = _resolved.emplace(fontName, resolveUncached(fontName)).first;
    return known->second;
}

FontFile FontResolver::resolveUncached(const std::string& fontName) const {
    if (isFontFileName(fontName)) {
        const std::string path = FileUtils::getInstance()->fullPathForFilename(fontName);
        // A file name that is not found among the resources goes on to family matching by its
        // stem.
        if (!path.empty()) return {path, 0, {}};
    }
    const std::string family = familyOf(fontName);
    const std::optional<FontFile> match = matchFamily(family);
    // fontconfig answers every question; an unknown family comes back as the default font.
    const bool fellBack = !match || (match->path == _defaultFont.path && lowercase(match->family) != lowercase(family) &&
                                     family != kDefaultFamily);
    // For example, asking for "arial" and getting the default file under a different family name
    // counts as a fallback. A match whose family equals the request (ignoring case), or a request
    // for the default family itself, is kept.
    if (fellBack) {
        log::warning("font \"" + fontName + "\" not found; using " + _defaultFont.family);
        return _defaultFont;
    }
    return *match;
}

}  // namespace engine
