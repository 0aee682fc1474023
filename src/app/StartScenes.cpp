/*
 * Turns a start target into its first scene through a table keyed by target kind. makeStartScene
 * finds the entry, sets a general reason from the entry's description, and calls the factory. The
 * factory may overwrite that reason with a more exact one. The lesson and list factories check the
 * target's chapter and lesson against the course, then store them in the global state before they
 * make the scene. The other factories ignore the target.
 */
#include "app/StartScenes.h"

#include "lesson/SceanView.h"
#include "navigation/SceanIndex.h"
#include "navigation/SceanList.h"
#include "quiz/SceanShuaTi.h"
#include "rewards/SceanHonor.h"
#include "rewards/SceanTips.h"
#include "state/Global.h"

namespace app {

namespace {

using Factory = engine::Scene* (*)(const StartTarget&, std::string* whyNot);

// One table row: `what` names the scene inside the general failure reason, and `factory` builds
// the scene or returns nullptr after writing a reason.
struct StartScene {
    StartTarget::Kind kind;
    const char* what;
    Factory factory;
};

constexpr StartScene kStartScenes[] = {
    {StartTarget::Kind::Home, "the home screen",
     [](const StartTarget&, std::string*) -> engine::Scene* { return navigation::SceanIndex::create(); }},
    {StartTarget::Kind::Lesson, "the lesson player",
     [](const StartTarget& t, std::string* whyNot) -> engine::Scene* {
         state::Global& g = state::Global::getInstance();
         // A lesson with no steps counts as missing. The check comes before any global is set, so
         // a refused target leaves currentChapter and currentLesson as they were.
         if (g.stepCountOfLesson(t.chapter, t.lesson) < 1) {
             *whyNot = "the course has no lesson " + std::to_string(t.lesson) + " in chapter " + std::to_string(t.chapter);
             return nullptr;
         }
         g.currentChapter = t.chapter;
         g.currentLesson = t.lesson;
         return lesson::SceanView::create();
     }},
    {StartTarget::Kind::List, "the lesson list",
     [](const StartTarget& t, std::string* whyNot) -> engine::Scene* {
         state::Global& g = state::Global::getInstance();
         // Chapters are counted from 1 up to the home screen's chapter count, both ends included.
         if (t.chapter < 1 || t.chapter > navigation::SceanIndex::kChapters) {
             *whyNot = "the course has no chapter " + std::to_string(t.chapter);
             return nullptr;
         }
         g.currentChapter = t.chapter;
         g.currentLesson = 0;
         return navigation::SceanList::create();
     }},
    {StartTarget::Kind::Quiz, "the quiz menu",
     [](const StartTarget&, std::string*) -> engine::Scene* { return quiz::SceanShuaTi::create(); }},
    {StartTarget::Kind::Honor, "the score screen",
     [](const StartTarget&, std::string*) -> engine::Scene* { return rewards::SceanHonor::create(); }},
    {StartTarget::Kind::Tips, "the tips collection",
     [](const StartTarget&, std::string*) -> engine::Scene* { return rewards::SceanTips::create(); }},
};

// Linear search that returns the first row of the kind, or nullptr for a kind the table lacks.
const StartScene* find(StartTarget::Kind kind) {
    for (const StartScene& s : kStartScenes)
        if (s.kind == kind) return &s;
    return nullptr;
}

}  // namespace

engine::Scene* makeStartScene(const StartTarget& target, std::string* whyNot) {
    const StartScene* start = find(target.kind);
    if (!start) {
        if (whyNot) *whyNot = "there is no such start scene";
        return nullptr;
    }
    // Factories always get a non-null reason, so they write to it without checking. Until a
    // factory overwrites it, the reason reads, for example, "the lesson player could not be made".
    std::string reason = std::string(start->what) + " could not be made";
    engine::Scene* scene = start->factory(target, &reason);
    // The caller's `whyNot` is optional and is written only on failure.
    if (!scene && whyNot) *whyNot = reason;
    return scene;
}

}  // namespace app
