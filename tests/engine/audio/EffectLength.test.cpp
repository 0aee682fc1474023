// Sound effects are decoded whole into memory, so a small file that declares hours of sound is
// refused from its headers before anything is decoded, and says why; a file of another kind is
// refused the same way, since its length cannot be told.

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <utility>

#include "engine/audio/SimpleAudioEngine.h"
#include "engine/audio/SoundHeader.h"
#include "engine/data/ContentLimits.h"
#include "engine/data/FileUtils.h"
#include "engine/platform/SdlMixerAudio.h"

namespace fs = std::filesystem;

namespace {

void putLittleEndian(std::string& out, uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) out.push_back(static_cast<char>((value >> (8 * i)) & 0xFF));
}

struct WavShape {
    uint32_t tag = 1;  // PCM
    uint32_t channels = 1;
    uint32_t rate = 8000;
    uint32_t bits = 16;
    double seconds = 1;             // of sound held
    uint32_t declaredBytes = 0;     // of the data chunk; 0: what it holds
};

std::string wav(const WavShape& s) {
    const auto held = static_cast<uint32_t>(s.seconds * s.rate * s.channels * (s.bits / 8));
    std::string out = "RIFF";
    putLittleEndian(out, 36 + held, 4);
    out += "WAVEfmt ";
    putLittleEndian(out, 16, 4);
    putLittleEndian(out, s.tag, 2);
    putLittleEndian(out, s.channels, 2);
    putLittleEndian(out, s.rate, 4);
    putLittleEndian(out, s.rate * s.channels * s.bits / 8, 4);
    putLittleEndian(out, s.channels * s.bits / 8, 2);
    putLittleEndian(out, s.bits, 2);
    out += "data";
    putLittleEndian(out, s.declaredBytes ? s.declaredBytes : held, 4);
    return out + std::string(held, '\0');
}

/// Twenty seconds of WAV with a second format chunk after the first that would make it last
/// microseconds: decoders take the first.
std::string wavWithTwoFormats() {
    std::string second = "fmt ";
    putLittleEndian(second, 16, 4);
    for (const auto& [value, bytes] : {std::pair{1u, 2}, {1u, 2}, {4000000000u, 4}, {0u, 4}, {2u, 2}, {16u, 2}})
        putLittleEndian(second, value, bytes);
    return wav({.seconds = 20}).insert(36, second);
}

/// Silent MPEG audio frames: MPEG-1 layer III at 32 kbit/s and 44.1 kHz (104 bytes, 26 ms), or
/// MPEG-2.5 layer III at 8 kbit/s and 8 kHz (72 bytes, 72 ms: the most sound for the fewest bytes).
std::string mp3(double seconds, bool smallest = false, const std::string& between = "") {
    const std::string header = smallest ? std::string("\xFF\xE3\x18\xC4", 4) : std::string("\xFF\xFB\x10\xC4", 4);
    const std::size_t length = smallest ? 72 : 104;
    const double frameSeconds = smallest ? 576.0 / 8000 : 1152.0 / 44100;
    std::string out;
    for (double played = 0; played < seconds; played += frameSeconds)
        out += header + std::string(length - header.size(), '\0') + between;
    return out;
}

TEST(EffectLength, AnEffectIsMeasuredFromItsHeadersAndRefusedWhenTooLongOrUnmeasurable) {
    struct Case {
        const char* name;
        std::string bytes;
        const char* problem;  // "" when the effect may be decoded
    };
    const Case cases[] = {
        {"a second of WAV", wav({}), ""},
        {"a second of MP3", mp3(1), ""},
        {"a minute of WAV", wav({.seconds = 60}), "it plays 60.0 seconds or more, longer than the 10.0"},
        {"a WAV of 20 s at 8-bit stereo", wav({.channels = 2, .bits = 8, .seconds = 20}), "it plays 20.0 seconds"},
        {"a WAV whose data chunk declares 1 GB but holds a second", wav({.declaredBytes = 0x40000000}),
         "its sound data declares 1073741824 bytes, more than the file holds"},
        {"a second format chunk that would make it short", wavWithTwoFormats(), "it plays 20.0 seconds"},
        {"IMA ADPCM counted at 4 bits a sample whatever it declares", wav({.tag = 0x11, .seconds = 3}),
         "it plays 12.0 seconds"},
        {"a WAV in a format whose length cannot be told", wav({.tag = 0x55}), "format 85, whose length cannot be told"},
        {"a WAV without sample rate", wav({.rate = 0}), "without a sample rate"},
        {"a WAV that ends before its data", wav({}).substr(0, 20), "without a format before its sound data"},
        {"two hours of MP3 in 7 MB", mp3(7200, true), "it plays 10.0 seconds or more"},
        {"a minute of MP3 whose frames hide behind junk", mp3(60, false, "junk"), "it plays 10.0 seconds or more"},
        {"an Ogg file", "OggS" + std::string(100, '\0'), "not a WAV or MP3 sound"},
        {"no bytes", "", "not a WAV or MP3 sound"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string problem = engine::effectProblem(c.bytes, engine::limits::kEffectSeconds);
        if (*c.problem == '\0') {
            EXPECT_EQ(problem, "");
        } else {
            EXPECT_NE(problem.find(c.problem), std::string::npos) << problem;
        }
    }
}

TEST(EffectLength, TheMixerPlaysAShortEffectAndRefusesALongOneWithItsReason) {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    std::string pattern = (fs::temp_directory_path() / "velocade-effects-XXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    const fs::path dir = pattern;
    struct Case {
        const char* file;
        std::string bytes;
        bool plays;
    };
    const Case cases[] = {
        {"short.wav", wav({}), true},
        {"long.wav", wav({.seconds = 30}), false},
        {"long.mp3", mp3(30), false},
    };
    engine::SdlMixerAudio mixer;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        std::ofstream(dir / c.file, std::ios::binary) << c.bytes;
        const int before = mixer.effectsPlaying();
        ::testing::internal::CaptureStderr();
        mixer.playEffect((dir / c.file).string(), false, 1, 0, 1, 1);
        const std::string said = ::testing::internal::GetCapturedStderr();
        EXPECT_EQ(mixer.effectsPlaying(), before + (c.plays ? 1 : 0));
        EXPECT_EQ(said.find("not played: it plays") != std::string::npos, !c.plays) << said;
    }
    fs::remove_all(dir);
}

}  // namespace
