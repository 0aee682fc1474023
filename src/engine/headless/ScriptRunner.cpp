/*
 * Turns parsed script commands into input queued on the director and frames run by the host, so
 * each command's effect shows only after the frames it advances. run walks the commands in order,
 * and execute picks the handler by kind. Touch commands become began, moved or ended phases, key
 * chords are split into names, and typed text into UTF-8 characters, each followed by a frame.
 * Failed shots and dumps are counted, and any failure makes run return 1 while the script goes on.
 */
#include "engine/headless/ScriptRunner.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "engine/base/Log.h"
#include "engine/core/Director.h"
#include "engine/headless/SceneDumper.h"

namespace engine {

namespace {

// Rounds to the nearest whole number of animation intervals: at 1/60 s a frame, 0.5 s gives 30
// frames, 0.01 s gives 1 (0.6 rounds up) and 0.005 s gives 0.
int framesFor(double seconds) {
    const double interval = Director::getInstance()->getAnimationInterval();
    return static_cast<int>(std::llround(seconds / interval));
}

// An empty chord gives no keys; "a+" gives only "a", since the trailing separator leaves no name,
// and "ctrl++" gives "ctrl" then "+".
std::vector<std::string> keysOfChord(const std::string& chord) {
    // "ctrl+s" is ctrl then s; a "+" where a key name should start is the plus key itself.
    std::vector<std::string> keys;
    std::string current;
    for (char ch : chord) {
        if (ch == '+' && !current.empty()) {
            keys.push_back(std::move(current));
            current.clear();
        } else {
            current += ch;
        }
    }
    if (!current.empty()) keys.push_back(std::move(current));
    return keys;
}

/// The UTF-8 characters of `text`; a byte that starts no valid sequence goes on its own.
std::vector<std::string> charactersOf(const std::string& text) {
    std::vector<std::string> characters;
    for (std::size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i]);
        // 0xxxxxxx is one byte, 110xxxxx two, 1110xxxx three and 11110xxx four; a continuation
        // byte or any other lead counts as one byte. For example, "é" is 0xC3 0xA9 and 0xC3 >> 5
        // is 6, so its length is 2.
        std::size_t length = lead < 0x80 ? 1 : (lead >> 5) == 0x6 ? 2 : (lead >> 4) == 0xE ? 3 : (lead >> 3) == 0x1E ? 4 : 1;
        // A sequence cut short by the end of the text is taken one byte at a time: a lone final
        // 0xE2 becomes a character of its own.
        if (i + length > text.size()) length = 1;
        characters.push_back(text.substr(i, length));
        i += length;
    }
    return characters;
}

bool endsLikeAWholePng(const std::string& path) {
    static constexpr unsigned char kEndChunk[] = {0, 0, 0, 0, 'I', 'E', 'N', 'D', 0xAE, 0x42, 0x60, 0x82};
    std::ifstream in(path, std::ios::binary);
    // A file shorter than the 12 bytes cannot be sought back that far, so it counts as not whole.
    if (!in.seekg(-static_cast<std::streamoff>(sizeof kEndChunk), std::ios::end)) return false;
    unsigned char tail[sizeof kEndChunk] = {};
    in.read(reinterpret_cast<char*>(tail), sizeof tail);
    // After a short read `in` is false, so a partial tail never matches.
    return in && std::equal(std::begin(tail), std::end(tail), std::begin(kEndChunk));
}

}  // namespace

// Quitting is checked only between commands, so the command running when the window closes
// finishes first. Failures from before a quit still make the result 1.
int ScriptRunner::run(const std::vector<ScriptCommand>& commands) {
    for (const ScriptCommand& command : commands) {
        if (_quit || _host.quitRequested()) break;
        execute(command);
    }
    return _failures == 0 ? 0 : 1;
}

void ScriptRunner::execute(const ScriptCommand& c) {
    using Kind = ScriptCommand::Kind;
    const auto& n = c.numbers;
    switch (c.kind) {
        // Each kind reads as many numbers as its command takes, without checking their count, so
        // the parser must supply them all.
        case Kind::Wait: wait(n[0]); break;
        case Kind::Tap: tap(n[0], n[1]); break;
        // The id is truncated toward zero: a touch id of 2.7 becomes touch 2.
        case Kind::Down: touch(0, static_cast<int>(n[0]), n[1], n[2]); break;
        case Kind::Move: touch(1, static_cast<int>(n[0]), n[1], n[2]); break;
        case Kind::Up: touch(2, static_cast<int>(n[0]), n[1], n[2]); break;
        case Kind::Drag: drag(c); break;
        case Kind::Key: key(c.text); break;
        case Kind::KeyDown: keyDown(c.text); break;
        case Kind::KeyUp: keyUp(c.text); break;
        case Kind::Type: type(c.text); break;
        // No frame is run here; the change shows at the next command that advances frames.
        case Kind::Background: _host.enterBackground(); break;
        case Kind::Foreground: _host.enterForeground(); break;
        case Kind::Shot: shot(c.text); break;
        case Kind::Dump: dump(c.text); break;
        case Kind::Quit: _quit = true; break;
    }
}

void ScriptRunner::wait(double seconds) {
    const int frames = framesFor(seconds);
    // A wait that rounds to zero frames runs none, and a quit request ends the wait at the next
    // frame.
    for (int i = 0; i < frames && !_host.quitRequested(); ++i) _host.advanceFrame();
}

void ScriptRunner::touch(int phase, int id, double x, double y) {
    // The phase indexes this table: 0 is began, 1 moved, 2 ended.
    static constexpr TouchPhase kPhases[] = {TouchPhase::Began, TouchPhase::Moved, TouchPhase::Ended};
    // The touch is only queued with the director; every caller runs a frame after it so each phase
    // arrives in a frame of its own.
    Director::getInstance()->queueTouches(kPhases[phase],
                                          {{id, Vec2(static_cast<float>(x), static_cast<float>(y))}});
}

// Takes two frames, always with touch id 0: down in the first, up in the second.
void ScriptRunner::tap(double x, double y) {
    touch(0, 0, x, y);
    _host.advanceFrame();
    touch(2, 0, x, y);
    _host.advanceFrame();
}

void ScriptRunner::drag(const ScriptCommand& c) {
    const double x1 = c.numbers[0], y1 = c.numbers[1], x2 = c.numbers[2], y2 = c.numbers[3];
    // At least one move even for a drag of 0 s. At 1/60 s a frame, S = 0.5 gives 30 moves at
    // fractions 1/30 to 30/30, so the last move lands exactly on X2 Y2 before the up. The drag
    // takes moves + 2 frames.
    const int moves = std::max(1, framesFor(c.numbers[4]));
    touch(0, 0, x1, y1);
    _host.advanceFrame();
    for (int i = 1; i <= moves; ++i) {
        const double f = static_cast<double>(i) / moves;
        touch(1, 0, x1 + (x2 - x1) * f, y1 + (y2 - y1) * f);
        _host.advanceFrame();
    }
    touch(2, 0, x2, y2);
    _host.advanceFrame();
}

void ScriptRunner::key(const std::string& chord) {
    keyDown(chord);
    keyUp(chord);
}

void ScriptRunner::keyDown(const std::string& chord) {
    // Every key of the chord is queued in the same frame.
    for (const auto& k : keysOfChord(chord)) Director::getInstance()->queueKey(k, true);
    _host.advanceFrame();
}

void ScriptRunner::keyUp(const std::string& chord) {
    const auto keys = keysOfChord(chord);
    // Released in reverse: "ctrl+s" lets go of s, then ctrl.
    for (auto it = keys.rbegin(); it != keys.rend(); ++it) Director::getInstance()->queueKey(*it, false);
    _host.advanceFrame();
}

void ScriptRunner::type(const std::string& text) {
    // A character a frame, as fast as a quick typist: each arrives on its own.
    for (const std::string& character : charactersOf(text)) {
        Director::getInstance()->queueText(character);
        _host.advanceFrame();
    }
}

void ScriptRunner::dump(const std::string& path) {
    // An existing file is overwritten; a file that cannot be opened leaves the stream failed, and
    // the check below counts it.
    std::ofstream out(path, std::ios::trunc);
    // Texts come from content; bytes that are not UTF-8 are written replaced, never fatal.
    out << dumpRunningScene(_host.virtualTime()).dump(1, ' ', false, nlohmann::json::error_handler_t::replace) << '\n';
    if (!out) {
        log::error("dump: cannot write " + path);
        ++_failures;
    }
}

void ScriptRunner::shot(const std::string& path) {
    // The host reports nothing through here, so this failure is counted without a log line.
    if (!_host.saveShot(path)) {
        ++_failures;
        return;
    }
    // A full disk can cut the file short without the writer noticing: a whole PNG ends with
    // its end chunk.
    if (!endsLikeAWholePng(path)) {
        log::error("shot: " + path + " was not written whole (is the disk full?)");
        ++_failures;
    }
}

}  // namespace engine
