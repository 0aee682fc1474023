#pragma once
// What the preview overlay tests share: a running scene whose own touches are counted, the
// resources for the close icon, picture decoding and text, a local HTTP server, settings the
// test may change, the events log, and paced headless frames.

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/ScreenOverlay.h"
#include "app/Settings.h"
#include "engine/base/EventLog.h"
#include "engine/data/FileUtils.h"
#include "engine/input/EventListener.h"
#include "engine/nodes/Scene.h"
#include "engine/platform/PlatformServices.h"
#include "engine/render/ImageCodec.h"
#include "engine/render/TextureCache.h"
#include "engine/text/Label.h"
#include "support/EngineFixture.h"
#include "support/LocalHttpServer.h"
#include "support/PacedFrames.h"

namespace testing_support {

class PreviewOverlayFixture : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        ASSERT_TRUE(PacedFrames::settleBackgroundWork());
        engine::installPlatformServices(false);
        folder = std::filesystem::temp_directory_path() / ("velocade-preview-" + std::to_string(::getpid()));
        std::filesystem::create_directories(folder);
        auto* files = engine::FileUtils::getInstance();
        savedSearchPaths = files->getSearchPaths();
        // The test's own settings, when it writes some, come before the shipped ones.
        files->setSearchPaths({folder.string(), VELOCADE_RESOURCES});
        app::Settings::reload();
        ASSERT_TRUE(engine::EventLog::instance().open((folder / "events.jsonl").string()));
        scene = engine::Scene::create();
        engine::Director::getInstance()->runWithScene(scene);
        countTouchesReachingTheScene();
        frames.emplace();
    }

    void TearDown() override {
        frames.reset();
        engine::EventLog::instance().close();
        // The shipped settings again, read while the resources are still at hand.
        std::filesystem::remove(folder / "settings.plist");
        app::Settings::reload();
        engine::FileUtils::getInstance()->setSearchPaths(savedSearchPaths);
        EngineFixture::TearDown();
        engine::TextureCache::getInstance()->removeAllTextures();
        std::filesystem::remove_all(folder);
    }

    /// Previews may take `seconds` at most.
    void limitPreviewTime(double seconds) {
        std::ofstream(folder / "settings.plist")
            << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\"><dict>"
            << "<key>previewTimeLimit</key><real>" << seconds << "</real></dict></plist>\n";
        app::Settings::reload();
    }

    /// A PNG file's bytes of a plain picture.
    std::string pngBytes(int width, int height) const {
        const engine::Image image{width, height, std::vector<uint8_t>(static_cast<std::size_t>(width * height * 4), 200)};
        const auto path = folder / "picture.png";
        std::string error;
        EXPECT_TRUE(engine::ImageCodec::get()->writePng(image, path.string(), &error)) << error;
        std::ifstream in(path, std::ios::binary);
        std::stringstream bytes;
        bytes << in.rdbuf();
        return bytes.str();
    }

    /// A finger down and up at `view` (pixels from the top left), a frame apart.
    void tap(engine::Vec2 view) {
        auto* director = engine::Director::getInstance();
        director->queueTouches(engine::TouchPhase::Began, {{1, view}});
        frames->run(1);
        director->queueTouches(engine::TouchPhase::Ended, {{1, view}});
        frames->run(1);
    }

    engine::Node* container(const std::string& name) const { return scene->getChildByName(name); }

    /// The child of `parent` named `name`, or nullptr.
    static engine::Node* childNamed(const engine::Node* parent, const std::string& name) {
        return parent ? parent->getChildByName(name) : nullptr;
    }

    static const engine::Label* loadingLabel(const engine::Node* overlay) {
        for (const auto& child : overlay->getChildren())
            if (auto* label = dynamic_cast<const engine::Label*>(child.get())) return label;
        return nullptr;
    }

    std::vector<nlohmann::json> downloadEvents() const {
        std::vector<nlohmann::json> found;
        std::ifstream in(folder / "events.jsonl");
        for (std::string line; std::getline(in, line);) {
            nlohmann::json event = nlohmann::json::parse(line);
            if (event["event"] == "download") found.push_back(event);
        }
        return found;
    }

    std::filesystem::path folder;
    engine::Scene* scene = nullptr;
    int touchesReachingTheScene = 0;
    LocalHttpServer server;
    std::optional<PacedFrames> frames;

private:
    void countTouchesReachingTheScene() {
        auto* listener = engine::EventListenerTouchOneByOne::create();
        listener->onTouchBegan = [this](engine::Touch*, engine::Event*) {
            ++touchesReachingTheScene;
            return true;
        };
        engine::Director::getInstance()->getEventDispatcher().addEventListenerWithSceneGraphPriority(listener, scene);
    }

    std::vector<std::string> savedSearchPaths;
};

}  // namespace testing_support
