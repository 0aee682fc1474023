#pragma once
// The showcase of the authors' other products: one row each, read from the settings, that
// opens the product's store page; the back button leads home.

#include "engine/nodes/Scene.h"

namespace navigation {

class SceanProducts : public engine::Scene {
public:
    static SceanProducts* create();
    bool init() override;

private:
    void addTitle();
    void addProductRows();
    void rowTouched(const engine::Vec2& location);
};

}  // namespace navigation
