#pragma once
// The automation script: one command a line, "#" starts a comment. Coordinates are view
// pixels of the frame, origin top-left.
//
//   wait S | tap X Y | down ID X Y | move ID X Y | up ID X Y | drag X1 Y1 X2 Y2 S
//   key NAME | background | foreground | shot FILE | dump FILE | quit

#include <optional>
#include <string>
#include <vector>

namespace engine {

struct ScriptCommand {
    enum class Kind { Wait, Tap, Down, Move, Up, Drag, Key, Background, Foreground, Shot, Dump, Quit };

    Kind kind = Kind::Wait;
    std::vector<double> numbers;  // in the order of the line
    std::string text;             // key name or file
    int line = 0;
};

/// Parses a whole script; on the first bad line returns nothing and says where and why.
std::optional<std::vector<ScriptCommand>> parseAutomationScript(const std::string& text, std::string* error);

}  // namespace engine
