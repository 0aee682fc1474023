#include "app/SpeechParameters.h"

#include <algorithm>
#include <cmath>
#include <string_view>

namespace app {

namespace {

struct VoiceLanguage {
    std::string_view voice;
    std::string_view language;
};

// British English; Mandarin, whose espeak-ng voice also reads Latin letters as English, as
// the Chinese tips name programs and keys in English.
constexpr VoiceLanguage kVoices[] = {{"en-GB", "en-gb"}, {"zh-TW", "cmn"}};

struct RatePoint {
    double rate;
    double wordsPerMinute;
};

// The platform's rates run from 0 through the normal 0.5 to 1; espeak-ng's speeds from its
// slowest, 80 words per minute, through its normal 175 to its fastest, 450. Each half of the
// platform's range maps linearly onto the matching half of espeak-ng's.
constexpr RatePoint kRates[] = {{0.0, 80}, {0.5, 175}, {1.0, 450}};

}  // namespace

std::string espeakLanguage(const std::string& voice) {
    for (const VoiceLanguage& v : kVoices)
        if (v.voice == voice) return std::string(v.language);
    return {};
}

int speechWordsPerMinute(float rate) {
    const double r = std::clamp(static_cast<double>(rate), kRates[0].rate, std::end(kRates)[-1].rate);
    const RatePoint* upper = std::find_if(std::begin(kRates) + 1, std::end(kRates) - 1,
                                          [r](const RatePoint& p) { return r <= p.rate; });
    const RatePoint& lower = upper[-1];
    const double along = (r - lower.rate) / (upper->rate - lower.rate);
    return static_cast<int>(std::lround(lower.wordsPerMinute + along * (upper->wordsPerMinute - lower.wordsPerMinute)));
}

double secondsToNextWordBoundary(const std::vector<double>& boundaries, double position) {
    const auto next = std::lower_bound(boundaries.begin(), boundaries.end(), position);
    return next == boundaries.end() ? 0.0 : *next - position;
}

}  // namespace app
