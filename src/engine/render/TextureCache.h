#pragma once
// Pictures loaded once and shared: every texture by the full path of its file.

#include <cstddef>
#include <map>
#include <string>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/render/Texture2D.h"

namespace engine {

class TextureCache {
public:
    static TextureCache* getInstance();

    /// The texture of the picture `path` (PNG or JPEG through the image codec, ".pvr.ccz"
    /// through its own reader), loaded on first use. nullptr, with a warning naming the file,
    /// when the file is missing or cannot be decoded.
    Texture2D* addImage(const std::string& path);
    /// The cached texture of `key` (a path as given to addImage), or nullptr.
    Texture2D* getTextureForKey(const std::string& key) const;

    void removeTexture(Texture2D* texture);
    void removeTextureForKey(const std::string& key);
    /// Drops every texture that nothing but the cache holds.
    void removeUnusedTextures();
    void removeAllTextures();

    std::size_t getTextureCount() const { return _textures.size(); }
    /// The keys of the cached textures, in order, to tell what is held.
    std::vector<std::string> getTextureKeys() const;

private:
    TextureCache() = default;
    /// The cache key of `path`: its normalised full path, or the path itself when missing.
    static std::string keyFor(const std::string& path);

    std::map<std::string, RefPtr<Texture2D>> _textures;
};

}  // namespace engine
