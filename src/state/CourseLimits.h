#pragma once
// How much the course files may ask of the program: every count and length read from
// "config.plist", a lesson script or "quiz.plist" is held to these where it is read, with one
// warning a cause. Each is far above what the course needs (the shipped maximum in the comment);
// docs/authoring.md lists them for authors.

#include <cstddef>

namespace state::limits {

/// Lessons of one chapter. Shipped: 4.
inline constexpr int kLessonsPerChapter = 100;
/// Steps of one lesson, the closing screen included. Shipped: 11.
inline constexpr int kStepsPerLesson = 200;
/// Pictures of one animation ("imgCount" of the frame kinds, "aniCount", "imageCount",
/// "frameCount"). Shipped: 12.
inline constexpr int kFramesPerAnimation = 500;
/// How far an animation may grow or shrink a picture ("scaleFrom", "scaleTo"), either way:
/// a picture blown up sixty times costs gigabytes to draw. Shipped: 1.4.
inline constexpr float kAnimationScale = 10.0f;
/// A lesson title, in bytes (a Chinese character takes 3). Shipped: 44.
inline constexpr std::size_t kTitleBytes = 256;
/// A subtitle, its speech replacements included, in bytes. Shipped: 142.
inline constexpr std::size_t kSubtitleBytes = 2048;
/// A question, an answer, or an interview answer, in bytes. Shipped: 757.
inline constexpr std::size_t kQuestionBytes = 8192;
/// A tip of the tips collection, in bytes. Shipped: 89.
inline constexpr std::size_t kTipBytes = 1024;
/// The text spoken for one subtitle after its replacements, in bytes: a replacement may lengthen
/// a subtitle, never without end.
inline constexpr std::size_t kSpokenBytes = 4 * kSubtitleBytes;

}  // namespace state::limits
