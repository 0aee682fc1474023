#include "engine/headless/SceneDumper.h"

#include <malloc.h>

#include <cmath>
#include <cstdlib>
#include <fstream>
#include <string>

#include "engine/core/Director.h"
#include "engine/nodes/Scene.h"
#include "engine/render/Texture2D.h"
#include "engine/render/TextureCache.h"
#include "engine/sprites/SpriteFrameCache.h"

namespace engine {

namespace {
double rounded(double v) { return std::round(v * 1000.0) / 1000.0; }

/// The process's own resident memory in bytes (pixels, decoded sound, the heap; not the pages
/// of the files it maps, its code and fonts, which the system shares and drops at will), or 0
/// where the system does not say. Free heap memory goes back to the system first: how much of
/// it the allocator happens to keep depends on which thread freed what, and would hide what the
/// program holds.
long processResidentBytes() {
    ::malloc_trim(0);
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.rfind("RssAnon:", 0) == 0) return std::atol(line.c_str() + 8) * 1024;  // in kB
    return 0;
}
}  // namespace

nlohmann::json dumpNode(const Node& node) {
    nlohmann::json out;
    out["type"] = node.typeName();
    out["tag"] = node.getTag();
    node.describe(out);
    out["x"] = rounded(node.getPositionX());
    out["y"] = rounded(node.getPositionY());
    out["anchor"] = {rounded(node.getAnchorPoint().x), rounded(node.getAnchorPoint().y)};
    out["scale"] = {rounded(node.getScaleX()), rounded(node.getScaleY())};
    out["rotation"] = rounded(node.getRotation());
    out["z"] = node.getLocalZOrder();
    out["visible"] = node.isVisible();
    out["opacity"] = node.getOpacity();
    out["color"] = {node.getColor().r, node.getColor().g, node.getColor().b};
    out["size"] = {rounded(node.getContentSize().width), rounded(node.getContentSize().height)};
    out["actions"] = node.getNumberOfRunningActions();
    nlohmann::json children = nlohmann::json::array();
    for (const auto& child : node.getChildren()) children.push_back(dumpNode(*child));
    out["children"] = std::move(children);
    return out;
}

nlohmann::json residentResources() {
    return {{"textures", Texture2D::liveCount()},
            {"textureBytes", Texture2D::liveBytes()},
            {"cachedTextures", TextureCache::getInstance()->getTextureKeys()},
            {"spriteFrames", SpriteFrameCache::getInstance()->getSpriteFrameCount()},
            {"processBytes", processResidentBytes()}};
}

nlohmann::json dumpRunningScene(double time) {
    Director* director = Director::getInstance();
    const Scene* scene = director->getCurrentScene();
    nlohmann::json out;
    out["time"] = rounded(time);
    out["scene"] = scene ? scene->typeName() : "";
    out["visibleSize"] = {rounded(director->getVisibleSize().width), rounded(director->getVisibleSize().height)};
    out["transition"] = director->isInTransition();
    out["frames"] = director->getTotalFrames();
    out["animating"] = director->isAnimating();
    out["resident"] = residentResources();
    out["tree"] = scene ? dumpNode(*scene) : nlohmann::json(nullptr);
    if (scene) {
        nlohmann::json app = scene->appState();
        if (!app.is_null()) out["app"] = std::move(app);
    }
    return out;
}

}  // namespace engine
