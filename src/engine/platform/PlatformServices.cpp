#include "engine/platform/PlatformServices.h"

namespace engine {

void installPlatformServices(bool withAudioDevice) {
    (void)withAudioDevice;
    // [image codec]
    // [text rasterizer]
    // [audio device]
}

}  // namespace engine
