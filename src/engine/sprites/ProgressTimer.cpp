/*
 * Draws part of a held sprite as textured triangles. shownTriangles takes the radial or bar
 * outline in unit coordinates, scales it to the sprite's content size and cuts it to the sprite's
 * shown rectangle. vertexAt maps each point to world space and to a texel of the sprite's texture
 * rectangle. draw gathers the vertices into one triangle command, tinted by the sprite's colour
 * and the product of both opacities.
 */
#include "engine/sprites/ProgressTimer.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "engine/render/RenderQueue.h"
#include "engine/sprites/ProgressGeometry.h"

namespace engine {

ProgressTimer* ProgressTimer::create(Sprite* sprite) { return makeAutoreleased<ProgressTimer>(sprite); }

// A null sprite leaves the content size unset; draw then returns at once.
ProgressTimer::ProgressTimer(Sprite* sprite) : _sprite(sprite) {
    setAnchorPoint({0.5f, 0.5f});
    if (sprite) setContentSize(sprite->getContentSize());
}

void ProgressTimer::setPercentage(float percent) { _percentage = std::clamp(percent, 0.0f, 100.0f); }

// Called only from draw, after its check that _sprite is not null.
std::vector<Vec2> ProgressTimer::shownTriangles() const {
    const Size content = _sprite->getContentSize();
    UnitPolygon outline;
    if (_type == Type::Radial) {
        outline = radialSweep(_percentage, _midpoint);
    } else {
        const Rect bar = barExtent(_percentage, _midpoint, _barChangeRate);
        // A bar with no area leaves the outline empty, so nothing is drawn.
        if (bar.size.width > 0 && bar.size.height > 0)
            outline = {{bar.minX(), bar.minY()}, {bar.maxX(), bar.minY()}, {bar.maxX(), bar.maxY()},
                       {bar.minX(), bar.maxY()}};
    }
    // Unit coordinates become points, e.g. (0.5, 1) on 100×80 content becomes (50, 80).
    for (Vec2& p : outline) p = {p.x * content.width, p.y * content.height};
    // Only the texels of a trimmed frame exist; the sweep is cut to them.
    return clippedFan(outline, _sprite->getShownRect());
}

Vertex ProgressTimer::vertexAt(Vec2 point, const AffineTransform& toWorld, Color4B color) const {
    const Rect shown = _sprite->getShownRect();
    // s and t are the point's fractions across the shown rectangle; t is flipped because texel
    // rows count from the top. A point at the shown rectangle's bottom left gives s 0, t 1, the
    // texture rectangle's bottom-left texel.
    const float s = (point.x - shown.minX()) / shown.size.width;
    const float t = 1 - (point.y - shown.minY()) / shown.size.height;  // from the top row
    const Rect& r = _sprite->getTextureRect();
    Vec2 texel{r.minX() + s * r.size.width, r.minY() + t * r.size.height};
    // A frame stored turned clockwise: its top row runs down the right column of its texels.
    if (_sprite->isTextureRectRotated()) texel = {r.minX() + (1 - t) * r.size.height, r.minY() + s * r.size.width};
    return {toWorld.apply(point), texel, color};
}

void ProgressTimer::draw(RenderQueue& queue, const AffineTransform& toWorld, uint8_t displayedOpacity) const {
    if (!_sprite) return;
    const Rect shown = _sprite->getShownRect();
    if (shown.size.width <= 0 || shown.size.height <= 0) return;
    // The opacities combine as a product over 255, e.g. 128 × 255 / 255 = 128; a result of 0 draws
    // nothing.
    const auto opacity = static_cast<uint8_t>(displayedOpacity * _sprite->getOpacity() / 255);
    if (opacity == 0) return;
    const Color3B& tint = _sprite->getColor();
    const Color4B color{tint.r, tint.g, tint.b, opacity};
    DrawCommand command;
    command.kind = DrawCommand::Kind::Triangles;
    command.texture = _sprite->getTexture();
    command.blend = BlendMode::Alpha;
    for (Vec2 point : shownTriangles()) command.vertices.push_back(vertexAt(point, toWorld, color));
    // An empty sweep (0 %, or an outline outside the shown rectangle) queues no command.
    if (!command.vertices.empty()) queue.add(std::move(command));
}

void ProgressTimer::describe(nlohmann::json& out) const {
    Node::describe(out);
    out["percentage"] = _percentage;
    out["progressType"] = _type == Type::Radial ? "radial" : "bar";
}

}  // namespace engine
