// When actions change their node and when they end, frame by frame at 60 frames a second.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/actions/ActionEase.h"
#include "engine/actions/Animate.h"
#include "engine/actions/Blink.h"
#include "engine/actions/CallFunc.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/FadeTo.h"
#include "engine/actions/MoveBy.h"
#include "engine/actions/Repeat.h"
#include "engine/actions/RepeatForever.h"
#include "engine/actions/RotateBy.h"
#include "engine/actions/ScaleTo.h"
#include "engine/actions/Sequence.h"
#include "engine/actions/Spawn.h"
#include "engine/actions/Visibility.h"
#include "engine/input/EventListener.h"
#include "engine/nodes/Scene.h"
#include "engine/sprites/Sprite.h"
#include "support/EngineFixture.h"

using namespace engine;

namespace {

// Each test starts with a running scene that holds one empty sprite. Tests that loop over a table
// call SetUp and TearDown themselves, so every row starts with a fresh scene and sprite.
class ActionTiming : public testing_support::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        scene = Scene::create();
        Director::getInstance()->runWithScene(scene);
        sprite = Sprite::create();
        scene->addChild(sprite);
    }

    // Plain pointers: the scene holds the sprite as its child, and the removal test sets sprite to
    // null once the sprite is destroyed.
    Scene* scene = nullptr;
    Sprite* sprite = nullptr;
};

/// Frame of the animation that a sprite shows ("f0" ... "f3"), or "none".
std::string shownFrame(const Sprite& s) { return s.getSpriteFrame() ? s.getSpriteFrame()->getName() : "none"; }

// Four frames named f0 to f3, each 8×8 with no texture and 0.1 s apart. The whole animation lasts
// 0.4 s, which is 24 frames at 60 a second.
Animation* fourFrames() {
    std::vector<SpriteFrame*> frames;
    for (int i = 0; i < 4; ++i) frames.push_back(SpriteFrame::create("f" + std::to_string(i), nullptr, Rect(0, 0, 8, 8)));
    return Animation::create(frames, 0.1f);
}

/// Two decimals: enough to tell frames apart, blind to float noise.
std::string fmt(float v) {
    char text[32];
    std::snprintf(text, sizeof text, "%.2f", static_cast<double>(v));
    // snprintf prints a tiny negative value as "-0.00". Mapping it to "0.00" keeps the sign of
    // rounding noise from failing a comparison.
    return std::string(text) == "-0.00" ? "0.00" : text;
}

// One table row: the action, what to read from the sprite, the readings expected after given
// frames, and when the action must be gone.
struct TimingCase {
    const char* name;
    /// Makes the action; `calls` counts what its callbacks did.
    std::function<Action*(int& calls)> make;
    /// The state under test, as text.
    std::function<std::string(const Sprite&, int calls)> probe;
    /// (frame, probe after that frame).
    std::vector<std::pair<int, std::string>> samples;
    /// The first frame after which the node no longer runs the action.
    int doneFrame;
    // Runs before the action starts, to set the state it begins from.
    std::function<void(Sprite&)> setup = nullptr;
};

std::string calls(const Sprite&, int n) { return std::to_string(n); }
std::string x(const Sprite& s, int) { return fmt(s.getPositionX()); }
std::string visible(const Sprite& s, int) { return s.isVisible() ? "shown" : "hidden"; }
std::string opacity(const Sprite& s, int) { return std::to_string(s.getOpacity()); }
std::string rotation(const Sprite& s, int) { return fmt(s.getRotation()); }
// After frame f of a t-second move, x has grown by 100·f/(60t) from where it started.
ActionInterval* moveRight(float seconds) { return MoveBy::create(seconds, {100, 0}); }

}  // namespace

TEST_F(ActionTiming, EachActionHasItsValuesAtTheRightFramesAndEndsOnTime) {
    // Worked values. MoveTo from (50,0) to (100,50) in 0.5 s is halfway, at (75,25), after 15
    // frames. FadeOut from 255 leaves 255·20/30 = 170 after 10 of its 30 frames. RotateTo from 20
    // to 350 turns −30 degrees, reaching 5 halfway and −10 at the end. At t = 0.5, EaseIn of rate
    // 2 gives 0.25, EaseOut gives √0.5 ≈ 0.7071, EaseSineIn gives 1 − cos 45° ≈ 0.2929 and
    // EaseSineOut gives sin 45°, each times 100.
    const TimingCase cases[] = {
        {"DelayTime then CallFunc fires at exactly 1 s",
         [](int& n) { return Sequence::create({DelayTime::create(1), CallFunc::create([&n] { ++n; })}); },
         calls, {{59, "0"}, {60, "1"}, {61, "1"}}, 60},
        {"CallFunc alone fires in the first frame", [](int& n) { return CallFunc::create([&n] { ++n; }); },
         calls, {{1, "1"}, {2, "1"}}, 1},
        {"CallFuncN passes its node",
         [](int& n) { return CallFuncN::create([&n](Node* node) { n = node->getTag(); }); }, calls, {{1, "7"}}, 1,
         [](Sprite& s) { s.setTag(7); }},
        {"MoveTo", [](int&) { return MoveTo::create(0.5f, {100, 50}); },
         [](const Sprite& s, int) { return fmt(s.getPositionX()) + "," + fmt(s.getPositionY()); },
         {{15, "75.00,25.00"}, {30, "100.00,50.00"}}, 30, [](Sprite& s) { s.setPosition(50, 0); }},
        {"MoveBy", [](int&) { return MoveBy::create(1, {60, 0}); }, x, {{30, "40.00"}, {60, "70.00"}, {90, "70.00"}},
         60, [](Sprite& s) { s.setPosition(10, 0); }},
        {"FadeTo", [](int&) { return FadeTo::create(1, 55); }, opacity, {{30, "155"}, {60, "55"}}, 60},
        {"FadeOut then FadeIn", [](int&) { return Sequence::create({FadeOut::create(0.5f), FadeIn::create(0.5f)}); },
         opacity, {{10, "170"}, {30, "0"}, {40, "85"}, {60, "255"}}, 60},
        {"ScaleTo", [](int&) { return ScaleTo::create(0.5f, 3, 5); },
         [](const Sprite& s, int) { return fmt(s.getScaleX()) + "," + fmt(s.getScaleY()); },
         {{15, "2.00,3.00"}, {30, "3.00,5.00"}}, 30},
        {"RotateBy", [](int&) { return RotateBy::create(1, 90); }, rotation, {{30, "45.00"}, {60, "90.00"}}, 60},
        {"RotateTo takes the short way", [](int&) { return RotateTo::create(1, 350); }, rotation,
         {{30, "5.00"}, {60, "-10.00"}}, 60, [](Sprite& s) { s.setRotation(20); }},
        {"Blink toggles and ends with the visibility it started with", [](int&) { return Blink::create(1, 2); },
         visible, {{10, "hidden"}, {20, "shown"}, {40, "hidden"}, {50, "shown"}, {59, "shown"}, {60, "hidden"}}, 60,
         [](Sprite& s) { s.setVisible(false); }},
        {"Hide, wait, Show",
         [](int&) { return Sequence::create({Hide::create(), DelayTime::create(0.5f), Show::create()}); }, visible,
         {{1, "hidden"}, {29, "hidden"}, {30, "shown"}}, 30},
        {"Repeat runs its action n times back to back",
         [](int& n) {
             // Each pass lasts 15 frames. After frame 14 the first pass is 14/15 of 100 = 93.33
             // with no call yet. After frame 22 the second pass is 7/15 in, at 146.67.
             return Repeat::create(Sequence::create({moveRight(0.25f), CallFunc::create([&n] { ++n; })}), 3);
         },
         [](const Sprite& s, int n) { return fmt(s.getPositionX()) + " after " + std::to_string(n); },
         {{14, "93.33 after 0"}, {15, "100.00 after 1"}, {22, "146.67 after 1"}, {30, "200.00 after 2"},
          {44, "293.33 after 2"}, {45, "300.00 after 3"}},
         45},
        {"Spawn lasts as long as its longest action",
         [](int&) { return Spawn::create({moveRight(0.5f), RotateBy::create(1, 60)}); },
         [](const Sprite& s, int) { return fmt(s.getPositionX()) + "," + fmt(s.getRotation()); },
         {{15, "50.00,15.00"}, {30, "100.00,30.00"}, {45, "100.00,45.00"}, {60, "100.00,60.00"}}, 60},
        {"nested Sequence",
         [](int& n) {
             // All three CallFuncs bump the same counter. The inner sequence's second call and the
             // outer last call both fall in frame 30, so the count goes from 1 to 3 in one frame.
             auto bump = [&n] { ++n; };
             return Sequence::create(
                 {DelayTime::create(0.25f),
                  Sequence::create({CallFunc::create(bump), DelayTime::create(0.25f), CallFunc::create(bump)}),
                  CallFunc::create(bump)});
         },
         calls, {{14, "0"}, {15, "1"}, {29, "1"}, {30, "3"}}, 30},
        {"Animate shows one frame per delay", [](int&) { return Animate::create(fourFrames()); },
         [](const Sprite& s, int) { return shownFrame(s); },
         {{1, "f0"}, {5, "f0"}, {6, "f1"}, {12, "f2"}, {18, "f3"}, {24, "f3"}}, 24},
        {"EaseIn", [](int&) { return EaseIn::create(moveRight(1), 2); }, x, {{30, "25.00"}, {60, "100.00"}}, 60},
        {"EaseOut", [](int&) { return EaseOut::create(moveRight(1), 2); }, x, {{30, "70.71"}, {60, "100.00"}}, 60},
        {"EaseInOut", [](int&) { return EaseInOut::create(moveRight(1), 2); }, x,
         {{15, "12.50"}, {30, "50.00"}, {45, "87.50"}, {60, "100.00"}}, 60},
        {"EaseSineIn", [](int&) { return EaseSineIn::create(moveRight(1)); }, x, {{30, "29.29"}, {60, "100.00"}}, 60},
        {"EaseSineOut", [](int&) { return EaseSineOut::create(moveRight(1)); }, x, {{30, "70.71"}, {60, "100.00"}},
         60},
    };

    for (const TimingCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Rebuilds the scene and sprite for this row; the TearDown at the end of the loop pairs
        // with it.
        SetUp();
        if (c.setup) c.setup(*sprite);
        int n = 0;
        sprite->runAction(c.make(n));
        std::size_t next = 0;
        // Steps to the later of the done frame and the last sample, so both checks cover their
        // full range.
        const int last = std::max(c.doneFrame, c.samples.back().first);
        for (int frame = 1; frame <= last; ++frame) {
            runFrames(1);
            // The node runs the action through frame doneFrame − 1 and has let go of it from
            // doneFrame on. For example, a lone CallFunc with doneFrame 1 is gone after its first
            // frame.
            EXPECT_EQ(sprite->getNumberOfRunningActions(), frame < c.doneFrame ? 1u : 0u) << "frame " << frame;
            // Samples are listed in frame order, so one index walking forward finds each sample
            // when its frame comes.
            if (next < c.samples.size() && c.samples[next].first == frame) {
                EXPECT_EQ(c.probe(*sprite, n), c.samples[next].second) << "frame " << frame;
                ++next;
            }
        }
        TearDown();
    }
}

// Every starter begins the same one-second delay at 0.5 s. The callback must fire at 1.5 s
// exactly, not a frame late, wherever in the frame the start happened.
TEST_F(ActionTiming, AnActionStartedInsideAFrameCountsFromThatFrame) {
    // Each starter runs "wait 1 s, then call back" at 0.5 s from a different place of the frame.
    using Starter = std::function<void(std::function<void()> start)>;
    const std::pair<const char*, Starter> starters[] = {
        {"from a CallFunc",
         [this](std::function<void()> start) {
             sprite->runAction(Sequence::create({DelayTime::create(0.5f), CallFunc::create(start)}));
         }},
        {"from a scheduler callback",
         [this](std::function<void()> start) { sprite->scheduleOnce([start](float) { start(); }, 0.5f, "start"); }},
        {"from a touch handler",
         [this](std::function<void()> start) {
             auto* listener = EventListenerTouchAllAtOnce::create();
             listener->onTouchesBegan = [start](const std::vector<Touch*>&, Event*) { start(); };
             Director::getInstance()->getEventDispatcher().addEventListenerWithSceneGraphPriority(listener, sprite);
             // After 29 frames the queued touch is handled in the 30th frame, which ends at 0.5 s.
             runFrames(29);
             Director::getInstance()->queueTouches(TouchPhase::Began, {{1, {10, 10}}});
         }},
    };
    for (const auto& [name, starter] : starters) {
        SCOPED_TRACE(name);
        SetUp();
        double startedAt = -1, firedAt = -1;
        // Each starter calls this from inside a later frame, not right away, so startedAt records
        // the frame it ran in.
        starter([&] {
            startedAt = now();
            sprite->runAction(Sequence::create({DelayTime::create(1), CallFunc::create([&] { firedAt = now(); })}));
        });
        while (now() < 1.45) runFrames(1);
        EXPECT_NEAR(startedAt, 0.5, 1e-6);
        EXPECT_LT(firedAt, 0);
        while (firedAt < 0 && now() < 2) runFrames(1);
        EXPECT_NEAR(firedAt, 1.5, 1e-6);
        TearDown();
    }
}

TEST_F(ActionTiming, RepeatForeverKeepsItsRhythmWhenTheLoopIsNotAWholeNumberOfFrames) {
    std::vector<long> frames;
    // now() · 60 is the number of the frame in which the call happened: 0.1333 s gives 8.
    auto* note = CallFunc::create([&] { frames.push_back(std::lround(now() * 60)); });
    sprite->runAction(RepeatForever::create(Sequence::create({DelayTime::create(0.125f), note})));
    runFrames(60);
    // 0.125 s is 7.5 frames: the k-th call comes in frame ceil(7.5 k), never later.
    EXPECT_EQ(frames, (std::vector<long>{8, 15, 23, 30, 38, 45, 53, 60}));
    EXPECT_EQ(sprite->getNumberOfRunningActions(), 1u);
}

// A callback stops every action on its own node, including the sequence it runs in, and starts a
// new one. Later, a callback removes the node from the scene.
TEST_F(ActionTiming, StoppingOrRemovingTheNodeFromItsOwnCallbackIsSafe) {
    int after = 0;
    // This runs in frame 15 (0.25 s) and stops the RotateBy too, so the rotation stays at the
    // value read after frame 15.
    auto stopAndRestart = CallFunc::create([&] {
        sprite->stopAllActions();
        sprite->runAction(MoveBy::create(0.5f, {10, 0}));
    });
    // The third step follows the stopping call inside the stopped sequence, so after must stay 0.
    sprite->runAction(Sequence::create({DelayTime::create(0.25f), stopAndRestart, CallFunc::create([&] { ++after; })}));
    sprite->runAction(RotateBy::create(1, 90));
    runFrames(15);
    EXPECT_EQ(after, 0);
    EXPECT_EQ(sprite->getNumberOfRunningActions(), 1u);
    const float rotationAtStop = sprite->getRotation();
    runFrames(30);
    // The new move of 10 from x = 0 ends within its 30 frames.
    EXPECT_FLOAT_EQ(sprite->getPositionX(), 10);
    EXPECT_FLOAT_EQ(sprite->getRotation(), rotationAtStop);
    EXPECT_EQ(after, 0);

    const int64_t live = Ref::liveObjects();
    bool removed = false;
    sprite->runAction(Sequence::create({DelayTime::create(0.1f), CallFuncN::create([&](Node* node) {
                                            // Removing with cleanup runs inside this callback. The
                                            // CallFunc after it must not run, and the sprite must
                                            // be freed.
                                            node->removeFromParentAndCleanup(true);
                                            removed = true;
                                        }),
                                        CallFunc::create([&] { ++after; })}));
    // The sprite is destroyed during these frames, so the pointer is cleared to keep it from being
    // used.
    sprite = nullptr;
    runFrames(10);
    EXPECT_TRUE(removed);
    EXPECT_EQ(after, 0);
    EXPECT_EQ(scene->getChildrenCount(), 0u);
    EXPECT_EQ(Ref::liveObjects(), live - 1);  // the sprite is gone, and the actions made since
}

// Three ways of holding an action. While it is held for 30 frames, x stays 0. Once released, the
// move takes its full 60 frames, counted from the release.
TEST_F(ActionTiming, ActionsWaitWhileTheirNodeIsOffStageOrPaused) {
    struct Hold {
        const char* name;
        std::function<void(Sprite&)> hold;
        std::function<void(Sprite&)> release;
    };
    // A scene that exists, held by the RefPtr, but that the director never runs.
    RefPtr<Scene> offStage(Scene::create());
    const Hold holds[] = {
        {"not yet in the scene", [](Sprite& s) { s.removeFromParentAndCleanup(false); },
         [this](Sprite& s) { scene->addChild(&s); }},
        {"paused", [](Sprite& s) { s.pause(); }, [](Sprite& s) { s.resume(); }},
        {"in a scene that does not run",
         [&offStage](Sprite& s) {
             s.removeFromParentAndCleanup(false);
             offStage->addChild(&s);
         },
         [this](Sprite& s) {
             s.removeFromParentAndCleanup(false);
             scene->addChild(&s);
         }},
    };
    for (const Hold& h : holds) {
        SCOPED_TRACE(h.name);
        SetUp();
        // An extra reference that keeps the sprite alive while it has no parent.
        RefPtr<Sprite> keep(sprite);
        h.hold(*sprite);
        sprite->runAction(moveRight(1));
        runFrames(30);
        EXPECT_FLOAT_EQ(sprite->getPositionX(), 0);
        h.release(*sprite);
        runFrames(30);
        EXPECT_NEAR(sprite->getPositionX(), 50, 1e-3);
        runFrames(30);
        EXPECT_NEAR(sprite->getPositionX(), 100, 1e-3);
        keep.reset();
        TearDown();
    }
}

// Actions that move or turn by an offset apply their changes on top of one another, and on top of
// position changes made outside them.
TEST_F(ActionTiming, ActionsThatMoveOrTurnByAnOffsetAddUp) {
    struct Case {
        const char* name;
        std::function<std::vector<Action*>()> actions;  // all run at once on the sprite
        std::function<std::string(const Sprite&)> probe;
        std::vector<std::pair<int, std::string>> samples;  // (frame, probe after it)
    };
    auto at = [](const Sprite& s) { return fmt(s.getPositionX()) + "," + fmt(s.getPositionY()); };
    auto nudgeRightBy1000 = [] {
        return CallFuncN::create([](Node* n) { n->setPositionX(n->getPositionX() + 1000); });
    };
    // Worked values. Two moves along x give 50 + 60 = 110 after 30 frames and 100 + 60 = 160 at
    // 60. The 1000 nudge at 0.5 s is kept, and the move adds its remaining 50, ending at 1100. The
    // turns give 45 + 30 = 75 and 90 + 30 = 120.
    const Case cases[] = {
        {"two moves along one axis",
         [] { return std::vector<Action*>{MoveBy::create(1, {100, 0}), MoveBy::create(0.5f, {60, 0})}; }, at,
         {{30, "110.00,0.00"}, {60, "160.00,0.00"}}},
        {"two moves across, one eased",
         [] { return std::vector<Action*>{MoveBy::create(1, {100, 0}), EaseOut::create(MoveBy::create(0.5f, {0, 50}), 2)}; },
         at, {{30, "50.00,50.00"}, {60, "100.00,50.00"}}},
        {"a move that starts later in a sequence",
         [] {
             return std::vector<Action*>{MoveBy::create(1, {100, 0}),
                                         Sequence::create({DelayTime::create(0.5f), MoveBy::create(0.5f, {0, 40})})};
         },
         at, {{45, "75.00,20.00"}, {60, "100.00,40.00"}}},
        {"a move made meanwhile is kept",
         [&] { return std::vector<Action*>{MoveBy::create(1, {100, 0}), Sequence::create({DelayTime::create(0.5f), nudgeRightBy1000()})}; },
         at, {{30, "1050.00,0.00"}, {60, "1100.00,0.00"}}},
        {"two turns", [] { return std::vector<Action*>{RotateBy::create(1, 90), RotateBy::create(0.5f, 30)}; },
         [](const Sprite& s) { return fmt(s.getRotation()); }, {{30, "75.00"}, {60, "120.00"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        for (Action* a : c.actions()) sprite->runAction(a);
        int frame = 0;
        for (const auto& [sampleFrame, expected] : c.samples) {
            // Runs only the frames between one sample and the next, so samples must be in rising
            // frame order.
            runFrames(sampleFrame - frame);
            frame = sampleFrame;
            EXPECT_EQ(c.probe(*sprite), expected) << "frame " << frame;
        }
        TearDown();
    }
}
