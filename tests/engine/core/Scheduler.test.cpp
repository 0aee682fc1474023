// Node schedules driven by the director's frames (1/60 s each).

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/actions/CallFunc.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/Sequence.h"
#include "engine/input/EventListener.h"
#include "engine/nodes/Scene.h"
#include "support/EngineFixture.h"

using namespace engine;

namespace {

/// A node whose per-frame update records the time steps it was given.
class UpdatingNode : public Node {
public:
    static UpdatingNode* create() { return makeAutoreleased<UpdatingNode>(); }
    // Records dt before running the hook, so a test can act from inside a frame's update and still
    // see every step.
    void update(float dt) override {
        steps.push_back(dt);
        if (onUpdate) onUpdate();
    }
    std::vector<float> steps;
    std::function<void()> onUpdate;
};

// Inclusive on both ends: framesFrom(1, 70) has 70 entries.
std::vector<long> framesFrom(long first, long last) {
    std::vector<long> frames;
    for (long f = first; f <= last; ++f) frames.push_back(f);
    return frames;
}

class SchedulerTest : public testing_support::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        scene = Scene::create();
        Director::getInstance()->runWithScene(scene);
        node = UpdatingNode::create();
        scene->addChild(node);
    }

    /// Frame number (1, 2, ...) that runs now.
    static long frame() { return std::lround(now() * 60); }
    /// A callback that appends the frame it runs in.
    static Node::Callback record(std::vector<long>& into) {
        // Captures the vector by reference, so the vector must outlive the schedule. frame()
        // rounds now() * 60, so the call made at time n/60 s records n.
        return [&into](float) { into.push_back(frame()); };
    }

    Scene* scene = nullptr;
    UpdatingNode* node = nullptr;
};

}  // namespace

TEST_F(SchedulerTest, EachKindOfScheduleCallsInTheRightFrames) {
    struct Case {
        const char* name;
        std::function<void(Node&, Node::Callback)> schedule;
        std::vector<long> frames;  // within the first 70 frames
    };
    // Expected frames assume 60 frames per second. For the 7.5-frame interval, calls fall at 7.5,
    // 15, 22.5, 30 and so on, landing in frames 8, 15, 23, 30. Counting each interval from the
    // frame of the last call would give 8, 16, 24 instead. With repeat 2 and a delay of 0.5 s, the
    // first call is at frame 30 and two repeats follow at 45 and 60. With repeat 0 and a delay of
    // 0.2 s, there is one call at frame 12.
    const Case cases[] = {
        {"one-shot", [](Node& n, Node::Callback cb) { n.scheduleOnce(cb, 0.5f, "k"); }, {30}},
        {"one-shot without delay", [](Node& n, Node::Callback cb) { n.scheduleOnce(cb, 0, "k"); }, {1}},
        {"every frame", [](Node& n, Node::Callback cb) { n.schedule(cb, "k"); },
         framesFrom(1, 70)},
        {"interval", [](Node& n, Node::Callback cb) { n.schedule(cb, 0.25f, "k"); }, {15, 30, 45, 60}},
        {"interval of 7.5 frames keeps its rhythm", [](Node& n, Node::Callback cb) { n.schedule(cb, 0.125f, "k"); },
         {8, 15, 23, 30, 38, 45, 53, 60, 68}},
        {"interval, repeat 2, delay: repeat + 1 calls from the delay on",
         [](Node& n, Node::Callback cb) { n.schedule(cb, 0.25f, 2, 0.5f, "k"); }, {30, 45, 60}},
        {"interval, repeat 1, no delay: the first call after one interval",
         [](Node& n, Node::Callback cb) { n.schedule(cb, 0.25f, 1, 0, "k"); }, {15, 30}},
        {"repeat 0 is one call", [](Node& n, Node::Callback cb) { n.schedule(cb, 0.1f, 0, 0.2f, "k"); }, {12}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case rebuilds the scene and node, so one case's schedule cannot call into the next.
        SetUp();
        std::vector<long> frames;
        c.schedule(*node, record(frames));
        // Every case runs 70 frames, which is why the expected lists stop at frame 70.
        runFrames(70);
        EXPECT_EQ(frames, c.frames);
        TearDown();
    }
}

TEST_F(SchedulerTest, PerFrameUpdateGetsTheFrameTime) {
    node->scheduleUpdate();
    runFrames(3);
    // Two more frames after unscheduling show that the update stops at once: exactly 3 steps, each
    // 1/60 s.
    node->unscheduleUpdate();
    runFrames(2);
    ASSERT_EQ(node->steps.size(), 3u);
    for (float dt : node->steps) EXPECT_NEAR(dt, 1.0f / 60, 1e-6);
}

TEST_F(SchedulerTest, CancellingStopsOnlyWhatItNames) {
    std::vector<long> a, b, other;
    auto* sibling = Node::create();
    scene->addChild(sibling);
    node->schedule(record(a), 0.25f, "a");
    node->schedule(record(b), 0.25f, "b");
    node->scheduleUpdate();
    // The sibling uses the same key "a". Cancelling by key must only affect the node it is called
    // on.
    sibling->schedule(record(other), 0.25f, "a");
    runFrames(15);
    node->unschedule("a");
    EXPECT_FALSE(node->isScheduled("a"));
    EXPECT_TRUE(node->isScheduled("b"));
    runFrames(15);
    node->unscheduleAllCallbacks();
    runFrames(30);
    EXPECT_EQ(a, (std::vector<long>{15}));
    EXPECT_EQ(b, (std::vector<long>{15, 30}));
    EXPECT_EQ(node->steps.size(), 30u);  // the per-frame update is a schedule too
    // The sibling's "a" keeps firing after both of node's cancellations.
    EXPECT_EQ(other, (std::vector<long>{15, 30, 45, 60}));
}

// The 0.5 s schedule has 15 frames behind it when the pause starts, so it needs 15 more after
// resume: 15 + 60 paused + 15 = frame 90. The update counts the same way: 15 + 30 = 45 steps.
TEST_F(SchedulerTest, PausedTimeDoesNotCount) {
    std::vector<long> frames;
    node->schedule(record(frames), 0.5f, "k");
    node->scheduleUpdate();
    runFrames(15);
    node->pause();
    runFrames(60);
    node->resume();
    runFrames(30);
    EXPECT_EQ(frames, (std::vector<long>{90}));
    EXPECT_EQ(node->steps.size(), 45u);
}

TEST_F(SchedulerTest, ACallbackMayCancelItselfOrScheduleMore) {
    std::vector<long> self, chained, perFrame, fromUpdate;
    int calls = 0;
    node->schedule(
        [&](float) {
            self.push_back(frame());
            // Unscheduling from inside its own second call (frame 30) must stop any call at 45 or
            // 60.
            if (++calls == 2) node->unschedule("self");
        },
        0.25f, "self");
    node->scheduleOnce(
        [&](float) {
            chained.push_back(frame());
            // The same key again from inside its own one-shot: a timer chain.
            node->scheduleOnce(record(chained), 0.5f, "chain");
            node->schedule(record(perFrame), "perFrame");
        },
        0.5f, "chain");
    node->onUpdate = [&] {
        // Scheduling from the update in frame 5 makes fromUpdate start in frame 6, not in frame 5.
        if (frame() == 5) node->schedule(record(fromUpdate), "fromUpdate");
    };
    node->scheduleUpdate();
    runFrames(70);
    EXPECT_EQ(self, (std::vector<long>{15, 30}));
    EXPECT_EQ(chained, (std::vector<long>{30, 60}));
    // Timers scheduled during a frame start with the next frame.
    EXPECT_EQ(perFrame, framesFrom(31, 70));
    EXPECT_EQ(fromUpdate, framesFrom(6, 70));
}

// Each starter reaches `start` in frame 30. A one-shot of 1 s started there must fire in frame 30
// + 60 = 90, wherever in the frame it was started.
TEST_F(SchedulerTest, ATimerStartedInsideAFrameCountsFromThatFrame) {
    // Each starter calls `start` in frame 30 from a different place of the frame.
    using Starter = std::function<void(std::function<void()> start)>;
    const std::pair<const char*, Starter> starters[] = {
        {"from another timer", [this](std::function<void()> start) {
             node->scheduleOnce([start](float) { start(); }, 0.5f, "starter");
         }},
        {"from an action", [this](std::function<void()> start) {
             node->runAction(Sequence::create({DelayTime::create(0.5f), CallFunc::create(start)}));
         }},
        {"from a per-frame update", [this](std::function<void()> start) {
             node->onUpdate = [start] { if (frame() == 30) start(); };
             node->scheduleUpdate();
         }},
        {"from a touch handler", [this](std::function<void()> start) {
             auto* listener = EventListenerTouchAllAtOnce::create();
             listener->onTouchesBegan = [start](const std::vector<Touch*>&, Event*) { start(); };
             Director::getInstance()->getEventDispatcher().addEventListenerWithSceneGraphPriority(listener, node);
             // The touch starter runs 29 frames itself and then queues the touch, which is handled
             // in frame 30.
             runFrames(29);
             Director::getInstance()->queueTouches(TouchPhase::Began, {{1, {10, 10}}});
         }},
    };
    for (const auto& [name, starter] : starters) {
        SCOPED_TRACE(name);
        SetUp();
        std::vector<long> frames;
        long startedIn = 0;
        starter([&] {
            startedIn = frame();
            node->scheduleOnce(record(frames), 1, "started");
        });
        // Tops up to 100 frames in total, subtracting those the starter already ran (29 for the
        // touch case, 0 otherwise).
        runFrames(100 - static_cast<int>(frame()));
        EXPECT_EQ(startedIn, 30);
        EXPECT_EQ(frames, (std::vector<long>{90}));
        TearDown();
    }
}
