/*
 * Checks that parseAutomationScript turns script text into a list of commands or returns nothing
 * and fills the error string. Each command carries a kind, its numeric arguments, its text
 * argument and its source line. Comment and blank lines yield no command, and numbers are
 * range-checked with inclusive bounds. A bad line is refused with a message that starts with its
 * line number. `type` is parsed apart from the rest and keeps its text as written.
 */
#include <gtest/gtest.h>

#include "engine/headless/AutomationScript.h"

using engine::parseAutomationScript;
using Kind = engine::ScriptCommand::Kind;

TEST(AutomationScript, EveryCommandWithCommentsAndBlankLines) {
    std::string error;
    const auto commands = parseAutomationScript(
        "# a comment\n\nwait 0.5\ntap 10 20  # inline\ndown 1 3 4\nmove 1 5 6\nup 1 5 6\n"
        "drag 1 2 3 4 0.25\nkey ctrl+s\nkeydown shift\nkeyup shift\nbackground\nforeground\nshot a.png\ndump b.json\nquit\n",
        &error);
    ASSERT_TRUE(commands) << error;
    const Kind kinds[] = {Kind::Wait, Kind::Tap, Kind::Down, Kind::Move, Kind::Up, Kind::Drag,
                          Kind::Key, Kind::KeyDown, Kind::KeyUp, Kind::Background, Kind::Foreground, Kind::Shot, Kind::Dump, Kind::Quit};
    // There is one command per command line; the leading comment and blank line add none.
    ASSERT_EQ(commands->size(), std::size(kinds));
    for (std::size_t i = 0; i < std::size(kinds); ++i) EXPECT_EQ((*commands)[i].kind, kinds[i]) << i;
    EXPECT_EQ((*commands)[0].numbers, std::vector<double>({0.5}));
    EXPECT_EQ((*commands)[1].line, 4);
    EXPECT_EQ((*commands)[5].numbers, std::vector<double>({1, 2, 3, 4, 0.25}));
    EXPECT_EQ((*commands)[6].text, "ctrl+s");
    EXPECT_EQ((*commands)[7].text, "shift");
    EXPECT_EQ((*commands)[12].text, "b.json");
}

// Each case pairs a script with the exact error text, which must match in full. Both too few and
// too many arguments give the same argument-count message.
TEST(AutomationScript, BadLinesAreRefusedWithTheirNumber) {
    const std::pair<const char*, const char*> cases[] = {
        {"wait 1\njump\n", "line 2: unknown command \"jump\""},
        {"tap 1\n", "line 1: \"tap\" takes 2 argument(s)"},
        {"tap 1 2 3\n", "line 1: \"tap\" takes 2 argument(s)"},
        {"wait soon\n", "line 1: \"soon\" is not a number"},
        {"wait nan\n", "line 1: \"nan\" is not a number"},
        {"wait -1\n", "line 1: a duration must be from 0 to 86400 seconds"},
        // Each bound, just over.
        {"wait 86400.001\n", "line 1: a duration must be from 0 to 86400 seconds"},
        {"drag 0 0 1 1 86401\n", "line 1: a duration must be from 0 to 86400 seconds"},
        {"down 100 1 1\n", "line 1: a touch id must be a whole number from 0 to 99"},
        {"up -1 1 1\n", "line 1: a touch id must be a whole number from 0 to 99"},
        {"move 1.5 1 1\n", "line 1: a touch id must be a whole number from 0 to 99"},
        {"tap 1000000.5 0\n", "line 1: a coordinate must lie within 1000000 pixels of 0"},
        {"drag 0 0 0 -1000001 1\n", "line 1: a coordinate must lie within 1000000 pixels of 0"},
        {"shot\n", "line 1: \"shot\" takes 1 argument(s)"},
    };
    for (const auto& [script, says] : cases) {
        std::string error;
        EXPECT_FALSE(parseAutomationScript(script, &error)) << script;
        EXPECT_EQ(error, says);
    }
}

// Every bound is inclusive, so 86400 seconds, touch id 99, coordinates of plus or minus 1000000
// and a zero duration all parse.
TEST(AutomationScript, NumbersAtTheirBoundsAreAccepted) {
    std::string error;
    const auto commands = parseAutomationScript("wait 86400\ndown 99 1000000 -1000000\ndrag 0 0 1 1 0\n", &error);
    ASSERT_TRUE(commands) << error;
    EXPECT_EQ((*commands)[1].numbers, std::vector<double>({99, 1000000, -1000000}));
}

// `type` keeps everything after the single space that follows it, with no comment stripping. So
// `#` and `//` stay in the text, extra leading spaces survive and multi-byte UTF-8 passes through;
// only the `\r` of a CRLF ending is dropped.
TEST(AutomationScript, TypeTakesTheRestOfTheLineAsItStands) {
    const std::pair<const char*, const char*> cases[] = {
        {"type hello world\n", "hello world"},
        {"type #Preview  // a comment in the code\n", "#Preview  // a comment in the code"},
        {"type   let x = 1\n", "  let x = 1"},  // one space parts it from the command
        {"type 你好\r\n", "你好"},
    };
    for (const auto& [script, typed] : cases) {
        std::string error;
        const auto commands = parseAutomationScript(script, &error);
        ASSERT_TRUE(commands) << script << ": " << error;
        ASSERT_EQ(commands->size(), 1u);
        EXPECT_EQ((*commands)[0].kind, Kind::Type);
        EXPECT_EQ((*commands)[0].text, typed);
    }
    std::string error;
    // With nothing after it, `type` is refused with its own message rather than the argument-count
    // one.
    EXPECT_FALSE(parseAutomationScript("wait 1\ntype\n", &error));
    EXPECT_EQ(error, "line 2: \"type\" takes the text to type");
}
