#include "app/EspeakEngine.h"

#include <espeak-ng/speak_lib.h>

#include <algorithm>
#include <atomic>

namespace app {

namespace {

std::atomic<bool> gInUse = false;
int gSampleRate = 0;  // once espeak-ng is initialised; guarded by gInUse

/// What one synthesis collects; espeak-ng hands it back with every event list.
struct Collection {
    EspeakEngine::Speech* speech;
    const std::function<bool()>* abandoned;
};

bool isWordBoundary(const espeak_EVENT& event) {
    return event.type == espeakEVENT_WORD || event.type == espeakEVENT_END;
}

// espeak-ng's synthesis callback: a piece of sound and the events within it. Returning 1 ends
// the synthesis.
int collect(short* samples, int count, espeak_EVENT* events) {
    // The list always holds at least its terminating event, which carries the user data too.
    auto* collection = static_cast<Collection*>(events->user_data);
    if (!collection) return 0;
    EspeakEngine::Speech& speech = *collection->speech;
    for (const espeak_EVENT* event = events; event->type != espeakEVENT_LIST_TERMINATED; ++event)
        if (isWordBoundary(*event)) speech.wordBoundaries.push_back(static_cast<double>(event->sample) / speech.sampleRate);
    if (samples && count > 0) speech.samples.insert(speech.samples.end(), samples, samples + count);
    const std::function<bool()>& abandoned = *collection->abandoned;
    return abandoned && abandoned() ? 1 : 0;
}

}  // namespace

std::unique_ptr<EspeakEngine> EspeakEngine::open(std::string* problem) {
    if (gInUse.exchange(true)) {
        if (problem) *problem = "espeak-ng is already in use";
        return nullptr;
    }
    // NOTE: initialised once a process and never terminated: espeak-ng 1.51's espeak_Terminate,
    // and espeak_Synchronize after a new initialisation, can wait forever for its internal
    // thread. The process's end frees what it holds.
    if (gSampleRate <= 0) {
        // Synchronous: espeak_Synth returns when the whole text is in memory. Without the
        // option not to exit, espeak-ng ends the process when its data is missing.
        gSampleRate = espeak_Initialize(AUDIO_OUTPUT_SYNCHRONOUS, 0, nullptr, espeakINITIALIZE_DONT_EXIT);
        if (gSampleRate <= 0) {
            gInUse = false;
            if (problem) *problem = "espeak-ng cannot be initialised (is espeak-ng-data installed?)";
            return nullptr;
        }
        espeak_SetSynthCallback(collect);
    }
    return std::unique_ptr<EspeakEngine>(new EspeakEngine(gSampleRate));
}

EspeakEngine::~EspeakEngine() { gInUse = false; }

bool EspeakEngine::selectVoice(const std::string& language) {
    if (language == _language) return true;
    espeak_VOICE wanted{};
    wanted.languages = language.c_str();
    if (espeak_SetVoiceByProperties(&wanted) != EE_OK) return false;
    _language = language;
    return true;
}

EspeakEngine::Speech EspeakEngine::synthesize(const std::string& text, int wordsPerMinute,
                                              const std::function<bool()>& abandoned) {
    Speech speech;
    speech.sampleRate = _sampleRate;
    espeak_SetParameter(espeakRATE, std::clamp(wordsPerMinute, espeakRATE_MINIMUM, espeakRATE_MAXIMUM), 0);
    Collection collection{&speech, &abandoned};
    espeak_Synth(text.c_str(), text.size() + 1, 0, POS_CHARACTER, 0, espeakCHARS_UTF8, nullptr, &collection);
    std::sort(speech.wordBoundaries.begin(), speech.wordBoundaries.end());
    speech.wordBoundaries.erase(std::unique(speech.wordBoundaries.begin(), speech.wordBoundaries.end()),
                                speech.wordBoundaries.end());
    return speech;
}

}  // namespace app
