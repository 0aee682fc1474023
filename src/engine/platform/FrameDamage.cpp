#include "engine/platform/FrameDamage.h"

#include <algorithm>
#include <cmath>
#include <type_traits>

#include "engine/render/Texture2D.h"

namespace engine {

namespace {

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
    const bool comparable = _known && _previous.size() == _traces.size() && designToFrame == _designToFrame &&
                            frameSize == _frameSize;
    _known = true;
    _designToFrame = designToFrame;
    _frameSize = frameSize;
    if (!comparable) return whole;
    Rect changed;
    for (std::size_t i = 0; i < _traces.size(); ++i) {
        const Trace& before = _previous[i];
        const Trace& now = _traces[i];
        if (before.look == now.look) continue;
        if (before.structural || now.structural) return whole;
        // What the command covered shows what lies under it now, and where it is now it shows itself.
        changed = unionOf(changed, unionOf(before.bounds, now.bounds));
    }
    return wholePixelsInside(changed, frameSize);
}

}  // namespace engine
