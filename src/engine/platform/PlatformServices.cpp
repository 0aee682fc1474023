#include "engine/platform/PlatformServices.h"

#include <memory>

#include "engine/audio/SimpleAudioEngine.h"
#include "engine/platform/SdlImageCodec.h"
#include "engine/platform/SdlMixerAudio.h"
#include "engine/platform/SdlTextRasterizer.h"

namespace engine {

void installPlatformServices(bool withAudioDevice) {
    ImageCodec::install(std::make_unique<SdlImageCodec>());
    TextRasterizer::install(std::make_unique<SdlTextRasterizer>());
    SimpleAudioEngine::getInstance()->setBackend(withAudioDevice ? std::make_unique<SdlMixerAudio>() : nullptr);
}

}  // namespace engine
