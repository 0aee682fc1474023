#pragma once
// One lesson as the player reads it: its script "data_m<M>l<L>.plist" against the step count
// of config.plist, every step's gesture and animation map, and every picture, sprite frame,
// media picture and sound they name.

#include <string>

#include "AnimationReferences.h"
#include "FrameCatalog.h"
#include "Gesture.h"
#include "Report.h"
#include "ResourceFolder.h"

namespace lint {

class LessonChecker {
public:
    /// Lesson `lesson` of chapter `chapter`, which config.plist gives `stepCount` steps.
    LessonChecker(const ResourceFolder& folder, const FrameCatalog& catalog, Report& report, int chapter, int lesson,
                  int stepCount);

    void check();

private:
    const engine::ValueVector& array(const std::string& key) const;
    /// Steps 1 … N − 1 are gesture steps; a closing screen with an animation makes N.
    std::size_t gestureEntries() const;

    void checkArrayLengths();
    void loadLessonSheets();
    void checkScreenshots();
    std::string defaultScreenshot(int step) const;
    void checkPicture(int step, const std::string& name, const std::string& origin);
    void checkStep(int step);
    void checkAnimation(int step, const engine::ValueMap& map, const Gesture* gesture);
    void checkKind(int step, const engine::ValueMap& map);
    void checkPointKeys(int step, const engine::ValueMap& map);
    void checkDragStars(int step, const engine::ValueMap& map, const Gesture& gesture);
    void checkReference(int step, const Reference& reference);
    void checkFrame(int step, const Reference& reference);

    const ResourceFolder& _folder;
    const FrameCatalog& _catalog;
    Report& _report;
    int _chapter;
    int _lesson;
    std::size_t _stepCount;
    std::string _file;
    engine::ValueMap _script;
    bool _loadsLessonSheets = false;
    FrameNames _lessonFrames;
};

}  // namespace lint
