/*
 * Turns a particle file's value map into ParticleSettings. The particle count is checked first and
 * is the only key whose bad value refuses the whole file. Float, point and colour keys are then
 * copied through tables of member pointers, each only when present, so an absent key keeps its
 * default. After reading, sizes and spins are held to their limits through one LimitReport, and a
 * missing emission rate is derived from count and life: 500 particles with a life of 2 give 250 a
 * second. A texture path that does not stay inside the resources is dropped.
 */
#include "engine/particles/ParticleSettings.h"

#include <cmath>

#include "engine/base/Log.h"
#include "engine/data/ContentLimits.h"
#include "engine/data/FileUtils.h"
#include "engine/data/LimitReport.h"
#include "engine/sprites/SpriteSheetStrings.h"

namespace engine {

namespace {

// A file can ask for any count; more than this many live particles is never a picture.
constexpr int kMaxParticles = 10000;

// Pairs a file key with the ParticleSettings member it fills, so one loop reads every float key.
struct FloatKey {
    const char* key;
    float ParticleSettings::*field;
};

constexpr FloatKey kFloatKeys[] = {
    {"duration", &ParticleSettings::duration},
    {"emissionRate", &ParticleSettings::emissionRate},
    {"life", &ParticleSettings::life},
    {"lifeVariance", &ParticleSettings::lifeVariance},
    {"angle", &ParticleSettings::angle},
    {"angleVariance", &ParticleSettings::angleVariance},
    {"speed", &ParticleSettings::speed},
    {"speedVariance", &ParticleSettings::speedVariance},
    {"radialAcceleration", &ParticleSettings::radialAcceleration},
    {"radialAccelerationVariance", &ParticleSettings::radialAccelerationVariance},
    {"tangentialAcceleration", &ParticleSettings::tangentialAcceleration},
    {"tangentialAccelerationVariance", &ParticleSettings::tangentialAccelerationVariance},
    {"startSize", &ParticleSettings::startSize},
    {"startSizeVariance", &ParticleSettings::startSizeVariance},
    {"endSize", &ParticleSettings::endSize},
    {"endSizeVariance", &ParticleSettings::endSizeVariance},
    {"startSpin", &ParticleSettings::startSpin},
    {"startSpinVariance", &ParticleSettings::startSpinVariance},
    {"endSpin", &ParticleSettings::endSpin},
    {"endSpinVariance", &ParticleSettings::endSpinVariance},
};

struct PointKey {
    const char* key;
    Vec2 ParticleSettings::*field;
};

constexpr PointKey kPointKeys[] = {
    {"gravity", &ParticleSettings::gravity},
    {"positionVariance", &ParticleSettings::positionVariance},
};

struct ColorKey {
    const char* key;
    Color4F ParticleSettings::*field;
};

constexpr ColorKey kColorKeys[] = {
    {"startColor", &ParticleSettings::startColor},
    {"startColorVariance", &ParticleSettings::startColorVariance},
    {"endColor", &ParticleSettings::endColor},
    {"endColorVariance", &ParticleSettings::endColorVariance},
};

// A number that keeps a system sane: not infinite, not a NaN.
float finiteOr(float value, float fallback) { return std::isfinite(value) ? value : fallback; }

// Reads a colour only from a vector of exactly four numbers; any other shape keeps the whole
// fallback, and a non-finite channel keeps just that channel's fallback.
Color4F colorFrom(const Value& value, Color4F fallback) {
    if (value.type() != Value::Type::Vector) return fallback;
    const ValueVector& channels = value.asValueVector();
    if (channels.size() != 4) return fallback;
    return {finiteOr(channels[0].asFloat(), fallback.r), finiteOr(channels[1].asFloat(), fallback.g),
            finiteOr(channels[2].asFloat(), fallback.b), finiteOr(channels[3].asFloat(), fallback.a)};
}

/// A size or spin and its variance held so that together they stay within `limit`: a particle
/// thousands of points wide, spinning, costs seconds a frame to draw.
void holdWithVariance(LimitReport& report, float& value, float& variance, float limit, const std::string& what) {
    // The value is held first so the variance gets what is left: with a limit of 100 and a start
    // size of 80, the variance is held within 20, so size plus variance stays at most 100.
    value = report.within(value, limit, what);
    variance = report.within(variance, limit - std::fabs(value), what);
}

}  // namespace

std::optional<ParticleSettings> ParticleSettings::fromValueMap(const ValueMap& map, std::string* error,
                                                               const std::string& file) {
    ParticleSettings settings;
    const int total = valueAt(map, "maxParticles").asInt();
    // Zero, negative or over-limit counts refuse the file; every other key below can only fall
    // back or be held.
    if (total <= 0 || total > kMaxParticles) {
        if (error) *error = "\"maxParticles\" must be 1 to " + std::to_string(kMaxParticles);
        return std::nullopt;
    }
    settings.totalParticles = total;
    for (const FloatKey& key : kFloatKeys)
        if (map.count(key.key)) settings.*key.field = finiteOr(valueAt(map, key.key).asFloat(), settings.*key.field);
    for (const PointKey& key : kPointKeys)
        if (map.count(key.key)) settings.*key.field = pointFromString(valueAt(map, key.key).asString());
    for (const ColorKey& key : kColorKeys)
        if (map.count(key.key)) settings.*key.field = colorFrom(valueAt(map, key.key), settings.*key.field);
    // Limits run only after every key is read, so they act on the file's values, and one shared
    // report gathers all four checks.
    LimitReport report(file);
    holdWithVariance(report, settings.startSize, settings.startSizeVariance, limits::kParticleSize, "a particle size");
    holdWithVariance(report, settings.endSize, settings.endSizeVariance, limits::kParticleSize, "a particle size");
    holdWithVariance(report, settings.startSpin, settings.startSpinVariance, limits::kParticleSpin, "a particle spin");
    holdWithVariance(report, settings.endSpin, settings.endSpinVariance, limits::kParticleSpin, "a particle spin");
    // Without a rate of its own a system keeps its pool full: all of it alive over one life.
    if (!map.count("emissionRate") && settings.life > 0) settings.emissionRate = total / settings.life;
    settings.additive = valueAt(map, "additive").asBool();
    settings.texture = valueAt(map, "texture").asString();
    // A path that leaves the resources is cleared, so the system draws plain squares instead of
    // loading it.
    if (!FileUtils::staysInside(settings.texture)) {
        log::warning(file + ": the texture \"" + settings.texture + "\" lies outside the resources; not drawn");
        settings.texture.clear();
    }
    // Without this key the optional stays empty and loadTextureOfSettings uses the texture's whole
    // size.
    if (map.count("textureRect")) settings.textureRect = rectFromString(valueAt(map, "textureRect").asString());
    return settings;
}

}  // namespace engine
