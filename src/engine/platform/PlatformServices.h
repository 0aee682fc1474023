#pragma once

namespace engine {

/// Installs the platform's implementations of the engine's services: picture decoding,
/// text rendering and, when `withAudioDevice`, sound through the audio device (headless runs
/// log their sounds without playing them).
void installPlatformServices(bool withAudioDevice);

}  // namespace engine
