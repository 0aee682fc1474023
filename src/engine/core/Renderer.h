#pragma once

#include <string>

namespace engine {

class Scene;
class Texture2D;

/// Draws the running scene; the desktop window and the headless surface each provide one.
class Renderer {
public:
    virtual ~Renderer() = default;
    virtual void render(Scene* runningScene) = 0;
    /// Writes the last drawn frame as PNG; false (with a logged reason) when it cannot.
    virtual bool saveFrame(const std::string& pngPath) = 0;
    /// Makes the device copy of `texture` now, so that the frame that first shows it does not
    /// (a picture decoded in the background for a scene about to open). Nothing by default.
    virtual void prepare(const Texture2D& /*texture*/) {}
};

}  // namespace engine
