#pragma once
// The news page scene: it hosts the news page (opened in the desktop's browser) over the shared
// background, with a back image that leads home.

#include "engine/nodes/Scene.h"

namespace app {

class Blogs : public engine::Scene {
public:
    static constexpr int kBackImageTag = 100;

    static Blogs* create();
    bool init() override;
    ~Blogs() override;

private:
    void addBackImage();
    void touchEnded(const engine::Vec2& location);
    void backTouched();
};

}  // namespace app
