#include "navigation/SceneSheets.h"

#include <map>

#include "engine/base/Log.h"
#include "engine/render/TextureCache.h"
#include "engine/sprites/SpriteFrameCache.h"
#include "state/Global.h"

namespace navigation {

std::string sheetSuffix(float visibleWidth) {
    if (visibleWidth > 1792) return "-hd";
    if (visibleWidth == 1792) return "1792";
    if (visibleWidth == 1334) return "1334";
    return "";
}

std::string topSheetName(float visibleWidth) {
    return std::string(state::Global::getInstance().isEnglish ? "En" : "") + "SceanTop" + sheetSuffix(visibleWidth);
}

int pictureVariant(float visibleWidth) {
    if (visibleWidth <= 1136) return 1136;
    if (visibleWidth == 1334) return 1334;
    if (visibleWidth == 1792) return 1792;
    return 2048;
}

namespace {

// Scenes holding each sheet. A scene may be built before the one it replaces is destroyed, and
// both may use the same sheet (a quiz result after a quiz result): the sheet goes with the last.
std::map<std::string, int>& holders() {
    static std::map<std::string, int> counts;
    return counts;
}

}  // namespace

void addSheet(const std::string& base) {
    auto* frames = engine::SpriteFrameCache::getInstance();
    int& held = holders()[base];
    if (held > 0 && frames->hasSpriteFramesFromFile(base + ".pv.plist")) {
        ++held;
        return;
    }
    if (!frames->addSpriteFramesWithFile(base + ".pv.plist", base + ".pvr.ccz")) {
        engine::log::error("sheet " + base + " could not be loaded; its pictures are left out");
        return;
    }
    ++held;
}

void removeSheet(const std::string& base) {
    const auto held = holders().find(base);
    if (held != holders().end() && --held->second > 0) return;
    if (held != holders().end()) holders().erase(held);
    engine::SpriteFrameCache::getInstance()->removeSpriteFramesFromFile(base + ".pv.plist");
}

void releaseSheet(const std::string& base) {
    removeSheet(base);
    engine::TextureCache::getInstance()->removeUnusedTextures();
}

}  // namespace navigation
