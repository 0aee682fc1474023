#pragma once
// espeak-ng synthesizing speech into memory. NOTE: espeak-ng keeps its state in globals and is
// not thread-safe: one engine exists at a time, used only by the thread that opened it.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace app {

class EspeakEngine {
public:
    /// A synthesized utterance.
    struct Speech {
        std::vector<int16_t> samples;  // mono
        int sampleRate = 0;            // Hz
        /// Seconds into the samples where a word starts or a clause ends, ascending; the last
        /// one is the end of the speech.
        std::vector<double> wordBoundaries;
    };

    /// espeak-ng for the calling thread, initialised on first use; nullptr, with the reason in
    /// `problem`, when it cannot be initialised or another engine is open.
    static std::unique_ptr<EspeakEngine> open(std::string* problem);
    ~EspeakEngine();
    EspeakEngine(const EspeakEngine&) = delete;
    EspeakEngine& operator=(const EspeakEngine&) = delete;

    /// Chooses the voice for `language` (espeak-ng's name, e.g. "en-gb", "cmn"); false, keeping
    /// the voice before, when espeak-ng has none.
    bool selectVoice(const std::string& language);
    /// `text` (UTF-8) spoken by the chosen voice at `wordsPerMinute`; `abandoned` is asked
    /// while it is made and ends it early (with what was made so far) when it answers true.
    Speech synthesize(const std::string& text, int wordsPerMinute, const std::function<bool()>& abandoned = {});

private:
    explicit EspeakEngine(int sampleRate) : _sampleRate(sampleRate) {}

    int _sampleRate;
    std::string _language;  // the voice chosen; choosing another loads its dictionary
};

}  // namespace app
