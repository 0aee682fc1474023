#include "app/quiz/SceneDump.h"

namespace testing_support {

using nlohmann::json;

namespace {

// The members of `node` when it is an object, so that a missing node reads as one without any.
const json& orEmpty(const json& node) {
    static const json empty = json::object();
    return node.is_object() ? node : empty;
}

}  // namespace

json sceneChild(const json& dump, int tag) {
    for (const json& child : orEmpty(orEmpty(dump).value("tree", json())).value("children", json::array()))
        if (child.value("tag", -1) == tag) return child;
    return nullptr;
}

std::string textOf(const json& dump, int tag) { return orEmpty(sceneChild(dump, tag)).value("text", std::string("<no label>")); }

std::string captionOf(const json& dump, int buttonTag) {
    for (const json& child : orEmpty(sceneChild(dump, buttonTag)).value("children", json::array()))
        if (child.value("tag", -1) == 1) return child.value("text", std::string());
    return "<no caption>";
}

// The log is in order: the sound of a tap that opens a scene comes before that scene's entry.
std::vector<std::string> soundsAfterEntering(const ProgramRun& run, const std::string& scene) {
    std::vector<std::string> files;
    for (const json& e : run.events) {
        const std::string kind = e.value("event", std::string());
        if (kind == "scene" && e.value("name", std::string()) == scene) files.clear();
        if (kind == "sound") files.push_back(e.value("file", std::string()));
    }
    return files;
}

}  // namespace testing_support
