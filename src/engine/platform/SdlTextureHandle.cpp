#include "engine/platform/SdlTextureHandle.h"

#include <SDL.h>

#include <cstddef>
#include <cstdint>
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

/// Writes the picture's pixels as 32-bit values of both device formats (alpha, red, green, blue
/// from the top byte down; RGB888 ignores the top one) in one pass the compiler vectorises:
/// SDL's general converter takes several times as long, and a lesson's sheets are large.
void writeDevicePixels(const Image& image, uint8_t* rows, int pitch) {
    const uint8_t* in = image.rgba.data();
    for (int y = 0; y < image.height; ++y) {
        auto* out = reinterpret_cast<uint32_t*>(rows + static_cast<std::ptrdiff_t>(y) * pitch);
        for (int x = 0; x < image.width; ++x, in += 4)
            out[x] = uint32_t{in[3]} << 24 | uint32_t{in[0]} << 16 | uint32_t{in[1]} << 8 | uint32_t{in[2]};
    }
}

// SDL's software renderer lends the texture's own memory to write into: a copy between would
// touch as many fresh pages again, and fresh pages are what a large upload spends most of its
// time on. Other renderers would keep a second copy for that, so they take a buffer of ours.
SDL_Texture* upload(const Image& image, Uint32 format, const SdlDevice& device) {
    if (image.rgba.size() < static_cast<std::size_t>(image.width) * static_cast<std::size_t>(image.height) * 4) {
        log::warning("a texture has fewer pixels than its size says; not drawn");
        return nullptr;
    }
    const bool inPlace = device.software;
    SDL_Texture* texture = SDL_CreateTexture(device.renderer, format, inPlace ? SDL_TEXTUREACCESS_STREAMING : SDL_TEXTUREACCESS_STATIC,
                                             image.width, image.height);
    bool written = texture != nullptr;
    if (written && inPlace) {
        void* pixels = nullptr;
        int pitch = 0;
        written = SDL_LockTexture(texture, nullptr, &pixels, &pitch) == 0;
        if (written) writeDevicePixels(image, static_cast<uint8_t*>(pixels), pitch);
        if (written) SDL_UnlockTexture(texture);
    } else if (written) {
        std::vector<uint8_t> pixels(image.rgba.size());
        writeDevicePixels(image, pixels.data(), image.width * 4);
        written = SDL_UpdateTexture(texture, nullptr, pixels.data(), image.width * 4) == 0;
    }
    if (!written) {
        log::warning(std::string("cannot upload a texture: ") + SDL_GetError());
        if (texture) SDL_DestroyTexture(texture);
        return nullptr;
    }
    return texture;
}

}  // namespace

SdlDevice::SdlDevice(SDL_Renderer* on) : renderer(on) {
    SDL_RendererInfo info{};
    software = SDL_GetRendererInfo(on, &info) == 0 && std::string(info.name) == "software";
}

SDL_Texture* SdlTextureHandle::deviceTextureFor(const Texture2D& texture, const std::shared_ptr<SdlDevice>& device) {
    auto* current = dynamic_cast<SdlTextureHandle*>(texture.getHandle());
    if (current && current->isCurrentFor(texture, device)) return current->_texture;
    if (texture.getImage().empty()) return nullptr;
    SDL_Texture* made = upload(texture.getImage(), deviceFormatFor(texture), *device);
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
