/*
 * Runs a particle system as a node, built from a particle file or a bare count. init loads the
 * texture, reserves the pool and schedules update. Each update emits while the system is active,
 * moves every particle, drops the dead and, with auto-removal on, takes a finished system off its
 * parent. Emission is paced by _emitCounter and ended by _elapsed passing the duration; stopSystem
 * and resetSystem rewrite that shared state. Particles live in node space, so draw places each one
 * through the node's own transform.
 */
#include "engine/particles/ParticleSystemQuad.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include <nlohmann/json.hpp>

#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/data/FileUtils.h"
#include "engine/render/RenderQueue.h"
#include "engine/render/TextureCache.h"

namespace engine {

namespace {

constexpr float kDegree = std::numbers::pi_v<float> / 180;

// A uniform number in [-1, 1] from the program's one random source, so `--seed` repeats runs.
float spread() { return static_cast<float>(Random::instance().next()) / 4294967295.0f * 2 - 1; }

// Spreads uniformly around value: a life of 2 with variance 0.5 yields 1.5 to 2.5.
float varied(float value, float variance) { return value + variance * spread(); }

// Each channel gets its own random draw and is clamped to 0…1.
Color4F variedColor(const Color4F& colour, const Color4F& variance) {
    return {std::clamp(varied(colour.r, variance.r), 0.0f, 1.0f), std::clamp(varied(colour.g, variance.g), 0.0f, 1.0f),
            std::clamp(varied(colour.b, variance.b), 0.0f, 1.0f), std::clamp(varied(colour.a, variance.a), 0.0f, 1.0f)};
}

// Maps 0…1 to a byte, rounding to nearest: 0.5 gives 128.
uint8_t channel(float value) { return static_cast<uint8_t>(std::lround(std::clamp(value, 0.0f, 1.0f) * 255)); }

AffineTransform placedAndTurned(Vec2 position, float clockwiseDegrees) {
    // Settings spin clockwise, so the angle is negated before the usual rotation.
    const float radians = -clockwiseDegrees * kDegree;
    const float cosine = std::cos(radians), sine = std::sin(radians);
    return {cosine, sine, -sine, cosine, position.x, position.y};
}

}  // namespace

ParticleSystemQuad* ParticleSystemQuad::create(const std::string& file) {
    const ValueMap map = FileUtils::getInstance()->getValueMapFromFile(file);
    // A missing or empty file, or settings that fail validation, yields nullptr with a warning.
    if (map.empty()) {
        log::warning("particle file " + file + " is missing or empty; no particles");
        return nullptr;
    }
    std::string error;
    auto settings = ParticleSettings::fromValueMap(map, &error, "particle file " + file);
    if (!settings) {
        log::warning("particle file " + file + ": " + error + "; no particles");
        return nullptr;
    }
    return makeAutoreleased<ParticleSystemQuad>(std::move(*settings));
}

ParticleSystemQuad* ParticleSystemQuad::createWithTotalParticles(int totalParticles) {
    ParticleSettings settings;
    settings.totalParticles = std::max(totalParticles, 0);
    return makeAutoreleased<ParticleSystemQuad>(std::move(settings));
}

ParticleSystemQuad::ParticleSystemQuad(ParticleSettings settings) : _settings(std::move(settings)) {
    setAnchorPoint({0, 0});
}

bool ParticleSystemQuad::init() {
    loadTextureOfSettings();
    // emit never grows the pool past totalParticles, so this reserve is the most it needs.
    _particles.reserve(static_cast<std::size_t>(_settings.totalParticles));
    scheduleUpdate();
    return true;
}

void ParticleSystemQuad::loadTextureOfSettings() {
    if (_settings.texture.empty()) return;
    Texture2D* texture = TextureCache::getInstance()->addImage(_settings.texture);
    if (!texture) {
        log::warning("particle texture " + _settings.texture + " is missing; particles are plain squares");
        return;
    }
    if (_settings.textureRect)
        setTextureWithRect(texture, *_settings.textureRect);
    else
        setTexture(texture);
}

void ParticleSystemQuad::setTexture(Texture2D* texture) {
    const Size size = texture ? texture->getContentSize() : Size{};
    setTextureWithRect(texture, {0, 0, size.width, size.height});
}

void ParticleSystemQuad::setTextureWithRect(Texture2D* texture, const Rect& rect) {
    _texture = texture;
    _textureRect = rect;
}

void ParticleSystemQuad::stopSystem() {
    // Emission stops at once; particles already alive keep moving in update until they die.
    _active = false;
    _elapsed = _settings.duration;
    _emitCounter = 0;
}

void ParticleSystemQuad::resetSystem() {
    _active = true;
    _elapsed = 0;
    _emitCounter = 0;
    _particles.clear();
}

void ParticleSystemQuad::update(float dt) {
    // Emitting before moving lets a new particle advance by this same dt; erasing after moving
    // removes those whose time ran out here.
    if (_active) emit(dt);
    for (Particle& particle : _particles) move(particle, dt);
    std::erase_if(_particles, [](const Particle& p) { return p.timeToLive <= 0; });
    // Auto-removal waits until emission is over and the last particle has died.
    if (!_active && _particles.empty() && _autoRemoveOnFinish && getParent()) removeFromParent();
}

void ParticleSystemQuad::emit(float dt) {
    const auto capacity = static_cast<std::size_t>(_settings.totalParticles);
    if (_settings.emissionRate > 0) {
        const float interval = 1 / _settings.emissionRate;
        // The counter grows only while the pool has room, so a full pool does not bank a burst for
        // later.
        if (_particles.size() < capacity) _emitCounter += dt;
        // Example: rate 250 gives an interval of 0.004; a dt of 0.0167 emits four particles and
        // carries about 0.0007 to the next frame.
        while (_particles.size() < capacity && _emitCounter > interval) {
            _particles.push_back(newParticle());
            _emitCounter -= interval;
        }
    }
    _elapsed += dt;
    // A duration of -1 never stops; otherwise the system stops on the first update whose elapsed
    // time exceeds it.
    if (_settings.duration != -1 && _elapsed > _settings.duration) stopSystem();
}

ParticleSystemQuad::Particle ParticleSystemQuad::newParticle() const {
    const ParticleSettings& s = _settings;
    Particle p;
    p.timeToLive = std::max(varied(s.life, s.lifeVariance), 0.0f);
    p.position = {varied(0, s.positionVariance.x), varied(0, s.positionVariance.y)};
    const float direction = varied(s.angle, s.angleVariance) * kDegree;
    const float speed = varied(s.speed, s.speedVariance);
    p.velocity = Vec2{std::cos(direction), std::sin(direction)} * speed;
    p.radialAcceleration = varied(s.radialAcceleration, s.radialAccelerationVariance);
    p.tangentialAcceleration = varied(s.tangentialAcceleration, s.tangentialAccelerationVariance);
    p.color = variedColor(s.startColor, s.startColorVariance);
    const Color4F end = variedColor(s.endColor, s.endColorVariance);
    p.size = std::max(varied(s.startSize, s.startSizeVariance), 0.0f);
    // An endSize of -1 keeps the start size, so that particle's size rate is 0.
    const float endSize = s.endSize == -1 ? p.size : std::max(varied(s.endSize, s.endSizeVariance), 0.0f);
    p.rotation = varied(s.startSpin, s.startSpinVariance);
    const float endRotation = varied(s.endSpin, s.endSpinVariance);
    // Each particle changes at a steady rate that brings it to its end values as it dies.
    if (p.timeToLive > 0) {
        // Example: a size going from 10 to 30 over a life of 2 grows 10 a second. A life of 0
        // skips these rates; move then makes its time negative and update erases it in its first
        // frame.
        const float perSecond = 1 / p.timeToLive;
        p.colorPerSecond = {(end.r - p.color.r) * perSecond, (end.g - p.color.g) * perSecond,
                            (end.b - p.color.b) * perSecond, (end.a - p.color.a) * perSecond};
        p.sizePerSecond = (endSize - p.size) * perSecond;
        p.rotationPerSecond = (endRotation - p.rotation) * perSecond;
    }
    return p;
}

void ParticleSystemQuad::move(Particle& p, float dt) const {
    p.timeToLive -= dt;
    if (p.timeToLive <= 0) return;
    // Radial pushes away from the emitter, tangential turns round it (counter-clockwise).
    const float distance = std::hypot(p.position.x, p.position.y);
    // A particle exactly at the emitter has no outward direction, so only gravity acts on it
    // there.
    const Vec2 outward = distance > 0 ? p.position * (1 / distance) : Vec2{};
    const Vec2 around{-outward.y, outward.x};
    const Vec2 acceleration =
        outward * p.radialAcceleration + around * p.tangentialAcceleration + _settings.gravity;
    // Velocity is updated before position, so this frame's acceleration already moves the
    // particle.
    p.velocity = p.velocity + acceleration * dt;
    p.position = p.position + p.velocity * dt;
    p.color = {p.color.r + p.colorPerSecond.r * dt, p.color.g + p.colorPerSecond.g * dt,
               p.color.b + p.colorPerSecond.b * dt, p.color.a + p.colorPerSecond.a * dt};
    p.size = std::max(p.size + p.sizePerSecond * dt, 0.0f);
    p.rotation += p.rotationPerSecond * dt;
}

void ParticleSystemQuad::draw(RenderQueue& queue, const AffineTransform& toWorld, uint8_t displayedOpacity) const {
    if (displayedOpacity == 0) return;
    const BlendMode blend = _settings.additive ? BlendMode::Additive : BlendMode::Alpha;
    for (const Particle& p : _particles) {
        if (p.size <= 0) continue;
        DrawCommand quad;
        quad.texture = _texture.get();
        quad.textureRect = _textureRect;
        quad.transform = toWorld * placedAndTurned(p.position, p.rotation);
        quad.quad = {-p.size / 2, -p.size / 2, p.size, p.size};
        // Alpha is scaled by the displayed opacity: 200 at opacity 128 gives 25600/255, truncated
        // to 100.
        quad.color = {channel(p.color.r), channel(p.color.g), channel(p.color.b),
                      static_cast<uint8_t>(channel(p.color.a) * displayedOpacity / 255)};
        quad.blend = blend;
        if (quad.color.a > 0) queue.add(std::move(quad));
    }
}

// Adds getParticleCount() as "particles" and, when a texture is set, its path as "name".
void ParticleSystemQuad::describe(nlohmann::json& out) const {
    Node::describe(out);
    out["particles"] = getParticleCount();
    if (!_settings.texture.empty()) out["name"] = _settings.texture;
}

}  // namespace engine
