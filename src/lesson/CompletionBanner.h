#pragma once
// The banner that closes a lesson: "lesson complete", the points the lesson earned and the time
// it took and, after the last lesson of a chapter or of the whole course, a line that says so.
// It stands over the closing screen in the band between the bars at the bottom (next tutorial,
// tips) and the control panel at the top, so that it covers none of them.
//
// The clock starts when the banner is made, with its lesson player, and runs on the engine's
// virtual time, so a scripted run always takes the same time.

#include <string>

namespace engine {
class Node;
}  // namespace engine

namespace lesson {

struct LessonLayout;

class CompletionBanner {
public:
    static constexpr int kTag = 3010;

    /// How the lesson ended, as far as the banner tells it.
    struct Outcome {
        int points = 0;  ///< added to the score by this lesson
        int chapter = 0;
        bool lastOfChapter = false;
        bool lastOfCourse = false;  ///< nothing comes after it
    };

    /// Starts timing the lesson.
    CompletionBanner();

    /// Adds the banner to `scene` (screen coordinates) and lets it appear; a banner shown before
    /// is replaced.
    void show(engine::Node* scene, const LessonLayout& layout, const Outcome& outcome) const;

    /// "2 分 5 秒" or "2 min 5 s", to the nearest second.
    static std::string durationText(double seconds, bool english);

private:
    double _startedAt;
};

}  // namespace lesson
