// Which physical keys press which drawn key caps, and how a chord is written in the bubble.

#include <gtest/gtest.h>

#include "lesson/KeyCaps.h"

namespace {

using lesson::capsPressedBy;
using lesson::chordInWords;

TEST(KeyCaps, APhysicalKeyPressesTheCapsThatShowIt) {
    struct Case {
        std::vector<std::string> caps;
        const char* key;
        std::vector<int> pressed;
    };
    const Case cases[] = {
        {{"command", "s"}, "s", {1}},
        {{"command", "s"}, "command", {0}},
        {{"command", "s"}, "ctrl", {0}},  // Ctrl stands in for the Super key
        {{"ctrl", "command", "y"}, "ctrl", {0}},  // ... but not where the chord has a Ctrl of its own
        {{"ctrl", "command", "y"}, "command", {1}},
        {{"command", "alt", "zero"}, "0", {2}},
        {{"command", "s"}, "x", {}},
        {{"fenhao"}, ";", {0}},
        {{"douhao"}, ",", {0}},
        {{"jianhao"}, "-", {0}},
        {{"jiahao"}, "+", {0}},
        {{"zuokuohao"}, "(", {0}},
        {{"youkuohao"}, ")", {0}},
        {{"syh"}, "\"", {0}},
        {{"zuokuohao"}, "9", {}},
        {{"command", "key_slash"}, "/", {1}},
        {{"command", "key_period"}, ".", {1}},
        {{"command", "key_backslash"}, "\\", {1}},
        {{"ctrl", "key_6"}, "6", {1}},
        {{"key_fn", "key_f6"}, "f6", {0, 1}},  // a desktop's function keys need no Fn
        {{"key_fn", "key_f6"}, "f7", {0}},
        {{"shift", "command", "h"}, "shift", {0}},
        {{"enter"}, "enter", {0}},
        {{"command", "rightarrow"}, "rightarrow", {1}},
    };
    for (const Case& c : cases) EXPECT_EQ(capsPressedBy(c.caps, c.key), c.pressed) << c.key << " on " << chordInWords(c.caps);
}

TEST(KeyCaps, TheChordInWords) {
    const std::pair<std::vector<std::string>, const char*> cases[] = {
        {{"command", "s"}, "Ctrl + S"},
        {{"ctrl", "command", "y"}, "Ctrl + Super + Y"},
        {{"command", "alt", "zero"}, "Ctrl + Alt + 0"},
        {{"shift", "command", "h"}, "Shift + Ctrl + H"},
        {{"key_fn", "key_f6"}, "Fn + F6"},
        {{"command", "key_slash"}, "Ctrl + /"},
        {{"enter"}, "Enter"},
        {{"jiahao"}, "+"},
        {{"command", "rightarrow"}, "Ctrl + Right"},
    };
    for (const auto& [caps, words] : cases) EXPECT_EQ(chordInWords(caps), words);
}

}  // namespace
