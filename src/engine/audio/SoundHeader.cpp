#include "engine/audio/SoundHeader.h"

#include <cstdint>
#include <cstdio>

namespace engine {

namespace {

uint32_t littleEndian(std::string_view bytes, std::size_t at, std::size_t width) {
    uint32_t value = 0;
    for (std::size_t i = width; i-- > 0;) value = value << 8 | static_cast<uint8_t>(bytes[at + i]);
    return value;
}

uint8_t byteAt(std::string_view bytes, std::size_t at) { return static_cast<uint8_t>(bytes[at]); }

// ---- WAV ---------------------------------------------------------------------------------

struct WavFormat {
    uint32_t tag = 0;
    uint32_t channels = 0;
    uint32_t sampleRate = 0;
    uint32_t bitsPerSample = 0;
};

// Format tags whose decoded sample count follows from the data size.
constexpr uint32_t kPcm = 1, kMsAdpcm = 2, kFloat = 3, kALaw = 6, kMuLaw = 7, kImaAdpcm = 0x11, kExtensible = 0xFFFE;

/// Bits a sample takes in the file; 0 for a format whose length cannot be told.
uint32_t storedBits(const WavFormat& format) {
    switch (format.tag) {
        case kPcm:
        case kFloat:
        case kExtensible: return format.bitsPerSample;
        case kALaw:
        case kMuLaw: return 8;
        // At least 4 bits a sample, whatever the header says: the fewest these codes use.
        case kMsAdpcm:
        case kImaAdpcm: return 4;
        default: return 0;
    }
}

std::optional<double> wavSeconds(std::string_view bytes, std::string* why) {
    std::optional<WavFormat> format;
    for (std::size_t at = 12; at + 8 <= bytes.size();) {
        const std::string_view id = bytes.substr(at, 4);
        const uint32_t length = littleEndian(bytes, at + 4, 4);
        const std::size_t body = at + 8;
        // The first format chunk is the one a decoder takes.
        if (id == "fmt " && !format && length >= 16 && body + 16 <= bytes.size()) {
            format = WavFormat{littleEndian(bytes, body, 2), littleEndian(bytes, body + 2, 2),
                               littleEndian(bytes, body + 4, 4), littleEndian(bytes, body + 14, 2)};
        } else if (id == "data") {
            if (!format) break;
            const uint32_t bits = storedBits(*format);
            if (bits == 0) {
                if (why) *why = "a WAV of format " + std::to_string(format->tag) + ", whose length cannot be told";
                return std::nullopt;
            }
            if (format->channels == 0 || format->sampleRate == 0) {
                if (why) *why = "a WAV without channels or without a sample rate";
                return std::nullopt;
            }
            // A decoder allocates for the length the chunk declares before it reads the sound.
            if (length > bytes.size() - body) {
                if (why)
                    *why = "its sound data declares " + std::to_string(length) + " bytes, more than the file holds";
                return std::nullopt;
            }
            const double samples = static_cast<double>(length) * 8 / (static_cast<double>(bits) * format->channels);
            return samples / format->sampleRate;
        }
        at = body + length + (length & 1);  // chunks are padded to an even length
    }
    if (why) *why = format ? "a WAV without sound data" : "a WAV without a format before its sound data";
    return std::nullopt;
}

// ---- MP3 ---------------------------------------------------------------------------------

/// What an MPEG audio frame header tells: samples a second, and the samples the frame decodes to.
struct FrameHeader {
    uint32_t sampleRate = 0;
    uint32_t samples = 0;
};

/// The header of the four bytes at `at`; a sample rate of 0 when they are none.
FrameHeader frameHeaderAt(std::string_view bytes, std::size_t at) {
    if (byteAt(bytes, at) != 0xFF || (byteAt(bytes, at + 1) & 0xE0) != 0xE0) return {};
    const unsigned version = (byteAt(bytes, at + 1) >> 3) & 3;  // 0 MPEG 2.5, 1 reserved, 2 MPEG 2, 3 MPEG 1
    const unsigned layer = (byteAt(bytes, at + 1) >> 1) & 3;    // 0 reserved, 1 III, 2 II, 3 I
    const unsigned bitrate = byteAt(bytes, at + 2) >> 4;
    const unsigned rate = (byteAt(bytes, at + 2) >> 2) & 3;
    if (version == 1 || layer == 0 || bitrate == 15 || rate == 3) return {};
    constexpr uint32_t kMpeg1Rates[] = {44100, 48000, 32000};
    const uint32_t divisor = version == 3 ? 1 : version == 2 ? 2 : 4;
    const uint32_t samples = layer == 3 ? 384 : (layer == 1 && version != 3) ? 576 : 1152;
    return {kMpeg1Rates[rate] / divisor, samples};
}

std::optional<double> mp3Seconds(std::string_view bytes, double enough) {
    double seconds = 0;
    for (std::size_t at = 0; at + 4 <= bytes.size() && seconds <= enough; ++at) {
        const FrameHeader frame = frameHeaderAt(bytes, at);
        if (frame.sampleRate != 0) seconds += static_cast<double>(frame.samples) / frame.sampleRate;
    }
    return seconds;
}

std::string secondsText(double seconds) {
    char text[32];
    std::snprintf(text, sizeof text, "%.1f", seconds);
    return text;
}

}  // namespace

std::optional<SoundKind> soundKind(std::string_view bytes) {
    if (bytes.size() >= 12 && bytes.substr(0, 4) == "RIFF" && bytes.substr(8, 4) == "WAVE") return SoundKind::Wav;
    if (bytes.substr(0, 3) == "ID3") return SoundKind::Mp3;
    if (bytes.size() >= 4 && frameHeaderAt(bytes, 0).sampleRate != 0) return SoundKind::Mp3;
    return std::nullopt;
}

std::optional<double> declaredSoundSeconds(std::string_view bytes, double enough, std::string* why) {
    const std::optional<SoundKind> kind = soundKind(bytes);
    if (!kind) {
        if (why) *why = "not a WAV or MP3 sound";
        return std::nullopt;
    }
    return *kind == SoundKind::Wav ? wavSeconds(bytes, why) : mp3Seconds(bytes, enough);
}

std::string effectProblem(std::string_view bytes, double longest) {
    std::string why;
    const std::optional<double> seconds = declaredSoundSeconds(bytes, longest, &why);
    if (!seconds) return why;
    // An MP3 is counted only until it is too long: its length is then "at least".
    if (*seconds > longest)
        return "it plays " + secondsText(*seconds) + " seconds or more, longer than the " + secondsText(longest) +
               " an effect may";
    return {};
}

}  // namespace engine
