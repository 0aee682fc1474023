#include "rewards/AppleRain.h"

#include "engine/particles/ParticleSystemQuad.h"

namespace rewards {

namespace {

constexpr int kApples = 90;
constexpr float kRightOfMiddle = 300;  // times the scale
constexpr float kAboveTheTop = 60;     // times the scale
constexpr float kWideWindow = 2048;
constexpr float kWideWindowScale = 1.5f;

}  // namespace

engine::ParticleSettings appleRainSettings(float scale) {
    engine::ParticleSettings s;  // what a system made with a particle count starts from
    s.totalParticles = kApples;
    s.texture = "particleApple.png";
    s.duration = -1;
    s.gravity = {0, -30};
    s.radialAcceleration = 50;
    s.tangentialAcceleration = 90;
    s.positionVariance = {400, 0};
    s.life = 8;
    s.lifeVariance = 2;
    s.angle = 180;
    s.angleVariance = 360;
    s.startSize = 10 * scale;
    s.endSize = 100 * scale;
    // NOTE: the start colour's channels lie beyond 1 on purpose; the engine clamps them, so the
    // apples start untinted and darken towards black as they fall.
    s.startColor = {255, 255, 255, 1};
    s.endColor = {0, 0, 0, 1};
    s.startSpin = 30;
    s.startSpinVariance = 60;
    s.endSpin = 60;
    s.endSpinVariance = 60;
    s.emissionRate = 100;
    return s;
}

engine::ParticleSystemQuad* makeAppleRain(float scale, const engine::Size& window) {
    auto* rain = engine::makeAutoreleased<engine::ParticleSystemQuad>(appleRainSettings(scale));
    if (!rain) return nullptr;
    rain->setPosition(window.width / 2 + kRightOfMiddle * scale, window.height + kAboveTheTop * scale);
    if (window.width >= kWideWindow) rain->setScale(kWideWindowScale);
    return rain;
}

}  // namespace rewards
