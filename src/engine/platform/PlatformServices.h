#pragma once

namespace engine {

/// Installs the platform's implementations of the engine's services: picture decoding,
/// text rendering and, when `onTheDesktop`, sound through the audio device and links and the
/// clipboard through the desktop (headless runs log these without playing or opening them).
void installPlatformServices(bool onTheDesktop);

}  // namespace engine
