/*
 * Creates and draws sprites. The factories go through the texture cache or the sprite-frame cache
 * and return nullptr, after a warning, when nothing is found. setSpriteFrame copies texture,
 * rectangle, rotation and offset out of the frame; setTexture drops the frame, and setTextureRect
 * resets rotation and offset, so createWithTexture has to set the texture before the rectangle.
 * draw turns the sprite into one quad command and shrinks a whole, non-opaque picture to its
 * visible bounds.
 */
#include "engine/sprites/Sprite.h"

#include <nlohmann/json.hpp>

#include "engine/base/Log.h"
#include "engine/render/RenderQueue.h"
#include "engine/render/TextureCache.h"
#include "engine/sprites/SpriteFrameCache.h"

namespace engine {

Sprite* Sprite::create() { return makeAutoreleased<Sprite>(); }

Sprite* Sprite::create(const std::string& file) {
    // The texture cache has already said why when the picture is missing.
    Sprite* sprite = createWithTexture(TextureCache::getInstance()->addImage(file));
    // setTexture already set _file from the texture's source name; this puts back the path as the
    // caller gave it.
    if (sprite) sprite->_file = file;
    return sprite;
}

Sprite* Sprite::createWithSpriteFrameName(const std::string& name) {
    SpriteFrame* frame = SpriteFrameCache::getInstance()->getSpriteFrameByName(name);
    // The warning is given here; createWithSpriteFrame returns nullptr for a null frame without
    // one.
    if (!frame) log::warning("sprite frame \"" + name + "\" not found; no sprite");
    return createWithSpriteFrame(frame);
}

Sprite* Sprite::createWithSpriteFrame(SpriteFrame* frame) {
    if (!frame) return nullptr;
    Sprite* sprite = create();
    sprite->setSpriteFrame(frame);
    return sprite;
}

Sprite* Sprite::createWithTexture(Texture2D* texture) {
    if (!texture) return nullptr;
    Sprite* sprite = create();
    sprite->setTexture(texture);
    // A rectangle over the whole texture also sets the content size to the texture's and clears
    // rotation and offset.
    sprite->setTextureRect({0, 0, texture->getContentSize().width, texture->getContentSize().height});
    return sprite;
}

Sprite::Sprite() { setAnchorPoint({0.5f, 0.5f}); }

void Sprite::setSpriteFrame(SpriteFrame* frame) {
    if (!frame) return;
    _frame = frame;
    _texture = frame->getTexture();
    _textureRect = frame->getRect();
    _rotated = frame->isRotated();
    _offset = frame->getOffset();
    // The content size is the untrimmed original size, so a trimmed frame takes the same room as
    // its full picture.
    setContentSize(frame->getOriginalSize());
}

void Sprite::setSpriteFrame(const std::string& name) {
    SpriteFrame* frame = SpriteFrameCache::getInstance()->getSpriteFrameByName(name);
    if (!frame) {
        log::warning("sprite frame \"" + name + "\" not found; the sprite keeps its picture");
        return;
    }
    setSpriteFrame(frame);
}

void Sprite::setTexture(Texture2D* texture) {
    // A picture given directly replaces the frame the sprite showed, in dumps as on screen.
    _texture = texture;
    _frame = nullptr;
    // A null texture leaves _file empty, so describe gives no name.
    _file = texture ? texture->getSourceName() : std::string();
}

void Sprite::setTextureRect(const Rect& rect) {
    _textureRect = rect;
    _rotated = false;
    _offset = {};
    setContentSize(rect.size);
}

// E.g. content 100×100 with a 60×40 trimmed rectangle and offset (5, -3) gives origin (25, 27).
Rect Sprite::getShownRect() const {
    const Size& content = getContentSize();
    const Size shown = _textureRect.size;
    // A trimmed frame sits inside the untrimmed picture, moved by its offset.
    return {(content.width - shown.width) / 2 + _offset.x, (content.height - shown.height) / 2 + _offset.y,
            shown.width, shown.height};
}

bool Sprite::showsWholeTexture() const {
    // Exact equality with the full texture rectangle; a frame of a sheet, or a cropped rectangle,
    // fails it.
    return _texture && !_rotated && _textureRect == Rect(0, 0, _texture->getContentSize().width, _texture->getContentSize().height);
}

void Sprite::draw(RenderQueue& queue, const AffineTransform& toWorld, uint8_t displayedOpacity) const {
    const Size shown = _textureRect.size;
    if (shown.width <= 0 || shown.height <= 0 || displayedOpacity == 0) return;
    DrawCommand quad;
    quad.texture = _texture.get();
    quad.transform = toWorld;
    quad.quad = getShownRect();
    // A rotated frame lies turned in its texture, so its width and height swap there.
    quad.textureRect = _rotated ? Rect(_textureRect.origin.x, _textureRect.origin.y, shown.height, shown.width)
                                : _textureRect;
    if (showsWholeTexture() && !_texture->isOpaque()) {
        // A picture that is mostly clear (an overlay the size of the screen with one small
        // thing on it) is drawn as its visible part only: blending clear pixels costs as much
        // as blending seen ones.
        const Rect seen = _texture->visibleBounds();
        // A picture with no visible pixels draws nothing at all.
        if (seen.isEmpty()) return;
        // The y of seen is flipped against the quad's: the quad's bottom moves up by shown.height
        // − seen.maxY(). E.g. height 100 with seen rows 10 … 30 moves it up by 70.
        quad.quad = {quad.quad.minX() + seen.minX(), quad.quad.minY() + (shown.height - seen.maxY()), seen.size.width,
                     seen.size.height};
        quad.textureRect = seen;
    }
    quad.textureRotated = _rotated;
    quad.color = {getColor().r, getColor().g, getColor().b, displayedOpacity};
    // A sprite without a texture counts as opaque; opaque blending also needs full displayed
    // opacity.
    const bool opaque = _texture ? _texture->isOpaque() : true;
    quad.blend = opaque && displayedOpacity == 255 ? BlendMode::Opaque : BlendMode::Alpha;
    queue.add(std::move(quad));
}

void Sprite::describe(nlohmann::json& out) const {
    Node::describe(out);
    // A frame's name wins over the file the sprite came from.
    if (_frame)
        out["name"] = _frame->getName();
    else if (!_file.empty())
        out["name"] = _file;
}

}  // namespace engine
