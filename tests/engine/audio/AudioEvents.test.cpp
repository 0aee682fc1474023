// Sound effects and music: every call is logged, with and without an audio device; with
// one (SDL's "dummy" driver, so no sound card is needed) the sounds really play.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/audio/SimpleAudioEngine.h"
#include "engine/base/EventLog.h"
#include "engine/base/Log.h"
#include "engine/data/FileUtils.h"
#include "engine/platform/PlatformServices.h"
#include "engine/platform/SdlMixerAudio.h"

namespace fs = std::filesystem;
using engine::SdlMixerAudio;
using engine::SimpleAudioEngine;
using nlohmann::json;

namespace {

/// Half a second of a 440 Hz tone: 16-bit mono PCM in a WAV file.
void writeTone(const fs::path& file) {
    // 22050 samples a second for half a second gives 11025 samples of 2 bytes each.
    constexpr uint32_t kRate = 22050, kSamples = kRate / 2;
    auto put = [](std::ofstream& out, uint32_t value, int bytes) {
        for (int i = 0; i < bytes; ++i) out.put(static_cast<char>((value >> (8 * i)) & 0xFF));
    };
    std::ofstream out(file, std::ios::binary);
    out.write("RIFF", 4);
    // The RIFF size counts everything after this field: the 36 header bytes that follow plus the
    // sample data.
    put(out, 36 + kSamples * 2, 4);
    out.write("WAVEfmt ", 8);
    put(out, 16, 4);            // format chunk size
    put(out, 1, 2);             // PCM
    put(out, 1, 2);             // mono
    put(out, kRate, 4);
    put(out, kRate * 2, 4);     // bytes a second
    put(out, 2, 2);             // bytes a frame
    put(out, 16, 2);            // bits a sample
    out.write("data", 4);
    put(out, kSamples * 2, 4);
    // Each sample is a sine with amplitude 8000. Casting through int16_t makes negative values
    // keep their two's-complement bits when written as unsigned bytes.
    for (uint32_t i = 0; i < kSamples; ++i)
        put(out, static_cast<uint16_t>(static_cast<int16_t>(8000 * std::sin(i * 2 * 3.14159265 * 440 / kRate))), 2);
}

class AudioTest : public ::testing::Test {
protected:
    void SetUp() override {
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        std::string pattern = (fs::temp_directory_path() / "velocade-audio-XXXXXX").string();
        // mkdtemp replaces the XXXXXX in place and returns null on failure, which stops this
        // SetUp.
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        dir = pattern;
        writeTone(dir / "tone.wav");
        // A file with a .wav name but no sound data, for the failure cases.
        std::ofstream(dir / "broken.wav") << "not a sound";
        savedSearchPaths = engine::FileUtils::getInstance()->getSearchPaths();
        // Only the temporary directory is searched, so the file names used in the tests resolve
        // there; the old paths are restored in TearDown.
        engine::FileUtils::getInstance()->setSearchPaths({dir.string()});
        ASSERT_TRUE(engine::EventLog::instance().open((dir / "events.jsonl").string()));
    }
    void TearDown() override {
        engine::EventLog::instance().close();
        // The audio engine is a singleton, so the backend and effects volume are reset to keep
        // them from carrying into the next test.
        audio()->setBackend(nullptr);
        audio()->setEffectsVolume(1);
        engine::FileUtils::getInstance()->setSearchPaths(savedSearchPaths);
        fs::remove_all(dir);
    }

    static SimpleAudioEngine* audio() { return SimpleAudioEngine::getInstance(); }
    /// The mixer backend, attached to the audio engine.
    static SdlMixerAudio* attachMixer() {
        auto mixer = std::make_unique<SdlMixerAudio>();
        SdlMixerAudio* attached = mixer.get();
        audio()->setBackend(std::move(mixer));
        return attached;
    }
    /// The logged events without their time stamps.
    std::vector<json> events() const {
        std::vector<json> lines;
        std::ifstream in(dir / "events.jsonl");
        for (std::string line; std::getline(in, line);) {
            json event = json::parse(line);
            event.erase("t");
            lines.push_back(std::move(event));
        }
        return lines;
    }

    fs::path dir;
    std::vector<std::string> savedSearchPaths;
};

// ---- events, with and without a device -------------------------------------------------------

struct EventCase {
    const char* what;
    std::function<void(SimpleAudioEngine&)> call;
    json event;
};

// Each case is one call and the last event it must leave in the log. Missing and broken files are
// logged the same way as a playable one.
const std::vector<EventCase> kEventCases = {
    {"an effect at full volume", [](SimpleAudioEngine& a) { a.playEffect("tone.wav"); },
     {{"event", "sound"}, {"file", "tone.wav"}, {"volume", 1.0}}},
    {"an effect at the volume set before",
     [](SimpleAudioEngine& a) {
         a.setEffectsVolume(0.25f);
         a.playEffect("tone.wav");
     },
     {{"event", "sound"}, {"file", "tone.wav"}, {"volume", 0.25}}},
    {"a missing effect is still logged", [](SimpleAudioEngine& a) { a.playEffect("missing.mp3"); },
     {{"event", "sound"}, {"file", "missing.mp3"}, {"volume", 1.0}}},
    {"an unplayable effect is still logged", [](SimpleAudioEngine& a) { a.playEffect("broken.wav"); },
     {{"event", "sound"}, {"file", "broken.wav"}, {"volume", 1.0}}},
    {"music", [](SimpleAudioEngine& a) { a.playBackgroundMusic("tone.wav", true); },
     {{"event", "music"}, {"file", "tone.wav"}, {"loop", true}}},
    {"stopping the music",
     [](SimpleAudioEngine& a) {
         a.playBackgroundMusic("tone.wav", false);
         a.stopBackgroundMusic();
     },
     {{"event", "music"}, {"file", "tone.wav"}, {"stop", true}}},
};

class AudioEvents : public AudioTest, public ::testing::WithParamInterface<bool> {};

TEST_P(AudioEvents, EveryCallIsLogged) {
    if (GetParam()) attachMixer();
    for (const EventCase& c : kEventCases) {
        // The log is opened again for each case, and the volume goes back to 1 because one case
        // changes it.
        ASSERT_TRUE(engine::EventLog::instance().open((dir / "events.jsonl").string()));
        audio()->setEffectsVolume(1);
        c.call(*audio());
        const std::vector<json> logged = events();
        ASSERT_FALSE(logged.empty()) << c.what;
        // Only the last line is compared, since the stopping case also plays music before it
        // stops.
        EXPECT_EQ(logged.back(), c.event) << c.what;
    }
}

// The parameter picks whether a mixer is attached and names the runs Mixer and NoDevice.
INSTANTIATE_TEST_SUITE_P(WithoutAndWithTheMixer, AudioEvents, ::testing::Bool(),
                         [](const auto& param) { return param.param ? "Mixer" : "NoDevice"; });

// ---- the mixer --------------------------------------------------------------------------------

TEST_F(AudioTest, TheDeviceOpensOnTheFirstSound) {
    SdlMixerAudio* mixer = attachMixer();
    // Attaching the mixer does not open the device; the first sound does.
    EXPECT_FALSE(SdlMixerAudio::isDeviceOpen());
    audio()->playEffect("tone.wav");
    EXPECT_TRUE(SdlMixerAudio::isDeviceOpen());
    EXPECT_EQ(mixer->effectsPlaying(), 1);
    audio()->playEffect("tone.wav");
    EXPECT_EQ(mixer->effectsPlaying(), 2) << "effects sound together";
}

TEST_F(AudioTest, OneMusicTrackAtATime) {
    SdlMixerAudio* mixer = attachMixer();
    audio()->playBackgroundMusic("tone.wav", true);
    EXPECT_TRUE(mixer->isMusicPlaying());
    audio()->playBackgroundMusic("tone.wav", false);
    EXPECT_TRUE(mixer->isMusicPlaying());
    audio()->stopBackgroundMusic();
    EXPECT_FALSE(mixer->isMusicPlaying());
    EXPECT_EQ(mixer->effectsPlaying(), 0) << "music does not take an effect channel";
}

TEST_F(AudioTest, FilesThatCannotPlayWarnAndPlayNothing) {
    SdlMixerAudio* mixer = attachMixer();
    for (const char* file : {"missing.mp3", "broken.wav"}) {
        // Each bad file must raise the problem count once for the effect and again for the music.
        const int problemsBefore = engine::log::problemCount();
        audio()->playEffect(file);
        EXPECT_GT(engine::log::problemCount(), problemsBefore) << file;
        audio()->playBackgroundMusic(file);
        EXPECT_GT(engine::log::problemCount(), problemsBefore + 1) << file;
    }
    EXPECT_EQ(mixer->effectsPlaying(), 0);
    EXPECT_FALSE(mixer->isMusicPlaying());
    audio()->stopBackgroundMusic();
}

TEST_F(AudioTest, HeadlessServicesOpenNoDeviceAndStillLog) {
    // With false, no device opens, yet both calls still reach the log as two events.
    engine::installPlatformServices(false);
    audio()->playEffect("tone.wav");
    audio()->playBackgroundMusic("tone.wav");
    EXPECT_FALSE(SdlMixerAudio::isDeviceOpen());
    EXPECT_EQ(events().size(), 2u);
}

TEST_F(AudioTest, WindowedServicesPlayOnTheDevice) {
    engine::installPlatformServices(true);
    audio()->playEffect("tone.wav");
    EXPECT_TRUE(SdlMixerAudio::isDeviceOpen());
}

}  // namespace
