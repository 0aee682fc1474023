#pragma once
// What every part of the tool paints onto: the painter, and the map of named elements that
// lessons aim gestures at.

#include <map>
#include <string>

#include "Box.h"
#include "Painter.h"

namespace screens {

class ScreenCanvas {
public:
    explicit ScreenCanvas(Painter& painter) : _painter(painter) {}

    Painter& painter() const { return _painter; }
    const std::map<std::string, Box>& elements() const { return _elements; }
    std::map<std::string, Box> takeElements() { return std::move(_elements); }

    /// Records where an element landed. A name drawn again (two files called the same) gets
    /// "#2", "#3" … so that each stays reachable and the first keeps the plain name. An empty
    /// box is not recorded.
    void mark(const std::string& name, const Box& box);
    /// The box of an element already drawn, or an empty box.
    Box find(const std::string& name) const;

private:
    Painter& _painter;
    std::map<std::string, Box> _elements;
};

}  // namespace screens
