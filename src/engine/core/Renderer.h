#pragma once

#include <string>

namespace engine {

class Scene;

/// Draws the running scene; the desktop window and the headless surface each provide one.
class Renderer {
public:
    virtual ~Renderer() = default;
    virtual void render(Scene* runningScene) = 0;
    /// Writes the last drawn frame as PNG; false (with a logged reason) when it cannot.
    virtual bool saveFrame(const std::string& pngPath) = 0;
};

}  // namespace engine
