#pragma once
// The automation script: one command a line, "#" starts a comment. Coordinates are view
// pixels of the frame, origin top-left.
//
//   wait S | tap X Y | down ID X Y | move ID X Y | up ID X Y | drag X1 Y1 X2 Y2 S
//   key NAME | keydown NAME | keyup NAME | background | foreground | shot FILE | dump FILE | quit

#include <optional>
#include <string>
#include <vector>

namespace engine {

struct ScriptCommand {
    enum class Kind { Wait, Tap, Down, Move, Up, Drag, Key, KeyDown, KeyUp, Type, Background, Foreground, Shot, Dump, Quit };

    Kind kind = Kind::Wait;
    std::vector<double> numbers;  // in the order of the line
    std::string text;             // key name, file, or the text to type
    int line = 0;
};

/// Longest wait or drag a command may ask for, in seconds of virtual time: a day, far more
/// than the whole course takes in viewing mode.
inline constexpr double kMaxScriptSeconds = 86400;
/// Largest touch id (ids are whole numbers from 0).
inline constexpr double kMaxScriptTouchId = 99;
/// Farthest a coordinate may lie from 0, in view pixels.
inline constexpr double kMaxScriptCoordinate = 1e6;

/// Parses a whole script; on the first bad line returns nothing and says where and why.
std::optional<std::vector<ScriptCommand>> parseAutomationScript(const std::string& text, std::string* error);

}  // namespace engine
