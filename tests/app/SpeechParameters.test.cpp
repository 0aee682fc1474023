// The platform's speech parameters in espeak-ng's terms, and where an utterance may be cut.

#include <gtest/gtest.h>

#include <vector>

#include "app/SpeechParameters.h"

namespace {

TEST(SpeechParameters, EachPlatformVoiceHasItsEspeakLanguage) {
    EXPECT_EQ(app::espeakLanguage("en-GB"), "en-gb");
    EXPECT_EQ(app::espeakLanguage("zh-TW"), "cmn") << "Mandarin, read by espeak-ng's Chinese voice";
    EXPECT_EQ(app::espeakLanguage("fr-FR"), "");
    EXPECT_EQ(app::espeakLanguage("en-gb"), "") << "tags are compared exactly";
}

TEST(SpeechParameters, RatesMapOntoEspeakSpeeds) {
    struct Case {
        float rate;
        int wordsPerMinute;
    };
    const Case cases[] = {
        {0.5f, 175},   // normal is espeak-ng's normal
        {0.51f, 180},  // the Chinese rate: a little faster
        {0.0f, 80},    // slowest is espeak-ng's slowest
        {1.0f, 450},   // fastest is espeak-ng's fastest
        {0.1f, 99},    // the lower half runs linearly from 80 to 175
        {0.2f, 118},
        {0.8f, 340},   // the upper half from 175 to 450
        {-1.0f, 80},   // out of range: clamped
        {3.0f, 450},
    };
    for (const Case& c : cases) EXPECT_EQ(app::speechWordsPerMinute(c.rate), c.wordsPerMinute) << "rate " << c.rate;
}

TEST(SpeechParameters, AStopWaitsForTheNextWordBoundary) {
    const std::vector<double> boundaries = {0.0, 0.3, 0.44, 1.2, 1.8};
    struct Case {
        const char* what;
        double position;
        double secondsLeft;
    };
    const Case cases[] = {
        {"before the first word", 0.0, 0.0},
        {"inside the first word", 0.1, 0.2},
        {"inside a later word", 0.5, 0.7},
        {"just on a boundary", 0.44, 0.0},
        {"inside the last word", 1.5, 0.3},
        {"after the end", 1.9, 0.0},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(app::secondsToNextWordBoundary(boundaries, c.position), c.secondsLeft, 1e-9) << c.what;
    EXPECT_EQ(app::secondsToNextWordBoundary({}, 0.5), 0.0) << "no boundaries: at once";
}

}  // namespace
