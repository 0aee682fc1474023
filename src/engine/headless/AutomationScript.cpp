#include "engine/headless/AutomationScript.h"

#include <charconv>
#include <cmath>
#include <sstream>

namespace engine {

namespace {

struct CommandShape {
    const char* name;
    ScriptCommand::Kind kind;
    int numbers;      // numeric arguments
    bool takesText;   // one word argument (key name or file)
};

constexpr CommandShape kCommands[] = {
    {"wait", ScriptCommand::Kind::Wait, 1, false},
    {"tap", ScriptCommand::Kind::Tap, 2, false},
    {"down", ScriptCommand::Kind::Down, 3, false},
    {"move", ScriptCommand::Kind::Move, 3, false},
    {"up", ScriptCommand::Kind::Up, 3, false},
    {"drag", ScriptCommand::Kind::Drag, 5, false},
    {"key", ScriptCommand::Kind::Key, 0, true},
    {"background", ScriptCommand::Kind::Background, 0, false},
    {"foreground", ScriptCommand::Kind::Foreground, 0, false},
    {"shot", ScriptCommand::Kind::Shot, 0, true},
    {"dump", ScriptCommand::Kind::Dump, 0, true},
    {"quit", ScriptCommand::Kind::Quit, 0, false},
};

const CommandShape* findCommand(const std::string& name) {
    for (const CommandShape& shape : kCommands)
        if (name == shape.name) return &shape;
    return nullptr;
}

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
        const std::size_t expected = 1 + static_cast<std::size_t>(shape->numbers) + (shape->takesText ? 1 : 0);
        if (words.size() != expected)
            return fail("\"" + words[0] + "\" takes " + std::to_string(expected - 1) + " argument(s)");
        ScriptCommand command;
        command.kind = shape->kind;
        command.line = lineNumber;
        for (int i = 0; i < shape->numbers; ++i) {
            double v = 0;
            if (!parseNumber(words[1 + i], v)) return fail("\"" + words[1 + i] + "\" is not a number");
            command.numbers.push_back(v);
        }
        if (shape->takesText) command.text = words.back();
        if ((command.kind == ScriptCommand::Kind::Wait && command.numbers[0] < 0) ||
            (command.kind == ScriptCommand::Kind::Drag && command.numbers[4] < 0))
            return fail("a duration cannot be negative");
        commands.push_back(std::move(command));
    }
    return commands;
}

}  // namespace engine
