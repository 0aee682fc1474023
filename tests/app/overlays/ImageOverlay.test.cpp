// The preview picture over the running scene: "Loading..." until the picture has been
// downloaded from a local server, then the picture; touches close it; the nodes are reused.

#include <algorithm>
#include <string>

#include "app/ImageOverlay.h"
#include "app/PreviewContainer.h"
#include "engine/base/Log.h"
#include "engine/nodes/LayerColor.h"
#include "engine/sprites/Sprite.h"
#include "app/overlays/PreviewOverlayFixture.h"

using app::ImageOverlay;
using testing_support::LocalHttpServer;

namespace {

// The scene child the image overlay is found by. Until the first show() adds it, overlay() returns
// nullptr, so each test asserts on it before going further.
constexpr const char* kContainer = "previewContainer";
// The fixture's 1334 x 750 screen is a phone whose points are two pixels.
constexpr float kUnitsPerPoint = 2;

// Every helper reads the overlay back out of the scene tree rather than asking ImageOverlay, so
// the tests check what the engine would actually draw and hit.
class ImageOverlayTest : public testing_support::PreviewOverlayFixture {
protected:
    engine::Node* overlay() const { return container(kContainer); }
    // The picture is a Sprite child named after the address it came from. A picture from any other
    // address is therefore not found under this name, and the cast gives nullptr while no such
    // Sprite exists. childNamed also accepts a null overlay.
    engine::Sprite* picture(const std::string& address) const {
        return dynamic_cast<engine::Sprite*>(childNamed(overlay(), address));
    }
    /// Runs frames until the picture of `address` is shown.
    engine::Sprite* awaitPicture(const std::string& address) {
        // The picture only appears when a frame hands it over, so frames must run. The lookup is
        // repeated after the loop, so if runUntil gives up before the picture arrives, the caller
        // gets nullptr and its assertion fails.
        frames->runUntil([&] { return picture(address) != nullptr; });
        return picture(address);
    }
    /// Runs frames until the download of `address` has been logged.
    void awaitDownload(const std::string& address) {
        frames->runUntil([&] {
            // downloadEvents re-reads the whole events file on each call, so the predicate sees
            // every download logged so far, including those from earlier cases in the same test.
            const auto events = downloadEvents();
            return std::any_of(events.begin(), events.end(), [&](const auto& e) { return e["address"] == address; });
        });
    }
    // This is false when there is no label, when the label is hidden or reads anything else, or
    // when any child sits at the picture's z order. Testing the z order rather than a name catches
    // a picture from any address.
    bool onlyLoadingShown() const {
        const engine::Label* loading = loadingLabel(overlay());
        const bool pictureShown = std::any_of(overlay()->getChildren().begin(), overlay()->getChildren().end(),
                                              [](const auto& child) { return child->getLocalZOrder() == app::preview::kPictureZ; });
        return loading && loading->getString() == "Loading..." && loading->isVisible() && !pictureShown;
    }
};

// Each case serves a plain PNG of its size at a path such as "/400x100.png". Right after show(),
// before any frame, only "Loading..." may be there. The picture must then arrive fitted and
// centred.
TEST_F(ImageOverlayTest, ShowsLoadingOverTheSceneThenThePictureFittedInTheMiddle) {
    struct Case {
        const char* name;
        int width, height;
        // The fitted scale is the smaller of the two ratios. For 400 x 100: 1214 / 400 = 3.035 and
        // 710 / 100 = 7.1, so the width limits at 3.035. For 100 x 400: 12.14 against 1.775, so
        // the height limits.
        float scale;  // fitted in (30, 10, 667 - 60, 375 - 20) points: 1214 x 710 units
    };
    for (const Case& c : {Case{"a wide picture", 400, 100, 1214.0f / 400}, Case{"a tall picture", 100, 400, 710.0f / 400}}) {
        SCOPED_TRACE(c.name);
        const std::string path = "/" + std::to_string(c.width) + "x" + std::to_string(c.height) + ".png";
        server.serve(path, LocalHttpServer::answer(pngBytes(c.width, c.height)));
        ImageOverlay preview;
        preview.show(server.address(path));

        // No frame has run yet, so the container, its z order and the label must all exist as soon
        // as show() returns, while the download is still pending.
        ASSERT_NE(overlay(), nullptr);
        EXPECT_TRUE(preview.isShown());
        EXPECT_EQ(overlay()->getLocalZOrder(), app::kOverlayZ);
        EXPECT_TRUE(onlyLoadingShown());

        engine::Sprite* shown = awaitPicture(server.address(path));
        ASSERT_NE(shown, nullptr);
        EXPECT_EQ(shown->getContentSize(), engine::Size(c.width, c.height));
        EXPECT_NEAR(shown->getScaleX(), c.scale, 1e-4);
        EXPECT_NEAR(shown->getScaleY(), c.scale, 1e-4);
        // The content size stays the picture's own pixels, and the scale does the fitting. (667,
        // 375) is the middle of the 1334 x 750 screen.
        EXPECT_EQ(shown->getPosition(), engine::Vec2(667, 375));
        EXPECT_NE(loadingLabel(overlay()), nullptr) << "the picture lies over the label";
        // The cases share one events log, so back() is the download logged last, the one for this
        // case.
        EXPECT_EQ(downloadEvents().back()["ok"], true);
    }
}

TEST_F(ImageOverlayTest, TheOverlayKeepsTheGeometryOfThePlatformView) {
    server.serve("/p.png", LocalHttpServer::answer(pngBytes(10, 10)));
    ImageOverlay preview;
    preview.show(server.address("/p.png"));
    ASSERT_NE(overlay(), nullptr);

    const auto& children = overlay()->getChildren();
    // Children are read by index: the dark veil first, then the label and the close icon among the
    // rest.
    ASSERT_GE(children.size(), 3u);
    auto* veil = dynamic_cast<engine::LayerColor*>(children[0].get());
    ASSERT_NE(veil, nullptr);
    EXPECT_EQ(veil->getColor(), engine::Color3B(0, 0, 0));
    // The veil is black at 230 of 255 opacity, covering the whole screen from its origin.
    EXPECT_EQ(veil->getOpacity(), 230);
    EXPECT_EQ(veil->getContentSize(), engine::Size(1334, 750));
    EXPECT_EQ(veil->getPosition(), engine::Vec2());

    const engine::Label* loading = loadingLabel(overlay());
    ASSERT_NE(loading, nullptr);
    // A font of 20 points is 40 units on this two-unit-per-point screen.
    EXPECT_EQ(loading->getSystemFontSize(), 20 * kUnitsPerPoint);
    EXPECT_EQ(loading->getTextColor(), engine::Color4B(170, 170, 170, 255));
    EXPECT_EQ(loading->getPosition(), engine::Vec2(667, 375));
    EXPECT_EQ(loading->getHorizontalAlignment(), engine::TextHAlignment::Center);

    // (30, 10, 48, 48) points from the top left of the screen.
    const engine::Node* icon = childNamed(overlay(), "iconClose.png");
    ASSERT_NE(icon, nullptr);
    const engine::Rect box = icon->getBoundingBox();
    // Bounding boxes count y up from the bottom. The icon's top at 10 points from the screen's top
    // is maxY = 750 - 20 = 730, and its left at 30 points is minX = 60.
    EXPECT_NEAR(box.minX(), 30 * kUnitsPerPoint, 1e-3);
    EXPECT_NEAR(box.maxY(), 750 - 10 * kUnitsPerPoint, 1e-3);
    EXPECT_NEAR(box.size.width, 48 * kUnitsPerPoint, 1e-3);
    EXPECT_NEAR(box.size.height, 48 * kUnitsPerPoint, 1e-3);
    // The icon must draw above the label.
    EXPECT_GT(icon->getLocalZOrder(), loading->getLocalZOrder());
}

TEST_F(ImageOverlayTest, ATouchAnywhereHidesItAndTheSceneBeneathHearsNothing) {
    server.serve("/p.png", LocalHttpServer::answer(pngBytes(50, 50)));
    // The icon spans x 60 to 156 and, counted from the top, y 20 to 116, so (108, 68) is its
    // centre. The other three places are the middle and two corners.
    const engine::Vec2 places[] = {{667, 375}, {2, 2}, {108, 68}, {1330, 746}};  // the icon third
    ImageOverlay preview;
    for (const engine::Vec2& place : places) {
        SCOPED_TRACE("at " + std::to_string(place.x) + ", " + std::to_string(place.y));
        // The same ImageOverlay is shown again on every pass, after the previous tap has hidden
        // it.
        preview.show(server.address("/p.png"));
        awaitPicture(server.address("/p.png"));
        tap(place);
        EXPECT_FALSE(preview.isShown());
        EXPECT_FALSE(overlay()->isVisible());
    }
    // The scene's own listener counts touch-begans. None of the four taps reached it, so the
    // overlay swallows every touch while shown.
    EXPECT_EQ(touchesReachingTheScene, 0);
    tap({667, 375});
    // This tap comes after the last hide, so a count of 1 shows the hidden overlay lets touches
    // through.
    EXPECT_EQ(touchesReachingTheScene, 1) << "a hidden overlay takes no touch";
}

TEST_F(ImageOverlayTest, ShowingAgainReusesTheNodesAndFirstClearsTheOldPicture) {
    server.serve("/first.png", LocalHttpServer::answer(pngBytes(60, 30)));
    server.serve("/second.png", LocalHttpServer::answer(pngBytes(30, 60)));
    ImageOverlay preview;
    preview.show(server.address("/first.png"));
    ASSERT_NE(awaitPicture(server.address("/first.png")), nullptr);
    // Pointers are kept so the second show() can be checked to reuse the same container and label
    // rather than build new ones.
    const engine::Node* firstContainer = overlay();
    const engine::Label* firstLabel = loadingLabel(overlay());
    // The tap hides the overlay, so the next show() starts from the hidden state.
    tap({667, 375});

    preview.show(server.address("/second.png"));
    EXPECT_TRUE(preview.isShown());
    EXPECT_EQ(overlay(), firstContainer);
    EXPECT_EQ(loadingLabel(overlay()), firstLabel);
    // This is checked before any frame runs, so show() itself must remove the first picture.
    EXPECT_TRUE(onlyLoadingShown()) << "the old picture went first";
    ASSERT_NE(awaitPicture(server.address("/second.png")), nullptr);
    EXPECT_EQ(picture(server.address("/first.png")), nullptr);
    // Counting by name in the whole scene proves show() added no second container.
    const auto containers = std::count_if(scene->getChildren().begin(), scene->getChildren().end(),
                                          [](const auto& child) { return child->getName() == kContainer; });
    EXPECT_EQ(containers, 1);
}

// Three failures are covered: a path the server has no answer for, bytes that are not a PNG, and a
// server that never replies. The 0.5 s limit ends the silent download, so it too is logged.
TEST_F(ImageOverlayTest, APreviewThatFailsLeavesLoadingWithAWarningAndATouchStillClosesIt) {
    server.serve("/not-a-picture.png", LocalHttpServer::answer("these bytes are no picture"));
    server.serve("/silent.png", LocalHttpServer::silence());
    limitPreviewTime(0.5);
    for (const char* path : {"/missing.png", "/not-a-picture.png", "/silent.png"}) {
        SCOPED_TRACE(path);
        // Each failure must add exactly one problem to the log's counter.
        const int problemsBefore = engine::log::problemCount();
        ImageOverlay preview;
        preview.show(server.address(path));
        awaitDownload(server.address(path));
        // Two more frames after the download is logged let the overlay react to the failure before
        // the checks.
        frames->run(2);
        EXPECT_TRUE(onlyLoadingShown());
        EXPECT_EQ(engine::log::problemCount(), problemsBefore + 1);
        tap({667, 375});
        EXPECT_FALSE(preview.isShown());
    }
}

// No time limit is set here. The point is that a download with no reply does not stall the frames,
// and a tap still closes the overlay.
TEST_F(ImageOverlayTest, WhileTheServerKeepsSilentTheFramesGoOnAndATouchCloses) {
    server.serve("/silent.png", LocalHttpServer::silence());
    ImageOverlay preview;
    preview.show(server.address("/silent.png"));
    // Waiting for the server to see the request makes sure the download is in flight during the 20
    // frames.
    frames->runUntil([&] { return server.requestsFor("/silent.png") > 0; });
    frames->run(20);
    EXPECT_TRUE(onlyLoadingShown());
    tap({100, 700});
    EXPECT_FALSE(preview.isShown());
    // The tap at (100, 700) is away from the icon and, like the others, does not reach the scene.
    EXPECT_EQ(touchesReachingTheScene, 0);
}

// The earlier picture arrives in the background but is not handed over before show() switches to a
// silent address. Ten frames later only "Loading..." shows, so a result for an address no longer
// awaited is dropped.
TEST_F(ImageOverlayTest, APictureForAnAddressNoLongerAwaitedIsNotShown) {
    server.serve("/earlier.png", LocalHttpServer::answer(pngBytes(40, 40)));
    server.serve("/silent.png", LocalHttpServer::silence());
    ImageOverlay preview;
    preview.show(server.address("/earlier.png"));
    // The earlier picture has arrived and waits for the next frame to be handed over.
    ASSERT_TRUE(testing_support::PacedFrames::settleBackgroundWork());
    // One request proves the earlier download really took place before the switch.
    ASSERT_EQ(server.requestsFor("/earlier.png"), 1);

    preview.show(server.address("/silent.png"));
    frames->run(10);
    EXPECT_TRUE(onlyLoadingShown());
}

}  // namespace
