#pragma once
// What the tests of the engine-drawn platform views (alert, share sheet) share: a running scene
// that counts the touches it hears, the shipped resources, text that can be measured, the events
// log in a temporary folder, taps at design points and frames drawn headless.

#include <filesystem>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/base/Geometry.h"
#include "engine/render/Image.h"
#include "support/EngineFixture.h"

namespace engine {
class Node;
}

namespace testing_support {

class PlatformViewFixture : public EngineFixture {
protected:
    void SetUp() override;
    void TearDown() override;

    /// A frame of `size` pixels (the visible area) with a new running scene.
    void useScreen(engine::Size size);
    /// The child `name` of the running scene (an overlay), or nullptr.
    static engine::Node* overlay(const std::string& name);
    /// The child of `parent` named `name` whose tag is `tag` (-1: any tag), or nullptr.
    static engine::Node* part(const engine::Node* parent, const std::string& name, int tag = -1);
    /// The middle of `node`'s bounding box in the world (design units).
    static engine::Vec2 middleOf(const engine::Node* node);
    /// A finger down and up at a design point, one frame each.
    static void tap(engine::Vec2 design);
    /// The events logged so far of `kind`, without their times.
    std::vector<nlohmann::json> events(const std::string& kind) const;
    /// Draws the running scene and writes the frame to the shots folder as `name`.png.
    engine::Image drawFrame(const std::string& name) const;

    /// Fingers that reached the scene beneath the overlays.
    int sceneTouches = 0;
    std::filesystem::path dir;

private:
    std::vector<std::string> _savedSearchPaths;
};

}  // namespace testing_support
