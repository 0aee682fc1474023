#pragma once
// Which part of a frame differs from the frame drawn before it, worked out from the two draw
// lists alone: a window that redraws and shows only that part costs little while a small
// thing (a pulsing star) moves on a still picture.

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/base/AffineTransform.h"
#include "engine/base/Geometry.h"
#include "engine/render/RenderQueue.h"

namespace engine {

class FrameDamage {
public:
    /// Records `queue` as the frame now drawn and returns, in frame pixels, the part of it that
    /// may differ from the frame recorded before: empty when nothing does, the whole frame when
    /// the two cannot be compared (the first frame, changed clips or groups).
    Rect next(const RenderQueue& queue, const AffineTransform& designToFrame, Size frameSize);
    /// The next frame counts as changed everywhere (its picture was lost or must be shown again).
    void forget() { _known = false; }
    /// The pixels the command at `index` of the frame last recorded may touch (empty for clips
    /// and groups).
    const Rect& boundsOf(std::size_t index) const { return _traces[index].bounds; }

private:
    /// One command as far as the comparison needs it: how it looks, and the pixels it may touch.
    struct Trace {
        uint64_t look;
        Rect bounds;
        bool structural;  // clips and groups: a change to one of them changes all inside it
    };

    /// The part that changed between two lists of one length, compared command by command;
    /// nothing when a clip or group changed.
    static std::optional<Rect> changedInPlace(const std::vector<Trace>& before, const std::vector<Trace>& now);
    /// The part that changed between two lists of different lengths; nothing when they cannot be
    /// matched (other clips or groups, or too long to match in a frame).
    static std::optional<Rect> changedByAlignment(const std::vector<Trace>& before, const std::vector<Trace>& now);

    std::vector<Trace> _traces;
    std::vector<Trace> _previous;
    AffineTransform _designToFrame;
    Size _frameSize;
    bool _known = false;  // a frame was recorded and nothing since called for a whole one
};

}  // namespace engine
