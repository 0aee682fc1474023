/*
 * Builds plain test pictures and value maps, prints node state as strings that tests compare, and
 * runs a fixture that sets up and restores the engine for animation kinds. KindFixture saves the
 * engine's search and writable paths the first time they change, registers sprite frames and an
 * event log, and undoes all of these in TearDown. Tests call play to start an animation on the
 * current layer through the GlobalSceanView runner, then advance to move virtual time at 60 frames
 * a second. useScreen changes the design size, drops the runner and rebuilds the layer.
 */
#include "app/animation/KindTestSupport.h"

#include <cmath>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <sstream>
#include <utility>

#include "engine/base/AutoreleasePool.h"
#include "engine/base/EventLog.h"
#include "engine/core/Director.h"
#include "engine/data/FileUtils.h"
#include "engine/nodes/Scene.h"
#include "engine/platform/SdlImageCodec.h"
#include "engine/render/TextureCache.h"
#include "engine/sprites/Sprite.h"
#include "engine/sprites/SpriteFrameCache.h"
#include "state/Global.h"

namespace testing_support {

namespace fs = std::filesystem;
using animation::GlobalSceanView;
using nlohmann::json;

engine::Image plainImage(int width, int height, uint8_t shade) {
    // The buffer holds four bytes per pixel, all set to shade.
    return {width, height, std::vector<uint8_t>(static_cast<std::size_t>(width * height * 4), shade)};
}

engine::ValueMap kind(const std::string& name, engine::ValueMap keys) {
    // aniType and count are set last, so they override any the caller passed.
    keys["aniType"] = name;
    keys["count"] = 1;
    return keys;
}

engine::ValueMap withKeys(engine::ValueMap map, const engine::ValueMap& extra) {
    // Keys in extra overwrite same-named keys in map.
    for (const auto& [key, value] : extra) map[key] = value;
    return map;
}

engine::ValueVector valueList(std::initializer_list<const char*> items) {
    engine::ValueVector values;
    for (const char* item : items) values.emplace_back(item);
    return values;
}

std::string frameOf(const engine::Node* node) {
    const auto* sprite = dynamic_cast<const engine::Sprite*>(node);
    // Gives "" for a null node, a node that is not a sprite, or a sprite without a frame.
    return sprite && sprite->getSpriteFrame() ? sprite->getSpriteFrame()->getName() : "";
}

std::string placement(const engine::Node* node) {
    std::ostringstream out;
    // The exact format is compared as a string, for example "anchor (0, 0) at (150, 75) scale
    // (1.5, 1.5)".
    out << "anchor (" << node->getAnchorPoint().x << ", " << node->getAnchorPoint().y << ") at ("
        << node->getPositionX() << ", " << node->getPositionY() << ") scale (" << node->getScaleX() << ", "
        << node->getScaleY() << ")";
    return out.str();
}

void expectAt(const engine::Node* node, engine::Vec2 expected, double tolerance) {
    ASSERT_NE(node, nullptr);
    EXPECT_NEAR(node->getPositionX(), expected.x, tolerance);
    EXPECT_NEAR(node->getPositionY(), expected.y, tolerance);
}

void expectScale(const engine::Node* node, float sx, float sy) {
    ASSERT_NE(node, nullptr);
    EXPECT_NEAR(node->getScaleX(), sx, 1e-4);
    EXPECT_NEAR(node->getScaleY(), sy, 1e-4);
}

// ---- KindFixture ------------------------------------------------------------------------------------

void KindFixture::TearDown() {
    // Teardown runs in order: close the log, remove the frames this fixture added, destroy the
    // runner and global state, run the base teardown, drain the pool, clear textures, restore
    // paths, and delete the temporary folder.
    if (_eventLogOpen) engine::EventLog::instance().close();
    for (const std::string& name : _frames) engine::SpriteFrameCache::getInstance()->removeSpriteFrameByName(name);
    GlobalSceanView::destroyInstance();
    state::Global::destroyInstance();
    EngineFixture::TearDown();
    engine::AutoreleasePool::instance().drain();
    engine::TextureCache::getInstance()->removeAllTextures();
    auto* files = engine::FileUtils::getInstance();
    // Paths are restored only if this fixture changed them, to the values saved at their first
    // change.
    if (_savedSearchPaths) files->setSearchPaths(*_savedSearchPaths);
    if (_savedWritablePath) files->setWritablePath(*_savedWritablePath);
    if (!dir.empty()) fs::remove_all(dir);
}

void KindFixture::createFolder(const std::string& stem) {
    // Installs the codec before any picture is written or read.
    engine::ImageCodec::install(std::make_unique<engine::SdlImageCodec>());
    std::string pattern = (fs::temp_directory_path() / (stem + "-XXXXXX")).string();
    // mkdtemp replaces XXXXXX in the buffer in place; on failure the assertion returns before dir
    // is set, so TearDown deletes nothing.
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    dir = pattern;
}

void KindFixture::writePicture(const fs::path& path, const engine::Image& image) {
    std::string error;
    ASSERT_TRUE(engine::ImageCodec::get()->writePng(image, path.string(), &error)) << error;
}

void KindFixture::useSearchPath(const fs::path& folder) {
    auto* files = engine::FileUtils::getInstance();
    // Only the first call saves, so repeated calls still restore the original paths.
    if (!_savedSearchPaths) _savedSearchPaths = files->getSearchPaths();
    files->setSearchPaths({folder.string()});
}

void KindFixture::useWritablePath(const fs::path& folder) {
    auto* files = engine::FileUtils::getInstance();
    if (!_savedWritablePath) _savedWritablePath = files->getWritablePath();
    files->setWritablePath(folder.string());
}

void KindFixture::openEventLog() {
    ASSERT_TRUE(engine::EventLog::instance().open((dir / "events.jsonl").string()));
    _eventLogOpen = true;
}

engine::Texture2D* KindFixture::addFrame(const std::string& name, engine::Image image) {
    const engine::Rect rect{0, 0, static_cast<float>(image.width), static_cast<float>(image.height)};
    engine::Texture2D* texture = engine::Texture2D::create(std::move(image));
    // Each name is recorded so that TearDown can remove it from the shared frame cache.
    engine::SpriteFrameCache::getInstance()->addSpriteFrame(engine::SpriteFrame::create(name, texture, rect), name);
    _frames.push_back(name);
    return texture;
}

void KindFixture::startScene() {
    scene = engine::Scene::create();
    engine::Director::getInstance()->runWithScene(scene);
}

void KindFixture::startLesson(int chapter, int lesson) {
    // Resets global state before setting the chapter and lesson, so nothing from an earlier lesson
    // remains.
    state::Global::destroyInstance();
    state::Global::getInstance().currentChapter = chapter;
    state::Global::getInstance().currentLesson = lesson;
}

void KindFixture::useScreen(engine::Size size) {
    engine::Director::getInstance()->getOpenGLView()->setDesignResolutionSize(size.width, size.height,
                                                                             engine::ResolutionPolicy::Stretch);
    // Drops the runner and rebuilds the layer, so later play calls start fresh against the new
    // screen size.
    GlobalSceanView::destroyInstance();
    buildLayer();
}

void KindFixture::buildLayer() {
    if (layer) layer->removeFromParent();
    layer = engine::Node::create();
    scene->addChild(layer);
}

GlobalSceanView& KindFixture::runner() { return *GlobalSceanView::getInstance(); }

void KindFixture::play(const engine::ValueMap& anim, int step) { runner().playAnimation(anim, layer, {}, step); }

// Seconds become whole frames at 60 a second, rounded: 0.35 s becomes 21 frames and 0.1 s becomes
// 6.
void KindFixture::advance(double seconds) { runFrames(static_cast<int>(std::lround(seconds * 60))); }

engine::Node* KindFixture::child(int tag) const { return layer->getChildByTag(tag); }

engine::Sprite* KindFixture::sprite(int tag) const { return dynamic_cast<engine::Sprite*>(layer->getChildByTag(tag)); }

int KindFixture::childrenTagged(int tag) const {
    int count = 0;
    for (const auto& node : layer->getChildren()) count += node->getTag() == tag ? 1 : 0;
    return count;
}

std::vector<json> KindFixture::events() const {
    std::vector<json> out;
    std::ifstream in(dir / "events.jsonl");
    for (std::string line; std::getline(in, line);)
        if (!line.empty()) out.push_back(json::parse(line));
    return out;
}

std::vector<json> KindFixture::sounds() const {
    std::vector<json> lines;
    // Keeps sound and music events and removes their "t" field, so lines compare without their
    // timing.
    for (json event : events()) {
        if (event["event"] != "sound" && event["event"] != "music") continue;
        event.erase("t");
        lines.push_back(std::move(event));
    }
    return lines;
}

}  // namespace testing_support
