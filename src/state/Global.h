#pragma once
// The one shared-state object of the program: the interface language, the chapter and lesson
// in use, the learner's display choices, the course tables of "config.plist", the values that
// scenes hand to one another, the small helpers every scene uses, and the accessors of every
// persistent progress key.
//
// Sections (and the file that implements each):
//   [construction and course tables]  Global.cpp
//   [geometry and scaling]            GlobalGeometry.cpp
//   [text helpers]                    GlobalText.cpp
//   [sound]                           GlobalSound.cpp
//   [random and time]                 Global.cpp
//   [progress store]                  GlobalProgress.cpp

#include <cstdint>
#include <string>
#include <vector>

#include "engine/base/Geometry.h"
#include "engine/base/Value.h"

namespace engine {
class Node;
}

namespace state {

/// What a lesson step expects from the learner (`Global::gestureKind`).
enum GestureKind : int { kGestureTap = 0, kGestureLongPress = 1, kGestureDoubleTap = 2, kGestureKeys = 3 };

/// Design-space scale factors of the screen (`Global::getScale`).
struct DesignScale {
    float sx = 1;
    float sy = 1;
};

class Global {
public:
    /// The one instance, created and configured on first call.
    static Global& getInstance();
    /// Forgets the instance so that the next `getInstance` builds a fresh one. Tests only: the
    /// program keeps its `Global` until it ends.
    static void destroyInstance();

    Global(const Global&) = delete;
    Global& operator=(const Global&) = delete;

    /// Stored display preferences, read at construction and written by the lesson control panel.
    static constexpr const char* kStatusPlayKey = "statusPlay";
    static constexpr const char* kStatusTipKey = "statusTip";

    // ---- fields ----------------------------------------------------------------------------
    int currentChapter = 0;  ///< 1-based chapter of the lesson list shown or the lesson played
    int currentLesson = 0;   ///< 1-based lesson within `currentChapter`
    int courseNumber = 0;    ///< 1 from construction on
    int panelOpen = 0;       ///< the lesson player's control panel is open
    int viewingMode = 0;     ///< 1 when lessons play themselves
    int subtitleHidden = 0;  ///< 1 when the learner hid the subtitle bar
    int speechOff = 0;       ///< 1 when step tips are not spoken
    int currentCategory = 0; ///< 1-based quiz category being answered
    std::string currentCategoryName;
    int interviewSet = 0;    ///< interview question set 1..3
    int buildTick = 0;       ///< position of the simulated build ticker (0..9)
    bool isEnglish = false;

    /// Element i: number of lessons of chapter i+1.
    std::vector<int> lessonCounts;
    /// Element i, j: title of lesson j+1 of chapter i+1 (always 10 chapters).
    std::vector<std::vector<std::string>> lessonTitles;
    /// Element i, j: number of steps of lesson j+1 of chapter i+1 (always 10 chapters).
    std::vector<std::vector<int>> lessonStepCounts;
    /// One-sentence tips of the interface language.
    std::vector<std::string> tips;
    /// Question bank of the interface language (value maps), loaded by the quiz menu.
    engine::ValueVector questionList;

    // ---- virtual operations, in their fixed slot order ---------------------------------------
    /// True for the name of a drawn keyboard key ("key_…", "ctrl", "a" …).
    virtual bool isKeyName(const std::string& name) const;
    /// The `GestureKind` of 1-based `step`, from a lesson's step locations. A step outside the
    /// list or an empty entry gives a tap, with a warning.
    virtual int gestureKind(const engine::ValueVector& locations, int step) const;
    virtual void playStepClick();
    virtual void playTap();
    virtual void playClick();
    virtual void playDoubleTapClick();
    virtual void playAlert();
    /// "end.wav", quieter than the other effects.
    virtual void playEndSound();
    /// Touch rectangle of `node` inside a scaled `parent`; at least 50 units wide before scaling.
    virtual engine::Rect hitRect(const engine::Node* parent, const engine::Node* node) const;
    /// Like `hitRect`, always centred on the node and ignoring its own scale and anchor.
    virtual engine::Rect centredHitRect(const engine::Node* parent, const engine::Node* node) const;
    /// The text before the first "||" (the rest is for the lesson author).
    virtual std::string tipDisplayText(const std::string& text) const;
    /// Seconds to read `text`: its byte length integer-divided by 12.
    virtual float readingTime(const std::string& text) const;

    // ---- course tables (safe for any number: a warning and 0 or "" outside the tables) ----
    int lessonCountOfChapter(int chapter) const;
    int titleCountOfChapter(int chapter) const;
    std::string lessonTitle(int chapter, int lesson) const;
    int stepCountOfLesson(int chapter, int lesson) const;

    // ---- geometry and scaling (the visible size is asked of the director on every call) ----
    /// 1 for 3:2 screens, 2 for 16:9 and taller phones, 3 for tablets.
    static int screenClass();
    /// How the 1334 x 750 design space maps onto the visible area.
    static DesignScale getScale();
    static engine::Vec2 scalePoint(const engine::Vec2& designPoint);
    /// Sets the node's scaleX and scaleY to the design scale.
    static void applyScale(engine::Node* node);
    /// The node's position and content size as a rectangle, centred on the position when
    /// `centred`; the node's scale is not applied.
    static engine::Rect nodeRect(const engine::Node* node, bool centred);
    /// Positions `child` at (x, y), gives it `tag` unless that is 0, asks for nearest-neighbour
    /// filtering when `aliased`, and adds it to `parent`.
    static void placeChild(engine::Node* parent, engine::Node* child, int tag, bool aliased, float x, float y);
    /// Offset from the build bar to the simulated build's status line, by visible width.
    static engine::Vec2 buildLabelOffset();
    /// Font size of the simulated build's status line, by visible width.
    static int buildLabelFontSize();

    // ---- text helpers ------------------------------------------------------------------------
    /// Appends the non-empty runs of `text` between bytes of `delimiters` to `out`; returns the
    /// size of `out`.
    static int split(const std::string& text, const std::string& delimiters, std::vector<std::string>& out);
    /// Seconds a "slideAndCursor" animation takes, from its "toPercents" list.
    static float slideDuration(const engine::ValueMap& animationMap);
    /// Folder of the current lesson's media inside the writable directory.
    std::string lessonMediaFolder() const;

    // ---- sound ---------------------------------------------------------------------------------
    /// Plays `file` once at effects volume 0.8.
    static void playEffect(const std::string& file);
    /// Plays `file` as looping background music.
    static void playBackgroundMusic(const std::string& file);

    // ---- random and time ---------------------------------------------------------------------
    /// `count` distinct integer values below `bound` (raw random values when `bound` is 0), in
    /// drawing order. NOTE: a count above a non-zero bound, or a negative bound, can never be
    /// satisfied: it logs an error and gives an empty list instead of drawing for ever.
    static engine::ValueVector randomDistinct(int bound, int count);
    /// Wall-clock milliseconds since the epoch.
    static int64_t currentTimeMillis();

    // ---- progress store (every write is flushed at once) --------------------------------------
    void markLessonRead(int chapter, int lesson);
    int lessonReadTimes(int chapter, int lesson) const;
    /// The step the learner left lesson (chapter, lesson) at, for continuing it there; 0 when
    /// the lesson was finished or never left before its end.
    int resumeStep(int chapter, int lesson) const;
    void setResumeStep(int chapter, int lesson, int step);
    /// Counts a showing of tip `tip` (0-based); its first showing also counts it as collected.
    void markTipRead(int tip);
    int tipReadCount(int tip) const;
    /// Collected tips, at least 1 and at most the number of `tips`.
    int collectedTipCount() const;
    /// A random tip not shown before, marked read; "" when every tip has been shown.
    std::string pickNewTip();
    int quizPosition(int category) const;
    void setQuizPosition(int category, int position);
    void markWrong(int question);
    void clearWrong(int question);
    bool isWrong(int question) const;
    int groupCorrectCount(int category) const;
    int groupWrongCount(int category) const;
    void setGroupCorrectCount(int category, int count);
    void setGroupWrongCount(int category, int count);
    /// Position in the interview set `interviewSet`; 1 before the learner has moved.
    int interviewPosition() const;
    void setInterviewPosition(int position);
    bool isInterviewAnswerOpen(int question) const;
    void openInterviewAnswer(int question);
    /// Answer views left to spend; the first call grants 100.
    int answerViewsLeft();
    void addAnswerView();
    void useAnswerView();
    void addFinishedLesson();
    bool isWrongAnswerOpen(int question) const;
    void openWrongAnswer(int question);
    void addScore(int points);
    int totalScore() const;
    void saveCourseNumber(int number);
    bool hasAskedForReview() const;
    void setAskedForReview();
    bool hasAskedAfterChapter3() const;
    void setAskedAfterChapter3();

protected:
    Global() = default;
    virtual ~Global() = default;

private:
    void configure();
    void restoreSettings();
    void readCourseTables(const engine::ValueMap& config);
};

}  // namespace state
