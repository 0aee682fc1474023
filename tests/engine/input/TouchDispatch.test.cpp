// Touches from the platform (view pixels) to the listeners of nodes in the running scene.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/input/EventDispatcher.h"
#include "engine/input/EventListener.h"
#include "engine/input/Touch.h"
#include "engine/nodes/Scene.h"
#include "support/EngineFixture.h"

using namespace engine;

namespace {

// Each test starts with a fresh scene running on the director. Every helper that sends input runs
// one frame, so the listeners have been called by the time it returns.
class TouchDispatch : public testing_support::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        scene = Scene::create();
        Director::getInstance()->runWithScene(scene);
    }

    static EventDispatcher& dispatcher() { return Director::getInstance()->getEventDispatcher(); }

    static void send(TouchPhase phase, std::vector<TouchPoint> points) {
        Director::getInstance()->queueTouches(phase, std::move(points));
        runFrames(1);
    }
    // By default touch 1 moves from (100, 100) to (110, 100) in view pixels; a test that needs
    // another touch passes a new id.
    static void press(int id = 1, Vec2 at = {100, 100}) { send(TouchPhase::Began, {{id, at}}); }
    static void drag(int id = 1, Vec2 to = {110, 100}) { send(TouchPhase::Moved, {{id, to}}); }
    static void lift(int id = 1, Vec2 at = {110, 100}) { send(TouchPhase::Ended, {{id, at}}); }

    /// A one-by-one listener that logs "name:phase"; its began answers `accept`.
    EventListenerTouchOneByOne* oneByOne(Node* node, const std::string& name, bool accept, bool swallow) {
        auto* l = EventListenerTouchOneByOne::create();
        l->setSwallowTouches(swallow);
        // Returning false refuses the touch, so this listener hears no moved or ended for it.
        l->onTouchBegan = [this, name, accept](Touch*, Event*) {
            log.push_back(name + ":began");
            return accept;
        };
        l->onTouchMoved = [this, name](Touch*, Event*) { log.push_back(name + ":moved"); };
        l->onTouchEnded = [this, name](Touch*, Event*) { log.push_back(name + ":ended"); };
        dispatcher().addEventListenerWithSceneGraphPriority(l, node);
        return l;
    }
    /// An all-at-once listener that logs "name:phase(number of touches)".
    EventListenerTouchAllAtOnce* allAtOnce(Node* node, const std::string& name) {
        auto* l = EventListenerTouchAllAtOnce::create();
        // Builds one callback per phase that captures the phase label, so all three share the
        // logging code. The number logged is how many touches reached this listener in that frame.
        auto note = [this, name](const char* phase) {
            return [this, name, phase](const std::vector<Touch*>& touches, Event*) {
                log.push_back(name + ":" + phase + "(" + std::to_string(touches.size()) + ")");
            };
        };
        l->onTouchesBegan = note("began");
        l->onTouchesMoved = note("moved");
        l->onTouchesEnded = note("ended");
        dispatcher().addEventListenerWithSceneGraphPriority(l, node);
        return l;
    }
    Node* child(Node* parent, int z) {
        Node* node = Node::create();
        parent->addChild(node, z);
        return node;
    }

    Scene* scene = nullptr;
    std::vector<std::string> log;
};

using Log = std::vector<std::string>;

// Uses a tolerance of 1e-3 because the coordinates are floating point.
void expectNear(Vec2 actual, Vec2 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3);
    EXPECT_NEAR(actual.y, expected.y, 1e-3);
}

}  // namespace

// The scene has an all-at-once listener under two one-by-one listeners, on children at z 0 and z
// 1. In each phase the one-by-one listeners hear first, topmost first, and the all-at-once
// listener hears last. A touch the top listener accepted and swallowed reaches neither of the
// others, while a refused touch is never swallowed.
TEST_F(TouchDispatch, OnlyAnAcceptedTouchIsFollowedAndASwallowedOneReachesNoOtherListener) {
    struct Case {
        const char* name;
        bool topAccepts, topSwallows;
        Log expected;
    };
    const Case cases[] = {
        {"accepted and swallowed", true, true, {"top:began", "top:moved", "top:ended"}},
        {"accepted, not swallowed", true, false,
         {"top:began", "bottom:began", "all:began(1)", "top:moved", "bottom:moved", "all:moved(1)", "top:ended",
          "bottom:ended", "all:ended(1)"}},
        {"refused: swallowing does not matter", false, true,
         {"top:began", "bottom:began", "all:began(1)", "bottom:moved", "all:moved(1)", "bottom:ended",
          "all:ended(1)"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // SetUp and TearDown are called by hand so each case starts from a new scene. The log
        // belongs to the fixture and outlives them, hence the clear.
        SetUp();
        log.clear();
        allAtOnce(scene, "all");
        oneByOne(child(scene, 0), "bottom", true, false);
        oneByOne(child(scene, 1), "top", c.topAccepts, c.topSwallows);
        press();
        drag();
        lift();
        EXPECT_EQ(log, c.expected);
        TearDown();
    }
}

TEST_F(TouchDispatch, TheTopmostNodeHearsFirst) {
    // Drawing order, bottom up: below (z -2), the scene, underA (z -1 in a), a, b, overB (z 1 in b).
    Node* a = child(scene, 0);
    // At the same z, b was added after a, so it draws above a and is heard before it.
    Node* b = child(scene, 0);
    Node* below = child(scene, -2);
    Node* underA = child(a, -1);
    Node* overB = child(b, 1);
    const std::pair<Node*, const char*> listeners[] = {{scene, "scene"}, {a, "a"},           {b, "b"},
                                                       {below, "below"}, {underA, "underA"}, {overB, "overB"}};
    // Every listener refuses, so none swallows, and the began reaches all six in the reverse of
    // drawing order.
    for (auto [node, name] : listeners) oneByOne(node, name, false, true);
    press();
    EXPECT_EQ(log, (Log{"overB:began", "b:began", "a:began", "underA:began", "scene:began", "below:began"}));

    log.clear();
    a->setLocalZOrder(5);  // now a and its child are on top
    // A new touch id. The order now follows the raised drawing order: a first, then its child
    // underA, then b's subtree, then the scene and below.
    press(2);
    EXPECT_EQ(log, (Log{"a:began", "underA:began", "overB:began", "b:began", "scene:began", "below:began"}));
}

TEST_F(TouchDispatch, AllAtOnceListenersGetTheTouchesNobodySwallowed) {
    Node* button = child(scene, 1);
    oneByOne(button, "button", true, true);
    allAtOnce(scene, "all");
    // Two touches arrive in one Began frame and each goes to the one-by-one listeners separately,
    // hence two log lines. The all-at-once listener logs nothing because no touch reached it.
    send(TouchPhase::Began, {{1, {10, 10}}, {2, {20, 20}}});
    // Both fingers went to the button first; it swallowed both.
    EXPECT_EQ(log, (Log{"button:began", "button:began"}));
    log.clear();

    Node* picky = child(scene, 2);
    auto* l = EventListenerTouchOneByOne::create();
    l->setSwallowTouches(true);
    // Accepts and swallows touch 3 only; this listener does not log.
    l->onTouchBegan = [](Touch* t, Event*) { return t->getId() == 3; };
    dispatcher().addEventListenerWithSceneGraphPriority(l, picky);
    dispatcher().removeEventListenersForTarget(button);
    // With the button's listener gone, picky swallows touch 3. Touch 4 alone reaches the
    // all-at-once listener, which logs a count of 1.
    send(TouchPhase::Began, {{3, {10, 10}}, {4, {20, 20}}});
    EXPECT_EQ(log, (Log{"all:began(1)"}));
}

// A paused node, a node held only by a RefPtr outside the scene, and a node removed from the scene
// each keep their listener silent. The removed node's listener goes away with the node.
TEST_F(TouchDispatch, ListenersHearNothingOffStageOrPausedAndDieWithTheirNode) {
    Node* paused = child(scene, 0);
    paused->pause();
    oneByOne(paused, "paused", true, false);
    RefPtr<Node> detached(Node::create());
    oneByOne(detached.get(), "detached", true, false);
    Node* removed = child(scene, 0);
    oneByOne(removed, "removed", true, false);
    const std::size_t registered = dispatcher().listenerCount();
    removed->removeFromParent();
    runFrames(1);  // the removed node is freed with the frame's releases
    // Exactly one listener, the removed node's, is unregistered.
    EXPECT_EQ(dispatcher().listenerCount(), registered - 1);
    press();
    lift();
    EXPECT_TRUE(log.empty());

    paused->resume();
    scene->addChild(detached.get());
    press(2);
    // Both now hear. Detached was added last at z 0, so it draws above paused and is heard first.
    EXPECT_EQ(log, (Log{"detached:began", "paused:began"}));

    // After every listener is removed, neither the end of touch 2 nor a new touch is heard, and
    // the count is 0.
    dispatcher().removeAllEventListeners();
    log.clear();
    lift(2);
    press(3);
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(dispatcher().listenerCount(), 0u);
}

// The design size is 1334 by 750 with y up, while view pixels have y down. Stretch scales each
// axis apart, x by 2668/1334 = 2 and y by 1125/750 = 1.5, so view (200, 150) gives design (200/2,
// 750 - 150/1.5) = (100, 650). Fit uses the smaller scale, 1.5, for a content width of 2001 and
// bars of 217.5 on each side. So view (517.5, 975) gives ((517.5 - 217.5)/1.5, 750 - 975/1.5) =
// (200, 100).
TEST_F(TouchDispatch, TouchesAreInDesignSpaceForEveryResolutionPolicy) {
    struct Case {
        const char* name;
        Size frame;
        ResolutionPolicy policy;
        Vec2 viewDown, viewMoved;
        Vec2 designDown, designMoved;
    };
    const Case cases[] = {
        {"stretch", {2668, 1125}, ResolutionPolicy::Stretch, {0, 0}, {200, 150}, {0, 750}, {100, 650}},
        {"fit with bars left and right", {2436, 1125}, ResolutionPolicy::Fit, {217.5f, 1125}, {517.5f, 975},
         {0, 0}, {200, 100}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        // Each case sets a view of its own frame size before the design resolution is applied to
        // it.
        Director::getInstance()->setOpenGLView(std::make_unique<GLView>(c.frame));
        Director::getInstance()->getOpenGLView()->setDesignResolutionSize(1334, 750, c.policy);
        struct Seen {
            Vec2 location, view, delta;
        };
        std::vector<Seen> seen;
        auto* l = EventListenerTouchOneByOne::create();
        auto remember = [&seen](Touch* t, Event*) {
            seen.push_back({t->getLocation(), t->getLocationInView(), t->getDelta()});
        };
        l->onTouchBegan = [remember](Touch* t, Event* e) {
            remember(t, e);
            return true;
        };
        l->onTouchMoved = remember;
        dispatcher().addEventListenerWithSceneGraphPriority(l, scene);
        press(1, c.viewDown);
        drag(1, c.viewMoved);
        ASSERT_EQ(seen.size(), 2u);
        expectNear(seen[0].location, c.designDown);
        expectNear(seen[0].view, c.viewDown);
        // The first touch has no earlier position, so its delta is zero; a move's delta is the
        // change in design-space location.
        expectNear(seen[0].delta, {});
        expectNear(seen[1].location, c.designMoved);
        expectNear(seen[1].view, c.viewMoved);
        expectNear(seen[1].delta, c.designMoved - c.designDown);
        TearDown();
    }
}
