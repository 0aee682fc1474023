#pragma once
// The one random source of the program. `--seed` makes every run repeatable.

#include <cstdint>
#include <random>

namespace engine {

class Random {
public:
    static Random& instance();

    void seed(uint32_t value);
    /// A uniform 32-bit value (the platform's arc4random).
    uint32_t next();

private:
    Random();
    std::mt19937 _engine;
};

}  // namespace engine
