/*
 * Prepares each test of an engine-drawn platform view and gives it ways to act on and inspect the
 * running scene. SetUp installs the SDL image codec and text rasterizer, makes a private temporary
 * folder, points file lookups at the shipped resources, opens the events log in that folder and
 * builds a 1334x750 screen. useScreen can rebuild the screen at another size with a fresh scene
 * whose touch listeners add to sceneTouches. Tests then tap at design points, find overlays and
 * their parts by name, read logged events back from the folder and draw frames headless. TearDown
 * undoes SetUp's changes and deletes the folder.
 */
#include "app/PlatformViewFixture.h"

#include <cstdlib>
#include <fstream>
#include <memory>

#include "engine/base/EventLog.h"
#include "engine/core/Director.h"
#include "engine/data/FileUtils.h"
#include "engine/input/EventListener.h"
#include "engine/nodes/Scene.h"
#include "engine/platform/SdlImageCodec.h"
#include "engine/platform/SdlRenderer.h"
#include "engine/platform/SdlTextRasterizer.h"
#include "engine/render/TextureCache.h"
#include "state/Global.h"

namespace testing_support {

namespace fs = std::filesystem;
using nlohmann::json;

namespace {

// VELOCADE_SHOTS_DIR chooses where drawn frames go; otherwise they go to velocade-shots in the
// temporary directory. Either way they outlive the per-test folder that TearDown removes.
fs::path shotsFolder() {
    if (const char* folder = std::getenv("VELOCADE_SHOTS_DIR")) return folder;
    return fs::temp_directory_path() / "velocade-shots";
}

}  // namespace

void PlatformViewFixture::SetUp() {
    EngineFixture::SetUp();
    engine::ImageCodec::install(std::make_unique<engine::SdlImageCodec>());
    engine::TextRasterizer::install(std::make_unique<engine::SdlTextRasterizer>());
    std::string pattern = (fs::temp_directory_path() / "platform-view-XXXXXX").string();
    // mkdtemp replaces the XXXXXX in place, so it needs the string's writable buffer. If the
    // folder cannot be made, the ASSERT stops SetUp.
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    dir = pattern;
    auto* files = engine::FileUtils::getInstance();
    // The search paths are kept here so that TearDown can restore them for whatever runs next.
    _savedSearchPaths = files->getSearchPaths();
    files->setSearchPaths({VELOCADE_RESOURCES});
    // The log lives in the per-test folder, and events() reads it back from the same path.
    ASSERT_TRUE(engine::EventLog::instance().open((dir / "events.jsonl").string()));
    useScreen({1334, 750});
}

void PlatformViewFixture::TearDown() {
    // The log is closed before the folder that holds it is removed at the end of TearDown.
    engine::EventLog::instance().close();
    // Destroying the global state keeps values such as the language flag from carrying over into
    // the next test.
    state::Global::destroyInstance();
    EngineFixture::TearDown();
    engine::AutoreleasePool::instance().drain();
    engine::TextureCache::getInstance()->removeAllTextures();
    // Installing nullptr removes the rasterizer that SetUp installed.
    engine::TextRasterizer::install(nullptr);
    engine::FileUtils::getInstance()->setSearchPaths(_savedSearchPaths);
    fs::remove_all(dir);
}

void PlatformViewFixture::useScreen(engine::Size size) {
    auto* director = engine::Director::getInstance();
    director->reset();
    // The view's size in pixels becomes the visible area that tap() uses to flip y coordinates.
    director->setOpenGLView(std::make_unique<engine::GLView>(size));
    engine::Scene* scene = engine::Scene::create();
    auto* oneByOne = engine::EventListenerTouchOneByOne::create();
    oneByOne->setSwallowTouches(true);  // each finger counted once
    // Returning true claims the touch, so this listener also gets the touch's later phases.
    oneByOne->onTouchBegan = [this](engine::Touch*, engine::Event*) {
        ++sceneTouches;
        return true;
    };
    auto* allAtOnce = engine::EventListenerTouchAllAtOnce::create();
    // Both listeners add to the same count, so any finger that reaches the scene makes
    // sceneTouches non-zero, whichever way it is delivered; the tests compare it only with zero.
    allAtOnce->onTouchesBegan = [this](const std::vector<engine::Touch*>& touches, engine::Event*) {
        sceneTouches += static_cast<int>(touches.size());
    };
    director->getEventDispatcher().addEventListenerWithSceneGraphPriority(oneByOne, scene);
    director->getEventDispatcher().addEventListenerWithSceneGraphPriority(allAtOnce, scene);
    director->runWithScene(scene);
    runFrames(1);
}

engine::Node* PlatformViewFixture::overlay(const std::string& name) {
    return engine::Director::getInstance()->getRunningScene()->getChildByName(name);
}

// Only direct children are searched, and the first match wins. A null parent, for example an
// overlay that has already closed, gives nullptr instead of crashing.
engine::Node* PlatformViewFixture::part(const engine::Node* parent, const std::string& name, int tag) {
    if (!parent) return nullptr;
    for (const auto& child : parent->getChildren())
        if (child->getName() == name && (tag < 0 || child->getTag() == tag)) return child.get();
    return nullptr;
}

// The bounding box is in the parent's space, so its centre is converted through the parent. For
// example, a box at (100, 40) of size 200x60 gives (200, 70) before conversion. A node with no
// parent is returned as it is.
engine::Vec2 PlatformViewFixture::middleOf(const engine::Node* node) {
    const engine::Rect box = node->getBoundingBox();
    const engine::Vec2 local{box.minX() + box.size.width / 2, box.minY() + box.size.height / 2};
    return node->getParent() ? node->getParent()->convertToWorldSpace(local) : local;
}

void PlatformViewFixture::tap(engine::Vec2 design) {
    auto* director = engine::Director::getInstance();
    // Design points count y up from the bottom, while queued touches count it down from the top.
    // On a 750-high screen, design (100, 100) becomes view (100, 650).
    const engine::Vec2 view{design.x, director->getVisibleSize().height - design.y};
    // Finger 1 goes down and one frame is run, so the Began phase is dispatched before the Ended
    // phase is queued.
    director->queueTouches(engine::TouchPhase::Began, {{1, view}});
    runFrames(1);
    director->queueTouches(engine::TouchPhase::Ended, {{1, view}});
    runFrames(1);
}

// The whole file is read again on each call, so every event logged so far is seen. The "t" time is
// dropped so tests can compare whole events exactly.
std::vector<json> PlatformViewFixture::events(const std::string& kind) const {
    std::vector<json> found;
    std::ifstream in(dir / "events.jsonl");
    for (std::string line; std::getline(in, line);) {
        if (line.empty()) continue;
        json event = json::parse(line);
        if (event["event"] != kind) continue;
        event.erase("t");
        found.push_back(std::move(event));
    }
    return found;
}

engine::Image PlatformViewFixture::drawFrame(const std::string& name) const {
    auto* director = engine::Director::getInstance();
    auto renderer = engine::SdlRenderer::createHeadless(director->getOpenGLView()->getFrameSize());
    // Without a headless renderer the test is marked failed, and an empty image is returned rather
    // than stopping the test.
    if (!renderer) {
        ADD_FAILURE() << "no headless renderer";
        return {};
    }
    renderer->render(director->getRunningScene());
    engine::Image frame = renderer->readFrame();
    fs::create_directories(shotsFolder());
    std::string error;
    // A failed write is a non-fatal failure, and the drawn frame is still returned for the pixel
    // checks.
    EXPECT_TRUE(engine::ImageCodec::get()->writePng(frame, (shotsFolder() / (name + ".png")).string(), &error))
        << error;
    return frame;
}

}  // namespace testing_support
