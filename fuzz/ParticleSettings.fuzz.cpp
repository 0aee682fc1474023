// The particle file loader.

#include <cmath>

#include "FuzzSupport.h"
#include "engine/data/ContentLimits.h"
#include "engine/particles/ParticleSettings.h"

// A rejected file must carry a reason; an accepted one must have particles, finite numbers, and
// sizes and spins within the content limits.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    std::string error;
    const auto settings = engine::ParticleSettings::fromValueMap(fuzz::plistMapOf(data, size), &error);
    if (!settings) {
        fuzz::require(!error.empty(), "a rejected particle file says why");
        return 0;
    }
    fuzz::require(settings->totalParticles > 0, "a system has particles to emit");
    // Only a sample of fields is checked: the emission rate, the life, the gravity's x and the
    // start colour's alpha.
    fuzz::require(std::isfinite(settings->emissionRate) && std::isfinite(settings->life) &&
                      std::isfinite(settings->gravity.x) && std::isfinite(settings->startColor.a),
                  "the numbers a system runs on are finite");
    using engine::limits::kParticleSize, engine::limits::kParticleSpin;
    // A value plus its variance bounds the extreme a particle can reach, so the sum of their
    // magnitudes must keep within the limit; a size of 100 with a variance of 30 needs a limit of
    // at least 130.
    fuzz::require(std::fabs(settings->startSize) + std::fabs(settings->startSizeVariance) <= kParticleSize &&
                      std::fabs(settings->endSize) + std::fabs(settings->endSizeVariance) <= kParticleSize &&
                      std::fabs(settings->startSpin) + std::fabs(settings->startSpinVariance) <= kParticleSpin &&
                      std::fabs(settings->endSpin) + std::fabs(settings->endSpinVariance) <= kParticleSpin,
                  "sizes and spins keep to their limits");
    return 0;
}
