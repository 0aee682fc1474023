// The engine-drawn share sheet: what it logs and copies, its buttons in both languages, a
// popover on tablets and the whole screen on phones, and how it looks.

#include <gtest/gtest.h>

#include <string>

#include "app/PlatformViewFixture.h"
#include "app/ShareSheet.h"
#include "engine/core/Director.h"
#include "engine/nodes/LayerColor.h"
#include "engine/nodes/Scene.h"
#include "engine/render/RendererProbe.h"
#include "engine/text/Label.h"
#include "state/Global.h"

using engine::Node;
using engine::Rect;
using engine::Size;
using engine::Vec2;
using nlohmann::json;
using testing_support::hasColourAtDesign;

namespace {

const std::string kText = "我在用Velocade学习iOS开发，一起来吧！";
const std::string kAddress = "https://store.example/app/velocade";

// The scene's ground is painted this colour, so a pixel of it shows the scene undimmed.
constexpr engine::Color4B kGround{40, 120, 200, 255};
// The colour the sheet's panel and arrow are expected to have in a drawn frame.
constexpr engine::Color4B kSheetGrey{242, 242, 247, 255};

class ShareSheetTest : public testing_support::PlatformViewFixture {
protected:
    // The language flag is set before show because the sheet takes its button texts from it.
    // TearDown destroys the global state, so the flag does not reach the next test.
    void show(bool english = false) {
        state::Global::getInstance().isEnglish = english;
        app::ShareSheet::show(kText, kAddress);
        runFrames(1);
    }
    static Node* sheet() { return overlay("ShareSheet"); }
    // part returns nullptr for a null parent, so this is also nullptr once the sheet has closed.
    static Node* partOfSheet(const char* name) { return part(sheet(), name); }
    /// The text shown on button `name`.
    static std::string buttonText(const char* name) {
        const Node* button = partOfSheet(name);
        if (!button) return "(no button)";
        for (const auto& child : button->getChildren())
            if (const auto* label = dynamic_cast<const engine::Label*>(child.get())) return label->getString();
        return "(no text)";
    }
    static void paintGround() {
        engine::Director::getInstance()->getRunningScene()->addChild(engine::LayerColor::create(kGround));
    }
};

TEST_F(ShareSheetTest, LogsTheTextAndTheAddress) {
    show();
    // The share event holds exactly the text and the address, since events() has already dropped
    // the time.
    EXPECT_EQ(events("share"), (std::vector<json>{{{"event", "share"}, {"text", kText}, {"address", kAddress}}}));
    ASSERT_NE(sheet(), nullptr);
    ASSERT_NE(partOfSheet("icon"), nullptr) << "the picture Icon.png is shown";
}

TEST_F(ShareSheetTest, CopyPutsTextAndAddressOnTheClipboardAndCloses) {
    show();
    tap(middleOf(partOfSheet("copy")));
    EXPECT_EQ(events("clipboard"),
              (std::vector<json>{{{"event", "clipboard"}, {"text", kText + " " + kAddress}, {"copied", false}}}));
    EXPECT_EQ(sheet(), nullptr);
    // The tap on the button did not go on to the scene beneath the sheet.
    EXPECT_EQ(sceneTouches, 0);
}

TEST_F(ShareSheetTest, CancelClosesWithoutCopying) {
    show();
    tap(middleOf(partOfSheet("cancel")));
    EXPECT_TRUE(events("clipboard").empty());
    EXPECT_EQ(sheet(), nullptr);
    EXPECT_EQ(sceneTouches, 0);
}

TEST_F(ShareSheetTest, ButtonTextsFollowTheInterfaceLanguage) {
    struct Case {
        bool english;
        const char* copy;
        const char* cancel;
    };
    // Both cases run in one fixture, so each pass closes its sheet with cancel before the next
    // show.
    for (const Case& c : {Case{false, "复制", "取消"}, Case{true, "Copy", "Cancel"}}) {
        show(c.english);
        EXPECT_EQ(buttonText("copy"), c.copy);
        EXPECT_EQ(buttonText("cancel"), c.cancel);
        tap(middleOf(partOfSheet("cancel")));
    }
}

// The screen is 2048x1536, so the middle is x = 1024 and a quarter down from the top is y = 1536 -
// 384 = 1152 in y-up design units. The arrow's tip must be exactly there.
TEST_F(ShareSheetTest, OnATabletAPopoverHangsFromAQuarterDownTheMiddle) {
    useScreen({2048, 1536});
    paintGround();
    show();
    ASSERT_NE(partOfSheet("arrow"), nullptr);
    const Rect panel = partOfSheet("panel")->getBoundingBox();
    const Rect arrow = partOfSheet("arrow")->getBoundingBox();
    EXPECT_FLOAT_EQ(arrow.minX() + arrow.size.width / 2, 1024);
    EXPECT_FLOAT_EQ(arrow.maxY(), 1536 - 1536 / 4) << "the arrow's tip is the anchor point";
    EXPECT_FLOAT_EQ(panel.minX() + panel.size.width / 2, 1024);
    EXPECT_FLOAT_EQ(panel.maxY(), arrow.minY()) << "the panel hangs from the arrow";
    EXPECT_LT(panel.size.width, 1024);
    EXPECT_GT(panel.minY(), 0);
    for (const char* button : {"copy", "cancel"}) {
        const Rect box = partOfSheet(button)->getBoundingBox();
        EXPECT_TRUE(panel.containsPoint(box.origin) && panel.containsPoint({box.maxX(), box.maxY()})) << button;
    }

    const engine::Image frame = drawFrame("share-2048x1536");
    // Pixels 4 units inside the panel's left edge and just above the arrow's bottom must be sheet
    // grey, and (100, 100) must still be the ground colour.
    EXPECT_TRUE(hasColourAtDesign(frame, {panel.minX() + 4, panel.minY() + panel.size.height / 2}, kSheetGrey));
    EXPECT_TRUE(hasColourAtDesign(frame, {1024, arrow.minY() + 4}, kSheetGrey)) << "the arrow";
    EXPECT_TRUE(hasColourAtDesign(frame, {100, 100}, kGround)) << "the scene beside the popover is not dimmed";

    tap({100, 100});
    EXPECT_EQ(sheet(), nullptr) << "a tap beside the popover closes it";
    EXPECT_TRUE(events("clipboard").empty());
    EXPECT_EQ(sceneTouches, 0);
}

TEST_F(ShareSheetTest, OnAPhoneTheSheetCoversTheScreen) {
    paintGround();
    show(true);
    EXPECT_EQ(partOfSheet("arrow"), nullptr);
    // The screen is the 1334x750 that SetUp made, so a panel of exactly that box fills it.
    EXPECT_EQ(partOfSheet("panel")->getBoundingBox(), (Rect{0, 0, 1334, 750}));

    const engine::Image frame = drawFrame("share-1334x750");
    EXPECT_TRUE(hasColourAtDesign(frame, {10, 375}, kSheetGrey));
    EXPECT_TRUE(hasColourAtDesign(frame, {1324, 740}, kSheetGrey));

    const Rect copy = partOfSheet("copy")->getBoundingBox();
    const Rect cancel = partOfSheet("cancel")->getBoundingBox();
    ASSERT_LT(cancel.maxY(), copy.minY());
    // Cancel lies below copy because y grows upward. The tap lands halfway through the gap between
    // them, and the next one near the left edge; neither closes the sheet or reaches the scene.
    tap({copy.minX() + copy.size.width / 2, (copy.minY() + cancel.maxY()) / 2});  // between the buttons
    tap({10, 375});
    EXPECT_NE(sheet(), nullptr) << "only the buttons close the sheet";
    EXPECT_EQ(sceneTouches, 0);
}

}  // namespace
