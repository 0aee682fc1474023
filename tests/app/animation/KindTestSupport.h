#pragma once
// What the tests of the animation runner share: a running scene with the player's content layer
// over EngineFixture, a temporary folder for picture files and the events log, sprite frames of
// the tests' own making, virtual time, and nodes read back as text.

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <initializer_list>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "animation/GlobalSceanView.h"
#include "engine/base/Geometry.h"
#include "engine/base/Value.h"
#include "engine/render/Image.h"
#include "support/EngineFixture.h"

namespace engine {
class Node;
class Scene;
class Sprite;
class Texture2D;
}  // namespace engine

namespace testing_support {

// The engine's names that the kind tests speak in.
using engine::Node;
using engine::Size;
using engine::Sprite;
using engine::ValueMap;
using engine::Vec2;

/// A wide phone: the design space is stretched by 2 across and 1.5 up.
namespace wide_phone {
constexpr engine::Size kScreen{2668, 1125};
constexpr float kSx = 2.0f;
constexpr float kSy = 1.5f;
/// Where a design point lands on that screen.
inline engine::Vec2 screen(engine::Vec2 design) { return {design.x * kSx, design.y * kSy}; }
}  // namespace wide_phone

/// A picture of one shade all over.
engine::Image plainImage(int width, int height, uint8_t shade);

/// The map of a step that plays kind `name` with `keys`.
engine::ValueMap kind(const std::string& name, engine::ValueMap keys = {});
/// `map` with the keys of `extra` added or replaced.
engine::ValueMap withKeys(engine::ValueMap map, const engine::ValueMap& extra);
/// A list of strings as a map value.
engine::ValueVector valueList(std::initializer_list<const char*> items);

/// The name of the sprite frame a node shows; "" for none or for a node that is no sprite.
std::string frameOf(const engine::Node* node);
/// Anchor, position and scale of a node, as one line.
std::string placement(const engine::Node* node);
void expectAt(const engine::Node* node, engine::Vec2 expected, double tolerance = 1e-3);
void expectScale(const engine::Node* node, float sx, float sy);

/// The engine of EngineFixture with the runner's surroundings, set up step by step by each
/// fixture; TearDown undoes whatever steps were taken.
class KindFixture : public EngineFixture {
protected:
    void TearDown() override;

    // ---- set-up steps ----------------------------------------------------------------------------
    /// Installs the image codec and makes `dir`, a new temporary folder named after `stem`.
    void createFolder(const std::string& stem);
    /// Writes `image` as a PNG file.
    static void writePicture(const std::filesystem::path& path, const engine::Image& image);
    /// Pictures are looked up in `folder` alone.
    void useSearchPath(const std::filesystem::path& folder);
    /// Lesson media and the store live in `folder`.
    void useWritablePath(const std::filesystem::path& folder);
    /// Events are logged to "events.jsonl" in `dir`.
    void openEventLog();
    /// Registers sprite frame `name` covering the whole of `image`, on a texture of its own so
    /// that its filtering can be checked alone.
    engine::Texture2D* addFrame(const std::string& name, engine::Image image);
    /// A new running scene to hold the content layer.
    void startScene();
    /// A fresh state whose current lesson is `lesson` of `chapter`.
    static void startLesson(int chapter, int lesson);
    /// A screen of `size`, measured by a fresh runner, with a new content layer.
    void useScreen(engine::Size size);
    /// Replaces the content layer by an empty one in the scene; a fixture adds what its layer holds.
    virtual void buildLayer();

    // ---- during a test ---------------------------------------------------------------------------
    static animation::GlobalSceanView& runner();
    void play(const engine::ValueMap& anim, int step = 1);
    /// Runs the frame loop for `seconds` of virtual time.
    static void advance(double seconds);
    engine::Node* child(int tag) const;
    engine::Sprite* sprite(int tag) const;
    int childrenTagged(int tag) const;
    /// The events logged so far.
    std::vector<nlohmann::json> events() const;
    /// The logged sounds and music, without their time stamps.
    std::vector<nlohmann::json> sounds() const;

    std::filesystem::path dir;
    engine::Scene* scene = nullptr;
    engine::Node* layer = nullptr;

private:
    std::vector<std::string> _frames;
    std::optional<std::vector<std::string>> _savedSearchPaths;
    std::optional<std::string> _savedWritablePath;
    bool _eventLogOpen = false;
};

}  // namespace testing_support
