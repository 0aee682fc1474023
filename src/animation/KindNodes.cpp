/*
 * Builds the sprites of animation kinds from sprite frames, bundle files or the current lesson's
 * media folder, logging a warning and returning nullptr for a name that gives nothing, and
 * switches a sprite's texture between nearest and linear sampling.
 */
#include "animation/KindNodes.h"

#include "engine/base/Log.h"
#include "engine/data/FileUtils.h"
#include "engine/render/Texture2D.h"
#include "engine/render/TextureCache.h"
#include "engine/sprites/Sprite.h"
#include "engine/sprites/SpriteFrameCache.h"
#include "state/Global.h"

namespace animation {

engine::Sprite* spriteFromFrame(const std::string& name) {
    // The cache is checked first so that a missing frame name gives nullptr with a warning instead
    // of a call to create a sprite from it.
    if (!engine::SpriteFrameCache::getInstance()->getSpriteFrameByName(name)) {
        engine::log::warning("animation: sprite frame \"" + name + "\" not found; that sprite is skipped");
        return nullptr;
    }
    return engine::Sprite::createWithSpriteFrameName(name);
}

engine::Sprite* spriteFromFile(const std::string& file) {
    engine::Sprite* sprite = engine::Sprite::create(file);
    if (!sprite) engine::log::warning("animation: picture \"" + file + "\" not found; that sprite is skipped");
    return sprite;
}

std::string lessonMediaPath(const std::string& name) {
    // Joins the writable directory, the lesson's media folder and the name, with a slash only
    // before the name.
    return engine::FileUtils::getInstance()->getWritablePath() + state::Global::getInstance().lessonMediaFolder() + "/" + name;
}

engine::Sprite* spriteFromLessonMedia(const std::string& name) { return spriteFromFile(lessonMediaPath(name)); }

engine::Sprite* fullScreenSpriteFromFile(const std::string& file) {
    engine::Sprite* sprite = spriteFromFile(file);
    // Cuts the texture rect to the 1334 by 750 design area, starting at the picture's origin.
    if (sprite) sprite->setTextureRect(kDesignArea);
    return sprite;
}

void useNearestSampling(engine::Sprite* sprite) {
    if (sprite && sprite->getTexture()) sprite->getTexture()->setAliasTexParameters();
}

void useLinearSampling(engine::Sprite* sprite) {
    if (sprite && sprite->getTexture()) sprite->getTexture()->setAntiAliasTexParameters();
}

}  // namespace animation
