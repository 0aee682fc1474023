#include "engine/render/TextureCache.h"

#include <chrono>
#include <filesystem>
#include <memory>
#include <thread>

#include "engine/base/Log.h"
#include "engine/base/MainThread.h"
#include "engine/core/Director.h"
#include "engine/core/Renderer.h"
#include "engine/data/FileUtils.h"
#include "engine/render/ImageCodec.h"
#include "engine/render/PvrCcz.h"

namespace engine {

namespace {

std::optional<Image> decodePicture(const std::string& bytes, std::string* error) {
    if (looksLikeCcz(bytes)) return decodePvrCcz(bytes, error);
    ImageCodec* codec = ImageCodec::get();
    if (!codec) {
        *error = "no image codec is installed";
        return std::nullopt;
    }
    std::optional<Image> image = codec->decode(bytes, error);
    if (image && image->empty()) {
        *error = "the picture has no pixels";
        return std::nullopt;
    }
    if (image && (static_cast<uint32_t>(image->width) > kMaxTextureSide ||
                  static_cast<uint32_t>(image->height) > kMaxTextureSide)) {
        *error = "the picture is larger than 16384 pixels on a side";
        return std::nullopt;
    }
    return image;
}

}  // namespace

TextureCache* TextureCache::getInstance() {
    static TextureCache instance;
    return &instance;
}

std::string TextureCache::keyFor(const std::string& path) {
    const std::string full = FileUtils::getInstance()->fullPathForFilename(path);
    return full.empty() ? path : std::filesystem::path(full).lexically_normal().string();
}

// Runs on the preloading threads too: reads nothing but the file at `key`, a full path.
TextureCache::Decoded TextureCache::decodeFile(const std::string& key) {
    Decoded decoded;
    std::string why;
    const std::optional<std::string> bytes = FileUtils::getInstance()->getDataFromFile(key, &why);
    // A file that is there but refused unread (too large) is told with its reason, not as missing.
    decoded.found = bytes.has_value() || why != "not found";
    if (bytes) decoded.image = decodePicture(*bytes, &decoded.error);
    else decoded.error = "the file " + why;
    return decoded;
}

void TextureCache::preloadImage(const std::string& path) {
    const std::string key = keyFor(path);
    if (key == path && !std::filesystem::path(path).is_absolute()) return;  // not found: addImage says so
    if (_textures.count(key)) return;
    if (auto preloading = _preloading.find(key); preloading != _preloading.end()) {
        preloading->second.dropped = false;  // wanted again while still on its way
        return;
    }
    auto task = std::make_shared<std::packaged_task<Decoded()>>([key] { return decodeFile(key); });
    _preloading[key] = Preload{path, task->get_future()};
    // Posted once the picture is stored in the future, so that its arrival finds it ready. A
    // pending job meanwhile: headless runs keep to real time while it decodes, as a window does.
    auto run = [task, key, job = std::make_shared<MainThread::BackgroundJob>()]() mutable {
        (*task)();
        MainThread::post([key] { getInstance()->adoptPreloaded(key); });
        job.reset();
    };
    if (ImageCodec* codec = ImageCodec::get())
        codec->decodeInBackground(std::move(run));
    else
        std::thread(std::move(run)).detach();
}

void TextureCache::holdImage(const std::string& path) {
    preloadImage(path);
    const std::string key = keyFor(path);
    if (_textures.count(key) || _preloading.count(key)) ++_holds[key];
}

void TextureCache::releaseImage(const std::string& path) {
    const std::string key = keyFor(path);
    const auto held = _holds.find(key);
    if (held == _holds.end()) return;
    if (--held->second > 0) return;
    _holds.erase(held);
    if (auto found = _textures.find(key); found != _textures.end() && found->second->referenceCount() == 1)
        _textures.erase(found);
    if (auto preloading = _preloading.find(key); preloading != _preloading.end()) {
        // A decoding thread still at work keeps its entry, so that the end of the run waits for it.
        if (preloading->second.decoded.wait_for(std::chrono::seconds(0)) == std::future_status::ready)
            _preloading.erase(preloading);
        else
            preloading->second.dropped = true;
    }
}

TextureCache::~TextureCache() { waitForPreloads(); }

// Nothing may outlive the cache on a preloading thread but the end of that thread.
void TextureCache::waitForPreloads() {
    for (auto& entry : _preloading) entry.second.decoded.wait();
}

void TextureCache::adoptPreloaded(const std::string& key) {
    const auto preloading = _preloading.find(key);
    if (preloading == _preloading.end()) return;  // taken by addImage, or dropped
    // An entry made again after this picture was dropped belongs to a later decoding, which
    // posts its own arrival.
    if (preloading->second.decoded.wait_for(std::chrono::seconds(0)) != std::future_status::ready) return;
    Preload preload = std::move(preloading->second);
    _preloading.erase(preloading);
    Decoded decoded = preload.decoded.get();
    if (!decoded.image || preload.dropped) return;  // told when a scene asks for the picture, and only then
    Texture2D* texture = cacheDecoded(preload.path, key, std::move(decoded));
    if (Renderer* renderer = Director::getInstance()->getRenderer(); texture && renderer) renderer->prepare(*texture);
}

Texture2D* TextureCache::addImage(const std::string& path) {
    const std::string key = keyFor(path);
    if (auto found = _textures.find(key); found != _textures.end()) return found->second.get();
    if (auto preloading = _preloading.find(key); preloading != _preloading.end()) {
        Decoded decoded = preloading->second.decoded.get();
        _preloading.erase(preloading);
        return cacheDecoded(path, key, std::move(decoded));
    }
    return cacheDecoded(path, key, decodeFile(key));
}

Texture2D* TextureCache::cacheDecoded(const std::string& path, const std::string& key, Decoded decoded) {
    if (!decoded.found) {
        log::warning("picture \"" + path + "\" not found; no texture");
        return nullptr;
    }
    if (!decoded.image) {
        log::warning("picture \"" + path + "\" cannot be decoded (" + decoded.error + "); no texture");
        return nullptr;
    }
    // Made without autorelease: the cache holds the only reference, so "unused" is exact at once.
    auto* texture = new Texture2D(std::move(*decoded.image));
    texture->setSourceName(path);
    _textures[key] = texture;
    texture->release();
    return texture;
}

Texture2D* TextureCache::getTextureForKey(const std::string& key) const {
    const auto found = _textures.find(keyFor(key));
    return found == _textures.end() ? nullptr : found->second.get();
}

void TextureCache::removeTexture(Texture2D* texture) {
    std::erase_if(_textures, [texture](const auto& entry) { return entry.second.get() == texture; });
}

void TextureCache::removeTextureForKey(const std::string& key) { _textures.erase(keyFor(key)); }

void TextureCache::removeUnusedTextures() {
    std::erase_if(_textures, [this](const auto& entry) {
        return entry.second->referenceCount() == 1 && !isHeld(entry.first);
    });
    // Pictures decoded for a scene that did not open; those still on their way stay.
    std::erase_if(_preloading, [this](const auto& entry) {
        const bool decoded = entry.second.decoded.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
        return decoded && !isHeld(entry.first);
    });
}

void TextureCache::removeAllTextures() {
    _textures.clear();
    waitForPreloads();
    _preloading.clear();
    _holds.clear();
}

std::vector<std::string> TextureCache::getTextureKeys() const {
    std::vector<std::string> keys;
    for (const auto& entry : _textures) keys.push_back(entry.first);
    return keys;
}

}  // namespace engine
