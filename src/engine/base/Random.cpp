/*
 * Wraps one Mersenne Twister seeded from std::random_device until seed() replaces that seed.
 */
#include "engine/base/Random.h"

namespace engine {

Random& Random::instance() {
    static Random random;
    return random;
}

Random::Random() : _engine(std::random_device{}()) {}

void Random::seed(uint32_t value) { _engine.seed(value); }

uint32_t Random::next() { return static_cast<uint32_t>(_engine()); }

}  // namespace engine
