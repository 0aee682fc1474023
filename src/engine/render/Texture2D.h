#pragma once
// A picture the renderer can draw. The engine keeps the pixels; the renderer keeps its own
// copy on the device (the handle) and makes it again when the version changes.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"
#include "engine/render/Image.h"

namespace engine {

/// What the renderer keeps for a texture (its device texture); owned by the texture.
class TextureHandle {
public:
    virtual ~TextureHandle() = default;
};

class Texture2D : public Ref {
public:
    static Texture2D* create(Image image);
    explicit Texture2D(Image image);
    ~Texture2D() override;

    /// Textures alive in the process and the bytes of their pixels, cached or not (labels,
    /// render targets): what a long run watches to see that nothing piles up.
    static std::size_t liveCount();
    static std::size_t liveBytes();
    bool init() { return !_image.empty(); }

    int getPixelsWide() const { return _image.width; }
    int getPixelsHigh() const { return _image.height; }
    Size getContentSize() const { return {static_cast<float>(_image.width), static_cast<float>(_image.height)}; }
    const Image& getImage() const { return _image; }
    /// Replaces the pixels (a label whose text changed).
    void setImage(Image image);
    bool isOpaque() const { return _opaque; }
    /// The pixels that are not fully transparent (`Image::visibleBounds`), found on first ask.
    const Rect& visibleBounds() const;

    /// Nearest-neighbour sampling (the "aliased" setting).
    void setAliasTexParameters() { _aliased = true; }
    /// Linear sampling (the default).
    void setAntiAliasTexParameters() { _aliased = false; }
    bool isAliased() const { return _aliased; }

    /// The picture file the texture was loaded from ("" for one made in memory), for dumps.
    const std::string& getSourceName() const { return _sourceName; }
    void setSourceName(std::string name) { _sourceName = std::move(name); }

    /// Changes each time the pixels change.
    uint64_t getVersion() const { return _version; }
    /// Different for every texture the process makes, even one made where a freed one lay.
    uint64_t getSerial() const { return _serial; }
    TextureHandle* getHandle() const { return _handle.get(); }
    void setHandle(std::unique_ptr<TextureHandle> handle) { _handle = std::move(handle); }

private:
    Image _image;
    bool _opaque = false;
    mutable std::optional<Rect> _visibleBounds;
    bool _aliased = false;
    uint64_t _version = 1;
    uint64_t _serial;
    std::string _sourceName;
    std::unique_ptr<TextureHandle> _handle;
};

}  // namespace engine
