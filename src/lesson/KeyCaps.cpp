/*
 * Maps the caps a key step draws to the physical key names the automation script sends, and writes
 * a chord in words for the subtitle bubble. capsPressedBy asks presses about each cap; presses
 * resolves the cap to a physical key through the named-cap table, or else by dropping a leading
 * "key_", then allows two extra matches: "command" for Ctrl when the chord holds no "ctrl" cap,
 * and "key_fn" for any function key. chordInWords joins the caps with " + ", and withChordShown
 * writes those words into a subtitle.
 */
#include "lesson/KeyCaps.h"

#include <algorithm>
#include <cctype>

namespace lesson {

namespace {

// A cap whose physical key or written words differ from what dropping "key_" would give.
struct NamedCap {
    const char* cap;    // the name in the lesson script
    const char* key;    // the physical key that presses it
    const char* words;  // how the bubble writes it
};

// Searched in order and the first match wins. "douhao" and "key_comma" both resolve to ",", so one
// "," key presses both caps when a chord holds both.
constexpr NamedCap kNamedCaps[] = {
    {"ctrl", "ctrl", "Ctrl"},
    {"alt", "alt", "Alt"},
    {"shift", "shift", "Shift"},
    {"command", "command", "Ctrl"},
    {"enter", "enter", "Enter"},
    {"space", "space", "Space"},
    {"delete", "delete", "Delete"},
    {"backspace", "backspace", "Backspace"},
    {"leftarrow", "leftarrow", "Left"},
    {"rightarrow", "rightarrow", "Right"},
    {"uparrow", "uparrow", "Up"},
    {"downarrow", "downarrow", "Down"},
    {"zero", "0", "0"},
    {"fenhao", ";", ";"},
    {"douhao", ",", ","},
    {"jianhao", "-", "-"},
    {"jiahao", "+", "+"},
    {"zuokuohao", "(", "("},
    {"youkuohao", ")", ")"},
    {"syh", "\"", "\""},
    {"key_slash", "/", "/"},
    {"key_period", ".", "."},
    {"key_backslash", "\\", "\\"},
    {"key_comma", ",", ","},
    {"key_fn", "fn", "Fn"},
};

// Without a Ctrl cap in the chord, Ctrl stands in for the Super key as the desktop's command.
constexpr const char* kCommandWordBesideCtrl = "Super";

// Null when the cap is not in the table; callers then fall back to plainKeyOf.
const NamedCap* namedCap(const std::string& cap) {
    const auto it = std::find_if(std::begin(kNamedCaps), std::end(kNamedCaps), [&](const NamedCap& c) { return cap == c.cap; });
    return it == std::end(kNamedCaps) ? nullptr : it;
}

/// "key_f6" -> "f6", "key_6" -> "6", "s" -> "s".
std::string plainKeyOf(const std::string& cap) {
    static const std::string kPrefix = "key_";
    // rfind at position 0 tests for a prefix, so only a leading "key_" is removed and "my_key_a"
    // stays whole.
    return cap.rfind(kPrefix, 0) == 0 ? cap.substr(kPrefix.size()) : cap;
}

std::string physicalKeyOf(const std::string& cap) {
    if (const NamedCap* named = namedCap(cap)) return named->key;
    return plainKeyOf(cap);
}

// Accepts "f" followed by one or two digits: "f6" and "f12" pass, while "f", "fn" and "f123" do
// not.
bool isFunctionKey(const std::string& key) {
    return key.size() >= 2 && key.size() <= 3 && key[0] == 'f' &&
           std::all_of(key.begin() + 1, key.end(), [](char c) { return std::isdigit(static_cast<unsigned char>(c)); });
}

bool hasCap(const std::vector<std::string>& caps, const char* name) { return std::find(caps.begin(), caps.end(), name) != caps.end(); }

// The direct match is tried first. For caps {"command", "s"} and key "ctrl", "command" resolves to
// "command", which does not match, but the chord has no "ctrl" cap, so the result is true. For
// caps {"ctrl", "command"}, the same key presses only index 0.
bool presses(const std::vector<std::string>& caps, const std::string& cap, const std::string& key) {
    const std::string wanted = physicalKeyOf(cap);
    if (key == wanted) return true;
    if (cap == "command") return key == "ctrl" && !hasCap(caps, "ctrl");
    if (cap == "key_fn") return isFunctionKey(key);
    return false;
}

// Casting to unsigned char keeps bytes above 127 a valid argument for std::toupper.
std::string upper(std::string text) {
    for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return text;
}

}  // namespace

// Indexes come in cap order and are empty when the key presses no cap; a cap listed twice yields
// both indexes.
std::vector<int> capsPressedBy(const std::vector<std::string>& caps, const std::string& key) {
    std::vector<int> pressed;
    for (std::size_t i = 0; i < caps.size(); ++i)
        if (presses(caps, caps[i], key)) pressed.push_back(static_cast<int>(i));
    return pressed;
}

std::string chordInWords(const std::vector<std::string>& caps) {
    std::string words;
    for (const std::string& cap : caps) {
        if (!words.empty()) words += " + ";
        // For example, {"ctrl", "command", "s"} reads "Ctrl + Super + S", while {"command", "s"}
        // reads "Ctrl + S".
        if (cap == "command" && hasCap(caps, "ctrl"))
            words += kCommandWordBesideCtrl;
        else if (const NamedCap* named = namedCap(cap))
            words += named->words;
        else
            words += upper(plainKeyOf(cap));
    }
    return words;
}

std::string withChordShown(const std::string& tip, const std::string& words) {
    // "0" marks a step without a subtitle and is returned untouched, as is any tip when there are
    // no words.
    if (tip == "0" || words.empty()) return tip;
    const std::size_t spoken = tip.find("||");
    if (spoken == std::string::npos) return tip + " (" + words + ")";
    // "Save||save it" with "Ctrl + S" becomes "Save (Ctrl + S)||save it"; the spoken part after
    // "||" stays unchanged.
    return tip.substr(0, spoken) + " (" + words + ")" + tip.substr(spoken);
}

}  // namespace lesson
