// The preview video over the running scene: the generated preview plays fitted over
// "Loading..." and starts again when it ends; a touch hides the overlay and pauses the video.

#include <algorithm>
#include <string>

#include "app/VideoOverlay.h"
#include "engine/base/Log.h"
#include "engine/media/VideoPlayer.h"
#include "app/overlays/PreviewOverlayFixture.h"

using app::VideoOverlay;

namespace {

// The video overlay lives in its own container, named apart from the image overlay's
// "previewContainer".
constexpr const char* kContainer = "previewContainer2";
const std::string kPreview = "file://" + std::string(VELOCADE_RESOURCES) + "/previews/githubPreview_m1l2.mp4";

class VideoOverlayTest : public testing_support::PreviewOverlayFixture {
protected:
    engine::Node* overlay() const { return container(kContainer); }
    engine::VideoPlayer* video(const std::string& address) const {
        return dynamic_cast<engine::VideoPlayer*>(childNamed(overlay(), address));
    }
    // This counts every VideoPlayer child whatever its name, so a video left over from an earlier
    // show() would be counted too.
    int videosShown() const {
        return static_cast<int>(std::count_if(overlay()->getChildren().begin(), overlay()->getChildren().end(),
                                              [](const auto& child) { return dynamic_cast<engine::VideoPlayer*>(child.get()); }));
    }
};

TEST_F(VideoOverlayTest, PlaysThePreviewFittedOverLoadingAndStartsItAgainWhenItEnds) {
    VideoOverlay preview;
    preview.show(kPreview);
    ASSERT_NE(overlay(), nullptr);
    EXPECT_TRUE(preview.isShown());
    ASSERT_NE(loadingLabel(overlay()), nullptr);
    EXPECT_EQ(loadingLabel(overlay())->getString(), "Loading...");
    engine::VideoPlayer* player = video(kPreview);
    ASSERT_NE(player, nullptr);
    // The player is expected as the container's last child, after the veil and the label.
    EXPECT_EQ(overlay()->getChildren().back().get(), player) << "the video lies over everything else";

    // The shown frame time is negative until a first frame is shown. The content size is only read
    // after that, and asserted non-zero before it is divided into.
    frames->runUntil([&] { return player->getShownFrameTime() >= 0; });
    // (60, 10, 667 - 120, 375 - 20) points from the top left: 1094 x 710 units of this screen.
    const engine::Size size = player->getContentSize();
    ASSERT_GT(size.width, 0);
    // The box is 547 x 355 points, which is 1094 x 710 units. The smaller ratio wins. For example,
    // a 1280 x 720 video gives min(0.855, 0.986) = 0.855.
    const float scale = std::min(1094 / size.width, 710 / size.height);
    EXPECT_NEAR(player->getScaleX(), scale, 1e-5);
    EXPECT_NEAR(player->getScaleY(), scale, 1e-5);
    EXPECT_EQ(player->getPosition(), engine::Vec2(667, 375));

    double latest = 0;
    bool startedAgain = false;
    // A restart is seen as the shown frame time dropping below the highest time seen so far.
    // latest keeps that highest time for the check after the loop.
    frames->runUntil([&] {
        const double now = player->getShownFrameTime();
        startedAgain = now < latest;
        latest = std::max(latest, now);
        return startedAgain;
    }, 120);
    EXPECT_TRUE(startedAgain);
    EXPECT_GT(latest, 5) << "the video played to its end first";
    EXPECT_TRUE(player->isPlaying());
    // Looping restarts the same player node rather than replacing it.
    EXPECT_EQ(video(kPreview), player);
}

TEST_F(VideoOverlayTest, ATouchHidesTheOverlayAndPausesTheVideo) {
    VideoOverlay preview;
    preview.show(kPreview);
    engine::VideoPlayer* player = video(kPreview);
    ASSERT_NE(player, nullptr);
    // Playback must have moved past 0.2 s, so that a frozen frame time after the tap can be told
    // apart from a video that never started.
    frames->runUntil([&] { return player->getShownFrameTime() > 0.2; });
    tap({667, 375});
    EXPECT_FALSE(preview.isShown());
    EXPECT_FALSE(player->isPlaying());
    const double frameTime = player->getShownFrameTime();
    frames->run(30);
    // After 30 more frames the frame time is unchanged, so the video is paused and not merely
    // hidden.
    EXPECT_EQ(player->getShownFrameTime(), frameTime);
    EXPECT_EQ(touchesReachingTheScene, 0);
}

TEST_F(VideoOverlayTest, ShowingAgainReusesTheNodesAndRemovesTheOldVideo) {
    const std::string other = "file://" + std::string(VELOCADE_RESOURCES) + "/previews/githubPreview_m2l2.mp4";
    VideoOverlay preview;
    preview.show(kPreview);
    const engine::Node* firstContainer = overlay();
    const engine::Label* firstLabel = loadingLabel(overlay());
    // The tap hides the overlay before the second show(), as a learner would close it before
    // opening another preview.
    tap({667, 375});
    preview.show(other);
    EXPECT_TRUE(preview.isShown());
    EXPECT_EQ(overlay(), firstContainer);
    EXPECT_EQ(loadingLabel(overlay()), firstLabel);
    // Exactly one VideoPlayer remains, the one for the new address, so show() removed the old
    // video.
    EXPECT_EQ(videosShown(), 1);
    ASSERT_NE(video(other), nullptr);
    EXPECT_TRUE(video(other)->isPlaying());
}

TEST_F(VideoOverlayTest, AVideoThatCannotBePlayedLeavesLoadingAndATouchStillClosesIt) {
    const std::string missing = "file:///nonexistent/preview.mp4";
    const int problemsBefore = engine::log::problemCount();
    VideoOverlay preview;
    preview.show(missing);
    engine::VideoPlayer* player = video(missing);
    ASSERT_NE(player, nullptr);
    // The player reports the failure itself. The extra 30 frames make sure nothing is added later.
    frames->runUntil([&] { return player->hasFailed(); });
    frames->run(30);
    // The failed player keeps a zero content size, so "Loading..." stays uncovered.
    EXPECT_EQ(player->getContentSize(), engine::Size()) << "nothing over the label";
    EXPECT_EQ(loadingLabel(overlay())->getString(), "Loading...");
    EXPECT_EQ(engine::log::problemCount(), problemsBefore + 1);
    tap({667, 375});
    EXPECT_FALSE(preview.isShown());
}

}  // namespace
