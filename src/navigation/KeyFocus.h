#pragma once
// Choosing among the tappable things of a scene with the arrow keys: a light frame marks the
// chosen one, and the scene opens it on Enter exactly as a tap would. Left and Right go back
// and forth in reading order (so they run on into the next row); Up and Down go to the
// nearest thing above or below.

#include <string>
#include <vector>

namespace engine {
class Node;
}  // namespace engine

namespace navigation {

class KeyFocus {
public:
    /// The things to choose among, in reading order, all children of `owner`; the frame is
    /// added to `owner` too. Null entries (a picture that failed to load) are skipped.
    void setTargets(engine::Node* owner, const std::vector<engine::Node*>& targets);

    /// Moves the choice for "leftarrow", "rightarrow", "uparrow" and "downarrow" and returns
    /// true; any other key is not this helper's and gives false. The first arrow chooses the
    /// first target.
    bool arrowPressed(const std::string& key);

    /// The chosen target, or null before any arrow.
    engine::Node* chosen() const { return _chosen < 0 ? nullptr : _targets[static_cast<std::size_t>(_chosen)]; }

private:
    int nextInDirection(int dx, int dy) const;
    void showFrame();

    engine::Node* _owner = nullptr;
    std::vector<engine::Node*> _targets;
    engine::Node* _frame = nullptr;  // four light edges round the chosen target
    int _chosen = -1;
};

}  // namespace navigation
