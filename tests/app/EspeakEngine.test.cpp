// The real espeak-ng, synthesizing into memory (no audio device).

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

#include "app/EspeakEngine.h"

using app::EspeakEngine;

namespace {

// Length in seconds from the sample count; for example, 44100 samples at 22050 per second give
// 2.0.
double secondsOf(const EspeakEngine::Speech& speech) {
    return static_cast<double>(speech.samples.size()) / speech.sampleRate;
}

class Espeak : public ::testing::Test {
protected:
    void SetUp() override {
        std::string problem;
        espeak = EspeakEngine::open(&problem);
        // If espeak-ng cannot be opened, every test stops here with the reason given by open.
        ASSERT_TRUE(espeak) << problem;
    }

    std::unique_ptr<EspeakEngine> espeak;
};

TEST_F(Espeak, SpeaksEnglishAndChineseWithTheirWordBoundaries) {
    struct Case {
        const char* language;
        const char* text;
        // The Chinese count leaves out the two punctuation marks: 点击运行按钮 is 6 characters and 然后等待
        // is 4, so 10.
        std::size_t words;  // one a word, and one a Chinese character
    };
    const Case cases[] = {
        {"en-gb", "Tap the Run button, then wait.", 6},
        {"cmn", "点击运行按钮，然后等待。", 10},
    };
    for (const Case& c : cases) {
        ASSERT_TRUE(espeak->selectVoice(c.language)) << c.language;
        const EspeakEngine::Speech speech = espeak->synthesize(c.text, 175);
        EXPECT_GT(speech.sampleRate, 0) << c.language;
        EXPECT_GT(secondsOf(speech), 1.0) << c.language;
        // Each word's start, each clause's end.
        EXPECT_GE(speech.wordBoundaries.size(), c.words + 1) << c.language;
        EXPECT_TRUE(std::is_sorted(speech.wordBoundaries.begin(), speech.wordBoundaries.end())) << c.language;
        EXPECT_EQ(speech.wordBoundaries.front(), 0.0) << c.language;
        // The last boundary is the end of the audio, within 10 ms.
        EXPECT_NEAR(speech.wordBoundaries.back(), secondsOf(speech), 0.01) << c.language << ": the end is the last";
    }
}

TEST_F(Espeak, AFasterRateSpeaksInLessTime) {
    ASSERT_TRUE(espeak->selectVoice("en-gb"));
    const std::string text = "Drag the button onto the view, then run the app again.";
    const double slow = secondsOf(espeak->synthesize(text, 80));
    const double fast = secondsOf(espeak->synthesize(text, 450));
    // 450 is over five times 80, yet only a 2.5-fold shorter result is required.
    EXPECT_LT(fast * 2.5, slow);
}

TEST_F(Espeak, AnUnknownLanguageKeepsTheVoiceBefore) {
    ASSERT_TRUE(espeak->selectVoice("cmn"));
    EXPECT_FALSE(espeak->selectVoice("xx-yy"));
    // Three characters give at least three boundaries only if the voice is still Mandarin, which
    // has one boundary per character.
    EXPECT_GE(espeak->synthesize("你好吗", 175).wordBoundaries.size(), 3u) << "still Mandarin: a word a character";
}

TEST_F(Espeak, AnAbandonedSynthesisEndsEarly) {
    ASSERT_TRUE(espeak->selectVoice("en-gb"));
    const std::string text = "One sentence after another, and another, and another, and then one more to end.";
    const double whole = secondsOf(espeak->synthesize(text, 175));
    // The stop callback asks to stop from the start, and the audio must come out under half the
    // full length.
    const double abandoned = secondsOf(espeak->synthesize(text, 175, [] { return true; }));
    EXPECT_LT(abandoned, whole / 2);
}

TEST_F(Espeak, OnlyOneEngineAtATime) {
    std::string problem;
    // The fixture's engine is still open, so a second open fails and must give a reason.
    EXPECT_EQ(EspeakEngine::open(&problem), nullptr);
    EXPECT_FALSE(problem.empty());
    espeak.reset();
    // The engine opened here is dropped at once, so no second engine outlives this check.
    EXPECT_NE(EspeakEngine::open(&problem), nullptr) << "once closed, espeak-ng opens again";
}

}  // namespace
