#include "CourseWalker.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string_view>
#include <utility>

#include "engine/data/PlistReader.h"
#include "state/Global.h"

namespace testing_support {

namespace {

using engine::ValueMap;
using engine::valueAt;
using engine::Vec2;

constexpr double kDesignHeight = 750;
constexpr double kFrame = 1.0 / 60;
/// Where a step that takes any touch is touched: the middle of the screen, away from the
/// control panel's button.
constexpr Vec2 kNeutralDesignPoint{667, 375};
/// Key cap i of a 1334-wide screen sits at (kFirstKeyX + kKeyPitch * i, kKeyY).
constexpr double kFirstKeyX = 780, kKeyPitch = 98, kKeyY = 150;
constexpr double kLongPressSeconds = 0.5;
constexpr double kDoubleTapGapSeconds = 0.2;
/// After a double tap the player ignores touch ends this long.
constexpr double kDoubleTapLockSeconds = 0.6;
constexpr double kKeyHoldSeconds = 0.1;
/// A path is walked in moves of at most this many pixels ...
constexpr double kPathStepPixels = 20;
/// ... and in at least this many moves from one point to the next.
constexpr int kMinMovesPerSegment = 4;
/// From the end of the lesson until its control panel is open and the next lesson offered.
constexpr double kClosingSettleSeconds = 2.5;
/// A closing animation runs its subtitle's reading time plus this before the lesson ends.
constexpr double kClosingAnimationExtraSeconds = 2.2;

/// Seconds the player gives a step's animation before the step is ready, by animation kind.
struct KindWait {
    std::string_view kind;
    double (*seconds)(const ValueMap& animation);
};

int integerOf(const ValueMap& map, const char* key) { return valueAt(map, key).asInt(); }
double realOf(const ValueMap& map, const char* key) { return valueAt(map, key).asDouble(); }
bool flagOf(const ValueMap& map, const char* key) { return valueAt(map, key).asBool(); }

constexpr KindWait kKindWaits[] = {
    {"moveInMask", [](const ValueMap&) { return 1.2; }},
    {"fadeIn", [](const ValueMap&) { return 0.8; }},
    {"fadeOut", [](const ValueMap&) { return 0.8; }},
    {"slideAndCursor", [](const ValueMap& a) { return static_cast<double>(state::Global::slideDuration(a)); }},
    {"moniqi",
     [](const ValueMap& a) {
         if (integerOf(a, "afterLauch") < 1) return 3.5;
         return flagOf(a, "specialForM6l17") ? 12.2 : 6.2;
     }},
    {"moveAndScale", [](const ValueMap& a) { return flagOf(a, "isSpecial") ? 3.7 : 1.2; }},
    {"frameAppend", [](const ValueMap& a) { return 0.6 * integerOf(a, "imgCount") + 0.3; }},
};

/// Any other kind waits only when it plays its pictures a fixed number of times.
double otherKindWait(const ValueMap& a) {
    if (integerOf(a, "onlyOnce") == 0 && integerOf(a, "repeatTime") != 1) return 0;
    const double perPicture = realOf(a, "duration") != 0 ? realOf(a, "duration") : 0.3;
    return perPicture * integerOf(a, "imgCount");
}

Vec2 toView(Vec2 design) { return {design.x, static_cast<float>(kDesignHeight - design.y)}; }

std::string number(double value) {
    std::ostringstream out;
    out.setf(std::ios::fixed);
    out.precision(4);
    out << value;
    std::string text = out.str();
    text.erase(text.find_last_not_of('0') + 1);
    if (text.back() == '.') text.pop_back();
    return text;
}

std::string pointText(Vec2 p) { return number(p.x) + " " + number(p.y); }

void line(std::string& out, const std::string& text) { out += text + "\n"; }
void waitLine(std::string& out, double seconds) { line(out, "wait " + number(seconds)); }
void touchLine(std::string& out, const char* phase, int finger, Vec2 p) {
    line(out, std::string(phase) + " " + std::to_string(finger) + " " + pointText(p));
}

/// The finger walks from `from` to `to` in small moves, one a frame, ending exactly on `to`.
void walkSegment(std::string& out, Vec2 from, Vec2 to) {
    const double length = std::hypot(to.x - from.x, to.y - from.y);
    const int moves = std::max(kMinMovesPerSegment, static_cast<int>(std::ceil(length / kPathStepPixels)));
    for (int k = 1; k <= moves; ++k) {
        const float f = static_cast<float>(k) / static_cast<float>(moves);
        touchLine(out, "move", 1, {from.x + (to.x - from.x) * f, from.y + (to.y - from.y) * f});
        waitLine(out, kFrame);
    }
}

const char* gestureName(CourseWalker::Gesture gesture) {
    using G = CourseWalker::Gesture;
    static constexpr std::pair<G, const char*> kNames[] = {
        {G::Tap, "tap"},          {G::TapAnywhere, "tap anywhere"}, {G::LongPress, "long press"},
        {G::DoubleTap, "double tap"}, {G::Path, "path"},            {G::Keys, "keys"},
    };
    for (const auto& [g, name] : kNames)
        if (g == gesture) return name;
    return "?";
}

}  // namespace

// ---- the compiled course ---------------------------------------------------------------------

engine::ValueMap readPlistFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    const std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    std::string error;
    return engine::parsePlist(bytes, &error).asValueMap();
}

std::vector<LessonId> lessonsOfCourse(const engine::ValueMap& config) {
    std::vector<LessonId> lessons;
    const engine::ValueVector& counts = valueAt(config, "quantityOfLessonsOfLeftMenus").asValueVector();
    for (std::size_t chapter = 0; chapter < counts.size(); ++chapter)
        for (int lesson = 1; lesson <= counts[chapter].asInt(); ++lesson)
            lessons.push_back({static_cast<int>(chapter) + 1, lesson});
    return lessons;
}

int stepCountOfLesson(const engine::ValueMap& config, LessonId id) {
    const std::string key = "quantityOfPagesOfLeftMenu" + std::to_string(id.chapter);
    return engine::valueAt(valueAt(config, key).asValueVector(), static_cast<std::size_t>(id.lesson - 1)).asInt();
}

std::string titleOfLesson(const engine::ValueMap& config, LessonId id, bool english) {
    const std::string key = (english ? "EnTutorialNameOfMenu" : "TutorialNameOfMenu") + std::to_string(id.chapter);
    return engine::valueAt(valueAt(config, key).asValueVector(), static_cast<std::size_t>(id.lesson - 1)).asString();
}

// ---- one lesson ------------------------------------------------------------------------------

std::string CourseWalker::stepDumpName(int step) { return "step-" + std::to_string(step) + ".json"; }

CourseWalker::CourseWalker(engine::ValueMap script, int stepCount, bool english)
    : _locations(valueAt(script, "location").asValueVector()),
      _animations(valueAt(script, "animation").asValueVector()),
      _tips(valueAt(script, english ? "tip-en" : "tip").asValueVector()),
      _stepCount(stepCount) {}

const engine::ValueVector& CourseWalker::locationsOf(int step) const {
    return engine::valueAt(_locations, static_cast<std::size_t>(step - 1)).asValueVector();
}

const engine::ValueMap& CourseWalker::animationOf(int step) const {
    return engine::valueAt(_animations, static_cast<std::size_t>(step - 1)).asValueMap();
}

std::string CourseWalker::firstLocationOf(int step) const {
    return engine::valueAt(locationsOf(step), 0).asString();
}

CourseWalker::Gesture CourseWalker::gestureOf(int step) const {
    const std::string first = firstLocationOf(step);
    if (first.starts_with('{')) {
        if (locationsOf(step).size() >= 2) return Gesture::Path;
        return flagOf(animationOf(step), "isTip") ? Gesture::TapAnywhere : Gesture::Tap;
    }
    if (first == "long") return Gesture::LongPress;
    if (first == "double") return Gesture::DoubleTap;
    // A list that does not start with a key name shows no caps and takes any touch.
    return state::Global::getInstance().isKeyName(first) ? Gesture::Keys : Gesture::TapAnywhere;
}

std::vector<engine::Vec2> CourseWalker::touchPointsOf(int step) const {
    const engine::ValueVector& locations = locationsOf(step);
    std::vector<Vec2> points;
    switch (gestureOf(step)) {
        case Gesture::Tap: points.push_back(toView(engine::pointFromString(firstLocationOf(step)))); break;
        case Gesture::TapAnywhere: points.push_back(toView(kNeutralDesignPoint)); break;
        case Gesture::LongPress:
        case Gesture::DoubleTap:
            points.push_back(toView(engine::pointFromString(engine::valueAt(locations, 1).asString())));
            break;
        case Gesture::Path:
            for (const engine::Value& location : locations)
                points.push_back(toView(engine::pointFromString(location.asString())));
            break;
        case Gesture::Keys:
            for (std::size_t i = 0; i < locations.size(); ++i)
                points.push_back(toView({static_cast<float>(kFirstKeyX + kKeyPitch * static_cast<double>(i)),
                                         static_cast<float>(kKeyY)}));
            break;
    }
    return points;
}

double CourseWalker::animationWaitOf(int step) const {
    const ValueMap& animation = animationOf(step);
    const std::string kind = valueAt(animation, "aniType").asString();
    const auto row = std::find_if(std::begin(kKindWaits), std::end(kKindWaits),
                                  [&](const KindWait& w) { return w.kind == kind; });
    return row != std::end(kKindWaits) ? row->seconds(animation) : otherKindWait(animation);
}

double CourseWalker::slideShowAfter(int step) const {
    const ValueMap& animation = animationOf(step);
    if (integerOf(animation, "count") <= 0 || integerOf(animation, "type") != 99) return 0;
    return 0.2 + 0.5 * integerOf(animation, "aniCount");
}

double CourseWalker::secondsUntilReady(int step) const {
    const double afterPrevious = step > 1 ? slideShowAfter(step - 1) : 0;
    const double seconds = afterPrevious + animationWaitOf(step) + kMargin;
    if (step > 1 && gestureOf(step - 1) == Gesture::DoubleTap)
        return std::max(seconds, kDoubleTapLockSeconds + 2 * kFrame);
    return seconds;
}

double CourseWalker::closingAnimationSeconds() const {
    if (static_cast<int>(_animations.size()) < _stepCount) return 0;
    if (valueAt(animationOf(_stepCount), "aniType").asString() != "slideAndCursor") return 0;
    const std::string tip = engine::valueAt(_tips, static_cast<std::size_t>(_stepCount - 1)).asString();
    return static_cast<double>(tip.size() / 12) + kClosingAnimationExtraSeconds;
}

double CourseWalker::secondsUntilClosed() const {
    const double afterLast = _stepCount > 1 ? slideShowAfter(_stepCount - 1) : 0;
    return afterLast + closingAnimationSeconds() + kClosingSettleSeconds;
}

std::string CourseWalker::describeStep(int step) const {
    std::string text = std::string(gestureName(gestureOf(step)));
    for (Vec2 p : touchPointsOf(step)) text += " (" + number(p.x) + ", " + number(p.y) + ")";
    return text;
}

void CourseWalker::writeGesture(int step, std::string& out) const {
    const std::vector<Vec2> points = touchPointsOf(step);
    switch (gestureOf(step)) {
        case Gesture::Tap:
        case Gesture::TapAnywhere: line(out, "tap " + pointText(points[0])); break;
        case Gesture::LongPress:
            touchLine(out, "down", 1, points[0]);
            // The press counts from the frame that delivers it; one more frame for the timer.
            waitLine(out, kLongPressSeconds + 2 * kFrame);
            touchLine(out, "up", 1, points[0]);
            waitLine(out, kFrame);
            break;
        case Gesture::DoubleTap:
            line(out, "tap " + pointText(points[0]));
            waitLine(out, kDoubleTapGapSeconds);
            line(out, "tap " + pointText(points[0]));
            break;
        case Gesture::Path:
            touchLine(out, "down", 1, points[0]);
            waitLine(out, kFrame);
            // The first star is taken by a move, not by the touch that begins.
            touchLine(out, "move", 1, points[0]);
            waitLine(out, kFrame);
            for (std::size_t i = 1; i < points.size(); ++i) walkSegment(out, points[i - 1], points[i]);
            touchLine(out, "up", 1, points.back());
            waitLine(out, kFrame);
            break;
        case Gesture::Keys:
            // One finger a cap, each lifted before the next one presses: the player completes
            // the step at the first lift after the last cap, and a finger still down then would
            // lift on the next step (a subtitle step takes any lift).
            for (std::size_t i = 0; i < points.size(); ++i) {
                touchLine(out, "down", static_cast<int>(i) + 1, points[i]);
                waitLine(out, kKeyHoldSeconds);
                touchLine(out, "up", static_cast<int>(i) + 1, points[i]);
                waitLine(out, kFrame);
            }
            break;
    }
}

std::string CourseWalker::script() const {
    std::string out;
    line(out, "# Plays a lesson of " + std::to_string(_stepCount) + " steps in interactive mode at 1334x750.");
    for (int step = 1; step < _stepCount; ++step) {
        line(out, "# step " + std::to_string(step) + ": " + describeStep(step));
        waitLine(out, secondsUntilReady(step));
        writeGesture(step, out);
        line(out, "dump " + stepDumpName(step));
    }
    line(out, "# closing screen");
    waitLine(out, secondsUntilClosed());
    line(out, std::string("dump ") + kClosingDumpName);
    line(out, "quit");
    return out;
}

}  // namespace testing_support
