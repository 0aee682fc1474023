// Links go to the desktop's opener, xdg-open, as one argument; a missing opener, or one that
// fails, is said instead of passing for an opened page.

#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>

#include "engine/base/Log.h"
#include "engine/platform/SdlDesktop.h"

namespace fs = std::filesystem;

namespace {

// Each test puts a fresh folder in place of PATH, so the only xdg-open that can be found is one
// the test installs there.
class SdlDesktopTest : public ::testing::Test {
protected:
    void SetUp() override {
        folder = fs::temp_directory_path() / ("velocade-opener-" + std::to_string(::getpid()));
        fs::create_directories(folder);
        // An unset PATH is saved as an empty string, and TearDown then sets PATH to empty rather
        // than leaving it unset.
        savedPath = std::getenv("PATH") ? std::getenv("PATH") : "";
        setenv("PATH", folder.c_str(), 1);
    }
    void TearDown() override {
        setenv("PATH", savedPath.c_str(), 1);
        fs::remove_all(folder);
    }

    /// An opener that writes its arguments, one a line, and exits with `status`.
    void installOpener(int status) const {
        // The script prints each argument on its own line into the args file, so one argument
        // holding spaces yields exactly one line.
        const fs::path opener = folder / "xdg-open";
        std::ofstream(opener) << "#!/bin/sh\nfor a in \"$@\"; do printf '%s\\n' \"$a\"; done > '" << (folder / "args").string()
                              << "'\nexit " << status << "\n";
        // The owner's read, write and execute bits make the script runnable.
        fs::permissions(opener, fs::perms::owner_all);
    }

    std::string argsSeen() const {
        std::ifstream in(folder / "args");
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }

    /// Waits up to two seconds for the problem count to pass `count`.
    static bool problemAfter(int count) {
        // 200 tries of 10 ms make the two-second limit, and the loop stops early once the count
        // passes.
        for (int i = 0; i < 200 && engine::log::problemCount() <= count; ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        return engine::log::problemCount() > count;
    }

    fs::path folder;
    std::string savedPath;
    engine::SdlDesktop desktop;
};

TEST_F(SdlDesktopTest, WithoutAnOpenerNothingIsSaidToOpen) {
    const int problems = engine::log::problemCount();
    EXPECT_FALSE(desktop.openURL("https://example.com/news"));
    EXPECT_EQ(engine::log::problemCount(), problems + 1);
}

TEST_F(SdlDesktopTest, TheAddressReachesTheOpenerWholeAndUnread) {
    installOpener(0);
    // The address holds a space, a semicolon and a $(...) form, and it must reach the opener as
    // one unchanged argument.
    const std::string address = "https://example.com/a b;touch pwned$(id)";
    const int problems = engine::log::problemCount();
    ASSERT_TRUE(desktop.openURL(address));
    // The opener can finish after openURL returns, so the test polls until the args file has
    // content.
    for (int i = 0; i < 200 && argsSeen().empty(); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
    EXPECT_EQ(argsSeen(), address + "\n");
    // No file named pwned means no shell ran the text after the semicolon.
    EXPECT_FALSE(fs::exists(folder / "pwned"));
    EXPECT_FALSE(problemAfter(problems)) << "an opener that succeeds is not a problem";
}

TEST_F(SdlDesktopTest, AnOpenerThatFailsIsSaid) {
    installOpener(3);
    const int problems = engine::log::problemCount();
    // openURL returns true once the opener has been handed the link, and the exit status 3 shows
    // up only later as a logged problem.
    EXPECT_TRUE(desktop.openURL("https://example.com/news")) << "handed over";
    EXPECT_TRUE(problemAfter(problems));
}

}  // namespace
