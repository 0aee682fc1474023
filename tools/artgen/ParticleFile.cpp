/*
 * Holds each particle system as a constant table of keys with typed values, and writes each table
 * out as an XML property list file. writeParticleFiles walks kParticleFiles, plistOf turns one
 * table into a whole document, and writeValue chooses the plist element from whichever alternative
 * the Setting holds. Keys are written in table order.
 */
#include "ParticleFile.h"

#include <array>
#include <fstream>
#include <span>
#include <sstream>
#include <string_view>
#include <variant>

namespace artgen {

namespace {

using Rgba = std::array<double, 4>;
// Setting has no plain string alternative, so every string value is wrapped in Text, and
// writeValue writes it as a <string> element.
struct Text {
    std::string_view text;
};
using Setting = std::variant<int, double, bool, Text, Rgba>;

struct Entry {
    std::string_view key;
    Setting value;
};

// The fireworks of a top quiz result: one burst of warm sparks that fly out, slow down, fall
// a little and fade. The scene scales the system by three, so sizes and speeds are a third of
// what shows on a 1334-wide screen.
constexpr Entry kFirework[] = {
    {"texture", Text{"fire.png"}},
    {"textureRect", Text{"{{0,0},{33,33}}"}},
    {"maxParticles", 260},
    {"duration", 0.3},
    {"emissionRate", 850.0},
    {"life", 1.4},
    {"lifeVariance", 0.5},
    {"angle", 90.0},
    {"angleVariance", 180.0},
    {"speed", 70.0},
    {"speedVariance", 25.0},
    {"gravity", Text{"{0,-35}"}},
    {"radialAcceleration", -22.0},
    {"radialAccelerationVariance", 6.0},
    {"tangentialAcceleration", 0.0},
    {"tangentialAccelerationVariance", 12.0},
    {"positionVariance", Text{"{3,3}"}},
    {"startSize", 9.0},
    {"startSizeVariance", 4.0},
    {"endSize", 2.0},
    {"endSizeVariance", 1.0},
    {"startColor", Rgba{1.0, 0.82, 0.42, 1.0}},
    {"startColorVariance", Rgba{0.0, 0.18, 0.35, 0.0}},
    {"endColor", Rgba{0.95, 0.3, 0.25, 0.0}},
    {"endColorVariance", Rgba{0.05, 0.2, 0.3, 0.0}},
    {"startSpin", 0.0},
    {"startSpinVariance", 180.0},
    {"endSpin", 0.0},
    {"endSpinVariance", 180.0},
    {"additive", true},
};

struct ParticleFileRow {
    std::string_view file;
    std::span<const Entry> entries;
};

// Each row names one output file and its entries. A new row here produces one more file with no
// other change.
constexpr ParticleFileRow kParticleFiles[] = {{"Firework.plist", kFirework}};

// A variant holds exactly one alternative, so exactly one of these branches writes. Doubles use
// the stream's default format of six significant digits, so 850.0 is written as <real>850</real>
// and 0.82 as <real>0.82</real>.
void writeValue(std::ostringstream& out, const Setting& value) {
    if (const int* i = std::get_if<int>(&value)) out << "<integer>" << *i << "</integer>";
    if (const double* d = std::get_if<double>(&value)) out << "<real>" << *d << "</real>";
    if (const bool* b = std::get_if<bool>(&value)) out << (*b ? "<true/>" : "<false/>");
    if (const Text* t = std::get_if<Text>(&value)) out << "<string>" << t->text << "</string>";
    if (const Rgba* c = std::get_if<Rgba>(&value)) {
        out << "<array>";
        for (const double channel : *c) out << "<real>" << channel << "</real>";
        out << "</array>";
    }
}

// Each entry becomes one tab-indented line: its <key> element followed by its value element, all
// inside a single <dict>.
std::string plistOf(std::span<const Entry> entries) {
    std::ostringstream out;
    out << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
           "<!DOCTYPE plist PUBLIC \"-//Apple//DTD PLIST 1.0//EN\" "
           "\"http://www.apple.com/DTDs/PropertyList-1.0.dtd\">\n"
           "<plist version=\"1.0\">\n<dict>\n";
    for (const Entry& entry : entries) {
        out << "\t<key>" << entry.key << "</key>";
        writeValue(out, entry.value);
        out << "\n";
    }
    out << "</dict>\n</plist>\n";
    return out.str();
}

}  // namespace

// error must point to a string. The loop stops at the first file that fails, and files written
// before that one stay on disk.
bool writeParticleFiles(const std::string& folder, std::string* error) {
    for (const ParticleFileRow& row : kParticleFiles) {
        const std::string path = folder + "/" + std::string(row.file);
        std::ofstream out(path);
        out << plistOf(row.entries);
        // A stream that failed to open stays in its failed state through the write, so this one
        // check after the write catches both a failed open and a failed write.
        if (!out) {
            *error = "cannot write " + path;
            return false;
        }
    }
    return true;
}

}  // namespace artgen
