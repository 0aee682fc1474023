// The desktop speech: requests from the main thread, espeak-ng on the speech thread, the
// utterances on the audio engine's voice channel (here a recording backend; no device).
// Waits for the speech thread are bounded generously in real time; what is checked never
// depends on how fast it is.

#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "app/EspeakEngine.h"
#include "app/SpeechSynthesizer.h"
#include "engine/audio/SimpleAudioEngine.h"
#include "engine/base/Log.h"

using app::EspeakEngine;
using app::SpeechSynthesizer;

namespace {

constexpr float kEnglishRate = 0.5f;  // espeak-ng's 175 words per minute
constexpr float kVolume = 0.8f;
const std::string kSentence = "Tap the Run button, then wait for the simulator.";

/// Records the voice calls, which come from the speech thread, and plays the position and
/// state that the test sets.
class VoiceRecorder : public engine::AudioBackend {
public:
    struct Voice {
        std::size_t sampleCount;
        int sampleRate;
        float volume;
    };

    void playEffect(const std::string&, bool, float, float, float, float) override {}
    void playMusic(const std::string&, bool) override {}
    void stopMusic() override {}
    void playVoice(std::vector<int16_t> samples, int sampleRate, float volume) override {
        {
            std::lock_guard lock(_mutex);
            _voices.push_back({samples.size(), sampleRate, volume});
        }
        _played.notify_all();
    }
    void stopVoice(double afterSeconds) override {
        std::lock_guard lock(_mutex);
        _stops.push_back(afterSeconds);
    }
    double voicePlaybackSeconds() const override {
        std::lock_guard lock(_mutex);
        return _position;
    }
    bool isVoicePlaying() const override {
        std::lock_guard lock(_mutex);
        return _playing;
    }

    /// Makes the voice channel seem to play at `position` seconds, or be silent.
    void pretend(bool playing, double position = 0) {
        std::lock_guard lock(_mutex);
        _playing = playing;
        _position = position;
    }
    /// Waits (at most 30 s of real time) until `count` utterances have arrived.
    std::vector<Voice> waitForVoices(std::size_t count) {
        std::unique_lock lock(_mutex);
        _played.wait_for(lock, std::chrono::seconds(30), [&] { return _voices.size() >= count; });
        return _voices;
    }
    std::vector<double> stops() const {
        std::lock_guard lock(_mutex);
        return _stops;
    }

private:
    mutable std::mutex _mutex;
    std::condition_variable _played;
    std::vector<Voice> _voices;
    std::vector<double> _stops;
    double _position = 0;
    bool _playing = false;
};

class Speech : public ::testing::Test {
protected:
    void SetUp() override {
        auto backend = std::make_unique<VoiceRecorder>();
        recorder = backend.get();
        engine::SimpleAudioEngine::getInstance()->setBackend(std::move(backend));
    }
    void TearDown() override {
        synthesizer.reset();  // before the recorder goes
        engine::SimpleAudioEngine::getInstance()->setBackend(nullptr);
    }

    void start() {
        synthesizer = SpeechSynthesizer::create();
        ASSERT_TRUE(synthesizer) << "espeak-ng and its voices are installed";
    }
    /// Speaks `text` and waits until it is on the voice channel.
    void speakAndWait(const std::string& text, const std::string& voice = "en-GB", float rate = kEnglishRate) {
        const std::size_t before = recorder->waitForVoices(0).size();
        synthesizer->speak(text, voice, rate, kVolume);
        ASSERT_EQ(recorder->waitForVoices(before + 1).size(), before + 1) << text;
    }

    VoiceRecorder* recorder = nullptr;
    std::unique_ptr<SpeechSynthesizer> synthesizer;
};

/// Seconds at which the words of `text` start and its clauses end, as espeak-ng speaks it
/// at the English rate.
EspeakEngine::Speech synthesizedInEnglish(const std::string& text) {
    std::string problem;
    auto espeak = EspeakEngine::open(&problem);
    EXPECT_TRUE(espeak) << problem;
    if (!espeak) return {};
    espeak->selectVoice("en-gb");
    return espeak->synthesize(text, 175);
}

TEST_F(Speech, BothVoicesAreSpokenOnTheVoiceChannel) {
    start();
    speakAndWait(kSentence, "en-GB", 0.5f);
    speakAndWait("点击运行按钮，然后等待。", "zh-TW", 0.51f);
    const std::vector<VoiceRecorder::Voice> voices = recorder->waitForVoices(2);
    for (const VoiceRecorder::Voice& voice : voices) {
        EXPECT_GT(voice.sampleCount, static_cast<std::size_t>(voice.sampleRate)) << "more than a second of speech";
        EXPECT_EQ(voice.sampleRate, 22050);
        EXPECT_FLOAT_EQ(voice.volume, kVolume);
    }
}

TEST_F(Speech, AStopCutsAtTheNextWordBoundary) {
    const std::vector<double> boundaries = synthesizedInEnglish(kSentence).wordBoundaries;
    ASSERT_GE(boundaries.size(), 4u);
    start();
    speakAndWait(kSentence);
    struct Case {
        const char* what;
        double position;
        double secondsLeft;
    };
    // The middle of the longest word: far from both of its boundaries.
    std::size_t word = 0;
    for (std::size_t i = 1; i + 1 < boundaries.size(); ++i)
        if (boundaries[i + 1] - boundaries[i] > boundaries[word + 1] - boundaries[word]) word = i;
    const double half = (boundaries[word + 1] - boundaries[word]) / 2;
    ASSERT_GT(half, 0.06);
    const Case cases[] = {
        {"inside a word", boundaries[word] + half, half},
        {"after the last boundary", boundaries.back() + 0.1, 0.0},
    };
    for (const Case& c : cases) {
        recorder->pretend(true, c.position);
        synthesizer->stop();
        ASSERT_FALSE(recorder->stops().empty()) << c.what;
        // espeak-ng's timing varies by some milliseconds from one synthesis to the next.
        EXPECT_NEAR(recorder->stops().back(), c.secondsLeft, 0.03) << c.what;
    }
}

TEST_F(Speech, NothingPlayingNothingToCut) {
    start();
    synthesizer->stop();
    EXPECT_TRUE(recorder->stops().empty());
}

/// What comes between an utterance held back and a short one spoken after it.
struct Interruption {
    const char* name;
    void (*interrupt)(SpeechSynthesizer&);
};

class SpeechInterrupted : public Speech, public ::testing::WithParamInterface<Interruption> {};

TEST_P(SpeechInterrupted, AnUtteranceNotYetPlayedIsDropped) {
    start();
    speakAndWait(kSentence);
    // A cut-off that ends far in the future holds the next utterance back until then.
    recorder->pretend(true, -600);
    synthesizer->speak(kSentence + " " + kSentence, "en-GB", kEnglishRate, kVolume);
    recorder->pretend(false);
    GetParam().interrupt(*synthesizer);
    synthesizer->speak("Done.", "en-GB", kEnglishRate, kVolume);
    const std::vector<VoiceRecorder::Voice> voices = recorder->waitForVoices(2);
    ASSERT_EQ(voices.size(), 2u);
    EXPECT_LT(voices[1].sampleCount, voices[0].sampleCount) << "the short one came, the long one was dropped";
    synthesizer.reset();
    EXPECT_EQ(recorder->waitForVoices(0).size(), 2u);
}

INSTANTIATE_TEST_SUITE_P(Speech, SpeechInterrupted,
                         ::testing::Values(Interruption{"ByANewerUtterance", [](SpeechSynthesizer&) {}},
                                           Interruption{"ByAStop", [](SpeechSynthesizer& s) { s.stop(); }}),
                         [](const auto& param) { return std::string(param.param.name); });

TEST_F(Speech, SpeaksAgainAfterAStop) {
    start();
    speakAndWait(kSentence);
    synthesizer->stop();
    speakAndWait("Again.");
}

TEST_F(Speech, WithoutEspeakThereIsNoSynthesizerAndOneWarning) {
    std::string problem;
    auto taken = EspeakEngine::open(&problem);  // espeak-ng serves one user at a time
    ASSERT_TRUE(taken) << problem;
    const int problemsBefore = engine::log::problemCount();
    EXPECT_EQ(SpeechSynthesizer::create(), nullptr);
    EXPECT_EQ(engine::log::problemCount(), problemsBefore + 1);
}

}  // namespace
