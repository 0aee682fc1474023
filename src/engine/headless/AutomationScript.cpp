/*
 * Turns an automation script, one command per line, into a list of ScriptCommand values, or fails
 * at the first bad line with a message that starts with its line number. Each line is split into
 * words after anything from its first "#" is dropped. The first word is looked up in kCommands,
 * whose shape says how many numbers follow, which role each has, and whether one word or the rest
 * of the line comes last. Each number is checked against the bounds of its role in kRoles before
 * it is kept.
 */
#include "engine/headless/AutomationScript.h"

#include <charconv>
#include <cmath>
#include <sstream>
#include <string_view>

namespace engine {

namespace {

// The word count a command needs comes from this shape: "drag" with "xxxxs" needs 1 + 5 = 6 words.
struct CommandShape {
    const char* name;
    ScriptCommand::Kind kind;
    const char* numbers;  // the role of each numeric argument, one letter each (see kRoles)
    bool takesText;       // one word argument (key name or file)
    bool takesLine = false;  // the rest of the line, as it stands: text to type
};

constexpr CommandShape kCommands[] = {
    {"wait", ScriptCommand::Kind::Wait, "s", false},
    {"tap", ScriptCommand::Kind::Tap, "xx", false},
    {"down", ScriptCommand::Kind::Down, "ixx", false},
    {"move", ScriptCommand::Kind::Move, "ixx", false},
    {"up", ScriptCommand::Kind::Up, "ixx", false},
    {"drag", ScriptCommand::Kind::Drag, "xxxxs", false},
    {"key", ScriptCommand::Kind::Key, "", true},
    {"keydown", ScriptCommand::Kind::KeyDown, "", true},
    {"keyup", ScriptCommand::Kind::KeyUp, "", true},
    {"type", ScriptCommand::Kind::Type, "", false, true},
    {"background", ScriptCommand::Kind::Background, "", false},
    {"foreground", ScriptCommand::Kind::Foreground, "", false},
    {"shot", ScriptCommand::Kind::Shot, "", true},
    {"dump", ScriptCommand::Kind::Dump, "", true},
    {"quit", ScriptCommand::Kind::Quit, "", false},
};

/// What a numeric argument may be. The bounds keep every number usable as it is run: a wait
/// is played frame by frame, a touch id becomes an int, a coordinate a float.
struct ArgumentRole {
    char letter;
    double min, max;
    bool whole;
    const char* rule;  // said when a number breaks it
};

constexpr ArgumentRole kRoles[] = {
    {'s', 0, kMaxScriptSeconds, false, "a duration must be from 0 to 86400 seconds"},
    {'i', 0, kMaxScriptTouchId, true, "a touch id must be a whole number from 0 to 99"},
    {'x', -kMaxScriptCoordinate, kMaxScriptCoordinate, false, "a coordinate must lie within 1000000 pixels of 0"},
};

// Every letter used in kCommands is in kRoles, so the fallback to the first role is not reached by
// the table as it stands.
const ArgumentRole& roleOf(char letter) {
    for (const ArgumentRole& role : kRoles)
        if (role.letter == letter) return role;
    return kRoles[0];
}

// A touch id of 2.5 lies within its bounds but is not whole, so it fails.
bool fits(const ArgumentRole& role, double value) {
    return value >= role.min && value <= role.max && (!role.whole || value == std::floor(value));
}

const CommandShape* findCommand(const std::string& name) {
    for (const CommandShape& shape : kCommands)
        if (name == shape.name) return &shape;
    return nullptr;
}

// The whole word must be read, so "12px" fails. from_chars also reads words such as "inf" and
// "nan", which the finiteness test turns away.
bool parseNumber(const std::string& word, double& out) {
    const char* end = word.data() + word.size();
    auto [ptr, ec] = std::from_chars(word.data(), end, out);
    return ec == std::errc() && ptr == end && std::isfinite(out);
}

std::vector<std::string> wordsOf(const std::string& line) {
    std::istringstream in(line.substr(0, line.find('#')));
    std::vector<std::string> words;
    for (std::string w; in >> w;) words.push_back(w);
    return words;
}

}  // namespace

std::optional<std::vector<ScriptCommand>> parseAutomationScript(const std::string& text, std::string* error) {
    std::vector<ScriptCommand> commands;
    std::istringstream in(text);
    int lineNumber = 0;
    // lineNumber is captured by reference, so the message names the line being read when the
    // failure happens; error may be null.
    auto fail = [&](const std::string& why) {
        if (error) *error = "line " + std::to_string(lineNumber) + ": " + why;
        return std::nullopt;
    };
    for (std::string line; std::getline(in, line);) {
        ++lineNumber;
        const auto words = wordsOf(line);
        if (words.empty()) continue;
        const CommandShape* shape = findCommand(words[0]);
        if (!shape) return fail("unknown command \"" + words[0] + "\"");
        // The text is cut from the raw line, not rebuilt from words, so its spacing survives. Only
        // one separating space is dropped: "type  a # b" gives " a # b".
        if (shape->takesLine) {
            // Typed text keeps its spaces and any "#" (code has them); only the line end goes.
            std::string typed = line.substr(line.find(words[0]) + words[0].size());
            if (!typed.empty() && typed.front() == ' ') typed.erase(0, 1);
            // getline keeps the "\r" of a CRLF line. Other commands lose it anyway, because ">>"
            // treats it as whitespace.
            if (!typed.empty() && typed.back() == '\r') typed.pop_back();
            if (typed.empty()) return fail("\"" + words[0] + "\" takes the text to type");
            commands.push_back(ScriptCommand{shape->kind, {}, std::move(typed), lineNumber});
            continue;
        }
        const std::string_view roles = shape->numbers;
        // The command word, then one word per role letter, plus one when a word argument comes
        // last.
        const std::size_t expected = 1 + roles.size() + (shape->takesText ? 1 : 0);
        if (words.size() != expected)
            return fail("\"" + words[0] + "\" takes " + std::to_string(expected - 1) + " argument(s)");
        ScriptCommand command;
        command.kind = shape->kind;
        command.line = lineNumber;
        for (std::size_t i = 0; i < roles.size(); ++i) {
            double v = 0;
            if (!parseNumber(words[1 + i], v)) return fail("\"" + words[1 + i] + "\" is not a number");
            if (const ArgumentRole& role = roleOf(roles[i]); !fits(role, v)) return fail(role.rule);
            command.numbers.push_back(v);
        }
        if (shape->takesText) command.text = words.back();
        commands.push_back(std::move(command));
    }
    return commands;
}

}  // namespace engine
