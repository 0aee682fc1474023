#pragma once
// A fresh Global for each test: a clean engine (1334 x 750 view), a store of its own in a
// temporary folder, "config.plist" from the state fixtures and a device language of choice.

#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/app/Application.h"
#include "engine/base/Log.h"
#include "engine/core/Director.h"
#include "engine/data/FileUtils.h"
#include "engine/data/UserDefault.h"
#include "state/Global.h"
#include "support/EngineFixture.h"

namespace state_testing {

class DeviceApplication : public engine::Application {
public:
    bool applicationDidFinishLaunching() override { return true; }
    void applicationDidEnterBackground() override {}
    void applicationWillEnterForeground() override {}
};

class GlobalTest : public testing_support::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        std::string pattern = (std::filesystem::temp_directory_path() / "velocade-state-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        storeDir = pattern;
        engine::UserDefault::getInstance()->open(storeDir);
        engine::FileUtils::getInstance()->setSearchPaths({VELOCADE_FIXTURES "/state"});
        state::Global::destroyInstance();
    }

    void TearDown() override {
        state::Global::destroyInstance();
        engine::UserDefault::getInstance()->close();
        engine::FileUtils::getInstance()->setSearchPaths({});
        std::filesystem::remove_all(storeDir);
        EngineFixture::TearDown();
    }

    /// A Global built now, on a device whose language is `language`.
    state::Global& freshGlobal(const std::string& language = "zh") {
        device.setCurrentLanguageCode(language);
        state::Global::destroyInstance();
        return state::Global::getInstance();
    }

    static void setVisibleSize(float width, float height) {
        engine::Director::getInstance()->getOpenGLView()->setDesignResolutionSize(width, height,
                                                                                 engine::ResolutionPolicy::Stretch);
    }

    /// Closes the store and opens it again from its file, as a restart of the program would.
    void reopenStore() {
        engine::UserDefault::getInstance()->close();
        engine::UserDefault::getInstance()->open(storeDir);
    }

    DeviceApplication device;
    std::string storeDir;
};

}  // namespace state_testing
