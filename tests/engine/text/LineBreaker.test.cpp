// Line breaking with a measure of 10 pixels a character, so that widths are easy to follow.

#include "engine/text/LineBreaker.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/text/Utf8.h"

using engine::LineBreaker;

namespace {

// Width counts code points, not bytes, so a Chinese character (three bytes of UTF-8) measures 10
// like a Latin letter; "编程" gives 2 code points and so 20 pixels.
float tenPixelsACharacter(const std::string& line) {
    return 10.0f * static_cast<float>(engine::utf8::codePoints(line).size());
}

// One row of the table below: the message printed on failure, the input, the width limit (0 turns
// wrapping off, as the second case shows) and the lines expected in order.
struct BreakCase {
    const char* what;
    std::string text;
    float maxWidth;
    std::vector<std::string> lines;
};

class LineBreakerCases : public ::testing::TestWithParam<BreakCase> {};

TEST_P(LineBreakerCases, BreaksIntoTheseLines) {
    const BreakCase& c = GetParam();
    // The whole vector of lines is compared, so a missing or extra empty line fails the case as
    // surely as a wrong break.
    EXPECT_EQ(LineBreaker(c.maxWidth, tenPixelsACharacter).lines(c.text), c.lines) << c.what;
}

// At 10 pixels a character, widths are character counts times ten. For example, "aaa bbb ccc" at
// 70: "aaa bbb" is 7 characters, exactly 70; the space after it would make 80 but is not counted,
// so the break comes there. "abcd e" at 30 splits the word into "abc", and its rest "d" then takes
// " e" to fill 30.
INSTANTIATE_TEST_SUITE_P(
    Rules, LineBreakerCases,
    ::testing::Values(
        BreakCase{"empty text is one empty line", "", 0, {""}},
        BreakCase{"no width: never wrapped", "hello world", 0, {"hello world"}},
        BreakCase{"explicit breaks", "one\ntwo", 0, {"one", "two"}},
        BreakCase{"empty lines between breaks", "a\n\nb", 100, {"a", "", "b"}},
        BreakCase{"fits exactly", "hello world", 110, {"hello world"}},
        BreakCase{"wraps at the space, which is dropped", "hello world", 60, {"hello", "world"}},
        BreakCase{"a trailing space does not count", "aaa bbb ccc", 70, {"aaa bbb", "ccc"}},
        BreakCase{"wraps and keeps explicit breaks", "aa bb\ncc dd", 20, {"aa", "bb", "cc", "dd"}},
        BreakCase{"between any two Chinese characters", "编程语言很好", 30, {"编程语", "言很好"}},
        BreakCase{"Latin then Chinese", "Swift 编程", 60, {"Swift", "编程"}},
        BreakCase{"Chinese then Latin", "编程Swift", 60, {"编程", "Swift"}},
        BreakCase{"closing punctuation stays on its line", "中文，好", 20, {"中", "文，", "好"}},
        BreakCase{"opening punctuation stays with what follows", "好（中）", 30, {"好", "（中）"}},
        BreakCase{"a word wider than the line breaks inside", "abcdefgh", 30, {"abc", "def", "gh"}},
        BreakCase{"the rest of a broken word shares its line", "abcd e", 30, {"abc", "d e"}}));

}  // namespace
