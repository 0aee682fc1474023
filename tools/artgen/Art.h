#pragma once
// What every drawer of a frame or picture is told, and the drawers' common signature.

#include <string_view>

#include "Canvas.h"

namespace artgen {

/// The screen widths a sheet is drawn for, by the suffix of its file names.
enum class Variant { Small, W1334, W1792, Hd };  // "", "1334", "1792", "-hd"

enum class Language { Chinese, English };

struct ArtArgs {
    Variant variant = Variant::Small;
    Language language = Language::Chinese;
    int number = 0;         // the number in a numbered name (chapter, step, part …)
    int second = 0;         // the second number of a two-number name (lesson of a chapter)
    std::string_view word;  // the word in a named series (a key name)
};

inline ArtArgs argsNumbered(int number, int second = 0) {
    ArtArgs args;
    args.number = number;
    args.second = second;
    return args;
}

inline ArtArgs argsNamed(std::string_view word) {
    ArtArgs args;
    args.word = word;
    return args;
}

/// Draws one picture over the whole canvas, which is the size the inventory gives.
using Drawer = void (*)(Canvas&, const ArtArgs&);

/// The text of a caption in the artwork's language.
inline std::string_view inLanguage(const ArtArgs& args, std::string_view chinese, std::string_view english) {
    return args.language == Language::English ? english : chinese;
}

}  // namespace artgen
