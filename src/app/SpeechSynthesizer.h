#pragma once
// The desktop's speech of tips. espeak-ng makes each utterance on a speech thread of its own,
// which alone owns espeak-ng (espeak-ng is not thread-safe), and that thread hands the samples
// straight to the audio engine's voice channel, whose calls may come from any thread. The main
// thread only leaves requests and cuts the voice short, so the frame loop never waits for a
// synthesis, and nothing needs draining from it.

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <future>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace app {

class EspeakEngine;

class SpeechSynthesizer {
public:
    /// Ends the speech thread, abandoning a synthesis under way; what is playing plays on.
    virtual ~SpeechSynthesizer();

    /// The espeak-ng synthesizer, or nullptr (with one warning) when espeak-ng or its voices
    /// cannot be initialised.
    static std::unique_ptr<SpeechSynthesizer> create();

    /// Speaks `text` (already respelled) with the voice "en-GB" or "zh-TW" (another voice is
    /// warned about once and not spoken) at `rate` (0 … 1, 0.5 normal) and `volume` (0 … 1);
    /// cuts off what is being spoken first, at its next word boundary.
    virtual void speak(const std::string& text, const std::string& voice, float rate, float volume);
    /// Stops at the next word boundary, or at once when none is left; a synthesis not yet
    /// played is dropped.
    virtual void stop();

private:
    struct Request {
        std::string text;
        std::string language;  // espeak-ng's
        int wordsPerMinute;
        float volume;
        uint64_t generation;
    };

    SpeechSynthesizer() = default;

    /// The speech thread: opens espeak-ng, reports on `opened` (empty: ready; else the
    /// problem) and then speaks the requests until the synthesizer ends.
    void run(std::promise<std::string> opened);
    void speakRequests(EspeakEngine& espeak);
    /// Ends the utterance on the voice channel at its next word boundary. Called with the lock held.
    void cutOffVoice();

    std::mutex _mutex;
    std::condition_variable _wake;                // a request, a stop or the end
    std::optional<Request> _request;              // the newest, not yet taken by the speech thread
    std::atomic<uint64_t> _generation = 0;        // raised by every speak and stop, voiding older ones
    std::atomic<bool> _ending = false;
    std::vector<double> _playingBoundaries;       // word boundaries of the utterance on the voice channel
    std::chrono::steady_clock::time_point _cutOffEnds;  // when the utterance cut off last falls silent
    std::thread _thread;
};

}  // namespace app
