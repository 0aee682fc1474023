#pragma once
// How a particle system emits and moves its particles. A system made with only a particle
// count starts from these defaults; a particle file sets any of them by its own key.

#include <optional>
#include <string>

#include "engine/base/Geometry.h"
#include "engine/base/Value.h"

namespace engine {

/// A colour with float channels; values outside 0 … 1 are clamped where they are drawn.
struct Color4F {
    float r = 1, g = 1, b = 1, a = 1;
};

struct ParticleSettings {
    int totalParticles = 0;
    float duration = -1;       // seconds of emission; -1 emits for ever
    float emissionRate = 0;    // particles a second
    float life = 1, lifeVariance = 0;
    float angle = 0, angleVariance = 0;  // degrees, 0 = to the right, counter-clockwise
    float speed = 0, speedVariance = 0;
    Vec2 gravity;
    float radialAcceleration = 0, radialAccelerationVariance = 0;
    float tangentialAcceleration = 0, tangentialAccelerationVariance = 0;
    Vec2 positionVariance;
    float startSize = 0, startSizeVariance = 0;
    float endSize = -1, endSizeVariance = 0;  // -1 keeps the start size
    Color4F startColor, startColorVariance{0, 0, 0, 0};
    Color4F endColor, endColorVariance{0, 0, 0, 0};
    float startSpin = 0, startSpinVariance = 0;  // degrees, clockwise
    float endSpin = 0, endSpinVariance = 0;
    bool additive = false;
    std::string texture;  // picture file; empty draws plain squares
    std::optional<Rect> textureRect;

    /// The settings of a particle file's contents: missing keys keep the defaults; sizes and
    /// spins past their limits are held to them, said once in a warning naming `file`. Nothing,
    /// and why in `error`, when the file holds no particles to emit.
    static std::optional<ParticleSettings> fromValueMap(const ValueMap& map, std::string* error,
                                                        const std::string& file = "a particle file");
};

}  // namespace engine
