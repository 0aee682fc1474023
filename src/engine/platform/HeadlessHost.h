#pragma once
// Runs the program without a window: a virtual clock that only the script advances.

#include <memory>

#include "engine/core/Renderer.h"
#include "engine/headless/ScriptRunner.h"

namespace engine {

class HeadlessHost : public ScriptHost {
public:
    HeadlessHost();
    ~HeadlessHost() override;

    /// A renderer that draws into memory (none until one is attached).
    void setRenderer(std::unique_ptr<Renderer> renderer);

    void advanceFrame() override;
    double virtualTime() const override { return _time; }
    void enterBackground() override;
    void enterForeground() override;
    bool saveShot(const std::string& path) override;

private:
    double _time = 0;
    bool _inBackground = false;
    std::unique_ptr<Renderer> _renderer;
};

}  // namespace engine
