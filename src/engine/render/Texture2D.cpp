#include "engine/render/Texture2D.h"

namespace engine {

Texture2D* Texture2D::create(Image image) { return makeAutoreleased<Texture2D>(std::move(image)); }

Texture2D::Texture2D(Image image) : _image(std::move(image)), _opaque(_image.isOpaque()) {}

void Texture2D::setImage(Image image) {
    _image = std::move(image);
    _opaque = _image.isOpaque();
    ++_version;
}

}  // namespace engine
