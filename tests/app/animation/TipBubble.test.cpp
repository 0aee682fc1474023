// The tip bubble of a lesson step (which picture, where, with or without its button, how it
// appears) and the hiding of the previous step's markers.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/animation/KindTestSupport.h"
#include "engine/actions/FadeTo.h"
#include "engine/actions/RepeatForever.h"
#include "engine/nodes/Scene.h"
#include "engine/sprites/Sprite.h"
#include "engine/sprites/SpriteFrameCache.h"
#include "engine/text/Label.h"
#include "state/Global.h"

namespace {

using namespace testing_support;

constexpr const char* kPictures[] = {"tip.png", "tip2.png", "tip3.png", "tip4.png", "tipButtonBg.png",
                                     "tipButtonLabel.png"};

// Looks up a registered frame by name, so the tests can read its texture's aliasing flag.
engine::SpriteFrame* picture(const std::string& name) {
    return engine::SpriteFrameCache::getInstance()->getSpriteFrameByName(name);
}

/// Gesture lists of consecutive steps.
engine::ValueVector gestureSteps(std::initializer_list<std::initializer_list<const char*>> steps) {
    // Each inner list becomes one entry, so entry i holds the gestures of step i + 1, which is how
    // hideKeyHints reads them.
    engine::ValueVector list;
    for (auto step : steps) list.emplace_back(valueList(step));
    return list;
}

/// A content layer as the lesson player builds it: the hidden bubble with its text label and
/// tip button, on a screen of the size each test chooses. Lesson 1 of chapter 1 has 5 steps; the
/// learner plays it with subtitles on.
class TipBubble : public KindFixture {
protected:
    void SetUp() override {
        KindFixture::SetUp();
        for (const char* name : kPictures) addFrame(name, plainImage(4, 4, 200));
        startScene();
        startLesson(1, 1);
        state::Global& g = global();
        // With subtitles on and viewing mode off, both the tip and its button can show; the cases
        // below change one of these at a time.
        g.subtitleHidden = 0;
        g.viewingMode = 0;
        g.lessonStepCounts = {{5}};
        useScreen({1334, 750});
    }

    // The bubble is found by its tag 3003 on the layer, as the last test shows with a lone sprite
    // tagged 3003; the text, the button background and the button label sit inside it. The (0, 0)
    // anchors make every table position a bottom-left corner.
    void buildLayer() override {
        KindFixture::buildLayer();
        bubble = Sprite::createWithSpriteFrameName("tip.png");
        bubble->setAnchorPoint({0, 0});
        bubble->setVisible(false);
        layer->addChild(bubble, 700003, 3003);
        text = engine::Label::create("", "", 20);
        // It is anchored at the left middle, so the table's x is the text's left edge, while its y
        // moves with the text's height.
        text->setAnchorPoint({0, 0.5f});
        text->setVisible(false);
        bubble->addChild(text, 700003, 3002);
        buttonBackground = Sprite::createWithSpriteFrameName("tipButtonBg.png");
        buttonBackground->setAnchorPoint({0, 0});
        buttonBackground->setVisible(false);
        bubble->addChild(buttonBackground, 700004, 3005);
        buttonLabel = Sprite::createWithSpriteFrameName("tipButtonLabel.png");
        buttonLabel->setAnchorPoint({0, 0});
        buttonLabel->setVisible(false);
        bubble->addChild(buttonLabel, 700005, 3004);
    }

    /// As after a step that showed its tip with the button.
    void showEverything() {
        // Everything is made visible first, so a node found hidden after a call proves that the
        // call hid it.
        for (Node* node : std::initializer_list<Node*>{bubble, text, buttonBackground, buttonLabel}) node->setVisible(true);
    }

    static state::Global& global() { return state::Global::getInstance(); }
    std::string bubblePicture() const { return frameOf(bubble); }

    Sprite* bubble = nullptr;
    engine::Label* text = nullptr;
    Sprite* buttonBackground = nullptr;
    Sprite* buttonLabel = nullptr;
    // The text before || is shown and the rest is the author's note. There are six entries for a
    // five-step lesson, so step 7 has no tip.
    const engine::ValueVector tips = valueList({"Tap the button||author note", "Two", "Three", "Four", "Five", "Six"});
};

// ---- picture and place -------------------------------------------------------------------------

struct PlacementCase {
    const char* name;
    Size screen;
    Vec2 target;
    // These go to showTip as they are. Placement 0 chooses by the screen's limits, 1 forces
    // above-right, 3 below-left and 4 above-left, and 2 picks above or below against a height that
    // depends on the width; preferAbove 1 asks for a bubble above the target.
    int preferAbove;
    int placement;
    // tip.png is below-right, tip2 above-right, tip3 below-left and tip4 above-left.
    const char* picture;
    Vec2 bubble;  // bottom-left corner, before the rise
    Vec2 text;  // only its x is the table's
    Vec2 buttonBackground;
    Vec2 buttonLabel;
};

TEST_F(TipBubble, PicksThePictureAndPlacesBubbleTextAndButtonByTheScreenWidth) {
    // On 1334 the split is at x 799 and y 460: a target at x 799 or less gets a bubble to its
    // right, and one at y 460 or more gets a bubble below it. From (799, 460), below-right puts
    // the corner at (839, 250), that is +40 and -210; from (800, 500), below-left puts it at (394,
    // 278), that is -406 and -222.
    const PlacementCase cases[] = {
        // Automatic choice on 1334 (limits 799 and 460, not doubled).
        {"1334 high target right of the limit: below-left", {1334, 750}, {800, 500}, 0, 0, "tip3.png", {394, 278},
         {16, 80}, {256, 8}, {258, -21}},
        {"fractions of the target are cut off", {1334, 750}, {800.9f, 500.7f}, 0, 0, "tip3.png", {394, 278}, {16, 80},
         {256, 8}, {258, -21}},
        {"on both limits: below-right", {1334, 750}, {799, 460}, 0, 0, "tip.png", {839, 250}, {49, 81}, {289, 9},
         {291, -20}},
        {"just under the height limit: above-right", {1334, 750}, {799, 459}, 0, 0, "tip2.png", {839, 469}, {50, 84},
         {290, 12}, {292, -17}},
        {"low and right of the limit: above-left", {1334, 750}, {800, 459}, 0, 0, "tip4.png", {398, 469}, {15, 84},
         {255, 12}, {257, -17}},
        {"preferring above", {1334, 750}, {300, 600}, 1, 0, "tip2.png", {340, 610}, {50, 84}, {290, 12}, {292, -17}},
        {"x 377 always above-left", {1334, 750}, {377, 600}, 1, 0, "tip4.png", {-25, 610}, {15, 84}, {255, 12},
         {257, -17}},
        {"x 738 always below-right, even preferring above", {1334, 750}, {738, 100}, 1, 0, "tip.png", {778, -110},
         {49, 81}, {289, 9}, {291, -20}},
        // 2436: limits doubled (1090, 800).
        {"2436 target below the doubled height limit: above-right", {2436, 1125}, {1000, 700}, 0, 0, "tip2.png",
         {1048, 724}, {78, 136}, {496, 12}, {498, -32}},
        {"2436 high target right of the doubled limit", {2436, 1125}, {1100, 900}, 0, 0, "tip3.png", {420, 550},
         {32, 140}, {450, 16}, {452, -28}},
        {"2436 fixed x scales with sx: 377 x 1.5", {2436, 1125}, {565, 900}, 0, 0, "tip4.png", {-125, 920}, {32, 142},
         {450, 18}, {452, -26}},
        {"2436 fixed x scales with sy: 738 x 1.5", {2436, 1125}, {1107, 100}, 0, 0, "tip.png", {1165, -250}, {80, 140},
         {498, 16}, {500, -28}},
        // One case for every other row of both tables.
        {"960: the row for any other width", {960, 640}, {300, 500}, 0, 0, "tip.png", {329, 325}, {40, 70}, {213, 24},
         {214, 3}},
        {"2048", {2048, 1536}, {1000, 900}, 0, 0, "tip.png", {1058, 550}, {80, 140}, {496, 18}, {497, -25}},
        {"2224 shares the 2048 rows", {2224, 1668}, {1300, 500}, 0, 0, "tip4.png", {610, 520}, {32, 142}, {448, 20},
         {449, -23}},
        {"2688", {2688, 1242}, {500, 900}, 0, 0, "tip.png", {558, 550}, {80, 138}, {498, 16}, {500, -28}},
        {"2208", {2208, 1242}, {1500, 1000}, 0, 0, "tip.png", {1558, 650}, {80, 140}, {496, 18}, {498, -26}},
        {"1792", {1792, 828}, {600, 300}, 0, 0, "tip2.png", {648, 314}, {60, 112}, {396, 14}, {398, -22}},
        {"1136", {1136, 640}, {900, 100}, 0, 0, "tip4.png", {540, 105}, {17, 70}, {223, 10}, {224, -12}},
        // Forced placements.
        {"placement 1: above-right", {1334, 750}, {800, 500}, 0, 1, "tip2.png", {840, 510}, {50, 84}, {290, 12},
         {292, -17}},
        {"placement 1 ignores the fixed x", {1334, 750}, {377, 600}, 0, 1, "tip2.png", {417, 610}, {50, 84},
         {290, 12}, {292, -17}},
        {"placement 3: below-left", {1334, 750}, {100, 100}, 0, 3, "tip3.png", {-306, -122}, {16, 80}, {256, 8},
         {258, -21}},
        {"placement 4: above-left", {1334, 750}, {100, 600}, 0, 4, "tip4.png", {-302, 610}, {15, 84}, {255, 12},
         {257, -17}},
        {"placement 2, 1792, y 269: above", {1792, 828}, {600, 269}, 0, 2, "tip2.png", {648, 283}, {60, 112},
         {396, 14}, {398, -22}},
        {"placement 2, 1792, y 270: below", {1792, 828}, {600, 270}, 0, 2, "tip.png", {658, -20}, {61, 110},
         {397, 12}, {399, -24}},
        {"placement 2, 2208, y 299: above", {2208, 1242}, {600, 299}, 0, 2, "tip2.png", {648, 323}, {78, 136},
         {494, 14}, {496, -30}},
        {"placement 2, 2208, y 300: below", {2208, 1242}, {600, 300}, 0, 2, "tip.png", {658, -50}, {80, 140},
         {496, 18}, {498, -26}},
        {"placement 2 on a narrow screen: below", {1334, 750}, {600, 100}, 0, 2, "tip.png", {640, -110}, {49, 81},
         {289, 9}, {291, -20}},
    };
    // Each case changes only the screen, then shows tip 1 with its button at the target. The same
    // layer is reused, so no case may depend on the one before it.
    for (const PlacementCase& c : cases) {
        SCOPED_TRACE(c.name);
        useScreen(c.screen);
        // On 1334, targets at x 377 and 738 keep a fixed side whatever the limits; on 2436 these x
        // values become 565 and 1107, about 1.5 times as much.
        runner().showTip(layer, tips, 1, c.target, 1, c.preferAbove, c.placement);
        EXPECT_EQ(bubblePicture(), c.picture);
        expectAt(bubble, c.bubble);
        // The text's height in the bubble depends on the text (see the layout's own tests).
        EXPECT_FLOAT_EQ(text->getPositionX(), c.text.x);
        expectAt(buttonBackground, c.buttonBackground);
        expectAt(buttonLabel, c.buttonLabel);
    }
}

TEST_F(TipBubble, ShowsTheTextBeforeTheAuthorsNoteWithNearestNeighbourPictures) {
    // Only the picture chosen, tip3 for (800, 500), gets nearest-neighbour filtering; tip2 keeps
    // smooth filtering.
    runner().showTip(layer, tips, 1, {800, 500}, 1, 0, 0);
    EXPECT_TRUE(bubble->isVisible());
    EXPECT_TRUE(text->isVisible());
    EXPECT_EQ(text->getString(), "Tap the button");
    EXPECT_TRUE(picture("tip3.png")->getTexture()->isAliased());
    EXPECT_FALSE(picture("tip2.png")->getTexture()->isAliased());  // only the picture shown
}

// ---- appearing -------------------------------------------------------------------------------------

TEST_F(TipBubble, RisesThirtyUnitsWhileEverythingFadesInAndTheButtonLabelBlinks) {
    // At 60 frames a second, all four nodes start transparent. The label's blink peaks at 30
    // frames while the bubble is still fading in, and at 60 frames the bubble has risen from 278
    // to 308 and is opaque. After 120 more frames the bubble's actions are done and only the
    // label's repeating blink is left.
    runner().showTip(layer, tips, 1, {800, 500}, 1, 0, 0);
    EXPECT_EQ(bubble->getOpacity(), 0);
    EXPECT_EQ(text->getOpacity(), 0);
    EXPECT_EQ(buttonBackground->getOpacity(), 0);
    EXPECT_EQ(buttonLabel->getOpacity(), 0);

    runFrames(30);  // 0.5 s: the blink is at its brightest
    EXPECT_GT(buttonLabel->getOpacity(), 240);
    EXPECT_LT(bubble->getOpacity(), 255);
    runFrames(30);  // 1 s: the blink is dark again, everything else has appeared
    EXPECT_LT(buttonLabel->getOpacity(), 15);
    expectAt(bubble, {394, 308});
    EXPECT_EQ(bubble->getOpacity(), 255);
    EXPECT_EQ(text->getOpacity(), 255);
    EXPECT_EQ(buttonBackground->getOpacity(), 255);
    runFrames(120);
    EXPECT_EQ(buttonLabel->getNumberOfRunningActions(), 1u);
    EXPECT_EQ(bubble->getNumberOfRunningActions(), 0u);
}

TEST_F(TipBubble, ShowingAgainMidwayRestartsTheRiseFromTheNewPlace) {
    // Showing again after 18 frames, part way up, puts the bubble back at 278 with opacity 0 and
    // restarts its actions. Sixty frames later it is at 308, one rise of 30, and the label runs
    // one blink, not two.
    runner().showTip(layer, tips, 1, {800, 500}, 1, 0, 0);
    runFrames(18);
    runner().showTip(layer, tips, 2, {800, 500}, 1, 0, 0);
    expectAt(bubble, {394, 278});
    EXPECT_EQ(bubble->getOpacity(), 0);
    runFrames(60);
    expectAt(bubble, {394, 308});  // one rise, not one and a half
    EXPECT_EQ(buttonLabel->getNumberOfRunningActions(), 1u);
}

// ---- when it shows ---------------------------------------------------------------------------------

TEST_F(TipBubble, AZeroTipHidesTheBubbleOfThePreviousStep) {
    showEverything();
    // A tip whose text is 0 shows nothing and hides whatever the previous step left visible.
    runner().showTip(layer, valueList({"0||nothing to say here"}), 1, {800, 500}, 1, 0, 0);
    EXPECT_FALSE(bubble->isVisible());
    EXPECT_FALSE(text->isVisible());
    EXPECT_FALSE(buttonLabel->isVisible());
}

TEST_F(TipBubble, HiddenSubtitlesShowOnlyTipsThatCarryTheButton) {
    struct Case {
        const char* name;
        int subtitleHidden;
        int withButton;
        bool shown;
    };
    const Case cases[] = {
        {"subtitles hidden, no button: nothing", 1, 0, false},
        {"subtitles hidden, with button: shown", 1, 1, true},
        {"subtitles on, no button: shown", 0, 0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case gets a fresh layer, so it starts with its nodes hidden.
        buildLayer();
        global().subtitleHidden = c.subtitleHidden;
        runner().showTip(layer, tips, 1, {800, 500}, c.withButton, 0, 0);
        EXPECT_EQ(bubble->isVisible(), c.shown);
        EXPECT_EQ(text->isVisible(), c.shown);
    }
}

TEST_F(TipBubble, TheButtonShowsOnlyWhileTheLearnerHasAnotherStepToGo) {
    struct Case {
        const char* name;
        int withButton;
        int chapter, lesson, step;
        int viewingMode;
        bool buttonShown;
    };
    // Chapter 2, lesson 3 has 4 steps; its neighbours have more.
    const std::vector<std::vector<int>> stepCounts{{9, 9, 9}, {9, 9, 4, 9}};
    const Case cases[] = {
        {"an early step", 1, 2, 3, 1, 0, true},
        {"the step before the last", 1, 2, 3, 3, 0, true},
        {"the last step", 1, 2, 3, 4, 0, false},
        {"past the last step", 1, 2, 3, 5, 0, false},
        {"viewing mode", 1, 2, 3, 1, 1, false},
        {"not asked for", 0, 2, 3, 1, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        buildLayer();
        showEverything();
        global().lessonStepCounts = stepCounts;
        global().currentChapter = c.chapter;
        global().currentLesson = c.lesson;
        global().viewingMode = c.viewingMode;
        runner().showTip(layer, tips, c.step, {800, 500}, c.withButton, 0, 0);
        // The bubble shows in every row because subtitles are on; only the button changes.
        EXPECT_TRUE(bubble->isVisible());
        EXPECT_EQ(buttonBackground->isVisible(), c.buttonShown);
        EXPECT_EQ(buttonLabel->isVisible(), c.buttonShown);
    }
}

// ---- hiding -----------------------------------------------------------------------------------------

TEST_F(TipBubble, HideTipHidesBubbleTextAndButtonLabel) {
    showEverything();
    // hideTip hides the bubble, the text and the label, but not the button background; the
    // background is not drawn anyway while its parent is hidden.
    runner().hideTip(layer);
    EXPECT_FALSE(bubble->isVisible());
    EXPECT_FALSE(text->isVisible());
    EXPECT_FALSE(buttonLabel->isVisible());
    EXPECT_TRUE(buttonBackground->isVisible());  // hidden with its parent, left as it is
}

TEST_F(TipBubble, HideDragStarsStopsAndHidesTheHandAndEveryVisibleStar) {
    // Each sprite runs a repeating fade, so the count of running actions tells whether
    // hideDragStars stopped it.
    const auto blinking = [] {
        return engine::RepeatForever::create(engine::FadeTo::create(0.5f, 100));
    };
    Sprite* hand = Sprite::create();
    hand->runAction(blinking());
    // The hand has tag 2003 and the stars have tags 2021 to 2030.
    layer->addChild(hand, 700002, 2003);
    std::vector<Sprite*> stars;
    for (int tag = 2021; tag <= 2030; ++tag) {
        Sprite* star = Sprite::create();
        star->runAction(blinking());
        layer->addChild(star, 700000, tag);
        stars.push_back(star);
    }
    // stars[4], tag 2025, is hidden before the call, so it keeps its blink.
    Sprite* reachedStar = stars[4];
    reachedStar->setVisible(false);

    runner().hideDragStars(layer);
    EXPECT_FALSE(hand->isVisible());
    EXPECT_EQ(hand->getNumberOfRunningActions(), 0u);
    for (Sprite* star : stars) {
        SCOPED_TRACE(star->getTag());
        EXPECT_FALSE(star->isVisible());
        // A star that was already hidden is left alone.
        EXPECT_EQ(star->getNumberOfRunningActions(), star == reachedStar ? 1u : 0u);
    }
}

TEST_F(TipBubble, KeyHintsStayOnlyWhileThePreviousStepHoldsAModifier) {
    struct Case {
        const char* name;
        engine::ValueVector gestures;
        int step;
        bool kept;
    };
    // The hints stay only after certain modifier gestures, and order matters: shift then alt keeps
    // them but alt then shift does not, and shift, alt, s keeps them while ctrl, s does not.
    const Case cases[] = {
        {"the first step", gestureSteps({{"shift"}, {"a"}}), 1, false},
        {"after shift", gestureSteps({{"shift"}, {"a"}}), 2, true},
        {"after ctrl", gestureSteps({{"ctrl"}, {"a"}}), 2, true},
        {"after alt", gestureSteps({{"alt"}, {"a"}}), 2, true},
        {"after shift + alt", gestureSteps({{"shift", "alt"}, {"a"}}), 2, true},
        {"after shift + alt + s", gestureSteps({{"shift", "alt", "s"}, {"a"}}), 2, true},
        {"after alt + shift", gestureSteps({{"alt", "shift"}, {"a"}}), 2, false},
        {"after ctrl + s", gestureSteps({{"ctrl", "s"}, {"a"}}), 2, false},
        {"after a plain key", gestureSteps({{"a"}, {"b"}}), 2, false},
        {"after a tap", gestureSteps({{"{10,20}"}, {"a"}}), 2, false},
        {"shift two steps back does not count", gestureSteps({{"shift"}, {"a"}, {"b"}}), 3, false},
        {"the previous step is missing from the list", gestureSteps({{"shift"}}), 3, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        buildLayer();
        std::vector<Node*> hints;
        // Key labels are made on demand: only two of them exist here.
        for (int tag : {2041, 2042, 2043, 2044, 2051, 2052, 2053, 2054, 2061, 2062}) {
            Node* hint = Sprite::create();
            layer->addChild(hint, 700001, tag);
            hints.push_back(hint);
        }
        // The previous step is entry step - 2. Step 1 has no previous entry, and neither does step
        // 3 with a one-entry list, so both hide the hints.
        runner().hideKeyHints(layer, c.gestures, c.step);
        for (Node* hint : hints) {
            SCOPED_TRACE(hint->getTag());
            EXPECT_EQ(hint->isVisible(), c.kept);
        }
    }
}

// ---- a layer the player did not build ---------------------------------------------------------------

TEST_F(TipBubble, AMissingBubbleOrPictureIsSkipped) {
    // With tip2.png gone, the forced above-right placement has no picture: the bubble keeps its
    // old frame but is still moved to (840, 510) and shown.
    engine::SpriteFrameCache::getInstance()->removeSpriteFrameByName("tip2.png");
    runner().showTip(layer, tips, 1, {800, 500}, 1, 0, 1);  // forced above-right: "tip2.png"
    EXPECT_EQ(bubblePicture(), "tip.png");                   // keeps its picture ...
    EXPECT_TRUE(bubble->isVisible());                         // ... and still shows the tip
    expectAt(bubble, {840, 510});

    // This node has none of the tagged children, so each call must return having done nothing.
    Node* bare = Node::create();
    scene->addChild(bare);
    runner().showTip(bare, tips, 1, {800, 500}, 1, 0, 0);
    runner().hideTip(bare);
    runner().hideDragStars(bare);
    runner().hideKeyHints(bare, gestureSteps({{"a"}}), 2);

    Sprite* lonelyBubble = Sprite::createWithSpriteFrameName("tip.png");
    bare->addChild(lonelyBubble, 0, 3003);
    // A lone bubble is placed at (394, 278), as in the table's first row, even though the text and
    // the button are absent.
    runner().showTip(bare, tips, 1, {800, 500}, 1, 0, 0);
    EXPECT_TRUE(lonelyBubble->isVisible());
    expectAt(lonelyBubble, {394, 278});

    // Neither a null parent nor a step beyond the six tips may fail.
    runner().showTip(nullptr, tips, 1, {800, 500}, 1, 0, 0);
    runner().showTip(layer, tips, 7, {800, 500}, 1, 0, 0);  // no seventh tip
}

}  // namespace
