#include "app/StartScenes.h"

#include "navigation/SceanIndex.h"

namespace app {

namespace {

using Factory = engine::Scene* (*)(const StartTarget&);

struct StartScene {
    StartTarget::Kind kind;
    const char* what;
    Factory factory;  // nullptr: not part of this build yet
};

constexpr StartScene kStartScenes[] = {
    {StartTarget::Kind::Home, "the home screen",
     [](const StartTarget&) -> engine::Scene* { return navigation::SceanIndex::create(); }},
    {StartTarget::Kind::Lesson, "the lesson player", nullptr},
    {StartTarget::Kind::List, "the lesson list", nullptr},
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
    engine::Scene* scene = find(target.kind)->factory(target);
    if (!scene && whyNot) *whyNot = std::string(find(target.kind)->what) + " could not be made";
    return scene;
}

}  // namespace app
