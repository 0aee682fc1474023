#include "app/SpeechSynthesizer.h"

#include "app/EspeakEngine.h"
#include "app/SpeechParameters.h"
#include "engine/audio/SimpleAudioEngine.h"
#include "engine/base/Log.h"

namespace app {

namespace {

// Voices espeak-ng must have for the speech to start at all.
constexpr const char* kRequiredVoices[] = {"en-GB", "zh-TW"};

engine::SimpleAudioEngine& audio() { return *engine::SimpleAudioEngine::getInstance(); }

/// Opens espeak-ng and checks that it has every required voice; nullptr and `problem` if not.
std::unique_ptr<EspeakEngine> openWithVoices(std::string& problem) {
    std::unique_ptr<EspeakEngine> espeak = EspeakEngine::open(&problem);
    if (!espeak) return nullptr;
    for (const char* voice : kRequiredVoices) {
        if (espeak->selectVoice(espeakLanguage(voice))) continue;
        problem = std::string("espeak-ng has no voice for ") + voice;
        return nullptr;
    }
    return espeak;
}

}  // namespace

std::unique_ptr<SpeechSynthesizer> SpeechSynthesizer::create() {
    std::unique_ptr<SpeechSynthesizer> synthesizer(new SpeechSynthesizer);
    std::promise<std::string> opened;
    std::future<std::string> problem = opened.get_future();
    synthesizer->_thread = std::thread(&SpeechSynthesizer::run, synthesizer.get(), std::move(opened));
    if (const std::string reason = problem.get(); !reason.empty()) {
        engine::log::warning("no speech: " + reason);
        return nullptr;  // the thread has ended; the destructor joins it
    }
    return synthesizer;
}

SpeechSynthesizer::~SpeechSynthesizer() {
    {
        std::lock_guard lock(_mutex);
        _ending = true;
    }
    _wake.notify_one();
    if (_thread.joinable()) _thread.join();
}

void SpeechSynthesizer::speak(const std::string& text, const std::string& voice, float rate, float volume) {
    const std::string language = espeakLanguage(voice);
    if (language.empty()) engine::log::warningOnce("no speech voice for \"" + voice + "\"");
    {
        std::lock_guard lock(_mutex);
        cutOffVoice();
        ++_generation;
        _request.reset();
        if (!language.empty() && !text.empty())
            _request = Request{text, language, speechWordsPerMinute(rate), volume, _generation};
    }
    _wake.notify_one();
}

void SpeechSynthesizer::stop() {
    {
        std::lock_guard lock(_mutex);
        cutOffVoice();
        ++_generation;
        _request.reset();
    }
    _wake.notify_one();
}

void SpeechSynthesizer::cutOffVoice() {
    const auto now = std::chrono::steady_clock::now();
    if (!audio().isVoicePlaying()) {
        _cutOffEnds = now;
        return;
    }
    const double after = secondsToNextWordBoundary(_playingBoundaries, audio().voicePlaybackSeconds());
    audio().stopVoice(after);
    _cutOffEnds = now + std::chrono::duration_cast<std::chrono::steady_clock::duration>(
                            std::chrono::duration<double>(after));
}

void SpeechSynthesizer::run(std::promise<std::string> opened) {
    std::string problem;
    std::unique_ptr<EspeakEngine> espeak = openWithVoices(problem);
    opened.set_value(problem);
    if (espeak) speakRequests(*espeak);
}

void SpeechSynthesizer::speakRequests(EspeakEngine& espeak) {
    std::unique_lock lock(_mutex);
    while (true) {
        _wake.wait(lock, [this] { return _ending || _request; });
        if (_ending) return;
        const Request request = std::move(*_request);
        _request.reset();
        const auto voided = [this, &request] { return _ending || _generation != request.generation; };

        lock.unlock();
        espeak.selectVoice(request.language);  // checked when espeak-ng was opened
        EspeakEngine::Speech speech = espeak.synthesize(request.text, request.wordsPerMinute, voided);
        lock.lock();

        // The utterance this one cut off finishes its word first, as a speaker would; a newer
        // request, a stop or the end makes this one void meanwhile.
        _wake.wait_until(lock, _cutOffEnds, voided);
        if (voided()) continue;
        _playingBoundaries = std::move(speech.wordBoundaries);
        // Under the lock, so that a stop on the main thread cuts this utterance, not the one before.
        audio().playVoice(std::move(speech.samples), speech.sampleRate, request.volume);
    }
}

}  // namespace app
