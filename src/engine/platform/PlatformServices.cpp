/*
 * Installs SDL decoders for pictures and text on every run; the audio engine and the desktop get
 * SDL backends only when onTheDesktop is true, and nullptr otherwise, leaving what happens then to
 * them.
 */
#include "engine/platform/PlatformServices.h"

#include <memory>

#include "engine/app/Desktop.h"
#include "engine/audio/SimpleAudioEngine.h"
#include "engine/platform/SdlDesktop.h"
#include "engine/platform/SdlImageCodec.h"
#include "engine/platform/SdlMixerAudio.h"
#include "engine/platform/SdlTextRasterizer.h"

namespace engine {

void installPlatformServices(bool onTheDesktop) {
    ImageCodec::install(std::make_unique<SdlImageCodec>());
    TextRasterizer::install(std::make_unique<SdlTextRasterizer>());
    SimpleAudioEngine::getInstance()->setBackend(onTheDesktop ? std::make_unique<SdlMixerAudio>() : nullptr);
    Desktop::instance().setBackend(onTheDesktop ? std::make_unique<SdlDesktop>() : nullptr);
}

}  // namespace engine
