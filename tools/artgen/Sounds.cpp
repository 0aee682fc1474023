#include "Sounds.h"

#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <numbers>
#include <span>
#include <string_view>
#include <vector>

extern char** environ;

namespace artgen {

namespace {

constexpr int kRate = 44100;
constexpr double kPeak = 0.7;  // every sound is brought to this peak, so that all sound equally loud

/// One tone of a sound: a sine gliding from `from` to `to` Hz with a touch of its second
/// and third harmonics, a quick attack and an exponential fade.
struct Note {
    double start;     // seconds
    double length;    // seconds until it has faded to about 1 %
    double from, to;  // Hz
    double level;     // loudness relative to the other notes of the sound
    double overtone;  // share of the harmonics, 0 … 1
};

struct SoundRow {
    std::string_view file;
    double length;  // seconds
    std::span<const Note> notes;
};

// A dry tick for steps and buttons.
constexpr Note kClick[] = {{0, 0.035, 2100, 1500, 0.55, 0.2}, {0, 0.02, 4200, 3600, 0.15, 0}};
// A soft, rounder pop for taps.
constexpr Note kTap[] = {{0, 0.09, 980, 620, 0.6, 0.15}, {0.005, 0.05, 1960, 1400, 0.12, 0}};
// Two falling tones that ask for attention.
constexpr Note kAlert[] = {{0, 0.16, 988, 988, 0.45, 0.35}, {0.14, 0.22, 740, 740, 0.45, 0.35}};
// A key going down: a low thump and a short click on top.
constexpr Note kKey[] = {{0, 0.07, 240, 170, 0.55, 0.25}, {0, 0.018, 2600, 2300, 0.25, 0}};
// A rising major arpeggio for a finished lesson.
constexpr Note kEnd[] = {
    {0.00, 0.45, 523.25, 523.25, 0.32, 0.25}, {0.11, 0.45, 659.25, 659.25, 0.32, 0.25},
    {0.22, 0.45, 783.99, 783.99, 0.32, 0.25}, {0.33, 0.85, 1046.5, 1046.5, 0.36, 0.25},
};

constexpr SoundRow kSounds[] = {
    {"click.mp3", 0.08, kClick}, {"tap3.mp3", 0.14, kTap},   {"alert.mp3", 0.42, kAlert},
    {"button.mp3", 0.1, kKey},   {"end.wav", 1.25, kEnd},
};

std::vector<double> render(const SoundRow& sound) {
    std::vector<double> samples(static_cast<size_t>(sound.length * kRate), 0.0);
    for (const Note& note : sound.notes) {
        double phase = 0;
        const auto first = static_cast<size_t>(note.start * kRate);
        for (size_t i = first; i < samples.size(); ++i) {
            const double t = static_cast<double>(i - first) / kRate;
            if (t > note.length * 1.5) break;
            const double progress = std::min(t / note.length, 1.0);
            phase += 2 * std::numbers::pi * (note.from + (note.to - note.from) * progress) / kRate;
            const double attack = std::min(t / 0.003, 1.0);
            const double envelope = attack * std::exp(-4.6 * t / note.length);
            const double wave = (1 - note.overtone) * std::sin(phase) +
                                note.overtone * (0.6 * std::sin(2 * phase) + 0.4 * std::sin(3 * phase));
            samples[i] += note.level * envelope * wave;
        }
    }
    double peak = 0;
    for (const double sample : samples) peak = std::max(peak, std::abs(sample));
    if (peak > 0)
        for (double& sample : samples) sample *= kPeak / peak;
    // A short fade at the end, so that no sound stops on a click of its own.
    const size_t tail = std::min<size_t>(samples.size(), kRate / 200);
    for (size_t i = 0; i < tail; ++i) samples[samples.size() - 1 - i] *= static_cast<double>(i) / tail;
    return samples;
}

void putLittleEndian(std::ofstream& out, uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) out.put(static_cast<char>((value >> (8 * i)) & 0xFF));
}

/// 16-bit mono PCM.
bool writeWav(const std::string& path, const std::vector<double>& samples) {
    std::ofstream out(path, std::ios::binary);
    const auto dataBytes = static_cast<uint32_t>(samples.size() * 2);
    out.write("RIFF", 4);
    putLittleEndian(out, 36 + dataBytes, 4);
    out.write("WAVEfmt ", 8);
    putLittleEndian(out, 16, 4);
    putLittleEndian(out, 1, 2);  // PCM
    putLittleEndian(out, 1, 2);  // mono
    putLittleEndian(out, kRate, 4);
    putLittleEndian(out, kRate * 2, 4);
    putLittleEndian(out, 2, 2);
    putLittleEndian(out, 16, 2);
    out.write("data", 4);
    putLittleEndian(out, dataBytes, 4);
    for (const double sample : samples) {
        const auto value = static_cast<int16_t>(std::lround(std::clamp(sample, -1.0, 1.0) * 32767));
        putLittleEndian(out, static_cast<uint16_t>(value), 2);
    }
    return static_cast<bool>(out);
}

/// Runs sox to turn a WAV file into an MP3 file.
bool encodeMp3(const std::string& wav, const std::string& mp3, std::string* error) {
    std::string program = "sox", quiet = "-q", rate = "-C", quality = "192";
    std::string in = wav, out = mp3;
    char* argv[] = {program.data(), quiet.data(), in.data(), rate.data(), quality.data(), out.data(), nullptr};
    pid_t child = 0;
    if (posix_spawnp(&child, "sox", nullptr, nullptr, argv, environ) != 0) {
        *error = "cannot run sox (install sox and libsox-fmt-mp3)";
        return false;
    }
    int status = 0;
    waitpid(child, &status, 0);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        *error = "sox could not write " + mp3 + " (is libsox-fmt-mp3 installed?)";
        return false;
    }
    return true;
}

}  // namespace

bool writeSounds(const std::string& folder, std::string* error) {
    for (const SoundRow& sound : kSounds) {
        const std::string path = folder + "/" + std::string(sound.file);
        const std::vector<double> samples = render(sound);
        if (!path.ends_with(".mp3")) {
            if (!writeWav(path, samples)) {
                *error = "cannot write " + path;
                return false;
            }
            continue;
        }
        const std::string wav = path + ".wav";
        const bool written = writeWav(wav, samples) && encodeMp3(wav, path, error);
        std::remove(wav.c_str());
        if (!written) {
            if (error->empty()) *error = "cannot write " + wav;
            return false;
        }
    }
    return true;
}

}  // namespace artgen
