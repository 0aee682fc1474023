// The voice channel of synthesized speech: what the audio engine hands to its backend, and the
// mixer playing it on SDL's "dummy" driver (no sound card needed, but it plays in real time,
// so the tests that watch an utterance play wait for it, bounded generously).

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "engine/audio/SimpleAudioEngine.h"
#include "engine/base/EventLog.h"
#include "engine/platform/SdlMixerAudio.h"

using engine::SdlMixerAudio;
using engine::SimpleAudioEngine;

namespace {

// Shared by tone() and writeWav(), so a sample count turns into seconds by dividing by 22050:
// tone(0.5) is 11025 samples, which the mixer should play in half a second.
constexpr int kSpeechRate = 22050;

/// `seconds` of a 220 Hz tone, mono 16-bit at the speech rate.
std::vector<int16_t> tone(double seconds) {
    // The sample count truncates seconds times the rate, so tone(0.1) gives 2205 samples and
    // tone(6) gives 132300.
    std::vector<int16_t> samples(static_cast<std::size_t>(seconds * kSpeechRate));
    for (std::size_t i = 0; i < samples.size(); ++i)
        samples[i] = static_cast<int16_t>(6000 * std::sin(static_cast<double>(i) * 2 * 3.14159265 * 220 / kSpeechRate));
    return samples;
}

/// Remembers the voice calls that reach it and answers the queries from its fields.
/// Mono 16-bit PCM at the speech rate in a WAV file.
void writeWav(const std::string& path, const std::vector<int16_t>& samples) {
    // Writes the canonical 44-byte header: a RIFF chunk, a 16-byte format chunk and a data chunk.
    // The put lambda emits the lowest byte first, whatever the host's byte order.
    std::ofstream out(path, std::ios::binary);
    auto put = [&out](uint32_t value, int bytes) {
        for (int i = 0; i < bytes; ++i) out.put(static_cast<char>((value >> (8 * i)) & 0xFF));
    };
    // Two bytes a sample. The RIFF size is 36 plus the data: 4 bytes of "WAVE", 24 of format chunk
    // and 8 of data header follow the first 8 bytes of the file.
    const auto dataBytes = static_cast<uint32_t>(samples.size() * sizeof(int16_t));
    out.write("RIFF", 4);
    put(36 + dataBytes, 4);
    out.write("WAVEfmt ", 8);
    put(16, 4);  // format chunk size
    put(1, 2);   // PCM
    put(1, 2);   // mono
    put(kSpeechRate, 4);
    put(kSpeechRate * 2, 4);  // bytes a second
    put(2, 2);                // bytes a frame
    put(16, 2);               // bits a sample
    out.write("data", 4);
    put(dataBytes, 4);
    out.write(reinterpret_cast<const char*>(samples.data()), static_cast<std::streamsize>(dataBytes));
}

// Stands in for a sound device. Each playVoice is kept as its length, rate and volume, and each
// stopVoice as its delay. The two queries answer from position and playing, which a test sets
// directly. Effect and music calls do nothing.
class RecordingBackend : public engine::AudioBackend {
public:
    struct Voice {
        std::size_t sampleCount;
        int sampleRate;
        float volume;
    };
    void playEffect(const std::string&, bool, float, float, float, float) override {}
    void playMusic(const std::string&, bool) override {}
    void stopMusic() override {}
    // Only the sample count is kept, so the tests compare lengths rather than contents.
    void playVoice(std::vector<int16_t> samples, int sampleRate, float volume) override {
        voices.push_back({samples.size(), sampleRate, volume});
    }
    void stopVoice(double afterSeconds) override { stops.push_back(afterSeconds); }
    double voicePlaybackSeconds() const override { return position; }
    bool isVoicePlaying() const override { return playing; }

    std::vector<Voice> voices;
    std::vector<double> stops;
    double position = 0;
    bool playing = false;
};

// The audio engine is a process-wide singleton. TearDown detaches whatever backend a test
// attached, so the next test starts with none.
class VoiceChannel : public ::testing::Test {
protected:
    void TearDown() override { audio()->setBackend(nullptr); }

    static SimpleAudioEngine* audio() { return SimpleAudioEngine::getInstance(); }
    // Takes the reference before moving the backend into the engine, because the unique_ptr is
    // empty afterwards. The reference stays valid until the backend is replaced, which TearDown
    // does.
    RecordingBackend& attachRecorder() {
        auto recorder = std::make_unique<RecordingBackend>();
        RecordingBackend& attached = *recorder;
        audio()->setBackend(std::move(recorder));
        return attached;
    }
};

TEST_F(VoiceChannel, HandsTheUtteranceToTheBackend) {
    RecordingBackend& backend = attachRecorder();
    audio()->playVoice(tone(0.5), kSpeechRate, 0.8f);
    // A rate of 16000 passes through unchanged, while a volume of 1.7 arrives as 1.0.
    audio()->playVoice(tone(0.1), 16000, 1.7f);
    ASSERT_EQ(backend.voices.size(), 2u);
    EXPECT_EQ(backend.voices[0].sampleCount, tone(0.5).size());
    EXPECT_EQ(backend.voices[0].sampleRate, kSpeechRate);
    EXPECT_FLOAT_EQ(backend.voices[0].volume, 0.8f);
    EXPECT_EQ(backend.voices[1].sampleRate, 16000);
    EXPECT_FLOAT_EQ(backend.voices[1].volume, 1.0f) << "the volume is clamped to 0 … 1";
}

TEST_F(VoiceChannel, NothingToPlayReachesNoBackend) {
    RecordingBackend& backend = attachRecorder();
    // Empty samples and a zero rate are each dropped before the backend, so neither is recorded.
    audio()->playVoice({}, kSpeechRate, 0.8f);
    audio()->playVoice(tone(0.1), 0, 0.8f);
    EXPECT_TRUE(backend.voices.empty());
}

TEST_F(VoiceChannel, StopsAreHandedOverWithTheirDelay) {
    RecordingBackend& backend = attachRecorder();
    audio()->stopVoice(0.25);
    audio()->stopVoice();
    audio()->stopVoice(-1);
    // Both a call with no argument and a negative delay reach the backend as 0.
    EXPECT_EQ(backend.stops, (std::vector<double>{0.25, 0.0, 0.0}));
}

TEST_F(VoiceChannel, PositionAndStateComeFromTheBackend) {
    RecordingBackend& backend = attachRecorder();
    backend.position = 1.25;
    backend.playing = true;
    EXPECT_DOUBLE_EQ(audio()->voicePlaybackSeconds(), 1.25);
    EXPECT_TRUE(audio()->isVoicePlaying());
}

// With no backend, the queries answer 0 and false. The event log is opened around the calls so
// that its empty file shows the engine wrote nothing for them.
TEST_F(VoiceChannel, WithoutABackendNothingPlaysAndNothingIsLogged) {
    const std::string events = ::testing::TempDir() + "voice-events.jsonl";
    ASSERT_TRUE(engine::EventLog::instance().open(events));
    audio()->playVoice(tone(0.1), kSpeechRate, 0.8f);
    audio()->stopVoice(0.1);
    engine::EventLog::instance().close();
    EXPECT_FALSE(audio()->isVoicePlaying());
    EXPECT_EQ(audio()->voicePlaybackSeconds(), 0.0);
    EXPECT_EQ(std::filesystem::file_size(events), 0u) << "the speech service logs what is said, not the engine";
}

// ---- the mixer ----------------------------------------------------------------------------

class MixerVoice : public VoiceChannel {
protected:
    void SetUp() override {
        // Set before the mixer is built so that SDL opens its dummy driver rather than a sound
        // card. The raw pointer is kept for effect counts; the engine owns the mixer, and the
        // inherited TearDown releases it.
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        auto attached = std::make_unique<SdlMixerAudio>();
        mixer = attached.get();
        audio()->setBackend(std::move(attached));
    }

    /// Waits (at most 20 s of real time) until `done` holds; false when it never does.
    static bool eventually(const std::function<bool()>& done) {
        // Polls every 5 ms against a steady-clock deadline, so changes to the wall clock cannot
        // shorten or stretch the wait.
        const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (!done()) {
            if (std::chrono::steady_clock::now() > giveUp) return false;
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        return true;
    }

    SdlMixerAudio* mixer = nullptr;
};

// The utterance plays in real time. Once it has ended, the reported position equals its length
// within 10 ms.
TEST_F(MixerVoice, AnUtterancePlaysForItsOwnLengthOnTheDevice) {
    audio()->playVoice(tone(0.5), kSpeechRate, 0.8f);
    EXPECT_TRUE(SdlMixerAudio::isDeviceOpen());
    EXPECT_TRUE(audio()->isVoicePlaying());
    ASSERT_TRUE(eventually([] { return !audio()->isVoicePlaying(); }));
    // Converted to the device's rate and channels, half a second of speech is still half a second.
    EXPECT_NEAR(audio()->voicePlaybackSeconds(), 0.5, 0.01);
}

TEST_F(MixerVoice, AStopEndsTheUtteranceAfterItsDelay) {
    // Six seconds is far longer than the stop delay. Waiting for a position above 0 makes sure the
    // stop lands after playback has begun.
    audio()->playVoice(tone(6), kSpeechRate, 0.8f);
    ASSERT_TRUE(eventually([] { return audio()->voicePlaybackSeconds() > 0; }));
    const double stoppedAt = audio()->voicePlaybackSeconds();
    audio()->stopVoice(0.3);
    EXPECT_TRUE(audio()->isVoicePlaying()) << "the utterance goes on until the delay has passed";
    ASSERT_TRUE(eventually([] { return !audio()->isVoicePlaying(); }));
    // After the 0.3 s delay the position must have moved at least 0.1 s past the stop point.
    // Staying under 5 s shows the stop, not the tone's own end, ended it.
    EXPECT_GT(audio()->voicePlaybackSeconds(), stoppedAt + 0.1);
    EXPECT_LT(audio()->voicePlaybackSeconds(), 5.0) << "it ended long before its own end";
}

TEST_F(MixerVoice, AStopWithoutDelayEndsItAtOnce) {
    audio()->playVoice(tone(2), kSpeechRate, 0.8f);
    // With no delay the utterance is off as soon as the call returns, with no wait.
    audio()->stopVoice();
    EXPECT_FALSE(audio()->isVoicePlaying());
}

TEST_F(MixerVoice, ANewUtteranceReplacesTheOldAndCountsFromItsStart) {
    audio()->playVoice(tone(6), kSpeechRate, 0.8f);
    ASSERT_TRUE(eventually([] { return audio()->voicePlaybackSeconds() > 0.2; }));
    // The second utterance restarts the position from zero. An effect count of 0 shows the voice
    // does not occupy an effect channel.
    audio()->playVoice(tone(6), kSpeechRate, 0.8f);
    EXPECT_LT(audio()->voicePlaybackSeconds(), 0.2);
    EXPECT_TRUE(audio()->isVoicePlaying());
    EXPECT_EQ(mixer->effectsPlaying(), 0);
}

TEST_F(MixerVoice, VoiceAndEffectsKeepToTheirOwnChannels) {
    const std::string effect = ::testing::TempDir() + "voice-effect.wav";
    writeWav(effect, tone(6));
    // Sixteen six-second effects all stay playing through the test. The assertion shows the mixer
    // has room for all sixteen; the seventeenth finds no free channel.
    for (int i = 0; i < 16; ++i) mixer->playEffect(effect, false, 1, 0, 1, 1);
    ASSERT_EQ(mixer->effectsPlaying(), 16);
    audio()->playVoice(tone(6), kSpeechRate, 0.8f);
    EXPECT_TRUE(audio()->isVoicePlaying());
    EXPECT_EQ(mixer->effectsPlaying(), 16) << "the voice cuts off no effect";
    mixer->playEffect(effect, false, 1, 0, 1, 1);  // no channel left for it: warns
    EXPECT_TRUE(audio()->isVoicePlaying()) << "and no effect cuts off the voice";
}

}  // namespace
