/*
 * Checks Global's sound helpers by swapping in a backend that records each effect or music
 * request. Every effect must reach the backend once, unlooped, with pitch 1, pan 0, gain 1 and its
 * own volume; background music must loop; and the quieter end sound must leave the engine's
 * effects volume as it found it.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>

#include "engine/audio/SimpleAudioEngine.h"
#include "state/GlobalFixture.h"

using state::Global;
using state_testing::GlobalTest;

namespace {

// One recorded request; music entries fill only file and loop, leaving the numbers at 0.
struct Played {
    std::string file;
    bool loop = false;
    float pitch = 0, pan = 0, gain = 0, volume = 0;
};

class RecordingAudio : public engine::AudioBackend {
public:
    explicit RecordingAudio(std::vector<Played>& played) : _played(played) {}
    void playEffect(const std::string& path, bool loop, float pitch, float pan, float gain, float volume) override {
        _played.push_back({fileName(path), loop, pitch, pan, gain, volume});
    }
    void playMusic(const std::string& path, bool loop) override { _played.push_back({fileName(path), loop}); }
    void stopMusic() override {}

private:
    // Only the file name is kept, so expectations don't depend on the temporary folder's path.
    static std::string fileName(const std::string& path) { return std::filesystem::path(path).filename().string(); }
    // Refers to the fixture's played vector, which therefore must outlive this backend.
    std::vector<Played>& _played;
};

class GlobalSound : public GlobalTest {
protected:
    void SetUp() override {
        GlobalTest::SetUp();
        // The backend is handed found files only.
        for (const char* name : {"click.mp3", "tap3.mp3", "alert.mp3", "end.wav", "pop.mp3", "theme.mp3"})
            std::ofstream(std::filesystem::path(storeDir) / name).put('\0');
        // The temporary folder holding the one-byte sound files replaces the state fixtures as the
        // only search path, so each name resolves there.
        engine::FileUtils::getInstance()->setSearchPaths({storeDir});
        engine::SimpleAudioEngine::getInstance()->setBackend(std::make_unique<RecordingAudio>(played));
    }
    void TearDown() override {
        // The backend is dropped before the base TearDown because it holds a reference to played,
        // a member of this fixture.
        engine::SimpleAudioEngine::getInstance()->setBackend(nullptr);
        GlobalTest::TearDown();
    }
    std::vector<Played> played;
};

}  // namespace

TEST_F(GlobalSound, EffectsPlayOnceAtTheirVolume) {
    const struct {
        const char* name;
        std::function<void(Global&)> play;
        const char* file;
        float volume;
    } cases[] = {
        {"playStepClick", [](Global& g) { g.playStepClick(); }, "click.mp3", 0.8f},
        {"playTap", [](Global& g) { g.playTap(); }, "tap3.mp3", 0.8f},
        {"playClick", [](Global& g) { g.playClick(); }, "click.mp3", 0.8f},
        {"playDoubleTapClick", [](Global& g) { g.playDoubleTapClick(); }, "click.mp3", 0.8f},
        {"playAlert", [](Global& g) { g.playAlert(); }, "alert.mp3", 0.8f},
        {"playEndSound", [](Global& g) { g.playEndSound(); }, "end.wav", 0.2f},
        {"playEffect", [](Global&) { Global::playEffect("pop.mp3"); }, "pop.mp3", 0.8f},
    };
    Global& global = Global::getInstance();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // played is cleared per case so the size check of 1 catches a helper that plays twice or
        // plays an extra sound.
        played.clear();
        c.play(global);
        ASSERT_EQ(played.size(), 1u);
        EXPECT_EQ(played[0].file, c.file);
        EXPECT_FALSE(played[0].loop);
        EXPECT_FLOAT_EQ(played[0].pitch, 1);
        EXPECT_FLOAT_EQ(played[0].pan, 0);
        EXPECT_FLOAT_EQ(played[0].gain, 1);
        EXPECT_FLOAT_EQ(played[0].volume, c.volume);
    }
}

TEST_F(GlobalSound, BackgroundMusicLoops) {
    Global::playBackgroundMusic("theme.mp3");
    EXPECT_EQ(engine::SimpleAudioEngine::getInstance()->currentMusic(), "theme.mp3");
    ASSERT_EQ(played.size(), 1u);
    EXPECT_TRUE(played[0].loop);
}

TEST_F(GlobalSound, TheQuietEndSoundLeavesTheEffectsVolumeAsItFoundIt) {
    auto* audio = engine::SimpleAudioEngine::getInstance();
    // An ordinary effect plays first so the engine stands at the usual 0.8 before the end sound
    // plays at 0.2.
    Global::playEffect("pop.mp3");
    Global::getInstance().playEndSound();
    // A sound played as the engine stands, like the clicks of the viewing mode's cursor.
    audio->playEffect("click.mp3");
    // Three entries are expected: pop, the end sound, and the direct click, which must come out at
    // 0.8 again.
    ASSERT_EQ(played.size(), 3u);
    EXPECT_FLOAT_EQ(played[1].volume, 0.2f);
    EXPECT_FLOAT_EQ(played[2].volume, 0.8f);
    EXPECT_FLOAT_EQ(audio->getEffectsVolume(), 0.8f);
}
