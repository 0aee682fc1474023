/*
 * Packs RGBA pictures into one texture with a matching frame list, and writes both to disk.
 * packSpriteSheet has trimAll check and trim every picture and sort them largest first. It then
 * tries power-of-two texture sizes from the smallest area up. For each size, placeAll places every
 * picture in a fresh MaxRectsBin, and the first size that holds them all is used. blit copies the
 * pixels into the zero-filled texture, frameOf turns each placement into a SheetFrame, and the
 * frames are then sorted by name. writeSpriteSheet encodes the texture and writes it before the
 * frame list.
 */
#include "engine/sprites/SpriteSheetPacker.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <set>
#include <tuple>

#include "engine/render/PvrCcz.h"

namespace engine {

namespace {

// --- Rectangles in whole pixels ---------------------------------------------------------

struct Box {
    int x = 0;
    int y = 0;
    int w = 0;
    int h = 0;

    // right and bottom are exclusive, so boxes that only share an edge do not overlap: {0,0,4,4}
    // and {4,0,4,4} give 4 < 4, false.
    int right() const { return x + w; }
    int bottom() const { return y + h; }
    bool contains(const Box& o) const { return o.x >= x && o.y >= y && o.right() <= right() && o.bottom() <= bottom(); }
    bool overlaps(const Box& o) const { return o.x < right() && x < o.right() && o.y < bottom() && y < o.bottom(); }
};

/// Where the pixel (x, y) starts in `rgba`.
std::size_t offsetOf(const Image& image, int x, int y) {
    // Four bytes per pixel, row after row; the casts to size_t keep the product from overflowing
    // int on large images.
    return (static_cast<std::size_t>(y) * static_cast<std::size_t>(image.width) + static_cast<std::size_t>(x)) * 4;
}

/// The smallest box holding every pixel that is not fully transparent; a picture that is
/// transparent everywhere keeps its top-left pixel, so that its frame is not empty.
Box visibleBounds(const Image& image) {
    // x and y start past the last column and row so that min pulls them onto the first opaque
    // pixel; right and bottom end one past the last. Example: opaque pixels only at (3,2) and
    // (5,4) give {3,2,3,3}.
    Box bounds{image.width, image.height, 0, 0};
    int right = 0;
    int bottom = 0;
    for (int y = 0; y < image.height; ++y)
        for (int x = 0; x < image.width; ++x) {
            // Only alpha is tested: a pixel with colour but zero alpha counts as empty and is cut
            // away.
            if (image.rgba[offsetOf(image, x, y) + 3] == 0) continue;
            bounds.x = std::min(bounds.x, x);
            bounds.y = std::min(bounds.y, y);
            right = std::max(right, x + 1);
            bottom = std::max(bottom, y + 1);
        }
    // right stays 0 only when no pixel had a nonzero alpha.
    if (right == 0) return {0, 0, 1, 1};
    return {bounds.x, bounds.y, right - bounds.x, bottom - bounds.y};
}

// --- Max-rects placement ----------------------------------------------------------------

struct Placement {
    Box box;  // as stored, padding included
    bool rotated = false;
};

/// Free space of one texture as maximal free rectangles.
class MaxRectsBin {
public:
    MaxRectsBin(int width, int height) : _free{{0, 0, width, height}} {}

    std::optional<Placement> place(int w, int h, bool allowRotation) {
        std::optional<Placement> best;
        // The scores start at the largest int, so the first space that fits always wins, and later
        // ones only replace it with a lower score.
        std::tuple<int, int> bestScore{INT32_MAX, INT32_MAX};
        for (const Box& space : _free) {
            consider(space, w, h, false, best, bestScore);
            // A square is not tried turned, since it would score the same.
            if (allowRotation && w != h) consider(space, h, w, true, best, bestScore);
        }
        // Only the chosen box is cut out of the free space; a failed place leaves the bin as it
        // was.
        if (best) occupy(best->box);
        return best;
    }

private:
    /// Best short side fit: the least leftover along the shorter side, then the longer.
    static void consider(const Box& space, int w, int h, bool rotated, std::optional<Placement>& best,
                         std::tuple<int, int>& bestScore) {
        if (w > space.w || h > space.h) return;
        const int leftW = space.w - w;
        const int leftH = space.h - h;
        // Example: a 10x6 piece in a 12x20 space leaves 2 and 14 and scores (2,14); turned to 6x10
        // it leaves 6 and 10 and scores (6,10), so the unturned fit wins.
        const std::tuple<int, int> score{std::min(leftW, leftH), std::max(leftW, leftH)};
        // Using >= keeps the earlier candidate on a tie, so the first free box wins, and so does
        // the unturned way.
        if (score >= bestScore) return;
        bestScore = score;
        best = Placement{{space.x, space.y, w, h}, rotated};
    }

    // Each free rectangle the used box touches is split into up to four maximal pieces, which can
    // overlap one another; the others are kept as they are, and contained ones are then pruned
    // away.
    void occupy(const Box& used) {
        std::vector<Box> next;
        for (const Box& space : _free) {
            if (space.overlaps(used))
                addPiecesAround(space, used, next);
            else
                next.push_back(space);
        }
        _free = withoutContained(next);
    }

    /// The parts of `space` left, right, above and below `used`, each as large as it can be.
    static void addPiecesAround(const Box& space, const Box& used, std::vector<Box>& out) {
        // Example: space {0,0,10,10} and used {2,3,4,4} give {0,0,2,10}, {6,0,4,10}, {0,0,10,3}
        // and {0,7,10,3}.
        if (used.x > space.x) out.push_back({space.x, space.y, used.x - space.x, space.h});
        if (used.right() < space.right()) out.push_back({used.right(), space.y, space.right() - used.right(), space.h});
        if (used.y > space.y) out.push_back({space.x, space.y, space.w, used.y - space.y});
        if (used.bottom() < space.bottom())
            out.push_back({space.x, used.bottom(), space.w, space.bottom() - used.bottom()});
    }

    /// The boxes that no other box holds; of two equal boxes the first stays.
    static std::vector<Box> withoutContained(const std::vector<Box>& boxes) {
        std::vector<Box> kept;
        for (std::size_t i = 0; i < boxes.size(); ++i) {
            bool held = false;
            for (std::size_t j = 0; j < boxes.size() && !held; ++j)
                held = j != i && boxes[j].contains(boxes[i]) && (!boxes[i].contains(boxes[j]) || j < i);
            if (!held) kept.push_back(boxes[i]);
        }
        return kept;
    }

    std::vector<Box> _free;
};

struct Trimmed {
    const SheetPicture* picture;
    Box visible;  // in the picture
};

/// Power-of-two texture sizes from the smallest area up, squarer first.
std::vector<Box> candidateSizes(int maxSide) {
    std::vector<Box> sizes;
    // A maxSide that is not a power of two stops at the power below it, and one below 1 gives no
    // sizes, so packing then fails.
    for (int w = 1; w <= maxSide; w *= 2)
        for (int h = 1; h <= maxSide; h *= 2) sizes.push_back({0, 0, w, h});
    std::sort(sizes.begin(), sizes.end(), [](const Box& a, const Box& b) {
        // With equal areas a square comes first, then the wider shape: 64x64, then 128x32, then
        // 32x128.
        const auto key = [](const Box& s) { return std::tuple(int64_t{s.w} * s.h, std::abs(s.w - s.h), -s.w); };
        return key(a) < key(b);
    });
    return sizes;
}

/// Where each picture goes in a texture of `size`, or nothing when they do not all fit.
std::optional<std::vector<Placement>> placeAll(const std::vector<Trimmed>& order, const Box& size,
                                               const SheetPackOptions& options) {
    // Padding on the right and bottom of every frame; the texture's own edge needs none.
    MaxRectsBin bin(size.w + options.padding, size.h + options.padding);
    std::vector<Placement> placements;
    for (const Trimmed& item : order) {
        // Example: with padding 2, a 30x20 piece asks for 32x22. In a 64-wide texture the bin is
        // 66 wide, so a piece can end flush with the texture's edge once its padding is taken off.
        auto placed =
            bin.place(item.visible.w + options.padding, item.visible.h + options.padding, options.allowRotation);
        // One piece that does not fit fails this size entirely, and the caller tries the next one.
        if (!placed) return std::nullopt;
        // Taking the padding off leaves the stored size in box.w and box.h, already swapped when
        // place turned the piece.
        placed->box.w -= options.padding;
        placed->box.h -= options.padding;
        placements.push_back(*placed);
    }
    return placements;
}

/// Copies the visible part of a picture to its place, turned 90° clockwise when rotated.
void blit(const Trimmed& item, const Placement& placement, Image& texture) {
    const Box& from = item.visible;
    for (int y = 0; y < from.h; ++y)
        for (int x = 0; x < from.w; ++x) {
            // Turning clockwise sends source column x to row x, and source row y to column
            // from.h-1-y. In a 3-wide, 2-high part, source (0,0) lands in column 1, row 0.
            const int toX = placement.rotated ? placement.box.x + (from.h - 1 - y) : placement.box.x + x;
            const int toY = placement.rotated ? placement.box.y + x : placement.box.y + y;
            const Image& source = item.picture->image;
            std::memcpy(texture.rgba.data() + offsetOf(texture, toX, toY),
                        source.rgba.data() + offsetOf(source, from.x + x, from.y + y), 4);
        }
}

SheetFrame frameOf(const Trimmed& item, const Placement& placement) {
    const Image& image = item.picture->image;
    const Box& visible = item.visible;
    // Example: for a 100x80 picture whose visible part is {10,5,60,40}, rect is 60x40 and offset
    // is ((20+60-100)/2, (80-10-40)/2) = (-10, 15). The visible part lies left of and above the
    // picture's centre.
    SheetFrame frame;
    frame.name = item.picture->name;
    // rect keeps the unturned size even when rotated; storedRect swaps it to give the texels.
    frame.rect = Rect(static_cast<float>(placement.box.x), static_cast<float>(placement.box.y),
                      static_cast<float>(visible.w), static_cast<float>(visible.h));
    frame.rotated = placement.rotated;
    // Centres compared in doubled units keep them whole; y grows upwards in the offset.
    frame.offset = {static_cast<float>(2 * visible.x + visible.w - image.width) / 2.0f,
                    static_cast<float>(image.height - 2 * visible.y - visible.h) / 2.0f};
    frame.sourceSize = {static_cast<float>(image.width), static_cast<float>(image.height)};
    return frame;
}

std::optional<std::vector<Trimmed>> trimAll(const std::vector<SheetPicture>& pictures, const SheetPackOptions& options,
                                            std::string* error) {
    std::vector<Trimmed> items;
    std::set<std::string> names;
    for (const SheetPicture& picture : pictures) {
        const Image& image = picture.image;
        // A buffer whose length is not width x height x 4 is refused like an empty one, so the
        // per-pixel reads stay inside it.
        if (image.empty() || image.rgba.size() != static_cast<std::size_t>(image.width) * image.height * 4) {
            *error = "picture \"" + picture.name + "\" has no pixels";
            return std::nullopt;
        }
        // Names become frame keys, so a repeated name is refused.
        if (!names.insert(picture.name).second) {
            *error = "two pictures are named \"" + picture.name + "\"";
            return std::nullopt;
        }
        // With trim off, the whole picture is kept, its transparent border included.
        items.push_back({&picture, options.trim ? visibleBounds(image) : Box{0, 0, image.width, image.height}});
    }
    // Large pieces first leave the small ones to fill the gaps.
    std::sort(items.begin(), items.end(), [](const Trimmed& a, const Trimmed& b) {
        const auto key = [](const Trimmed& t) {
            // Longest side first, then larger area, then name. Names are unique, so the order, and
            // with it the layout, does not depend on the order of the input.
            return std::tuple(-std::max(t.visible.w, t.visible.h), -t.visible.w * t.visible.h, t.picture->name);
        };
        return key(a) < key(b);
    });
    return items;
}

bool writeFile(const std::string& path, const std::string& content, std::string* error) {
    // Opening truncates any existing file; a failure to open or write shows only as out.good()
    // being false.
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(content.data(), static_cast<std::streamsize>(content.size()));
    if (out.good()) return true;
    *error = "cannot write " + path;
    return false;
}

}  // namespace

std::optional<PackedSheet> packSpriteSheet(const std::vector<SheetPicture>& pictures, const SheetPackOptions& options,
                                           std::string* error) {
    const std::optional<std::vector<Trimmed>> items = trimAll(pictures, options, error);
    if (!items) return std::nullopt;
    // The visible area without padding is a lower bound, so smaller sizes are skipped without
    // trying a placement.
    int64_t area = 0;
    for (const Trimmed& item : *items) area += int64_t{item.visible.w} * item.visible.h;

    for (const Box& size : candidateSizes(options.maxSide)) {
        if (int64_t{size.w} * size.h < area) continue;
        const auto placements = placeAll(*items, size, options);
        if (!placements) continue;
        PackedSheet packed;
        // The zero-filled texture leaves padding and unused space fully transparent.
        packed.texture = {size.w, size.h, std::vector<uint8_t>(static_cast<std::size_t>(size.w) * size.h * 4, 0)};
        packed.sheet.textureSize = {static_cast<float>(size.w), static_cast<float>(size.h)};
        for (std::size_t i = 0; i < items->size(); ++i) {
            blit((*items)[i], (*placements)[i], packed.texture);
            packed.sheet.frames.push_back(frameOf((*items)[i], (*placements)[i]));
        }
        // Placement went by size, so the frames are sorted back by name.
        std::sort(packed.sheet.frames.begin(), packed.sheet.frames.end(),
                  [](const SheetFrame& a, const SheetFrame& b) { return a.name < b.name; });
        return packed;
    }
    *error = "the pictures do not fit in a " + std::to_string(options.maxSide) + "x" + std::to_string(options.maxSide) +
             " texture";
    return std::nullopt;
}

bool writeSpriteSheet(const PackedSheet& packed, const std::string& plistPath, const std::string& texturePath,
                      PvrPixelFormat format, std::string* error) {
    SpriteSheet sheet = packed.sheet;
    // Only the file name is stored, so the frame list expects the texture in its own directory.
    sheet.textureFileName = std::filesystem::path(texturePath).filename().string();
    // If the texture cannot be written, && skips the frame list and error names the texture's
    // path.
    return writeFile(texturePath, encodePvrCcz(packed.texture, format), error) &&
           writeFile(plistPath, sheet.toXml(), error);
}

}  // namespace engine
