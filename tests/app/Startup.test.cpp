// The real program, headless: start-up, design resolution, lifecycle, the script and its errors.

#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "ProgramRun.h"

using testing_support::runProgram;

// The dump's 30 frames at 0.5 s pin a frame loop of 60 frames per virtual second. The home scene
// must be logged exactly once, at virtual time 0.
TEST(Startup, HomeScreenRunsAndIsDumpedAndLogged) {
    const auto run = runProgram("wait 0.5\ndump home.json\n");
    ASSERT_EQ(run.status, 0) << run.output;
    const auto dump = run.readJson("home.json");
    EXPECT_EQ(dump["scene"], "SceanIndex");
    EXPECT_DOUBLE_EQ(dump["time"].get<double>(), 0.5);
    EXPECT_EQ(dump["frames"], 30);
    EXPECT_EQ(dump["tree"]["type"], "SceanIndex");
    EXPECT_EQ(dump["visibleSize"], nlohmann::json({1334, 750}));
    const auto scenes = run.eventsNamed("scene");
    ASSERT_EQ(scenes.size(), 1u);
    EXPECT_EQ(scenes[0]["name"], "SceanIndex");
    EXPECT_EQ(scenes[0]["t"], 0.0);
}

// The table pins how each frame size maps to a design resolution. Some sizes keep their own size.
// Others take a different one: 1136x640 gives 1334x750, 2532x1170 gives 2436x1125, and 2778x1284
// gives 2688x1242.
TEST(Startup, FrameSizeGivesTheDesignResolution) {
    struct Case {
        const char* frame;
        int width, height;
    };
    const Case cases[] = {
        {"1334x750", 1334, 750},   {"1136x640", 1334, 750},   {"960x640", 960, 640},
        {"2436x1125", 2436, 1125}, {"2532x1170", 2436, 1125}, {"2778x1284", 2688, 1242},
        {"2732x2048", 2048, 1536}, {"2388x1668", 2388, 1668},
    };
    for (const Case& c : cases) {
        // Each frame size is a separate process, so one case's resolution cannot carry over to the
        // next.
        const auto run = runProgram("dump d.json\n", {"--size", c.frame});
        ASSERT_EQ(run.status, 0) << c.frame << "\n" << run.output;
        EXPECT_EQ(run.readJson("d.json")["visibleSize"], nlohmann::json({c.width, c.height})) << c.frame;
    }
}

// Frames stay at 30 through the second spent in the background, while time keeps counting. After
// 0.5 s more in the foreground, time is 0.5 + 1 + 0.5 = 2.0 s, but frames are only 60: the frame
// loop ran for 1 s in all.
TEST(Startup, BackgroundStopsTheFrameLoopAndForegroundRestartsIt) {
    const auto run = runProgram(
        "wait 0.5\nbackground\nwait 1\ndump away.json\nforeground\nwait 0.5\ndump back.json\n");
    ASSERT_EQ(run.status, 0) << run.output;
    const auto away = run.readJson("away.json");
    EXPECT_EQ(away["animating"], false);
    EXPECT_EQ(away["frames"], 30);
    const auto back = run.readJson("back.json");
    EXPECT_EQ(back["animating"], true);
    EXPECT_EQ(back["frames"], 60);
    EXPECT_DOUBLE_EQ(back["time"].get<double>(), 2.0);
}

// Script and argument mistakes default to exit status 2. The missing resource folder is the one
// case that expects 1.
TEST(Startup, MistakesAreRefusedWithAReason) {
    struct Case {
        const char* script;
        std::vector<std::string> args;
        const char* says;
        int status = 2;
    };
    const Case cases[] = {
        {"wait 1\nfly 3 4\n", {}, "line 2: unknown command \"fly\""},
        {"tap 10\n", {}, "line 1: \"tap\" takes 2 argument(s)"},
        {"wait 1\n", {"--start", "list:12"}, "the course has no chapter 12"},
        {"wait 1\n", {"--start", "lesson:12:1"}, "the course has no lesson 1 in chapter 12"},
        {"wait 1\n", {"--size", "big"}, "is not a valid WxH"},
        {"wait 1\n", {"--start", "lesson:x"}, "is not a valid WHERE"},
        {"wait 1\n", {"--resources", "/nonexistent"}, "no resource folder at /nonexistent", 1},
    };
    for (const Case& c : cases) {
        const auto run = runProgram(c.script, c.args);
        EXPECT_EQ(run.status, c.status) << c.says;
        // Only a substring of the combined output is required, so the full wording around the
        // reason may vary.
        EXPECT_NE(run.output.find(c.says), std::string::npos) << run.output;
    }
}

TEST(Startup, StartedThroughALinkElsewhereItFindsTheResourcesBesideTheProgram) {
    namespace fs = std::filesystem;
    // The process id in the folder name keeps test runs going on at the same time from sharing one
    // folder.
    const fs::path folder = fs::temp_directory_path() / ("velocade-link-" + std::to_string(::getpid()));
    // Leftovers from an earlier run with the same process id are cleared before the link is made,
    // since create_symlink fails if the name exists.
    fs::remove_all(folder);
    fs::create_directories(folder);
    fs::create_symlink(VELOCADE_BINARY, folder / "velocade");
    std::ofstream(folder / "script.txt") << "wait 0.2\ndump home.json\n";
    // As from PATH: the name alone, in a folder with no resources.
    const std::string command = "cd '" + folder.string() + "' && PATH='" + folder.string() +
                                "':\"$PATH\" velocade --headless --data-dir data --script script.txt > output.txt 2>&1";
    // The shell runs in the link's folder, which has no resources. The program is found through
    // PATH by its bare name, so it has to locate its resources from the link's target.
    const int status = std::system(command.c_str());
    std::ifstream output(folder / "output.txt");
    const std::string said((std::istreambuf_iterator<char>(output)), std::istreambuf_iterator<char>());
    EXPECT_EQ(status, 0) << said;
    // Any "warning" in the output fails the test, so a fallback that merely warns does not pass.
    EXPECT_EQ(said.find("warning"), std::string::npos) << said;
    EXPECT_TRUE(fs::exists(folder / "home.json"));
    // EXPECT failures do not return early, so the folder is removed whatever the checks above
    // found.
    fs::remove_all(folder);
}

TEST(Startup, OpensARealWindowOnAnXDisplay) {
    // Without xvfb-run the test is skipped rather than failed.
    if (std::system("command -v xvfb-run > /dev/null 2>&1") != 0) GTEST_SKIP() << "xvfb-run is not installed";
    const auto run = runProgram("wait 0.5\ndump window.json\n", {}, "", testing_support::Display::XvfbWindow);
    ASSERT_EQ(run.status, 0) << run.output;
    const auto dump = run.readJson("window.json");
    EXPECT_EQ(dump["scene"], "SceanIndex");
    EXPECT_EQ(dump["frames"], 30);
    EXPECT_EQ(dump["visibleSize"], nlohmann::json({1334, 750}));
    // The 30 frames match the headless run, so a real window does not change the virtual clock.
    // The "drawn" event must come once only, not once per frame.
    EXPECT_EQ(run.eventsNamed("drawn").size(), 1u) << "the first frame shown is logged, once";
}
