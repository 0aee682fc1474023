#pragma once
// The gesture of one step, from its "location" entry: a tap or path of points, a long press or
// double tap with its point, or the keys of a drawn keyboard.

#include <string>
#include <vector>

#include "engine/base/Value.h"

namespace lint {

class Gesture {
public:
    explicit Gesture(const engine::Value& location);

    /// What is wrong with the entry, one message each; empty when the player can run it.
    std::vector<std::string> problems() const;
    /// The key names whose label frames "<name>.png" a key step draws; empty for other gestures.
    std::vector<std::string> keyLabels() const;
    /// The strings of the entry: the number of stars a path lays out.
    std::size_t stringCount() const { return _strings.size(); }

private:
    bool startsWithPoint() const;
    bool isPressOrDoubleTap() const;
    bool isKeyStep() const;
    std::vector<std::string> pointProblems(std::size_t from) const;
    std::vector<std::string> pressProblems() const;
    std::vector<std::string> keyProblems() const;

    bool _isList = false;
    bool _allStrings = true;
    std::vector<std::string> _strings;
};

}  // namespace lint
