#include "navigation/SceneSheets.h"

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

void addSheet(const std::string& base) {
    if (!engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile(base + ".pv.plist", base + ".pvr.ccz"))
        engine::log::error("sheet " + base + " could not be loaded; its pictures are left out");
}

void removeSheet(const std::string& base) {
    engine::SpriteFrameCache::getInstance()->removeSpriteFramesFromFile(base + ".pv.plist");
}

void releaseSheet(const std::string& base) {
    removeSheet(base);
    engine::TextureCache::getInstance()->removeUnusedTextures();
}

}  // namespace navigation
