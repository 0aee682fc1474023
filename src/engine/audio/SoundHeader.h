#pragma once
// How long a sound file plays, read from its headers without decoding it, so that a small file
// that would decode to hours of sound (gigabytes) is refused before anything is decoded.

#include <optional>
#include <string>
#include <string_view>

namespace engine {

enum class SoundKind { Wav, Mp3 };

/// The kind the first bytes announce: "RIFF" ... "WAVE", or an ID3 tag or MPEG audio frame header
/// for MP3; nothing for any other file.
std::optional<SoundKind> soundKind(std::string_view bytes);

/// The seconds of sound the file can decode to, read from its headers; nothing, and why in
/// `why`, when they cannot tell. A WAV counts its data chunk at the rate and sample size of its
/// first format, and a data chunk that declares more than the file holds is refused (a decoder
/// allocates for what it declares); an MP3 counts a frame at every place that holds a valid
/// frame header, which is at least every frame a decoder can find, even one that searches past
/// damage. Counting stops once past `enough` seconds.
std::optional<double> declaredSoundSeconds(std::string_view bytes, double enough, std::string* why);

/// Why `bytes` are not decoded as a sound effect of at most `longest` seconds, or "" when they
/// may be.
std::string effectProblem(std::string_view bytes, double longest);

}  // namespace engine
