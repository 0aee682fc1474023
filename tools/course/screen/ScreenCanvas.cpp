/*
 * Records the named boxes that painting leaves behind and looks them up. A repeated name gets the
 * first free numbered suffix, so it never overwrites an earlier one.
 */
#include "ScreenCanvas.h"

namespace screens {

void ScreenCanvas::mark(const std::string& name, const Box& box) {
    if (box.empty()) return;  // nothing there to aim at
    if (_elements.emplace(name, box).second) return;
    for (int copy = 2;; ++copy)
        if (_elements.emplace(name + "#" + std::to_string(copy), box).second) return;
}

Box ScreenCanvas::find(const std::string& name) const {
    const auto found = _elements.find(name);
    return found == _elements.end() ? Box{} : found->second;
}

}  // namespace screens
