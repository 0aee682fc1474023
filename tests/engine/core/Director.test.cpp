// Scene changes and the order of one frame.

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/actions/CallFunc.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/RepeatForever.h"
#include "engine/actions/Sequence.h"
#include "engine/core/Renderer.h"
#include "engine/core/TransitionCrossFade.h"
#include "engine/input/EventListener.h"
#include "engine/nodes/Scene.h"
#include "support/EngineFixture.h"

using namespace engine;

namespace {

// Shared by RecordingScene and the tests' own callbacks, and cleared in SetUp.
std::vector<std::string> gLog;

// The current frame number at 60 frames a second, rounded: a total time of 5/60 s gives 5.
long frame() { return std::lround(Director::getInstance()->getTotalTime() * 60); }

/// A scene that writes its life into gLog as "name event @frame".
class RecordingScene : public Scene {
public:
    static RecordingScene* create(const std::string& name) { return makeAutoreleased<RecordingScene>(name); }
    // "made" is logged in the constructor, so it always comes before "init".
    explicit RecordingScene(std::string name) : _name(std::move(name)) { note("made"); }
    ~RecordingScene() override { note("destroyed"); }

    bool init() override {
        note("init");
        return Scene::init();
    }
    void onEnter() override {
        // "enter" is logged after the base onEnter and "exit" before the base onExit, so each note
        // marks the scene as fully in or still in.
        Scene::onEnter();
        note("enter");
    }
    void onExit() override {
        note("exit");
        Scene::onExit();
    }
    void transitionFinished() override { note("transitionFinished"); }

private:
    void note(const std::string& event) { gLog.push_back(_name + " " + event + " @" + std::to_string(frame())); }
    std::string _name;
};

// Counts live Ref objects in SetUp and again after the base teardown. Any scene, action or
// listener a test leaves alive changes the count and fails the test.
class DirectorTest : public testing_support::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        gLog.clear();
        _liveAtStart = Ref::liveObjects();
    }
    // Whatever a test did, a reset leaves no engine object behind.
    void TearDown() override {
        EngineFixture::TearDown();
        EXPECT_EQ(Ref::liveObjects(), _liveAtStart);
    }
    /// Queues a tap (down and up in the same frame) at a view point.
    static void tap() {
        // Both phases are queued for the same frame, so one frame delivers a whole tap.
        Director::getInstance()->queueTouches(TouchPhase::Began, {{1, {100, 100}}});
        Director::getInstance()->queueTouches(TouchPhase::Ended, {{1, {100, 100}}});
    }
    /// A listener on `node` that counts taps.
    static void countTaps(Node* node, int& taps) {
        // The began handler accepts every touch, so the same listener also receives its end. The
        // counter is captured by reference and must outlive the listener.
        auto* listener = EventListenerTouchOneByOne::create();
        listener->onTouchBegan = [](Touch*, Event*) { return true; };
        listener->onTouchEnded = [&taps](Touch*, Event*) { ++taps; };
        Director::getInstance()->getEventDispatcher().addEventListenerWithSceneGraphPriority(listener, node);
    }

private:
    int64_t _liveAtStart = 0;
};

}  // namespace

TEST_F(DirectorTest, TheFirstSceneEntersAtOnce) {
    // runWithScene acts at once: all four events happen at frame 0, before any frame runs.
    Director::getInstance()->runWithScene(RecordingScene::create("A"));
    EXPECT_EQ(gLog, (std::vector<std::string>{"A made @0", "A init @0", "A enter @0", "A transitionFinished @0"}));
    EXPECT_EQ(Director::getInstance()->getCurrentScene()->typeName(), "RecordingScene");
}

TEST_F(DirectorTest, APlainReplaceDestroysTheOldSceneAfterTheNewOneEntered) {
    Director::getInstance()->runWithScene(RecordingScene::create("A"));
    runFrames(5);
    gLog.clear();
    // B is made at frame 5 but swapped in during frame 6. A exits before B enters, and A is
    // destroyed last.
    Director::getInstance()->replaceScene(RecordingScene::create("B"));
    runFrames(1);
    EXPECT_EQ(gLog, (std::vector<std::string>{"B made @5", "B init @5", "A exit @6", "B enter @6",
                                              "B transitionFinished @6", "A destroyed @6"}));
}

TEST_F(DirectorTest, ACrossFadeKeepsTheOldSceneUntilItHasEnded) {
    Director::getInstance()->runWithScene(RecordingScene::create("A"));
    runFrames(5);
    gLog.clear();
    Director::getInstance()->replaceScene(TransitionCrossFade::create(0.3f, RecordingScene::create("B")));
    runFrames(1);
    auto* fade = dynamic_cast<TransitionCrossFade*>(Director::getInstance()->getRunningScene());
    ASSERT_NE(fade, nullptr);
    // The cross-fade begins in frame 6 and lasts 18 frames at 0.3 s, so it ends in frame 24.
    EXPECT_EQ(fade->incomingOpacity(), 0);
    runFrames(6);
    // At frame 12, 6 of 18 frames have passed, so the opacity is 255 / 3 = 85.
    EXPECT_EQ(fade->incomingOpacity(), 85);  // a third of the way
    runFrames(11);
    // At frame 23 the fade still runs and A has not exited.
    EXPECT_TRUE(Director::getInstance()->isInTransition());
    EXPECT_EQ(gLog, (std::vector<std::string>{"B made @5", "B init @5", "B enter @6"}));
    runFrames(1);  // 0.3 s after the transition began in frame 6
    EXPECT_FALSE(Director::getInstance()->isInTransition());
    EXPECT_EQ(gLog, (std::vector<std::string>{"B made @5", "B init @5", "B enter @6", "A exit @24",
                                              "B transitionFinished @24", "A destroyed @24"}));
    EXPECT_EQ(Director::getInstance()->getRunningScene(), Director::getInstance()->getCurrentScene());
}

// The 0.5 s fade lasts 30 frames. A's repeating action and B's per-frame schedule both run while
// it lasts. Taps during the fade reach neither scene; after it ends, a tap reaches only B.
TEST_F(DirectorTest, BothScenesRunDuringACrossFadeAndTouchesWaitForItsEnd) {
    auto* a = RecordingScene::create("A");
    Director::getInstance()->runWithScene(a);
    auto* b = RecordingScene::create("B");
    int ticksA = 0, ticksB = 0, tapsA = 0, tapsB = 0;
    a->runAction(RepeatForever::create(Sequence::create({DelayTime::create(0), CallFunc::create([&] { ++ticksA; })})));
    b->schedule([&](float) { ++ticksB; }, "tick");
    countTaps(a, tapsA);
    countTaps(b, tapsB);
    Director::getInstance()->replaceScene(TransitionCrossFade::create(0.5f, b));
    runFrames(1);
    const int ticksABefore = ticksA;
    for (int i = 0; i < 29; ++i) {
        tap();
        runFrames(1);
    }
    EXPECT_TRUE(Director::getInstance()->isInTransition());
    EXPECT_GT(ticksA, ticksABefore);
    // B's tick fires once in each of the 29 frames after the frame in which the fade began.
    EXPECT_EQ(ticksB, 29);
    EXPECT_EQ(tapsA + tapsB, 0);
    runFrames(1);
    EXPECT_FALSE(Director::getInstance()->isInTransition());
    tap();
    runFrames(1);
    EXPECT_EQ(tapsB, 1);
    EXPECT_EQ(tapsA, 0);
}

TEST_F(DirectorTest, AFingerPutDownDuringACrossFadeIsNotHeardWhenItLiftsAfterwards) {
    Director::getInstance()->runWithScene(RecordingScene::create("A"));
    auto* b = RecordingScene::create("B");
    int began = 0, ended = 0;
    auto* listener = EventListenerTouchAllAtOnce::create();
    listener->onTouchesBegan = [&](const std::vector<Touch*>&, Event*) { ++began; };
    listener->onTouchesEnded = [&](const std::vector<Touch*>&, Event*) { ++ended; };
    Director::getInstance()->getEventDispatcher().addEventListenerWithSceneGraphPriority(listener, b);
    Director::getInstance()->replaceScene(TransitionCrossFade::create(0.3f, b));
    // The fade began in frame 1, so the finger goes down mid-fade. Thirty more frames take it well
    // past the fade's end in frame 19.
    runFrames(2);
    Director::getInstance()->queueTouches(TouchPhase::Began, {{4, {10, 10}}});
    runFrames(30);
    ASSERT_FALSE(Director::getInstance()->isInTransition());
    Director::getInstance()->queueTouches(TouchPhase::Ended, {{4, {10, 10}}});
    runFrames(1);
    // The finger's end is dropped because its begin was never delivered.
    EXPECT_EQ(began + ended, 0);
    // The same finger starts a gesture of its own afterwards.
    Director::getInstance()->queueTouches(TouchPhase::Began, {{4, {10, 10}}});
    Director::getInstance()->queueTouches(TouchPhase::Ended, {{4, {10, 10}}});
    runFrames(1);
    EXPECT_EQ(began, 1);
    EXPECT_EQ(ended, 1);
}

// Replacing during B's fade first finishes that fade in frame 4: A exits, B finishes, and A is
// destroyed before C enters. C's own 18-frame fade then ends in frame 22, where B exits and is
// destroyed.
TEST_F(DirectorTest, ANewReplaceDuringACrossFadeEndsItFirst) {
    Director::getInstance()->runWithScene(RecordingScene::create("A"));
    Director::getInstance()->replaceScene(TransitionCrossFade::create(0.3f, RecordingScene::create("B")));
    runFrames(3);
    gLog.clear();
    Director::getInstance()->replaceScene(TransitionCrossFade::create(0.3f, RecordingScene::create("C")));
    runFrames(1);
    EXPECT_EQ(gLog, (std::vector<std::string>{"C made @3", "C init @3", "A exit @4",
                                              "B transitionFinished @4", "A destroyed @4", "C enter @4"}));
    runFrames(18);
    EXPECT_EQ(gLog.back(), "B destroyed @22");
    EXPECT_EQ(gLog[gLog.size() - 3], "B exit @22");
    EXPECT_EQ(gLog[gLog.size() - 2], "C transitionFinished @22");
}

// Within one frame, touches run before schedules and schedules before actions. The replace
// requested by the schedule makes B at once, but the swap waits until after the actions.
TEST_F(DirectorTest, OneFrameRunsTouchesThenSchedulesThenActionsThenTheSceneChange) {
    auto* scene = RecordingScene::create("A");
    Director::getInstance()->runWithScene(scene);
    auto* listener = EventListenerTouchAllAtOnce::create();
    listener->onTouchesBegan = [](const std::vector<Touch*>&, Event*) { gLog.push_back("touch"); };
    Director::getInstance()->getEventDispatcher().addEventListenerWithSceneGraphPriority(listener, scene);
    scene->scheduleOnce([](float) {
        gLog.push_back("schedule");
        Director::getInstance()->replaceScene(RecordingScene::create("B"));
    }, 0, "k");
    scene->runAction(CallFunc::create([] { gLog.push_back("action"); }));
    Director::getInstance()->queueTouches(TouchPhase::Began, {{1, {1, 1}}});
    gLog.clear();
    runFrames(1);
    EXPECT_EQ(gLog, (std::vector<std::string>{"touch", "schedule", "B made @1", "B init @1", "action", "A exit @1",
                                              "B enter @1", "B transitionFinished @1", "A destroyed @1"}));
}

// Leaves a running action, a schedule, a listener, a finger held down and a transition half done.
// The fixture's live-object count in TearDown is the assertion.
TEST_F(DirectorTest, ResetInTheMiddleOfEverythingLeavesNoEngineObjectBehind) {
    auto* a = RecordingScene::create("A");
    Director::getInstance()->runWithScene(a);
    auto* child = Node::create();
    a->addChild(child);
    child->runAction(RepeatForever::create(DelayTime::create(0.2f)));
    child->schedule([](float) {}, 0.1f, "k");
    int taps = 0;
    countTaps(child, taps);
    Director::getInstance()->queueTouches(TouchPhase::Began, {{1, {5, 5}}});  // a finger left down
    runFrames(10);
    Director::getInstance()->replaceScene(TransitionCrossFade::create(0.3f, RecordingScene::create("B")));
    runFrames(5);  // reset in the middle of the transition
    // TearDown resets and counts.
}

TEST_F(DirectorTest, AStoppedFrameLoopRunsNothingAndRestartsWithoutATimeJump) {
    auto* scene = RecordingScene::create("A");
    Director::getInstance()->runWithScene(scene);
    int calls = 0, taps = 0;
    scene->schedule([&](float) { ++calls; }, "tick");
    countTaps(scene, taps);
    runFrames(3);
    // While stopped, ten frames run no schedule, deliver no tap and add no time.
    Director::getInstance()->stopAnimation();
    tap();
    runFrames(10);
    EXPECT_EQ(calls, 3);
    EXPECT_EQ(taps, 0);
    EXPECT_NEAR(now(), 3.0 / 60, 1e-9);
    Director::getInstance()->startAnimation();
    // The first frame after restart still runs the schedule, so calls reaches 5 after two frames.
    runFrames(1);  // counts no time: the time spent stopped is not made up
    EXPECT_NEAR(now(), 3.0 / 60, 1e-9);
    runFrames(1);
    EXPECT_NEAR(now(), 4.0 / 60, 1e-9);
    EXPECT_EQ(calls, 5);
    // The tap is dropped rather than kept for the restart.
    EXPECT_EQ(taps, 0);  // the tap queued while stopped was dropped
}

TEST_F(DirectorTest, FramesAreDrawnOnlyWhileTheHostWantsEveryFrameDrawn) {
    // Counts render calls and saves nothing.
    struct CountingRenderer : Renderer {
        int draws = 0;
        void render(Scene*) override { ++draws; }
        bool saveFrame(const std::string&) override { return false; }
    };
    struct Case {
        bool drawsEveryFrame;
        int expectedDraws;
    };
    Director::getInstance()->runWithScene(RecordingScene::create("A"));
    for (const Case c : {Case{true, 4}, Case{false, 0}}) {
        SCOPED_TRACE(c.drawsEveryFrame ? "every frame" : "on demand");
        CountingRenderer renderer;
        Director::getInstance()->setRenderer(&renderer);
        Director::getInstance()->setDrawsEveryFrame(c.drawsEveryFrame);
        runFrames(4);
        // The renderer lives on the stack, so it is detached, and every-frame drawing is restored,
        // before it goes out of scope.
        Director::getInstance()->setRenderer(nullptr);
        Director::getInstance()->setDrawsEveryFrame(true);
        // Four frames drawn every frame give 4 renders; on demand, nothing in these frames asks
        // for one, so there are 0.
        EXPECT_EQ(renderer.draws, c.expectedDraws);
    }
}
