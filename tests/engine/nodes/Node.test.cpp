/*
 * Checks the node tree in a fresh running scene per test: drawing order by z-order and by order of
 * adding, lookup by tag, removal with and without cleanup, the order of enter and exit, coordinate
 * conversion, and the default anchors, sizes and draw output of several node kinds. The helpers
 * make named, tagged nodes and read the children's names back as one string, so an expected order
 * is written as letters such as "cebda". LoggingNode writes into a vector it holds by reference,
 * so that vector must outlive the nodes.
 */
#include "engine/nodes/Node.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/actions/MoveBy.h"
#include "engine/nodes/Layer.h"
#include "engine/nodes/LayerColor.h"
#include "engine/nodes/Scene.h"
#include "engine/render/RenderQueue.h"
#include "engine/sprites/Sprite.h"
#include "support/EngineFixture.h"

using namespace engine;

namespace {

class NodeTest : public testing_support::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        scene = Scene::create();
        Director::getInstance()->runWithScene(scene);
    }

    /// Names of the children in drawing order.
    static std::string order(const Node& parent) {
        // getChildren gives the children in drawing order, and the single-letter names join into
        // one comparable string.
        std::string names;
        for (const auto& child : parent.getChildren()) names += child->getName();
        return names;
    }
    static Node* named(const std::string& name, int tag = -1) {
        Node* node = Node::create();
        node->setName(name);
        node->setTag(tag);
        return node;
    }

    Scene* scene = nullptr;
};

/// A node that writes its enter and exit into a shared log.
class LoggingNode : public Node {
public:
    // _log refers to a vector the test owns; the node must not outlive it.
    LoggingNode(std::string name, std::vector<std::string>& log) : _name(std::move(name)), _log(log) {}
    static LoggingNode* create(std::string name, std::vector<std::string>& log) {
        return makeAutoreleased<LoggingNode>(std::move(name), log);
    }
    // Each node notes its own work: on enter before its children, on exit after them.
    void onEnter() override {
        // getParent() is dereferenced, so a LoggingNode needs a parent whenever it enters or
        // exits; the suffix marks a node entering while its parent is not yet running, which the
        // test expects never to happen.
        _log.push_back("enter " + _name + (getParent()->isRunning() ? "" : " before its parent"));
        Node::onEnter();
    }
    void onExit() override {
        Node::onExit();
        // Calling Node::onExit before writing means the children have already exited and logged,
        // so the grandchild's exit comes first.
        _log.push_back("exit " + _name + (getParent()->isRunning() ? "" : " after its parent"));
    }

private:
    std::string _name;
    std::vector<std::string>& _log;
};

}  // namespace

TEST_F(NodeTest, ChildrenDrawInZOrderThenInOrderOfAdding) {
    Node* a = named("a");
    a->setLocalZOrder(2);
    scene->addChild(a);  // keeps its own z-order
    scene->addChild(named("b"), 1);
    scene->addChild(named("c"), -1);
    scene->addChild(named("d"), 1);
    scene->addChild(named("e"));
    // By z-order, c (-1) comes first, then e (0), then b and d (1) in the order they were added,
    // then a (2), giving "cebda".
    EXPECT_EQ(order(*scene), "cebda");
    EXPECT_EQ(a->getLocalZOrder(), 2);

    scene->reorderChild(scene->getChildByName("b"), 2);  // moves behind the others of its z
    // Moved to 2, b goes behind a, which already had 2.
    EXPECT_EQ(order(*scene), "cedab");
    scene->getChildByName("c")->setLocalZOrder(1);
    // c takes z-order 1 and goes behind d, the other node of that z, giving e, d c, a b.
    EXPECT_EQ(order(*scene), "edcab");
    scene->getChildByName("d")->setLocalZOrder(1);  // unchanged: keeps its place
    EXPECT_EQ(order(*scene), "edcab");
}

TEST_F(NodeTest, GetChildByTagFindsTheFirstMatchWhateverWasDrawn) {
    scene->addChild(named("late", 7), 5);
    scene->addChild(named("early", 7), 0);
    scene->addChild(named("other", 8), 0);
    // Two children share tag 7; "early" must be found both before and after getChildren sorts the
    // children.
    const std::string before = scene->getChildByTag(7)->getName();
    scene->getChildren();  // drawing sorts the children
    EXPECT_EQ(scene->getChildByTag(7)->getName(), before);
    EXPECT_EQ(before, "early");  // first in drawing order
    EXPECT_EQ(scene->getChildByTag(8)->getName(), "other");
    EXPECT_EQ(scene->getChildByTag(9), nullptr);
}

TEST_F(NodeTest, RemovalWithoutCleanupKeepsActionsAndCleanupStopsThem) {
    struct Case {
        bool cleanup;
        float xAfterReadding;
    };
    // A 1 s move of 100 runs 15 frames of 1/60 s before removal, reaching 25; without cleanup it
    // resumes on re-adding and reaches 50, while with cleanup it stays at 25.
    for (const Case c : {Case{false, 50}, Case{true, 25}}) {
        SCOPED_TRACE(c.cleanup ? "with cleanup" : "without cleanup");
        // Each case starts from a fresh fixture and scene and tears them down at its end.
        SetUp();
        // The RefPtr keeps the node alive while it is out of the scene.
        RefPtr<Node> node(Node::create());
        scene->addChild(node.get());
        node->runAction(MoveBy::create(1, {100, 0}));
        int calls = 0;
        node->schedule([&calls](float) { ++calls; }, "tick");
        runFrames(15);
        node->removeFromParentAndCleanup(c.cleanup);
        EXPECT_EQ(node->getNumberOfRunningActions(), c.cleanup ? 0u : 1u);
        runFrames(15);
        // While detached, the move and the schedule both stand still: the position stays 25 and
        // the calls stay 15.
        EXPECT_NEAR(node->getPositionX(), 25, 1e-3);
        EXPECT_EQ(calls, 15);
        scene->addChild(node.get());
        runFrames(15);
        EXPECT_NEAR(node->getPositionX(), c.xAfterReadding, 1e-3);
        EXPECT_EQ(calls, c.cleanup ? 15 : 30);
        TearDown();
    }
}

TEST_F(NodeTest, EnterRunsParentFirstAndExitChildrenFirst) {
    std::vector<std::string> log;
    auto* parent = LoggingNode::create("parent", log);
    auto* child = LoggingNode::create("child", log);
    parent->addChild(child);
    child->addChild(LoggingNode::create("grandchild", log));
    scene->addChild(parent);
    EXPECT_TRUE(child->isRunning());
    parent->removeFromParent();
    EXPECT_FALSE(child->isRunning());
    // Enter goes from the parent down and exit from the grandchild up, and no node logs a parent
    // that is not running.
    EXPECT_EQ(log, (std::vector<std::string>{"enter parent", "enter child", "enter grandchild", "exit grandchild",
                                             "exit child", "exit parent"}));
}

TEST_F(NodeTest, ConvertToNodeSpaceUndoesPositionAnchorScaleAndRotation) {
    auto* parent = Node::create();
    parent->setPosition(100, 50);
    scene->addChild(parent);
    auto* node = Node::create();
    node->setContentSize({200, 100});
    node->setAnchorPoint({0.5f, 0.5f});
    node->setPosition(100, 100);
    node->setScale(2);
    node->setRotation(90);  // clockwise
    parent->addChild(node);

    struct Case {
        Vec2 local;
        Vec2 world;
    };
    // The anchor (100, 50) sits at the node's position in the parent, (200, 150) in the world;
    // local +x points down the screen after a clockwise quarter turn, local +y to the right.
    const Case cases[] = {{{100, 50}, {200, 150}}, {{200, 50}, {200, -50}}, {{100, 100}, {300, 150}},
                          {{0, 0}, {100, 350}}};
    // For local (200, 50), 100 along local +x scales to 200 down the screen from (200, 150),
    // giving (200, -50); for (0, 0), the offset (-100, -50) scales to (-200, -100) and turns into
    // (100, 350).
    for (const Case& c : cases) {
        const Vec2 world = node->convertToWorldSpace(c.local);
        EXPECT_NEAR(world.x, c.world.x, 1e-3);
        EXPECT_NEAR(world.y, c.world.y, 1e-3);
        const Vec2 local = node->convertToNodeSpace(c.world);
        EXPECT_NEAR(local.x, c.local.x, 1e-3);
        EXPECT_NEAR(local.y, c.local.y, 1e-3);
    }

    node->setRotation(0);
    node->setScale(0.5f, 2);
    // Without rotation and scaled by (0.5, 2), the 200 by 100 node spans 100 by 200 around its
    // anchor at (100, 100), so its origin is (100 - 50, 100 - 100) = (50, 0).
    const Rect box = node->getBoundingBox();
    EXPECT_NEAR(box.origin.x, 50, 1e-3);
    EXPECT_NEAR(box.origin.y, 0, 1e-3);
    EXPECT_NEAR(box.size.width, 100, 1e-3);
    EXPECT_NEAR(box.size.height, 200, 1e-3);
}

TEST_F(NodeTest, DefaultAnchorsAndSizes) {
    struct Case {
        const char* name;
        Node* node;
        Vec2 anchor;
        Size size;
    };
    const Case cases[] = {
        {"Node", Node::create(), {0, 0}, {0, 0}},
        {"Layer", Layer::create(), {0, 0}, {1334, 750}},
        {"LayerColor", LayerColor::create({10, 20, 30, 40}, 300, 200), {0, 0}, {300, 200}},
        {"Scene", Scene::create(), {0, 0}, {1334, 750}},
        {"Sprite", Sprite::create(), {0.5f, 0.5f}, {0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.node->getAnchorPoint(), c.anchor);
        EXPECT_EQ(c.node->getContentSize(), c.size);
    }
    auto* layer = LayerColor::create({10, 20, 30, 40}, 300, 200);
    // The fourth component, 40, becomes the opacity, and the first three become the colour.
    EXPECT_EQ(layer->getOpacity(), 40);
    EXPECT_EQ(layer->getColor(), (Color3B{10, 20, 30}));
}

TEST_F(NodeTest, ALayerThatShowsNothingAddsNothingToDraw) {
    struct Case {
        const char* name;
        uint8_t alpha;
        Size size;
        uint8_t inherited;
        std::size_t commands;
    };
    const Case cases[] = {
        {"clear", 0, {300, 200}, 255, 0},
        {"faded out by its parent", 40, {300, 200}, 0, 0},
        {"no area", 40, {0, 200}, 255, 0},
        {"dimming", 40, {300, 200}, 255, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RefPtr<LayerColor> layer = LayerColor::create({0, 0, 0, c.alpha}, c.size.width, c.size.height);
        RenderQueue queue;
        // The third argument is the inherited opacity: a zero alpha, a zero inherited opacity or a
        // zero width adds no command, and only the dimming layer adds one.
        layer->visit(queue, AffineTransform::identity(), c.inherited);
        EXPECT_EQ(queue.commands().size(), c.commands);
    }
}
