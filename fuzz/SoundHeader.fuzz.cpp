// The length of a sound read from its headers, which decides whether an effect is decoded.

#include <cmath>

#include "FuzzSupport.h"
#include "engine/audio/SoundHeader.h"
#include "engine/data/ContentLimits.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    const std::string bytes = fuzz::bytesOf(data, size);
    std::string why;
    // The length must be a finite, non-negative number of seconds, or the failure must say why.
    const auto seconds = engine::declaredSoundSeconds(bytes, engine::limits::kEffectSeconds, &why);
    if (seconds)
        fuzz::require(std::isfinite(*seconds) && *seconds >= 0, "a length is a number of seconds");
    else
        fuzz::require(!why.empty(), "a sound whose length cannot be told says why");
    // effectProblem must agree with declaredSoundSeconds: it is empty exactly when a length is
    // known and at most kEffectSeconds, and an unknown length never passes.
    const std::string problem = engine::effectProblem(bytes, engine::limits::kEffectSeconds);
    fuzz::require(problem.empty() == (seconds && *seconds <= engine::limits::kEffectSeconds),
                  "an effect is decoded exactly when its length is known and short enough");
    return 0;
}
