#pragma once
// The short empty scene between a lesson and what follows it (the next lesson or the lesson
// list): with it in between, the old player is gone, and its sheets unloaded, before the new
// scene is built.

#include "engine/nodes/Scene.h"

namespace navigation {

class SceanSwitch : public engine::Scene {
public:
    static constexpr int kToLessonPlayer = 0;
    static constexpr int kToLessonList = 1;

    static SceanSwitch* create();
    /// A bridge that opens `target` (kToLessonPlayer or kToLessonList).
    static SceanSwitch* create(int target);
    bool init() override;

    int target = kToLessonList;

private:
    void openTarget();
};

}  // namespace navigation
