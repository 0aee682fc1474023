/*
 * Cuts each shared-sheet picture to its visible rectangle, recording the cut in a CommonFrame.
 * Later it packs the cut pictures and puts back each frame's source size and offset. The finished
 * sheet therefore describes the whole pictures while storing only their visible pixels.
 * packCommonSheet finds each cut record again by frame name.
 */
#include "CommonSheet.h"

#include <algorithm>
#include <map>

namespace course {

TrimmedFrame trimFrame(const engine::SheetPicture& picture) {
    const engine::Image& whole = picture.image;
    engine::Rect bounds = whole.visibleBounds();
    // The packer keeps one pixel of a picture with nothing visible, so that its frame is not empty.
    if (bounds.size.width <= 0 || bounds.size.height <= 0) bounds = {0, 0, 1, 1};
    const int left = static_cast<int>(bounds.origin.x), top = static_cast<int>(bounds.origin.y);
    const int width = static_cast<int>(bounds.size.width), height = static_cast<int>(bounds.size.height);
    TrimmedFrame trimmed{{picture.name, whole.width, whole.height, left, top}, {width, height, {}}};
    trimmed.visible.rgba.resize(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4);
    const std::size_t rowBytes = static_cast<std::size_t>(width) * 4;
    for (int y = 0; y < height; ++y) {
        // Byte offset of row y of the cut inside the whole RGBA picture. For a whole width of 100
        // with left 10 and top 5, row 0 starts at (5·100 + 10)·4 = 2040.
        const auto from = (static_cast<std::size_t>(top + y) * static_cast<std::size_t>(whole.width) +
                           static_cast<std::size_t>(left)) * 4;
        std::copy_n(whole.rgba.begin() + static_cast<std::ptrdiff_t>(from), rowBytes,
                    trimmed.visible.rgba.begin() + static_cast<std::ptrdiff_t>(rowBytes * static_cast<std::size_t>(y)));
    }
    return trimmed;
}

std::optional<engine::PackedSheet> packCommonSheet(const std::vector<TrimmedFrame>& frames, std::string* error) {
    std::vector<engine::SheetPicture> pictures;
    // Keyed by frame name; emplace keeps the first of two frames with the same name. The pointers
    // point into `frames` and are used only before this function returns.
    std::map<std::string, const CommonFrame*> wholes;
    for (const TrimmedFrame& frame : frames) {
        pictures.push_back({frame.frame.name, frame.visible});
        wholes.emplace(frame.frame.name, &frame.frame);
    }
    auto packed = engine::packSpriteSheet(pictures, {}, error);
    if (!packed) return std::nullopt;
    for (engine::SheetFrame& sheetFrame : packed->sheet.frames) {
        // The packer reports frames by name, and this lookup restores which whole picture each
        // came from.
        const CommonFrame& whole = *wholes.at(sheetFrame.name);
        const float width = sheetFrame.rect.size.width, height = sheetFrame.rect.size.height;
        // The packer's own measure: centre of the visible part minus centre of the whole, y up.
        sheetFrame.offset = {(2.0f * static_cast<float>(whole.left) + width - static_cast<float>(whole.sourceWidth)) / 2.0f,
                             (static_cast<float>(whole.sourceHeight) - 2.0f * static_cast<float>(whole.top) - height) / 2.0f};
        sheetFrame.sourceSize = {static_cast<float>(whole.sourceWidth), static_cast<float>(whole.sourceHeight)};
    }
    return packed;
}

}  // namespace course
