#pragma once

#include <vector>

#include "engine/nodes/Node.h"
#include "engine/render/RenderQueue.h"
#include "engine/sprites/Sprite.h"

namespace engine {

/// Shows part of a sprite: a radial sweep clockwise from 12 o'clock, or a bar that grows from
/// its midpoint. The sprite is held, not a child; its colour and opacity tint what shows.
class ProgressTimer : public Node {
public:
    enum class Type { Radial, Bar };

    static ProgressTimer* create(Sprite* sprite);
    explicit ProgressTimer(Sprite* sprite);

    Sprite* getSprite() const { return _sprite.get(); }
    Type getType() const { return _type; }
    void setType(Type type) { _type = type; }
    /// 0 … 100.
    float getPercentage() const { return _percentage; }
    void setPercentage(float percent);
    /// The centre of a radial sweep, or where a bar grows from; unit coordinates of the sprite.
    const Vec2& getMidpoint() const { return _midpoint; }
    void setMidpoint(const Vec2& midpoint) { _midpoint = midpoint; }
    /// Which axes a bar grows along: 1 grows with the percentage, 0 is always whole.
    const Vec2& getBarChangeRate() const { return _barChangeRate; }
    void setBarChangeRate(const Vec2& rate) { _barChangeRate = rate; }

    void draw(RenderQueue& queue, const AffineTransform& toWorld, uint8_t displayedOpacity) const override;
    void describe(nlohmann::json& out) const override;

private:
    /// The shown part as triangles in the sprite's node space.
    std::vector<Vec2> shownTriangles() const;
    Vertex vertexAt(Vec2 point, const AffineTransform& toWorld, Color4B color) const;

    RefPtr<Sprite> _sprite;
    Type _type = Type::Radial;
    float _percentage = 0;
    Vec2 _midpoint{0.5f, 0.5f};
    Vec2 _barChangeRate{1, 1};
};

}  // namespace engine
