// The sound effect decoder proper: the header checks, then SDL_mixer, on SDL's "dummy" audio
// device. What it decodes must never be longer than the headers said an effect may be.

#include <SDL.h>
#include <SDL_mixer.h>

#include <cstdlib>

#include "FuzzSupport.h"
#include "engine/data/ContentLimits.h"
#include "engine/platform/SdlMixerAudio.h"

namespace {

int gBytesPerSecond = 0;

bool openDevice() {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0 || Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 2048) != 0) return false;
    int frequency = 0, channels = 0;
    Uint16 format = 0;
    Mix_QuerySpec(&frequency, &format, &channels);
    gBytesPerSecond = frequency * channels * static_cast<int>(SDL_AUDIO_BITSIZE(format) / 8);
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    static const bool open = openDevice();
    fuzz::require(open, "the dummy audio device opens");
    std::string why;
    Mix_Chunk* chunk = engine::SdlMixerAudio::decodeEffect(fuzz::bytesOf(data, size), &why);
    if (!chunk) {
        fuzz::require(!why.empty(), "a refused effect says why");
        return 0;
    }
    // A frame of slack: a decoder may round the last one up.
    const double seconds = static_cast<double>(chunk->alen) / gBytesPerSecond;
    Mix_FreeChunk(chunk);
    fuzz::require(seconds <= engine::limits::kEffectSeconds + 0.1,
                  "a decoded effect is no longer than its headers said");
    return 0;
}
