// The engine-drawn alert: what it logs, which button a tap reports, that nothing else reacts
// while it is up, and how it looks.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/AlertView.h"
#include "app/PlatformViewFixture.h"
#include "engine/core/Director.h"
#include "engine/nodes/LayerColor.h"
#include "engine/nodes/Scene.h"
#include "engine/text/Label.h"
#include "engine/render/RendererProbe.h"

using engine::Node;
using engine::Vec2;
using nlohmann::json;

namespace {

// The message contains a \r\n pair, which the line-break test expects to reach the label as a lone
// \n.
const std::string kTitle = "辛苦了，手指君！！!";
const std::string kMessage = "恭喜您点完所有的课程！\r\n再加把劲给我评个分吧：）";
const std::vector<std::string> kTwoButtons{"去评分！", "改天吧！"};

class AlertViewTest : public testing_support::PlatformViewFixture {
protected:
    // Records each index the alert reports into clicks, then runs one frame so that the alert is
    // in place before the test looks for it.
    void show(const std::vector<std::string>& buttons, const std::string& title = kTitle) {
        app::AlertView::show(title, kMessage, buttons, [this](int index) { clicks.push_back(index); });
        runFrames(1);
    }
    static Node* alert() { return overlay("AlertView"); }
    static Node* button(int index) { return part(alert(), "button", index); }
    // Returns the first Label child of the alert whose text starts with start, or nullptr when
    // none does.
    static const engine::Label* labelWith(const std::string& start) {
        for (const auto& child : alert()->getChildren())
            if (const auto* label = dynamic_cast<const engine::Label*>(child.get());
                label && label->getString().rfind(start, 0) == 0)
                return label;
        return nullptr;
    }

    // Button indices in the order the alert reported them.
    std::vector<int> clicks;
};

TEST_F(AlertViewTest, LogsTitleMessageAndButtons) {
    show(kTwoButtons);
    const std::vector<json> logged = events("alert");
    ASSERT_EQ(logged.size(), 1u);
    EXPECT_EQ(logged[0],
              (json{{"event", "alert"}, {"title", kTitle}, {"message", kMessage}, {"buttons", kTwoButtons}}));
    ASSERT_NE(alert(), nullptr);
    EXPECT_TRUE(alert()->isVisible());
}

TEST_F(AlertViewTest, ATapOnAButtonClosesTheAlertAndReportsItsIndex) {
    struct Case {
        std::vector<std::string> buttons;
        int tapped;
    };
    // Covers one, two and three buttons, and both ends of the three-button row, so the index
    // mapping is checked beyond the first button.
    const Case cases[] = {
        {{"OK"}, 0}, {kTwoButtons, 0}, {kTwoButtons, 1}, {{"Cancel", "One", "Two"}, 0}, {{"Cancel", "One", "Two"}, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.buttons.size()) + " buttons, tapping " + std::to_string(c.tapped));
        // The fixture persists across cases, so clicks is reset per case; the previous case's tap
        // has already closed its alert, so each case starts with no alert up.
        clicks.clear();
        show(c.buttons);
        ASSERT_NE(button(c.tapped), nullptr);
        tap(middleOf(button(c.tapped)));
        EXPECT_EQ(clicks, std::vector<int>{c.tapped});
        EXPECT_EQ(alert(), nullptr) << "the alert is still up";
        // The tap that hits a button must not also pass through to the scene below.
        EXPECT_EQ(sceneTouches, 0);
    }
}

TEST_F(AlertViewTest, CancelIsLeftOfTwoButtonsAndBelowTheOthersWhenStacked) {
    show(kTwoButtons);
    // With two buttons, they sit side by side at one height, with index 0 on the left.
    EXPECT_LT(middleOf(button(0)).x, middleOf(button(1)).x);
    EXPECT_FLOAT_EQ(middleOf(button(0)).y, middleOf(button(1)).y);
    // Closes the first alert so that the three-button alert is the one alert() finds next.
    tap(middleOf(button(0)));

    show({"Cancel", "One", "Two"});
    // Stacked from the bottom, the order is 0, then 2, then 1, all at one x.
    EXPECT_LT(middleOf(button(0)).y, middleOf(button(2)).y);
    EXPECT_LT(middleOf(button(2)).y, middleOf(button(1)).y);
    EXPECT_FLOAT_EQ(middleOf(button(0)).x, middleOf(button(1)).x);
}

TEST_F(AlertViewTest, TouchesBesideTheButtonsDoNothingAndReachNoScene) {
    show(kTwoButtons);
    const Node* panel = part(alert(), "panel");
    ASSERT_NE(panel, nullptr);
    const engine::Rect box = panel->getBoundingBox();
    // A point in the screen's corner, one left of the panel, and one inside the panel near its top
    // edge, all of which the test expects to miss every button.
    const Vec2 beside[] = {
        {10, 10}, {box.minX() - 20, box.minY() + 10}, {box.minX() + box.size.width / 2, box.maxY() - 30}};
    for (const Vec2& at : beside) tap(at);
    EXPECT_TRUE(clicks.empty());
    ASSERT_NE(alert(), nullptr);
    EXPECT_TRUE(alert()->isVisible());
    EXPECT_EQ(sceneTouches, 0);

    tap(middleOf(button(1)));
    // Button 1 closes the alert, after which the corner tap reaches the scene and brings
    // sceneTouches to exactly 1.
    tap({10, 10});
    EXPECT_EQ(sceneTouches, 1) << "once the alert is gone the scene hears touches again";
}

TEST_F(AlertViewTest, ALineBreakOfTheMessageStartsANewLine) {
    show({"OK"});
    const engine::Label* message = labelWith("恭喜");
    ASSERT_NE(message, nullptr);
    EXPECT_EQ(message->getString(), "恭喜您点完所有的课程！\n再加把劲给我评个分吧：）");
}

TEST_F(AlertViewTest, AnAlertWithoutTitleStartsWithItsMessage) {
    show({"OK"}, "");
    const engine::Label* message = labelWith("恭喜");
    ASSERT_NE(message, nullptr);
    const engine::Rect panel = part(alert(), "panel")->getBoundingBox();
    const float topGap = panel.maxY() - message->getBoundingBox().maxY();
    EXPECT_NEAR(topGap, 40, 1) << "the message sits 20 points below the panel's top";
}

TEST_F(AlertViewTest, DimsTheSceneBehindALightPanel) {
    // A solid colour layer fills the running scene, so the dimming can be measured against known
    // channel values.
    const engine::Color4B ground{40, 120, 200, 255};
    engine::Director::getInstance()->getRunningScene()->addChild(engine::LayerColor::create(ground));
    show(kTwoButtons);
    const engine::Image frame = drawFrame("alert-1334x750");
    ASSERT_FALSE(frame.empty());
    const engine::Rect panel = part(alert(), "panel")->getBoundingBox();
    using testing_support::hasColourAtDesign;
    // 24, 72, 120 is the ground colour at 60 percent per channel (40*0.6, 120*0.6, 200*0.6),
    // accepted within a tolerance of 4.
    EXPECT_TRUE(hasColourAtDesign(frame, {10, 10}, {24, 72, 120, 255}, 4)) << "the scene is dimmed";
    // Samples the panel 6 points inside its left edge, at half its height.
    EXPECT_TRUE(
        hasColourAtDesign(frame, {panel.minX() + 6, panel.minY() + panel.size.height / 2}, {250, 250, 250, 255}, 3))
        << "the panel is light";
}

}  // namespace
