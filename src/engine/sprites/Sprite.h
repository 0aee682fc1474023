#pragma once

#include "engine/nodes/Node.h"
#include "engine/sprites/SpriteFrame.h"

namespace engine {

/// A node that shows a sprite frame (or, without one, a plain coloured rectangle).
class Sprite : public Node {
public:
    static Sprite* create();
    static Sprite* createWithSpriteFrame(SpriteFrame* frame);
    Sprite();

    SpriteFrame* getSpriteFrame() const { return _frame.get(); }
    /// Shows the frame; the content size becomes the frame's original size.
    void setSpriteFrame(SpriteFrame* frame);
    const Rect& getTextureRect() const { return _textureRect; }
    void setTextureRect(const Rect& rect);
    void describe(nlohmann::json& out) const override;

private:
    RefPtr<SpriteFrame> _frame;
    Rect _textureRect;
};

}  // namespace engine
