/*
 * Holds a texture's pixels and keeps process-wide counts of live textures and their pixel bytes,
 * which the constructor, the destructor and setImage keep up to date.
 */
#include "engine/render/Texture2D.h"

#include <atomic>

namespace engine {

namespace {

std::atomic<std::size_t> gLiveCount{0};
std::atomic<std::size_t> gLiveBytes{0};
// Pre-incremented, so serials start at 1 and are never handed out twice.
std::atomic<uint64_t> gSerials{0};

}  // namespace

Texture2D* Texture2D::create(Image image) { return makeAutoreleased<Texture2D>(std::move(image)); }

Texture2D::Texture2D(Image image) : _image(std::move(image)), _opaque(_image.isOpaque()), _serial(++gSerials) {
    ++gLiveCount;
    gLiveBytes += _image.rgba.size();
}

Texture2D::~Texture2D() {
    --gLiveCount;
    gLiveBytes -= _image.rgba.size();
}

void Texture2D::setImage(Image image) {
    gLiveBytes -= _image.rgba.size();
    _image = std::move(image);
    gLiveBytes += _image.rgba.size();
    _opaque = _image.isOpaque();
    // Cleared so the bounds are found again for the new pixels; the version bump tells the
    // renderer to remake its copy.
    _visibleBounds.reset();
    ++_version;
}

const Rect& Texture2D::visibleBounds() const {
    if (!_visibleBounds) _visibleBounds = _opaque ? Rect(0, 0, getContentSize().width, getContentSize().height) : _image.visibleBounds();
    return *_visibleBounds;
}

std::size_t Texture2D::liveCount() { return gLiveCount; }

std::size_t Texture2D::liveBytes() { return gLiveBytes; }

}  // namespace engine
