#pragma once

#include "engine/nodes/Scene.h"

namespace navigation {

/// The home screen: the chapters of the course and the top bar.
class SceanIndex : public engine::Scene {
public:
    static SceanIndex* create();
    bool init() override;
};

}  // namespace navigation
