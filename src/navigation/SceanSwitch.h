#pragma once
// The short empty scene between a lesson and what follows it (the next lesson or the lesson
// list): with it in between, the old player is gone, and its lesson's pictures unloaded, before
// the new scene is built. The next lesson's first pictures, prepared by the old player on its
// closing screen, are held here across that change, so the new player finds them decoded.

#include "engine/nodes/Scene.h"
#include "engine/render/HeldPictures.h"

namespace navigation {

class SceanSwitch : public engine::Scene {
public:
    static constexpr int kToLessonPlayer = 0;
    static constexpr int kToLessonList = 1;

    static SceanSwitch* create();
    /// A bridge that opens `target` (kToLessonPlayer or kToLessonList).
    static SceanSwitch* create(int target);
    bool init() override;

    /// Holds `pictures` until this bridge is gone, after the scene it opens has taken them.
    void holdPictures(engine::HeldPictures pictures) { _pictures = std::move(pictures); }

    int target = kToLessonList;

private:
    void openTarget();

    engine::HeldPictures _pictures;
};

}  // namespace navigation
