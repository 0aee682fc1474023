#pragma once
// The golden apples that rain over the score screen above 9,999 points.

#include "engine/base/Geometry.h"
#include "engine/particles/ParticleSettings.h"

namespace engine {
class ParticleSystemQuad;
}

namespace rewards {

/// How the rain emits and moves its apples, with the layout's `scale`.
engine::ParticleSettings appleRainSettings(float scale);
/// The rain: an endless particle system emitting just above the window's top edge, a little
/// right of its middle, and drawn half as big again on windows 2048 units wide or more.
engine::ParticleSystemQuad* makeAppleRain(float scale, const engine::Size& window);

}  // namespace rewards
