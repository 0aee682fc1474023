#pragma once
// The script of one lesson as the player reads it: six lists with one entry per step, and the
// number of steps the player can actually play.

#include <string>

#include "engine/base/Value.h"

namespace lesson {

struct LessonScript {
    engine::ValueVector locations;   ///< per step: the gesture and its target points or keys
    engine::ValueVector widths;      ///< per step: size of a tap target
    engine::ValueVector audios;      ///< per step: which sound confirms it
    engine::ValueVector tips;        ///< per step: the subtitle in the interface language
    engine::ValueVector animations;  ///< per step: the animation map
    engine::ValueVector combines;    ///< per step: the pictures shown
    int stepCount = 1;               ///< steps to play, the closing screen included

    /// Reads "data_m<chapter>l<lesson>.plist". `configuredSteps` is the course's step count
    /// of the lesson; a script too short for it is played up to its last complete step, with
    /// a warning, so that no step reads past a list.
    static LessonScript load(int chapter, int lesson, bool english, int configuredSteps);
    /// The same from a script already read; `file` names it in warnings.
    static LessonScript fromValueMap(const engine::ValueMap& root, const std::string& file, bool english,
                                     int configuredSteps);
    /// The same rule for lists already in memory.
    static int playableSteps(const LessonScript& script, int configuredSteps);

    /// True when any step's frames come from the animation sheets rather than picture files.
    bool needsAnimationSheets() const;

    // Entries of 1-based `step`; a step outside a list reads as an empty entry.
    engine::ValueVector locationOf(int step) const;
    int widthOf(int step) const;
    int audioOf(int step) const;
    /// The subtitle; "0" (no subtitle) when the script has none for the step.
    std::string tipOf(int step) const;
    engine::ValueMap animationOf(int step) const;
    engine::ValueMap combineOf(int step) const;
};

}  // namespace lesson
