/*
 * Ties holds in the texture cache to this object's life: each held path is released exactly once,
 * on destruction or replacement, and a moved-from object holds nothing.
 */
#include "engine/render/HeldPictures.h"

#include <utility>

#include "engine/render/TextureCache.h"

namespace engine {

HeldPictures::HeldPictures(std::vector<std::string> paths) : _paths(std::move(paths)) {
    for (const std::string& path : _paths) TextureCache::getInstance()->holdImage(path);
}

HeldPictures::~HeldPictures() { release(); }

HeldPictures::HeldPictures(HeldPictures&& other) noexcept : _paths(std::exchange(other._paths, {})) {}

HeldPictures& HeldPictures::operator=(HeldPictures&& other) noexcept {
    if (this == &other) return *this;
    // Takes the new paths before releasing the old ones, so a path in both never goes unheld.
    std::vector<std::string> before = std::exchange(_paths, std::exchange(other._paths, {}));
    for (const std::string& path : before) TextureCache::getInstance()->releaseImage(path);
    return *this;
}

void HeldPictures::release() {
    for (const std::string& path : _paths) TextureCache::getInstance()->releaseImage(path);
    _paths.clear();
}

}  // namespace engine
