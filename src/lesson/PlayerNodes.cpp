/*
 * Small builders shared by the player's sections. frameSprite checks the frame cache before
 * creating a sprite, so a missing frame yields an empty sprite and a warning.
 */
#include "lesson/PlayerNodes.h"

#include "engine/base/Log.h"
#include "engine/nodes/Node.h"
#include "engine/render/Texture2D.h"
#include "engine/sprites/Sprite.h"
#include "engine/sprites/SpriteFrameCache.h"

namespace lesson {

engine::Sprite* frameSprite(const std::string& frame) {
    if (engine::SpriteFrameCache::getInstance()->getSpriteFrameByName(frame))
        return engine::Sprite::createWithSpriteFrameName(frame);
    engine::log::warning("lesson player: sprite frame \"" + frame + "\" is missing; an empty sprite stands in");
    return engine::Sprite::create();
}

// The sprite has no picture; setTextureRect gives it its size and setColor its colour.
engine::Sprite* colourRect(const engine::Color3B& colour, const engine::Size& size) {
    auto* sprite = engine::Sprite::create();
    sprite->setTextureRect({0, 0, size.width, size.height});
    sprite->setColor(colour);
    return sprite;
}


void stopAndHide(engine::Node* node) {
    // A null node is ignored.
    if (!node) return;
    node->stopAllActions();
    node->setVisible(false);
}

}  // namespace lesson
