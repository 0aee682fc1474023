#pragma once
// Pictures loaded once and shared: every texture by the full path of its file.

#include <cstddef>
#include <future>
#include <map>
#include <optional>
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
    /// Starts decoding the picture `path` on a thread of its own, so that a later addImage
    /// finds its pixels ready, or waits only for the rest: a scene about to open asks for its
    /// pictures while the one before is still shown. A picture cached, on its way or missing is
    /// left alone; what goes wrong is said when addImage takes the picture. While it decodes it
    /// is background work (MainThread::BackgroundJob): headless runs keep to real time meanwhile.
    void preloadImage(const std::string& path);
    /// Preloads `path` and holds it: the picture stays cached through removeUnusedTextures,
    /// taken or not, until releaseImage has been called as often as holdImage. For the pictures
    /// of a scene that opens only after a scene change whose purge would drop a mere preload.
    /// A missing picture is not held.
    void holdImage(const std::string& path);
    /// Ends one holdImage of `path`. A picture then held no more and used by nothing leaves the
    /// cache at once; one still being decoded is dropped when it is done, unless asked for again.
    void releaseImage(const std::string& path);
    /// The cached texture of `key` (a path as given to addImage), or nullptr.
    Texture2D* getTextureForKey(const std::string& key) const;

    void removeTexture(Texture2D* texture);
    void removeTextureForKey(const std::string& key);
    /// Drops every texture that nothing but the cache holds, and the pictures preloaded and
    /// not taken; held pictures stay.
    void removeUnusedTextures();
    /// Also waits for the pictures still being decoded, and drops them, held or not.
    void removeAllTextures();

    std::size_t getTextureCount() const { return _textures.size(); }
    /// The keys of the cached textures, in order, to tell what is held.
    std::vector<std::string> getTextureKeys() const;

private:
    /// A picture read and decoded, or why it was not.
    struct Decoded {
        std::optional<Image> image;
        bool found = false;
        std::string error;
    };

    /// A picture on its way, under the path it was asked for by.
    struct Preload {
        std::string path;
        std::future<Decoded> decoded;
        bool dropped = false;  // let go while decoding: not cached when done
    };

    TextureCache() = default;
    ~TextureCache();
    void waitForPreloads();
    static Decoded decodeFile(const std::string& key);
    /// Caches the picture `decoded` from `path`; nullptr, with a warning, when it was not.
    Texture2D* cacheDecoded(const std::string& path, const std::string& key, Decoded decoded);
    /// Caches a preloaded picture as soon as it is decoded, with its device copy made.
    void adoptPreloaded(const std::string& key);
    /// The cache key of `path`: its normalised full path, or the path itself when missing.
    static std::string keyFor(const std::string& path);
    bool isHeld(const std::string& key) const { return _holds.count(key) > 0; }

    std::map<std::string, RefPtr<Texture2D>> _textures;
    std::map<std::string, Preload> _preloading;  // by key
    std::map<std::string, int> _holds;           // holdImage calls not yet released, by key
};

}  // namespace engine
