#pragma once
// Easing curves as pure functions of a normalised time t in [0, 1].

#include <cmath>
#include <numbers>

namespace engine::easing {

inline float in(float t, float rate) { return std::pow(t, rate); }
inline float out(float t, float rate) { return std::pow(t, 1.0f / rate); }
inline float inOut(float t, float rate) {
    t *= 2;
    if (t < 1) return 0.5f * std::pow(t, rate);
    return 1.0f - 0.5f * std::pow(2 - t, rate);
}
inline float sineIn(float t) { return 1.0f - std::cos(t * std::numbers::pi_v<float> / 2); }
inline float sineOut(float t) { return std::sin(t * std::numbers::pi_v<float> / 2); }

}  // namespace engine::easing
