#include "engine/render/TextureCache.h"

#include <filesystem>

#include "engine/base/Log.h"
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

Texture2D* TextureCache::addImage(const std::string& path) {
    const std::string key = keyFor(path);
    if (auto found = _textures.find(key); found != _textures.end()) return found->second.get();

    const std::optional<std::string> bytes = FileUtils::getInstance()->getDataFromFile(key);
    if (!bytes) {
        log::warning("picture \"" + path + "\" not found; no texture");
        return nullptr;
    }
    std::string error;
    std::optional<Image> image = decodePicture(*bytes, &error);
    if (!image) {
        log::warning("picture \"" + path + "\" cannot be decoded (" + error + "); no texture");
        return nullptr;
    }
    // Made without autorelease: the cache holds the only reference, so "unused" is exact at once.
    auto* texture = new Texture2D(std::move(*image));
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
    std::erase_if(_textures, [](const auto& entry) { return entry.second->referenceCount() == 1; });
}

void TextureCache::removeAllTextures() { _textures.clear(); }

std::vector<std::string> TextureCache::getTextureKeys() const {
    std::vector<std::string> keys;
    for (const auto& entry : _textures) keys.push_back(entry.first);
    return keys;
}

}  // namespace engine
