#pragma once
// The device copy of a Texture2D on one SDL renderer. SDL frees every texture of a renderer
// when the renderer goes, so a handle only frees its own while that renderer still lives.

#include <cstddef>
#include <cstdint>
#include <memory>

#include "engine/render/Texture2D.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace engine {

/// One SDL renderer, shared by the textures made on it; it expires with the renderer.
struct SdlDevice {
    explicit SdlDevice(SDL_Renderer* on);
    SDL_Renderer* renderer = nullptr;
    bool software = false;    // SDL's software renderer: its textures are memory of ours to write
    std::size_t uploads = 0;  // textures made on it so far
};

class SdlTextureHandle : public TextureHandle {
public:
    /// The texture's pixels on `device`, uploaded when missing, made on another renderer or
    /// older than the texture's version; nullptr (logged) when SDL refuses.
    static SDL_Texture* deviceTextureFor(const Texture2D& texture, const std::shared_ptr<SdlDevice>& device);

    SdlTextureHandle(SDL_Texture* texture, std::weak_ptr<SdlDevice> device, uint64_t version);
    ~SdlTextureHandle() override;
    SdlTextureHandle(const SdlTextureHandle&) = delete;
    SdlTextureHandle& operator=(const SdlTextureHandle&) = delete;

private:
    bool isCurrentFor(const Texture2D& texture, const std::shared_ptr<SdlDevice>& device) const;

    SDL_Texture* _texture;
    std::weak_ptr<SdlDevice> _device;
    uint64_t _version;
};

}  // namespace engine
