// `shot FILE` through the real program writes the frame as a PNG of the frame's size.

#include <gtest/gtest.h>

#include <cstdlib>

#include "ProgramRun.h"

using testing_support::Display;
using testing_support::runProgram;

namespace {

// The file name labels any failure. readShot already fails the test if the file cannot be decoded,
// and the image must match the size given by --size with no transparent pixels.
void expectFrame(const testing_support::ProgramRun& run, const std::string& file, int width, int height) {
    SCOPED_TRACE(file);
    const auto image = run.readShot(file);
    ASSERT_TRUE(image.has_value());
    EXPECT_EQ(image->width, width);
    EXPECT_EQ(image->height, height);
    EXPECT_TRUE(image->isOpaque());
}

TEST(Shot, WritesTheFrameAtItsSizeBeforeAndAfterFrames) {
    struct Case {
        const char* size;
        int width, height;
    };
    for (const Case& c : {Case{"1334x750", 1334, 750}, Case{"2436x1125", 2436, 1125}, Case{"2048x1536", 2048, 1536}}) {
        SCOPED_TRACE(c.size);
        // The first shot comes before any wait, so the very first frame must be written at full
        // size too.
        const auto run = runProgram("shot first.png\nwait 0.2\nshot later.png\n", {"--size", c.size});
        ASSERT_EQ(run.status, 0) << run.output;
        expectFrame(run, "first.png", c.width, c.height);
        expectFrame(run, "later.png", c.width, c.height);
    }
}

TEST(Shot, AShotShowsTheSceneAsItIsThenWhateverShotsCameBefore) {
    // The lesson's first step fades its subtitle in: its picture changes in the first second.
    const std::vector<std::string> args{"--start", "lesson:1:1", "--seed", "7"};
    // Both runs share the start and the seed, so their scenes at 1.5 seconds can be compared pixel
    // for pixel.
    const auto withEarlierShot = runProgram("shot early.png\nwait 1.5\nshot late.png\n", args);
    const auto withoutEarlierShot = runProgram("wait 1.5\nshot late.png\n", args);
    ASSERT_EQ(withEarlierShot.status, 0) << withEarlierShot.output;
    ASSERT_EQ(withoutEarlierShot.status, 0) << withoutEarlierShot.output;
    const auto early = withEarlierShot.readShot("early.png");
    const auto late = withEarlierShot.readShot("late.png");
    const auto lateAlone = withoutEarlierShot.readShot("late.png");
    ASSERT_TRUE(early && late && lateAlone);
    EXPECT_NE(early->rgba, late->rgba)
        << "the later shot shows the early picture: an old frame, or a scene that did not change";
    // A matching late shot shows that the earlier shot left the later frame unchanged.
    EXPECT_EQ(late->rgba, lateAlone->rgba) << "the later shot is not the frame of its time";
}

TEST(Shot, AShotThatCannotBeWrittenFailsTheRunWithAReason) {
    // No such folder; a disk with no room left (every write fails, as on a full disk).
    for (const std::string path : {"no/such/folder/a.png", "/dev/full"}) {
        const auto run = runProgram("wait 0.1\nshot " + path + "\n");
        EXPECT_EQ(run.status, 1) << path;
        EXPECT_NE(run.output.find(path), std::string::npos) << run.output;
    }
}

TEST(Shot, TheWindowWritesItsFrameToo) {
    // command -v exits non-zero when xvfb-run is not found, and the test is then skipped instead
    // of failed.
    if (std::system("command -v xvfb-run > /dev/null 2>&1") != 0) GTEST_SKIP() << "xvfb-run is not installed";
    // XvfbWindow puts the virtual-display prefix in front of the binary and leaves out --headless,
    // so the frame comes from a real window.
    const auto run = runProgram("wait 0.2\nshot window.png\n", {"--size", "1136x640"}, "", Display::XvfbWindow);
    ASSERT_EQ(run.status, 0) << run.output;
    expectFrame(run, "window.png", 1136, 640);
}

}  // namespace
