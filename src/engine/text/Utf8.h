#pragma once
// Walking UTF-8 text one code point at a time (line breaking, font fallback).

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace engine::utf8 {

/// One code point and the bytes it takes in its text.
struct CodePoint {
    char32_t value = 0;
    std::size_t offset = 0;
    std::size_t length = 0;
};

/// The code points of `text`; a malformed byte becomes U+FFFD of length 1.
std::vector<CodePoint> codePoints(std::string_view text);

/// The length of the longest start of `text` of at most `maxBytes` that does not end inside a
/// character: where the text may be cut.
std::size_t cutPoint(std::string_view text, std::size_t maxBytes);

}  // namespace engine::utf8
