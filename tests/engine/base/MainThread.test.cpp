// Work handed from background threads to the frame loop, and the headless pacing that lets
// such work keep up with virtual time.

#include <gtest/gtest.h>

#include <chrono>
#include <future>
#include <optional>
#include <thread>
#include <utility>
#include <vector>

#include "engine/base/MainThread.h"
#include "engine/input/EventListener.h"
#include "engine/nodes/Scene.h"
#include "support/EngineFixture.h"
#include "support/PacedFrames.h"

using engine::MainThread;

namespace {

using Clock = std::chrono::steady_clock;

// Elapsed real time in seconds on the steady clock.
double secondsSince(Clock::time_point start) { return std::chrono::duration<double>(Clock::now() - start).count(); }

// Four threads post 200 tasks each. Each task records its index under its thread and the id of the
// thread that runs it. These vectors are written without locks because tasks run only inside drain
// on this thread.
TEST(MainThreadTest, TasksFromManyThreadsRunOnTheDrainingThreadInTheOrderEachPosted) {
    constexpr int kThreads = 4, kTasks = 200;
    std::vector<std::vector<int>> ran(kThreads);
    std::vector<std::thread::id> runners;
    std::vector<std::thread> posters;
    for (int t = 0; t < kThreads; ++t)
        posters.emplace_back([t, &ran, &runners] {
            for (int i = 0; i < kTasks; ++i)
                MainThread::post([t, i, &ran, &runners] {
                    ran[t].push_back(i);
                    runners.push_back(std::this_thread::get_id());
                });
        });
    for (auto& poster : posters) poster.join();
    // After every poster has joined, no task has run yet: post only queues.
    EXPECT_TRUE(runners.empty()) << "nothing runs before the main thread drains";

    // Order is checked only within each posting thread; how the four threads' tasks interleave is
    // left open.
    MainThread::drain();
    for (int t = 0; t < kThreads; ++t) {
        ASSERT_EQ(ran[t].size(), static_cast<std::size_t>(kTasks));
        for (int i = 0; i < kTasks; ++i) EXPECT_EQ(ran[t][i], i) << "thread " << t;
    }
    for (const auto& runner : runners) EXPECT_EQ(runner, std::this_thread::get_id());
}

// A task posted while drain runs waits for the next drain. So the first drain counts 1 and the
// second counts 2.
TEST(MainThreadTest, ATaskPostedByATaskWaitsForTheNextDrain) {
    int runs = 0;
    MainThread::post([&runs] {
        ++runs;
        MainThread::post([&runs] { ++runs; });
    });
    MainThread::drain();
    EXPECT_EQ(runs, 1);
    MainThread::drain();
    EXPECT_EQ(runs, 2);
}

// Constructing a BackgroundJob raises pendingJobs by one. Moving hands that count to the new
// token, and destroying a moved-from token ends nothing.
TEST(MainThreadTest, AJobCountsOnceWhileItsTokenLivesWhereverItWasMoved) {
    const int before = MainThread::pendingJobs();
    std::optional<MainThread::BackgroundJob> kept;
    {
        MainThread::BackgroundJob job;
        EXPECT_EQ(MainThread::pendingJobs(), before + 1);
        MainThread::BackgroundJob moved = std::move(job);
        kept.emplace(std::move(moved));
        EXPECT_EQ(MainThread::pendingJobs(), before + 1);
    }
    EXPECT_EQ(MainThread::pendingJobs(), before + 1) << "the moved-from tokens ended nothing";
    MainThread::BackgroundJob other;
    *kept = std::move(other);
    EXPECT_EQ(MainThread::pendingJobs(), before + 1) << "the replaced token ended its own job";
    kept.reset();
    EXPECT_EQ(MainThread::pendingJobs(), before);
}

// The waits below would last a minute if nothing ended them; a generous bound tells.
TEST(MainThreadTest, WaitingForBackgroundWorkEndsWhenAResultIsPostedOrTheLastJobEnds) {
    // When posts is true, the worker posts a task but holds its job open, so only the posted
    // result can end the wait. When it is false, the worker returns at once, destroying the
    // captured job, so the wait ends because no job is pending.
    struct Case {
        const char* name;
        bool posts;
    };
    for (const Case& c : {Case{"the worker posts its result", true}, Case{"the worker ends its job", false}}) {
        SCOPED_TRACE(c.name);
        std::promise<void> released;
        MainThread::BackgroundJob job;
        std::thread worker([job = std::move(job), posts = c.posts, release = released.get_future()]() mutable {
            if (!posts) return;  // the job ends here
            MainThread::post([] {});
            release.wait();  // keeps the job pending until the test has stopped waiting
        });
        const auto start = Clock::now();
        // The 60 s bound is far above the 30 s check, so a wait that ran to its bound fails the
        // test rather than passing slowly.
        MainThread::waitForBackgroundWork(60);
        EXPECT_LT(secondsSince(start), 30);
        // The worker is released only after timing, so its job is pending throughout the wait.
        // Joining and draining keep its empty task out of the next case.
        released.set_value();
        worker.join();
        MainThread::drain();
    }
}

class MainThreadFrameTest : public testing_support::EngineFixture {};

// The posted task opens the gate that the touch handler returns. So touched becomes true only if
// the frame ran the posted work before it dispatched the touch.
TEST_F(MainThreadFrameTest, AFrameRunsWhatWasPostedBeforeItsTouches) {
    auto* director = engine::Director::getInstance();
    engine::Scene* scene = engine::Scene::create();
    director->runWithScene(scene);
    bool accepting = false, touched = false;
    auto* listener = engine::EventListenerTouchOneByOne::create();
    listener->onTouchBegan = [&](engine::Touch*, engine::Event*) { return touched = accepting; };
    director->getEventDispatcher().addEventListenerWithSceneGraphPriority(listener, scene);

    // Joining makes sure the post has happened before the frame runs.
    std::thread([&accepting] { MainThread::post([&accepting] { accepting = true; }); }).join();
    director->queueTouches(engine::TouchPhase::Began, {{0, {100, 100}}});
    runFrames(1);
    EXPECT_TRUE(touched);
}

// Posted work still runs in a frame while animation is stopped. Animation is restarted at the end
// so later tests find it running.
TEST_F(MainThreadFrameTest, AStoppedFrameLoopStillRunsWhatWasPosted) {
    auto* director = engine::Director::getInstance();
    director->stopAnimation();
    bool ran = false;
    std::thread([&ran] { MainThread::post([&ran] { ran = true; }); }).join();
    runFrames(1);
    EXPECT_TRUE(ran);
    director->startAnimation();
}

TEST_F(MainThreadFrameTest, HeadlessFramesTakeTheirIntervalOfRealTimeWhileAJobIsPending) {
    testing_support::PacedFrames frames;
    const double interval = engine::Director::getInstance()->getAnimationInterval();
    // The pending job is created only after this frame, so its pacing is measured across the six
    // frames that follow.
    frames.run(1);  // the first frame has no previous one to keep pace with
    MainThread::BackgroundJob job;
    const auto start = Clock::now();
    frames.run(6);
    // Six paced frames are held to five intervals, one fewer than their count.
    EXPECT_GE(secondsSince(start), 5 * interval);
}

}  // namespace
