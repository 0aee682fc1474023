#pragma once

#include "engine/nodes/Node.h"
#include "engine/sprites/Sprite.h"

namespace engine {

/// Shows part of a sprite: a radial sweep clockwise from 12 o'clock, or a bar.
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
    const Vec2& getMidpoint() const { return _midpoint; }
    void setMidpoint(const Vec2& midpoint) { _midpoint = midpoint; }
    const Vec2& getBarChangeRate() const { return _barChangeRate; }
    void setBarChangeRate(const Vec2& rate) { _barChangeRate = rate; }

private:
    RefPtr<Sprite> _sprite;
    Type _type = Type::Radial;
    float _percentage = 0;
    Vec2 _midpoint{0.5f, 0.5f};
    Vec2 _barChangeRate{1, 1};
};

}  // namespace engine
