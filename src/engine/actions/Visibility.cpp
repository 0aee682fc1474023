#include "engine/actions/Visibility.h"

#include "engine/nodes/Node.h"

namespace engine {

// Sets the target's visibility to the stored flag; does nothing without a target.
void SetVisible::update(float /*percent*/) {
    if (_target) _target->setVisible(_visible);
}

}  // namespace engine
