// Global: the learner's progress in the persistent store. Every write is flushed at once, so
// progress survives the program being killed.

#include <algorithm>

#include "engine/base/Random.h"
#include "engine/data/UserDefault.h"
#include "state/Format.h"
#include "state/Global.h"

namespace state {

namespace {

// The stored key strings are what saved progress is found under, so changing the text of any of
// them leaves the values already saved under the old text unread.
constexpr const char* kTipsCollectedKey = "tipReadedTotal";
constexpr const char* kAnswerViewsKey = "ViewAnswerCount";
constexpr const char* kFirstGrantMadeKey = "hasGetFirst50Counts";
constexpr const char* kFinishedLessonsKey = "FinishCourseTime";
constexpr const char* kTotalScoreKey = "TotalScore";
constexpr const char* kCourseNumberKey = "CurrentCourseNumber";
constexpr const char* kAskedForReviewKey = "onceShowAskForReview";
constexpr const char* kAskedAfterChapter3Key = "onceShowAskWhenEndC3";

// NOTE: the flag's key says 50 but the first grant is 100; the key keeps its name so that
// installations that already had their grant do not get a second one.
constexpr int kFirstAnswerViewGrant = 100;

// Each per-item key embeds its numbers in the key text, so every chapter and lesson pair, tip,
// category, question or set gets its own stored entry; chapter 2, lesson 3, for example, reads its
// count from readTimes_Menu2lesson3.
std::string readTimesKey(int chapter, int lesson) { return formatText("readTimes_Menu%dlesson%d", chapter, lesson); }
std::string resumeStepKey(int chapter, int lesson) { return formatText("resumeStep_Menu%dlesson%d", chapter, lesson); }
std::string tipReadKey(int tip) { return formatText("tipReaded_%ld", static_cast<long>(tip)); }
std::string quizPositionKey(int category) { return formatText("ShuaTi_%d_current", category); }
std::string wrongKey(int question) { return formatText("CuotTi_%d", question); }
std::string groupCorrectKey(int category) { return formatText("currentGroupCorrectNum_%d", category); }
std::string groupWrongKey(int category) { return formatText("currentGroupWrongNum_%d", category); }
std::string interviewPositionKey(int set) { return formatText("currentMianShiTi_%d", set); }
std::string interviewAnswerKey(int set, int question) { return formatText("isMianShiTiOpen_%d_%d", set, question); }
std::string wrongAnswerOpenKey(int question) { return formatText("isCuoTiOpen_%d", question); }

// Every read and write below goes through the engine's shared store.
engine::UserDefault& store() { return *engine::UserDefault::getInstance(); }

// A key that was never written reads as 0 or false, which callers here take as never read, not
// wrong, not opened or position zero.
int readInt(const std::string& key) { return store().getIntegerForKey(key, 0); }
bool readBool(const std::string& key) { return store().getBoolForKey(key, false); }

// Flushing after each write keeps the stored copy current, at the cost of one store write per
// call.
void saveInt(const std::string& key, int value) {
    store().setIntegerForKey(key, value);
    store().flush();
}

void saveBool(const std::string& key, bool value) {
    store().setBoolForKey(key, value);
    store().flush();
}

// Read-modify-write with the 0 default, so the first add to a missing key stores the amount
// itself; amount may be negative, as useAnswerView passes -1.
void addToInt(const std::string& key, int amount) { saveInt(key, readInt(key) + amount); }

}  // namespace

// ---- lessons -----------------------------------------------------------------------------

void Global::markLessonRead(int chapter, int lesson) { addToInt(readTimesKey(chapter, lesson), 1); }

int Global::lessonReadTimes(int chapter, int lesson) const { return readInt(readTimesKey(chapter, lesson)); }

int Global::resumeStep(int chapter, int lesson) const { return readInt(resumeStepKey(chapter, lesson)); }

// Comparing first means that saving an unchanged step costs no write and no flush.
void Global::setResumeStep(int chapter, int lesson, int step) {
    if (resumeStep(chapter, lesson) != step) saveInt(resumeStepKey(chapter, lesson), step);
}

void Global::addFinishedLesson() { addToInt(kFinishedLessonsKey, 1); }

void Global::saveCourseNumber(int number) { saveInt(kCourseNumberKey, number); }

// ---- tips --------------------------------------------------------------------------------

void Global::markTipRead(int tip) {
    // Only a tip's own count going from 0 to 1 raises the collected total, so a tip read three
    // times adds 1 to the total, not 3.
    const int shownBefore = tipReadCount(tip);
    store().setIntegerForKey(tipReadKey(tip), shownBefore + 1);
    if (shownBefore == 0) store().setIntegerForKey(kTipsCollectedKey, readInt(kTipsCollectedKey) + 1);
    // One flush, so the count and the total are kept together.
    store().flush();
}

int Global::tipReadCount(int tip) const { return readInt(tipReadKey(tip)); }

// Clamped into the range 1 to tips.size(), because the stored total can exceed the number of tips
// loaded now; max is applied last, so the result is 1 even when nothing was collected or no tips
// are loaded.
int Global::collectedTipCount() const {
    return std::max(std::min(readInt(kTipsCollectedKey), static_cast<int>(tips.size())), 1);
}

// Gathers every tip index whose own count is still 0, picks one at random and marks it read before
// returning it, so the same tip is not offered again; once every tip is read it returns an empty
// string.
std::string Global::pickNewTip() {
    std::vector<int> unread;
    for (int tip = 0; tip < static_cast<int>(tips.size()); ++tip)
        if (tipReadCount(tip) == 0) unread.push_back(tip);
    if (unread.empty()) return {};
    // The modulo maps the random value onto the unread list; with 3 unread tips, a value of 7
    // picks unread[1].
    const int tip = unread[engine::Random::instance().next() % unread.size()];
    markTipRead(tip);
    return tips[static_cast<std::size_t>(tip)];
}

// ---- question bank -----------------------------------------------------------------------

int Global::quizPosition(int category) const { return readInt(quizPositionKey(category)); }

void Global::setQuizPosition(int category, int position) { saveInt(quizPositionKey(category), position); }

void Global::markWrong(int question) { saveBool(wrongKey(question), true); }

void Global::clearWrong(int question) { saveBool(wrongKey(question), false); }

bool Global::isWrong(int question) const { return readBool(wrongKey(question)); }

int Global::groupCorrectCount(int category) const { return readInt(groupCorrectKey(category)); }

int Global::groupWrongCount(int category) const { return readInt(groupWrongKey(category)); }

void Global::setGroupCorrectCount(int category, int count) { saveInt(groupCorrectKey(category), count); }

void Global::setGroupWrongCount(int category, int count) { saveInt(groupWrongKey(category), count); }

bool Global::isWrongAnswerOpen(int question) const { return readBool(wrongAnswerOpenKey(question)); }

void Global::openWrongAnswer(int question) { saveBool(wrongAnswerOpenKey(question), true); }

// ---- interview questions -----------------------------------------------------------------

int Global::interviewPosition() const {
    // The position is stored per interviewSet, so changing that member changes which saved
    // position is read and written.
    const int position = readInt(interviewPositionKey(interviewSet));
    return position == 0 ? 1 : position;  // a set never opened starts at its first question
}

void Global::setInterviewPosition(int position) { saveInt(interviewPositionKey(interviewSet), position); }

bool Global::isInterviewAnswerOpen(int question) const {
    return readBool(interviewAnswerKey(interviewSet, question));
}

void Global::openInterviewAnswer(int question) { saveBool(interviewAnswerKey(interviewSet, question), true); }

// ---- answer views ------------------------------------------------------------------------

int Global::answerViewsLeft() {
    // The flag limits the grant to the first call; the grant sets the count outright rather than
    // adding to it, and both values share one flush.
    if (!readBool(kFirstGrantMadeKey)) {
        store().setBoolForKey(kFirstGrantMadeKey, true);
        store().setIntegerForKey(kAnswerViewsKey, kFirstAnswerViewGrant);
        store().flush();
        return kFirstAnswerViewGrant;
    }
    // useAnswerView keeps subtracting without a floor, so the stored count can go negative;
    // callers then see 0.
    return std::max(readInt(kAnswerViewsKey), 0);
}

void Global::addAnswerView() { addToInt(kAnswerViewsKey, 1); }

void Global::useAnswerView() { addToInt(kAnswerViewsKey, -1); }

// ---- score and review requests -----------------------------------------------------------

void Global::addScore(int points) { addToInt(kTotalScoreKey, points); }

int Global::totalScore() const { return readInt(kTotalScoreKey); }

// Both review flags are one-way: nothing in this file sets either back to false.
bool Global::hasAskedForReview() const { return readBool(kAskedForReviewKey); }

void Global::setAskedForReview() { saveBool(kAskedForReviewKey, true); }

bool Global::hasAskedAfterChapter3() const { return readBool(kAskedAfterChapter3Key); }

void Global::setAskedAfterChapter3() { saveBool(kAskedAfterChapter3Key, true); }

}  // namespace state
