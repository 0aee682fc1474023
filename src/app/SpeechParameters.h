#pragma once
// How the platform's speech parameters (voice tags such as "en-GB", rates where 0.5 is the
// normal speed) become espeak-ng's, and where a spoken utterance may be cut off.

#include <string>
#include <vector>

namespace app {

/// espeak-ng's language name of the voice for a platform voice tag ("en-GB", "zh-TW");
/// empty for a tag without one.
std::string espeakLanguage(const std::string& voice);

/// espeak-ng's speed in words per minute for a platform speaking rate: 0 (slowest) … 0.5
/// (normal) … 1 (fastest), clamped to that range.
int speechWordsPerMinute(float rate);

/// Seconds from `position` (seconds into an utterance) to the first of its word `boundaries`
/// (seconds, ascending) at or after it; 0, ending the speech at once, when none is left.
double secondsToNextWordBoundary(const std::vector<double>& boundaries, double position);

}  // namespace app
