#include "app/StartScenes.h"

#include "lesson/SceanView.h"
#include "navigation/SceanIndex.h"
#include "navigation/SceanList.h"
#include "state/Global.h"

namespace app {

namespace {

using Factory = engine::Scene* (*)(const StartTarget&, std::string* whyNot);

struct StartScene {
    StartTarget::Kind kind;
    const char* what;
    Factory factory;  // nullptr: not part of this build yet
};

constexpr StartScene kStartScenes[] = {
    {StartTarget::Kind::Home, "the home screen",
     [](const StartTarget&, std::string*) -> engine::Scene* { return navigation::SceanIndex::create(); }},
    {StartTarget::Kind::Lesson, "the lesson player",
     [](const StartTarget& t, std::string* whyNot) -> engine::Scene* {
         state::Global& g = state::Global::getInstance();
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
         if (t.chapter < 1 || t.chapter > navigation::SceanIndex::kChapters) {
             *whyNot = "the course has no chapter " + std::to_string(t.chapter);
             return nullptr;
         }
         g.currentChapter = t.chapter;
         g.currentLesson = 0;
         return navigation::SceanList::create();
     }},
    {StartTarget::Kind::Quiz, "the quiz menu", nullptr},
    {StartTarget::Kind::Honor, "the score screen", nullptr},
    {StartTarget::Kind::Tips, "the tips collection", nullptr},
};

const StartScene* find(StartTarget::Kind kind) {
    for (const StartScene& s : kStartScenes)
        if (s.kind == kind) return &s;
    return nullptr;
}

}  // namespace

bool startSceneExists(const StartTarget& target, std::string* whyNot) {
    const StartScene* scene = find(target.kind);
    if (scene && scene->factory) return true;
    if (whyNot) *whyNot = std::string(scene ? scene->what : "that scene") + " does not exist yet in this build";
    return false;
}

engine::Scene* makeStartScene(const StartTarget& target, std::string* whyNot) {
    if (!startSceneExists(target, whyNot)) return nullptr;
    std::string reason = std::string(find(target.kind)->what) + " could not be made";
    engine::Scene* scene = find(target.kind)->factory(target, &reason);
    if (!scene && whyNot) *whyNot = reason;
    return scene;
}

}  // namespace app
