#include "navigation/SceanIndex.h"

namespace navigation {

SceanIndex* SceanIndex::create() { return engine::makeAutoreleased<SceanIndex>(); }

bool SceanIndex::init() { return Scene::init(); }

}  // namespace navigation
