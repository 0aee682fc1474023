/*
 * Checks one lesson's script and everything it names. check() runs a fixed order: it reads the
 * script into _script, compares the array lengths with the step count, loads the frames of the
 * lesson's animation sheets, checks the screenshots, and then checks each gesture step.
 * loadLessonSheets must run before the steps, because checkFrame reads the _loadsLessonSheets flag
 * and the _lessonFrames set it fills. Each step checks its gesture and its key label frames, then
 * its animation map: the kind, the point keys, the drag stars, and every picture, frame, media
 * file or sound the map names.
 */
#include "LessonChecker.h"

#include <algorithm>
#include <array>

#include "AnimationMap.h"
#include "engine/sprites/SpriteSheetStrings.h"

namespace lint {

namespace {

// The arrays with one entry per gesture step, and the one with an entry for every step.
constexpr std::array<const char*, 6> kGestureArrays{"location", "width", "audio", "tip", "tip-en", "animation"};
// "hasCombine" needs one entry for every step, the closing screen included.
constexpr const char* kCombineArray = "hasCombine";

std::string quoted(const std::string& text) { return "\"" + text + "\""; }

// {"a", "b"} gives "a, b"; an empty list gives an empty string.
std::string joined(const std::vector<std::string>& items) {
    std::string text;
    for (const std::string& item : items) text += (text.empty() ? "" : ", ") + item;
    return text;
}

std::string lessonName(const char* stem, int chapter, int lesson, const char* extension) {
    // ("ani_m", 2, 3, ".png") gives "ani_m2l3.png".
    return stem + std::to_string(chapter) + "l" + std::to_string(lesson) + extension;
}

}  // namespace

// A step count of 0 or below is raised to 1, so the _stepCount - 1 in gestureEntries cannot wrap
// around.
LessonChecker::LessonChecker(const ResourceFolder& folder, const FrameCatalog& catalog, Report& report, int chapter,
                             int lesson, int stepCount)
    : _folder(folder),
      _catalog(catalog),
      _report(report),
      _chapter(chapter),
      _lesson(lesson),
      _stepCount(static_cast<std::size_t>(std::max(stepCount, 1))),
      _file(lessonName("data_m", chapter, lesson, ".plist")) {}

void LessonChecker::check() {
    // readDictionary has already reported a missing or unreadable script, so nothing else is
    // checked.
    auto script = _folder.readDictionary(_file, _report);
    if (!script) return;
    _script = std::move(*script);
    checkArrayLengths();
    loadLessonSheets();
    checkScreenshots();
    // Steps are numbered from 1 in every message.
    for (std::size_t i = 0; i < gestureEntries(); ++i) checkStep(static_cast<int>(i + 1));
}

const engine::ValueVector& LessonChecker::array(const std::string& key) const {
    return engine::valueAt(_script, key).asValueVector();
}

std::size_t LessonChecker::gestureEntries() const {
    // With 5 steps, 5 or more animation entries give 5 gesture entries and 4 or fewer give 4, so a
    // too-short animation array can only be 1 entry short or less.
    return array("animation").size() >= _stepCount ? _stepCount : _stepCount - 1;
}

// ---- the shape of the script ------------------------------------------------------------

void LessonChecker::checkArrayLengths() {
    const std::string steps = "a lesson of " + std::to_string(_stepCount) + " steps";
    // Used only to explain a too-short array in the message.
    const bool closingAnimated = gestureEntries() == _stepCount;
    auto checkLength = [&](const std::string& key, std::size_t needed) {
        const engine::Value& value = engine::valueAt(_script, key);
        // A null value is let through to the length check instead of being called a non-array.
        if (!value.isNull() && value.type() != engine::Value::Type::Vector)
            return _report.add(_file, quoted(key) + " is not an array");
        const std::size_t length = value.asValueVector().size();
        const std::string has = quoted(key) + " has " + std::to_string(length) + " entries";
        // For example, 4 entries where 5 are needed gives "\"tip\" has 4 entries, but a lesson of
        // 5 steps needs 5".
        if (length < needed)
            _report.add(_file, has + ", but " + steps + " needs " + std::to_string(needed) +
                                   (closingAnimated ? " (its closing screen has an animation)" : ""));
        else if (length > needed)
            _report.add(_file, has + ", but config.plist gives the lesson " + std::to_string(_stepCount) + " steps");
    };
    // The six gesture arrays need one entry per gesture step; "hasCombine" needs one for every
    // step.
    for (const char* key : kGestureArrays) checkLength(key, gestureEntries());
    checkLength(kCombineArray, _stepCount);
}

// The player loads the lesson's two animation sheets only when a step plays frames from them.
void LessonChecker::loadLessonSheets() {
    // One animation map that needs the lesson sheets is enough to make the player load them.
    _loadsLessonSheets = std::any_of(array("animation").begin(), array("animation").end(),
                                     [](const engine::Value& map) { return needsLessonSheets(map.asValueMap()); });
    // The lesson's own sheet and the common sheet, each as a frame list with its texture.
    const std::array<std::pair<std::string, std::string>, 2> sheets{{
        {lessonName("ani_m", _chapter, _lesson, ".plist"), lessonName("ani_m", _chapter, _lesson, ".png")},
        {"ani_common.plist", "ani_common.png"},
    }};
    for (const auto& [list, texture] : sheets) {
        // A missing sheet is a problem only when the player would load it.
        if (!_folder.hasFile(list)) {
            if (_loadsLessonSheets)
                _report.add(_file, "steps play frames from sheets, but the sheet " + quoted(list) + " is missing");
            continue;
        }
        // Sheets the player never loads are read only to explain a frame that is in them.
        Report unused;
        // When the player does not load the sheets, their problems go into a report that is thrown
        // away, but the frames are kept so checkFrame can name where a frame really is.
        if (const auto frames = FrameCatalog::readSheet(_folder, list, texture, _loadsLessonSheets ? _report : unused))
            _lessonFrames.insert(frames->begin(), frames->end());
    }
}

// ---- screenshots --------------------------------------------------------------------------

void LessonChecker::checkScreenshots() {
    const engine::ValueVector& combines = array(kCombineArray);
    // Extra entries past the step count were already reported by checkArrayLengths and are not
    // checked here.
    for (std::size_t i = 0; i < std::min(_stepCount, combines.size()); ++i) {
        const int step = static_cast<int>(i + 1);
        const engine::ValueMap& combine = combines[i].asValueMap();
        const std::string back = stringOf(combine, "backImage"), front = stringOf(combine, "frontImage");
        // A "0" back picture means the step shows its default screenshot.
        if (back == "0") {
            checkPicture(step, defaultScreenshot(step), "screenshot");
            continue;
        }
        checkPicture(step, back, "\"backImage\"");
        // The first step's front picture is never shown.
        if (step > 1 && front != "0") checkPicture(step, front, "\"frontImage\"");
    }
}

// Step 1 without a picture of its own shows a start screenshot shared by all lessons.
std::string LessonChecker::defaultScreenshot(int step) const {
    // For chapter 3, lesson 2: step 1 gives "menu1lesson2_1.png" and step 4 gives
    // "menu3lesson2_4.png"; only chapter 1, lesson 1 uses "menu1lesson1_1.png" for step 1.
    const bool shared = step == 1;
    const int chapter = shared ? 1 : _chapter;
    const int lesson = !shared ? _lesson : _chapter == 1 && _lesson == 1 ? 1 : 2;
    return "menu" + std::to_string(chapter) + "lesson" + std::to_string(lesson) + "_" + std::to_string(step) + ".png";
}

void LessonChecker::checkPicture(int step, const std::string& name, const std::string& origin) {
    // An empty name is reported on its own, apart from a name whose file is missing.
    if (name.empty())
        _report.add(_file, step, origin + " of \"hasCombine\" is empty (\"0\" stands for the default)");
    else if (!_folder.hasFile(name))
        _report.add(_file, step, origin + " " + quoted(name) + " is missing");
}

// ---- steps --------------------------------------------------------------------------------

void LessonChecker::checkStep(int step) {
    const auto index = static_cast<std::size_t>(step - 1);
    std::optional<Gesture> gesture;
    // Without a location entry there is no gesture, but the step's animation is still checked,
    // only without the drag-star check.
    if (index < array("location").size()) {
        gesture.emplace(array("location")[index]);
        for (const std::string& problem : gesture->problems()) _report.add(_file, step, problem);
        // Key labels are sprite frames named "<key>.png" and go through the same frame check as
        // animation frames.
        for (const std::string& key : gesture->keyLabels())
            checkReference(step, {Source::Frame, key + ".png", "key label"});
    }
    // Steps past the end of the animation array have no map to check.
    if (index >= array("animation").size()) return;
    const engine::Value& animation = array("animation")[index];
    if (animation.type() != engine::Value::Type::Map)
        return _report.add(_file, step, "the \"animation\" entry is not a dictionary");
    // A null pointer tells checkAnimation that there is no gesture to compare with.
    checkAnimation(step, animation.asValueMap(), gesture ? &*gesture : nullptr);
}

void LessonChecker::checkAnimation(int step, const engine::ValueMap& map, const Gesture* gesture) {
    checkKind(step, map);
    checkPointKeys(step, map);
    if (gesture) checkDragStars(step, map, *gesture);
    // referencesOf is given the chapter, lesson and step, so the names it returns can depend on
    // the lesson.
    for (const Reference& reference : referencesOf(map, {_chapter, _lesson, step})) checkReference(step, reference);
}

void LessonChecker::checkKind(int step, const engine::ValueMap& map) {
    const std::string kind = kindOf(map);
    // A named kind must be either a runner kind or a drag kind; an empty kind is a fault only if
    // the map plays an animation that is not a slide show.
    if (!kind.empty() && !isRunnerKind(kind) && !isDragKind(kind))
        _report.add(_file, step, "the animation kind " + quoted(kind) + " does not exist");
    // A slide show is chosen by "type", not by the kind.
    else if (kind.empty() && playsAnimation(map) && !isSlideShow(map))
        _report.add(_file, step, "\"count\" is " + std::to_string(intOf(map, "count")) + " but \"aniType\" is empty");
}

void LessonChecker::checkPointKeys(int step, const engine::ValueMap& map) {
    auto checkPoint = [&](std::string_view key, const engine::Value& value) {
        // An empty string passes, so a point key may be left blank.
        const std::string text = value.asString();
        if (!text.empty() && !engine::parsePair(text))
            _report.add(_file, step, quoted(std::string(key)) + ": " + quoted(text) + " is not of the form \"{x,y}\"");
    };
    // Single point keys come first, then every item of the point-list keys, each reported under
    // its key.
    for (std::string_view key : pointKeys()) checkPoint(key, engine::valueAt(map, std::string(key)));
    for (std::string_view key : pointListKeys())
        for (const engine::Value& item : engine::valueAt(map, std::string(key)).asValueVector()) checkPoint(key, item);
}

void LessonChecker::checkDragStars(int step, const engine::ValueMap& map, const Gesture& gesture) {
    const int frames = intOf(map, "frameCount");
    // For a drag step, frameCount 6 against a path of 5 strings is reported; any count up to the
    // string count passes.
    if (isDragStep(map) && frames > static_cast<int>(gesture.stringCount()))
        _report.add(_file, step, "\"frameCount\" " + std::to_string(frames) + " is more than the " +
                                     std::to_string(gesture.stringCount()) + " stars of the path");
}

// ---- names --------------------------------------------------------------------------------

void LessonChecker::checkReference(int step, const Reference& reference) {
    const std::string what = quoted(reference.name) + " (" + reference.origin + ")";
    switch (reference.source) {
        case Source::Frame: return checkFrame(step, reference);
        case Source::File:
            if (!_folder.hasFile(reference.name)) _report.add(_file, step, "picture " + what + " is missing");
            return;
        case Source::Sound:
            if (!_folder.hasFile(reference.name)) _report.add(_file, step, "sound " + what + " is missing");
            return;
        case Source::Media: {
            // The path is built only for the message; the lookup below takes the chapter, lesson
            // and name directly.
            const std::string path = ResourceFolder::mediaFolder(_chapter, _lesson) + "/" + reference.name;
            if (!_folder.hasMediaFile(_chapter, _lesson, reference.name))
                _report.add(_file, step, "media picture " + quoted(path) + " (" + reference.origin + ") is missing");
            return;
        }
    }
}

void LessonChecker::checkFrame(int step, const Reference& reference) {
    // A frame in sheets the player does load needs nothing more.
    if (_loadsLessonSheets && _lessonFrames.contains(reference.name)) return;
    // Otherwise the catalog lists the player's sheets that lack the frame; an empty list ends the
    // check.
    const std::vector<std::string> lacking = _catalog.playerSheetsWithout(reference.name);
    if (lacking.empty()) return;
    const std::string what = "sprite frame " + quoted(reference.name) + " (" + reference.origin + ")";
    // The three messages go from most to least specific: the frame sits in unloaded lesson sheets,
    // then in no player sheet at all, then in some but not all of them.
    if (_lessonFrames.contains(reference.name))
        _report.add(_file, step, what + " is in the lesson's animation sheets, which the player does not load: "
                                        "no step plays frames from sheets");
    else if (!_catalog.inSomePlayerSheets(reference.name))
        _report.add(_file, step, what + " is in none of the sheets the player loads");
    else
        _report.add(_file, step, what + " is missing from " + joined(lacking));
}

}  // namespace lint
