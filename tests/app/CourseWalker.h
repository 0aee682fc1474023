#pragma once
// Writes the automation script that plays a whole lesson the way a learner does, in interactive
// mode on a 1334 x 750 frame (design points are view pixels, y flipped): for each step it waits
// until the step takes its gesture, performs the gesture and dumps the scene, then waits on the
// closing screen, dumps it and quits. The timing follows the player's own waits: the step's
// animation kind, the slide show after the step before, and a small margin.

#include <optional>
#include <string>
#include <vector>

#include "engine/base/Geometry.h"
#include "engine/base/Value.h"

namespace testing_support {

/// A lesson of the course: chapter and lesson number, both 1-based.
struct LessonId {
    int chapter = 0;
    int lesson = 0;
    bool operator==(const LessonId&) const = default;
};

/// The root dictionary of a property-list file; empty when it cannot be read.
engine::ValueMap readPlistFile(const std::string& path);
/// Every lesson of a compiled course's "config.plist", in course order.
std::vector<LessonId> lessonsOfCourse(const engine::ValueMap& config);
/// The configured number of steps of a lesson (0 when the configuration has none).
int stepCountOfLesson(const engine::ValueMap& config, LessonId id);
/// The configured title of a lesson in the interface language.
std::string titleOfLesson(const engine::ValueMap& config, LessonId id, bool english);

class CourseWalker {
public:
    /// What the learner does to complete a step.
    enum class Gesture { Tap, TapAnywhere, LongPress, DoubleTap, Path, Keys };

    /// Seconds added to every computed wait, so that a step is surely ready.
    static constexpr double kMargin = 0.3;
    /// The dump written after the gesture of 1-based `step`, and the one of the closing screen.
    static std::string stepDumpName(int step);
    static constexpr const char* kClosingDumpName = "closing.json";

    /// `script`: the lesson's "data_m%dl%d.plist"; `stepCount`: its configured number of steps;
    /// `english` chooses the English subtitles, whose length times the closing screen.
    CourseWalker(engine::ValueMap script, int stepCount, bool english);

    int stepCount() const { return _stepCount; }
    Gesture gestureOf(int step) const;
    /// Where the gesture of `step` touches, in view pixels: one point, or the path in order,
    /// or one point per drawn key.
    std::vector<engine::Vec2> touchPointsOf(int step) const;
    /// Seconds from the gesture that completed the step before (from the start, for step 1)
    /// until `step` takes its gesture, margin included.
    double secondsUntilReady(int step) const;
    /// Seconds from the last gesture until the closing screen has settled: the lesson is
    /// finished and its control panel is open.
    double secondsUntilClosed() const;
    /// A short description of the step's gesture for failure messages, such as "tap (1040, 612)".
    std::string describeStep(int step) const;

    /// The whole automation script.
    std::string script() const;

private:
    const engine::ValueVector& locationsOf(int step) const;
    const engine::ValueMap& animationOf(int step) const;
    std::string firstLocationOf(int step) const;
    /// Seconds the player waits after starting the animation of `step` before it is ready.
    double animationWaitOf(int step) const;
    /// Seconds of the slide show that the player plays after `step` was completed (0 for none).
    double slideShowAfter(int step) const;
    /// Seconds the closing screen shows its own animation before the lesson is finished.
    double closingAnimationSeconds() const;
    void writeGesture(int step, std::string& out) const;

    engine::ValueVector _locations;
    engine::ValueVector _animations;
    engine::ValueVector _tips;
    int _stepCount = 0;
};

}  // namespace testing_support
