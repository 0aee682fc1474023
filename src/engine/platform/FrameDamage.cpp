#include "engine/platform/FrameDamage.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <type_traits>

#include "engine/render/Texture2D.h"

namespace engine {

namespace {

// Beyond this many pairs of commands to match, a changed list counts as a whole new frame.
constexpr std::size_t kMostAlignedPairs = 400 * 400;

// Linear sampling and rounding to whole pixels reach a little past a command's exact outline.
constexpr float kBleed = 2.0f;

/// FNV-1a over everything a command draws: two commands with one look draw the same pixels.
/// Textures count by serial and version, so new pixels or a new picture change it.
class Fingerprint {
public:
    template <typename T>
    void add(const T& value) {
        static_assert(std::is_trivially_copyable_v<T>);
        const auto* bytes = reinterpret_cast<const unsigned char*>(&value);
        for (std::size_t i = 0; i < sizeof(T); ++i) _hash = (_hash ^ bytes[i]) * 0x100000001b3ULL;
    }
    uint64_t value() const { return _hash; }

private:
    uint64_t _hash = 0xcbf29ce484222325ULL;
};

uint64_t lookOf(const DrawCommand& c) {
    Fingerprint f;
    f.add(c.kind);
    f.add(c.texture ? c.texture->getSerial() : 0);
    f.add(c.texture ? c.texture->getVersion() : 0);
    f.add(c.transform);
    f.add(c.quad);
    f.add(c.textureRect);
    f.add(c.textureRotated);
    f.add(c.color);
    f.add(c.blend);
    f.add(c.clip);
    for (const Vertex& v : c.vertices) f.add(v);
    return f.value();
}

Rect widened(const Rect& r) {
    return {r.minX() - kBleed, r.minY() - kBleed, r.size.width + 2 * kBleed, r.size.height + 2 * kBleed};
}

/// The frame pixels a quad or triangles may touch.
Rect pixelsTouchedBy(const DrawCommand& c, const AffineTransform& designToFrame) {
    if (c.kind == DrawCommand::Kind::Quad) return widened((designToFrame * c.transform).applyToBounds(c.quad));
    if (c.vertices.empty()) return {};
    Vec2 low = designToFrame.apply(c.vertices.front().position), high = low;
    for (const Vertex& v : c.vertices) {
        const Vec2 p = designToFrame.apply(v.position);
        low = {std::min(low.x, p.x), std::min(low.y, p.y)};
        high = {std::max(high.x, p.x), std::max(high.y, p.y)};
    }
    return widened({low.x, low.y, high.x - low.x, high.y - low.y});
}

/// `r` on whole pixels (widened outwards) inside the frame.
Rect wholePixelsInside(const Rect& r, Size frame) {
    const float left = std::max(0.0f, std::floor(r.minX())), bottom = std::max(0.0f, std::floor(r.minY()));
    const float right = std::min(frame.width, std::ceil(r.maxX())), top = std::min(frame.height, std::ceil(r.maxY()));
    if (right <= left || top <= bottom) return {};
    return {left, bottom, right - left, top - bottom};
}

}  // namespace

Rect FrameDamage::next(const RenderQueue& queue, const AffineTransform& designToFrame, Size frameSize) {
    std::swap(_previous, _traces);
    _traces.clear();
    for (const DrawCommand& c : queue.commands()) {
        const bool drawn = c.kind == DrawCommand::Kind::Quad || c.kind == DrawCommand::Kind::Triangles;
        _traces.push_back({lookOf(c), drawn ? pixelsTouchedBy(c, designToFrame) : Rect{}, !drawn});
    }
    const Rect whole{0, 0, frameSize.width, frameSize.height};
    const bool comparable = _known && designToFrame == _designToFrame && frameSize == _frameSize;
    _known = true;
    _designToFrame = designToFrame;
    _frameSize = frameSize;
    if (!comparable) return whole;
    const std::optional<Rect> changed =
        _previous.size() == _traces.size() ? changedInPlace(_previous, _traces) : changedByAlignment(_previous, _traces);
    return changed ? wholePixelsInside(*changed, frameSize) : whole;
}

std::optional<Rect> FrameDamage::changedInPlace(const std::vector<Trace>& before, const std::vector<Trace>& now) {
    Rect changed;
    for (std::size_t i = 0; i < now.size(); ++i) {
        if (before[i].look == now[i].look) continue;
        if (before[i].structural || now[i].structural) return std::nullopt;
        // What the command covered shows what lies under it now, and where it is now it shows itself.
        changed = unionOf(changed, unionOf(before[i].bounds, now[i].bounds));
    }
    return changed;
}

std::optional<Rect> FrameDamage::changedByAlignment(const std::vector<Trace>& before, const std::vector<Trace>& now) {
    // Commands came or went (a blink, a marker of the next step). The clips and groups must be
    // the same ones in the same order; the drawn commands are matched by their longest common
    // run, each keyed with the clip and group it lies in, and what is left over on either side
    // changed.
    const auto keysOf = [](const std::vector<Trace>& traces, std::vector<uint64_t>& structure) {
        std::vector<uint64_t> keys;
        for (const Trace& t : traces) {
            if (t.structural) structure.push_back(t.look);
            Fingerprint f;
            f.add(t.look);
            f.add(structure.size());
            keys.push_back(f.value());
        }
        return keys;
    };
    std::vector<uint64_t> structureBefore, structureNow;
    const std::vector<uint64_t> a = keysOf(before, structureBefore), b = keysOf(now, structureNow);
    if (structureBefore != structureNow) return std::nullopt;
    const std::size_t n = a.size(), m = b.size();
    if (n * m > kMostAlignedPairs) return std::nullopt;
    // Lengths of the longest common run of the tails a[i..] and b[j..].
    std::vector<uint32_t> tail((n + 1) * (m + 1), 0);
    const auto at = [m](std::size_t i, std::size_t j) { return i * (m + 1) + j; };
    for (std::size_t i = n; i-- > 0;)
        for (std::size_t j = m; j-- > 0;)
            tail[at(i, j)] = a[i] == b[j] ? tail[at(i + 1, j + 1)] + 1 : std::max(tail[at(i + 1, j)], tail[at(i, j + 1)]);
    Rect changed;
    std::size_t i = 0, j = 0;
    while (i < n || j < m) {
        if (i < n && j < m && a[i] == b[j]) {
            ++i, ++j;
        } else if (j == m || (i < n && tail[at(i + 1, j)] >= tail[at(i, j + 1)])) {
            changed = unionOf(changed, before[i++].bounds);
        } else {
            changed = unionOf(changed, now[j++].bounds);
        }
    }
    return changed;
}

}  // namespace engine
