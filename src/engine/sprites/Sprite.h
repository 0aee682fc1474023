#pragma once

#include <string>

#include "engine/nodes/Node.h"
#include "engine/render/Texture2D.h"
#include "engine/sprites/SpriteFrame.h"

namespace engine {

/// A node that shows part of a texture: a sprite frame, a whole picture, or (without a
/// texture) a plain rectangle in its colour. Anchor (0.5, 0.5).
class Sprite : public Node {
public:
    /// An empty sprite: a white rectangle of size zero until a texture rectangle is set.
    static Sprite* create();
    /// The picture `file` (through the texture cache); nullptr, with a warning, when missing.
    static Sprite* create(const std::string& file);
    /// The frame `name` of the sprite-frame cache; nullptr, with a warning, when missing.
    static Sprite* createWithSpriteFrameName(const std::string& name);
    static Sprite* createWithSpriteFrame(SpriteFrame* frame);
    /// The whole texture.
    static Sprite* createWithTexture(Texture2D* texture);
    Sprite();

    SpriteFrame* getSpriteFrame() const { return _frame.get(); }
    /// Shows the frame: its texture and rectangle; the content size becomes its original size.
    void setSpriteFrame(SpriteFrame* frame);
    /// Shows the frame `name` of the cache; does nothing, with a warning, when it is missing.
    void setSpriteFrame(const std::string& name);
    Texture2D* getTexture() const { return _texture.get(); }
    /// Changes the texture and keeps the current texture rectangle.
    void setTexture(Texture2D* texture);
    /// Shows these texels (not rotated, not trimmed); the content size becomes the rectangle's.
    const Rect& getTextureRect() const { return _textureRect; }
    void setTextureRect(const Rect& rect);
    bool isTextureRectRotated() const { return _rotated; }
    /// Where the texels show inside the content size: all of it, or the trimmed part of a frame.
    Rect getShownRect() const;

    void draw(RenderQueue& queue, const AffineTransform& toWorld, uint8_t displayedOpacity) const override;
    void describe(nlohmann::json& out) const override;

private:
    /// The sprite shows its whole texture, as it lies (a picture file, not a frame of a sheet).
    bool showsWholeTexture() const;
    RefPtr<SpriteFrame> _frame;
    RefPtr<Texture2D> _texture;
    Rect _textureRect;
    bool _rotated = false;
    Vec2 _offset;       // of a trimmed frame
    std::string _file;  // the picture the sprite was made from, for dumps
};

}  // namespace engine
