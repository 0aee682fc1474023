#include "engine/platform/SdlTextureHandle.h"

#include <SDL.h>

#include <string>
#include <vector>

#include "engine/base/Log.h"

namespace engine {

namespace {

// Formats SDL's software blitters handle fastest against a 32-bit frame: opaque pictures in
// the frame's own format (a plain stretch), translucent ones as ARGB (the fast alpha blitter).
Uint32 deviceFormatFor(const Texture2D& texture) {
    return texture.isOpaque() ? SDL_PIXELFORMAT_RGB888 : SDL_PIXELFORMAT_ARGB8888;
}

SDL_Texture* upload(const Image& image, Uint32 format, SDL_Renderer* renderer) {
    const int pitch = image.width * 4;
    if (image.rgba.size() < static_cast<std::size_t>(pitch) * static_cast<std::size_t>(image.height)) {
        log::warning("a texture has fewer pixels than its size says; not drawn");
        return nullptr;
    }
    std::vector<uint8_t> converted(image.rgba.size());
    SDL_Texture* texture = SDL_CreateTexture(renderer, format, SDL_TEXTUREACCESS_STATIC, image.width, image.height);
    if (!texture || SDL_ConvertPixels(image.width, image.height, SDL_PIXELFORMAT_RGBA32, image.rgba.data(), pitch,
                                      format, converted.data(), pitch) != 0 ||
        SDL_UpdateTexture(texture, nullptr, converted.data(), pitch) != 0) {
        log::warning(std::string("cannot upload a texture: ") + SDL_GetError());
        if (texture) SDL_DestroyTexture(texture);
        return nullptr;
    }
    return texture;
}

}  // namespace

SDL_Texture* SdlTextureHandle::deviceTextureFor(const Texture2D& texture, const std::shared_ptr<SdlDevice>& device) {
    auto* current = dynamic_cast<SdlTextureHandle*>(texture.getHandle());
    if (current && current->isCurrentFor(texture, device)) return current->_texture;
    if (texture.getImage().empty()) return nullptr;
    SDL_Texture* made = upload(texture.getImage(), deviceFormatFor(texture), device->renderer);
    if (!made) return nullptr;
    ++device->uploads;
    // NOTE: the device copy is a cache of the pixels, not part of the texture's value, which is
    // why a texture the queue holds as const still takes a new one.
    const_cast<Texture2D&>(texture).setHandle(std::make_unique<SdlTextureHandle>(made, device, texture.getVersion()));
    return made;
}

SdlTextureHandle::SdlTextureHandle(SDL_Texture* texture, std::weak_ptr<SdlDevice> device, uint64_t version)
    : _texture(texture), _device(std::move(device)), _version(version) {}

SdlTextureHandle::~SdlTextureHandle() {
    if (!_device.expired()) SDL_DestroyTexture(_texture);
}

bool SdlTextureHandle::isCurrentFor(const Texture2D& texture, const std::shared_ptr<SdlDevice>& device) const {
    return _device.lock() == device && _version == texture.getVersion();
}

}  // namespace engine
