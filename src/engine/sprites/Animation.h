/*
 * Declares a reference-counted list of sprite frames with a delay per frame and a loop count. The
 * frames are held through RefPtr, so they stay alive after the caller's vector is gone.
 */
#pragma once

#include <vector>

#include "engine/base/Ref.h"
#include "engine/sprites/SpriteFrame.h"

namespace engine {

/// Sprite frames shown one after another, `delayPerUnit` seconds each, `loops` times.
class Animation : public Ref {
public:
    static Animation* create(const std::vector<SpriteFrame*>& frames, float delayPerUnit,
                             unsigned loops = 1);
    Animation(const std::vector<SpriteFrame*>& frames, float delayPerUnit, unsigned loops);
    bool init() { return true; }

    const std::vector<RefPtr<SpriteFrame>>& getFrames() const { return _frames; }
    // Seconds each frame shows. getDuration multiplies it by the kept frame count, e.g. 0.1 × 8
    // frames = 0.8 s per loop.
    float getDelayPerUnit() const { return _delayPerUnit; }
    // How many times the frames play; create sets 1 when none is given.
    unsigned getLoops() const { return _loops; }
    /// Seconds of one loop.
    float getDuration() const { return _delayPerUnit * static_cast<float>(_frames.size()); }
    bool getRestoreOriginalFrame() const { return _restoreOriginalFrame; }
    void setRestoreOriginalFrame(bool restore) { _restoreOriginalFrame = restore; }

private:
    std::vector<RefPtr<SpriteFrame>> _frames;
    float _delayPerUnit;
    unsigned _loops;
    // Stored here only; false unless set.
    bool _restoreOriginalFrame = false;
};

}  // namespace engine
