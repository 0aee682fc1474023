#include "engine/render/Image.h"

namespace engine {

bool Image::isOpaque() const {
    for (std::size_t i = 3; i < rgba.size(); i += 4)
        if (rgba[i] != 255) return false;
    return true;
}

}  // namespace engine
