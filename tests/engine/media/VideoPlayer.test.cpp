// Playing a generated lesson preview: frames at the video's pace, fitted in a box, looping
// through the finished callback; and videos that cannot be played.

#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "engine/base/Log.h"
#include "engine/base/MainThread.h"
#include "engine/media/VideoPlayer.h"
#include "engine/nodes/Scene.h"
#include "support/EngineFixture.h"
#include "support/LocalHttpServer.h"
#include "support/PacedFrames.h"

using engine::VideoPlayer;

namespace {

namespace fs = std::filesystem;

const std::string kPreview = std::string(VELOCADE_RESOURCES) + "/previews/githubPreview_m1l2.mp4";
constexpr engine::Rect kBox{60, 10, 1214, 730};

class VideoPlayerTest : public testing_support::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        scene = engine::Scene::create();
        engine::Director::getInstance()->runWithScene(scene);
        // The scene runs before any player is added, so every player enters a running scene; the
        // paced frames are created last and reset first in TearDown.
        frames.emplace();
    }
    void TearDown() override {
        frames.reset();
        EngineFixture::TearDown();
    }

    // Every player made here shares the box kBox and is attached to the fixture's scene; tests
    // that need another time limit call VideoPlayer::create themselves.
    VideoPlayer* addPlayer(const std::string& source) {
        VideoPlayer* player = VideoPlayer::create(source, kBox);
        scene->addChild(player);
        return player;
    }

    engine::Scene* scene = nullptr;
    std::optional<testing_support::PacedFrames> frames;
};

TEST_F(VideoPlayerTest, EveryFrameIsShownInTurnFittedInTheBoxAndTheVideoLoops) {
    ASSERT_TRUE(fs::exists(kPreview)) << "the build generates the previews among the resources";
    VideoPlayer* player = addPlayer(kPreview);
    int finished = 0;
    // Restarting from the finished callback makes the video loop, and finished counts how often
    // the end was reached.
    player->setFinishedCallback([&] {
        ++finished;
        player->seekToStart();
        player->play();
    });
    player->play();

    std::vector<double> shown;  // frame times of the first pass, in the order shown
    double positionAtEnd = 0;
    // A frame time is recorded only when it differs from the last one recorded, so a frame that
    // stays up over several loop frames counts once; the predicate stops at the first end, before
    // any frame of the second pass is seen.
    frames->runUntil([&] {
        if (finished > 0) return true;
        const double frameTime = player->getShownFrameTime();
        if (frameTime >= 0 && (shown.empty() || shown.back() != frameTime)) shown.push_back(frameTime);
        positionAtEnd = player->getPlaybackTime();
        return false;
    }, 120);
    ASSERT_EQ(finished, 1);
    ASSERT_GT(shown.size(), 20u);
    EXPECT_EQ(shown.front(), 0);
    // Frames last longer than a frame of the loop: none may be skipped or shown twice.
    const double step = shown[1] - shown[0];
    // Every gap must equal the first within 1e-3 s, so a skipped frame shows up as a gap about
    // twice as long as step.
    for (std::size_t i = 1; i < shown.size(); ++i) EXPECT_NEAR(shown[i] - shown[i - 1], step, 1e-3) << "frame " << i;
    // positionAtEnd is the last playback time read before the end; it must equal the last frame's
    // time plus one frame's duration, give or take one loop frame of 1/60 s.
    EXPECT_NEAR(positionAtEnd, shown.back() + step, 1.0 / 60 + 1e-6) << "the last frame was shown for its duration";

    const engine::Size picture = player->getContentSize();
    ASSERT_GT(picture.width, 0);
    // Fitting keeps the picture's proportions by scaling both axes by the smaller ratio; a 1280 by
    // 720 picture, for example, would get min(1214 / 1280, 730 / 720) = min(0.948, 1.014) = 0.948.
    const float scale = std::min(kBox.size.width / picture.width, kBox.size.height / picture.height);
    EXPECT_NEAR(player->getScaleX(), scale, 1e-5);
    EXPECT_NEAR(player->getScaleY(), scale, 1e-5);
    // The player sits at the box's centre: 60 + 1214 / 2 = 667 and 10 + 730 / 2 = 375.
    EXPECT_NEAR(player->getPositionX(), 667, 1e-3);
    EXPECT_NEAR(player->getPositionY(), 375, 1e-3);

    // Played again from the start.
    frames->runUntil([&] { return player->getShownFrameTime() >= 0 && player->getShownFrameTime() < 1; }, 20);
    // After the restart the shown time drops back under one second, then must pass one second
    // again, so play went on rather than stopping on the first frame.
    EXPECT_LT(player->getShownFrameTime(), 1);
    frames->runUntil([&] { return player->getShownFrameTime() > 1; }, 20);
    EXPECT_GT(player->getShownFrameTime(), 1) << "and goes on";
    EXPECT_TRUE(player->isPlaying());
}

TEST_F(VideoPlayerTest, APausedVideoKeepsItsFrame) {
    VideoPlayer* player = addPlayer(kPreview);
    player->play();
    // Waiting past half a second means a later frame is shown, so a jump back to the start while
    // paused would be noticed.
    frames->runUntil([&] { return player->getShownFrameTime() > 0.5; });
    ASSERT_GT(player->getShownFrameTime(), 0.5);
    player->pause();
    // Both values are read right after pause and must stay exactly equal over 60 more frames:
    // neither the picture nor the playback clock may move.
    const double frameTime = player->getShownFrameTime();
    const double position = player->getPlaybackTime();
    frames->run(60);
    EXPECT_EQ(player->getShownFrameTime(), frameTime);
    EXPECT_EQ(player->getPlaybackTime(), position);
}

TEST_F(VideoPlayerTest, AVideoFromAServerPlaysLikeAFile) {
    // The preview is read whole and served over HTTP, so the player decodes the same bytes from a
    // network address.
    std::ifstream in(kPreview, std::ios::binary);
    std::stringstream bytes;
    bytes << in.rdbuf();
    ASSERT_FALSE(bytes.str().empty());
    testing_support::LocalHttpServer server;
    server.serve("/preview.mp4", testing_support::LocalHttpServer::answer(bytes.str()));
    VideoPlayer* player = addPlayer(server.address("/preview.mp4"));
    player->play();
    // The wait also ends on failure, so a broken network path fails the checks below at once
    // rather than using up the wait.
    frames->runUntil([&] { return player->getShownFrameTime() > 0.5 || player->hasFailed(); });
    EXPECT_FALSE(player->hasFailed());
    EXPECT_GT(player->getShownFrameTime(), 0.5);
    EXPECT_GT(player->getContentSize().width, 0);
    // The player leaves the scene before server, a local of this test, is destroyed at its end.
    player->removeFromParent();
}

TEST_F(VideoPlayerTest, AVideoThatCannotBePlayedShowsNothingAndWarnsOnce) {
    // The process id in the name keeps concurrent runs from sharing the file; it is removed after
    // the loop.
    const fs::path notAVideo = fs::temp_directory_path() / ("velocade-not-a-video-" + std::to_string(::getpid()) + ".mp4");
    std::ofstream(notAVideo) << "these bytes are no video at all";
    testing_support::LocalHttpServer server;
    server.serve("/silent.mp4", testing_support::LocalHttpServer::silence());
    struct Case {
        const char* name;
        std::string source;
        // The time limit is passed as create's third argument; only the silent server's case uses
        // 0.5 s, so it fails quickly.
        double timeLimit = 20;
    };
    const Case cases[] = {
        {"a missing file", "/nonexistent/preview.mp4"},
        {"a file that is no video", notAVideo.string()},
        {"a file address of a missing file", "file:///nonexistent/preview.mp4"},
        {"a missing page", server.address("/missing.mp4")},
        {"a server that never answers", server.address("/silent.mp4"), 0.5},
        // 2 KB whose every picture would be 68 MB as RGBA.
        {"pictures larger than any picture may be", VELOCADE_FIXTURES "/engine/media/pictures-4128x4128.webm"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const int problemsBefore = engine::log::problemCount();
        VideoPlayer* player = VideoPlayer::create(c.source, kBox, c.timeLimit);
        scene->addChild(player);
        bool finished = false;
        player->setFinishedCallback([&] { finished = true; });
        player->play();
        // After the failure, 30 more frames let a second warning, a finished call or a late
        // picture show up before the checks.
        frames->runUntil([&] { return player->hasFailed(); }, 20);
        frames->run(30);
        EXPECT_TRUE(player->hasFailed());
        EXPECT_FALSE(player->isPlaying());
        EXPECT_FALSE(finished);
        EXPECT_EQ(player->getContentSize(), engine::Size()) << "nothing is drawn";
        // problemCount is read anew for each case, so each unplayable source must log exactly one
        // problem, not one per frame.
        EXPECT_EQ(engine::log::problemCount(), problemsBefore + 1);
        player->removeFromParent();
    }
    fs::remove(notAVideo);
}

// Would block for the minute of its time limit if the wait were not interrupted.
TEST_F(VideoPlayerTest, APlayerWaitingOnASilentServerGoesAwayAtOnce) {
    testing_support::LocalHttpServer server;
    server.serve("/silent.mp4", testing_support::LocalHttpServer::silence());
    VideoPlayer* player = VideoPlayer::create(server.address("/silent.mp4"), kBox, 60);
    scene->addChild(player);
    player->play();
    // Removal waits until the server has seen the request, so the player is really blocked on a
    // connection that never answers.
    frames->runUntil([&] { return server.requestsFor("/silent.mp4") > 0; });
    // The count of live objects is taken before removal; it must drop after one frame, so the
    // waiting transfer did not keep the player alive.
    const int64_t aliveBefore = engine::Ref::liveObjects();
    const auto start = std::chrono::steady_clock::now();
    player->removeFromParent();
    frames->run(1);  // the frame's end releases what it still held
    // Under 30 s, half the 60 s time limit, shows the removal did not wait the limit out.
    EXPECT_LT(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count(), 30);
    EXPECT_LT(engine::Ref::liveObjects(), aliveBefore) << "the player is gone";
}

}  // namespace
