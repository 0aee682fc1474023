// Table views: which rows get cells and where, dragging, gliding and springing back, taps,
// the animated scroll and the clip.

#include "engine/widgets/TableView.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <vector>

#include "engine/nodes/LayerColor.h"
#include "engine/render/RenderQueue.h"
#include "engine/widgets/Menu.h"
#include "engine/widgets/MenuItemSprite.h"
#include "engine/widgets/TableViewDataSource.h"
#include "engine/widgets/TableViewDelegate.h"
#include "engine/widgets/WidgetFixture.h"

using namespace engine;

namespace {

using Rows = std::vector<std::size_t>;

// All row heights and positions below follow from this: row r of ten spans 100·r to 100·(r+1) from
// the content's top.
constexpr float kRowHeight = 100;

/// Rows of 400 x 100 that note which rows were asked for and which were touched. A row can
/// carry a menu item over its whole area that notes its row when tapped.
class Lessons : public TableViewDataSource, public TableViewDelegate {
public:
    std::size_t rowCount(TableView*) override { return count; }
    Size rowSize(TableView*) override { return {400, kRowHeight}; }
    // Every index asked for is recorded, including rows that get a reused cell. With reuseCells
    // set, a dequeued cell is returned as it is, and only newly built cells are added to made.
    TableViewCell* rowAt(TableView* table, std::size_t index) override {
        asked.push_back(index);
        if (TableViewCell* reused = reuseCells ? table->dequeueCell() : nullptr) return reused;
        TableViewCell* cell = TableViewCell::create();
        made.push_back(cell);
        // A dark layer fills the whole row, so each row draws one quad.
        cell->addChild(LayerColor::create({40, 40, 40, 255}, 400, kRowHeight));
        if (withItems) {
            // The item covers the whole row, centred at (200, 50) in cell coordinates, and its
            // callback records the index the cell was built for.
            auto* item = MenuItemSprite::create(solid(400, kRowHeight), nullptr,
                                                [this, index](MenuItemSprite*) { itemTapped.push_back(index); });
            item->setPosition(200, kRowHeight / 2);
            cell->addChild(Menu::createWithItem(item));
        }
        return cell;
    }
    // Records the index the table gives the touched cell, not the one it was built for.
    void rowTouched(TableView*, TableViewCell* cell) override { touched.push_back(cell->getIndex()); }

    // A sprite with no picture whose texture rect sets its size.
    static Sprite* solid(float width, float height) {
        Sprite* sprite = Sprite::create();
        sprite->setTextureRect({0, 0, width, height});
        return sprite;
    }

    std::size_t count = 10;
    bool withItems = false;
    bool reuseCells = false;
    Rows asked, touched, itemTapped;
    std::vector<TableViewCell*> made;
};

/// A view of 400 x 300 at (100, 50): x 100…500, y 50…350 in the scene. Ten rows make the
/// content 1000 high, so the offset runs from -700 (top) to 0 (end).
class TableViewTest : public testing_support::WidgetFixture {
protected:
    // The same Lessons object serves as both the data source and the delegate. The table goes
    // under the scene unless another parent is given.
    TableView* addTable(Node* parent = nullptr) {
        table = TableView::create(&lessons, {400, 300});
        table->setDelegate(&lessons);
        table->setPosition(100, 50);
        (parent ? parent : scene)->addChild(table);
        return table;
    }
    void startOver() {
        WidgetFixture::startOver();
        // Replacing the object also clears every recorded row and restores the default settings
        // for the next case.
        lessons = Lessons();
    }

    /// Rows that have a cell in the table, in order.
    Rows shownRows() const {
        Rows rows;
        // The table's first child holds the cells. Their indices are sorted because the order of
        // the children need not follow the rows.
        for (const auto& child : table->getChildren().front()->getChildren())
            rows.push_back(static_cast<TableViewCell*>(child.get())->getIndex());
        std::sort(rows.begin(), rows.end());
        return rows;
    }
    /// Scene y of the top edge of a row's cell.
    float topOfRow(std::size_t index) const {
        // Converts the cell's top-left corner (0, 100) in its own space to scene coordinates.
        return table->cellAtIndex(index)->convertToWorldSpace({0, kRowHeight}).y;
    }
    float offsetY() const { return table->getContentOffset().y; }
    // For ten rows, top() is −700 and end() is 0, matching the distances from the top used by the
    // cases.
    float top() const { return table->minContainerOffset().y; }
    float end() const { return table->maxContainerOffset().y; }

    Lessons lessons;
    TableView* table = nullptr;
};

}  // namespace

TEST_F(TableViewTest, OnlyRowsInTheViewHaveCellsAndRowZeroIsAtTheTop) {
    struct Case {
        const char* name;
        std::size_t count;
        std::optional<float> scrolledFromTop;  // none: stays at the top
        Rows shown;
        Rows asked;
    };
    // At offset 150 from the top, the view shows content 150…450, so rows 1 (half) to 4 (half).
    // Jumping to 700 asks only for rows 7 to 9, after the first display asked for 0 to 2, and
    // never for the rows in between.
    const Case cases[] = {
        {"at the top", 10, {}, {0, 1, 2}, {0, 1, 2}},
        {"a row and a half down", 10, 150, {1, 2, 3, 4}, {0, 1, 2, 3, 4}},
        {"at the end", 10, 700, {7, 8, 9}, {0, 1, 2, 7, 8, 9}},
        {"fewer rows than fit", 2, {}, {0, 1}, {0, 1}},
        {"no rows", 0, {}, {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        startOver();
        lessons.count = c.count;
        addTable();
        const float scrolled = c.scrolledFromTop.value_or(0);
        if (c.scrolledFromTop) table->setContentOffset({0, top() + scrolled});
        EXPECT_EQ(shownRows(), c.shown);
        EXPECT_EQ(lessons.asked, c.asked);
        // The view's top is at scene y 350, so row r's top is at 350 + scrolled − 100·r; for row 1
        // scrolled 150 that is 400, half above the view.
        for (std::size_t row : c.shown) EXPECT_FLOAT_EQ(topOfRow(row), 350 + scrolled - kRowHeight * row) << row;
    }
}

TEST_F(TableViewTest, CellsThatLeaveTheViewAreRemovedAndCanBeHandedOutAgain) {
    lessons.reuseCells = true;
    addTable();
    TableViewCell* firstCell = table->cellAtIndex(0);
    table->setContentOffset({0, top() + 150});
    EXPECT_EQ(shownRows(), (Rows{1, 2, 3, 4}));
    // Rows 0 to 2 were built first and one of rows 3 or 4 was built new, so a count of four means
    // the other row got row 0's cell.
    EXPECT_EQ(lessons.made.size(), 4u) << "row 0's cell came back for a new row";
    EXPECT_GE(firstCell->getIndex(), 3u);
    // The reused cell must also be found under its new index.
    EXPECT_EQ(table->cellAtIndex(firstCell->getIndex()), firstCell);
}

TEST_F(TableViewTest, ReloadKeepsTheDistanceFromTheTopWithinTheNewLimits) {
    struct Case {
        const char* name;
        std::size_t newCount;
        float fromTop;
        Rows shown;
    };
    // Four rows make content 400 high, so 100 from the top is the new limit and 150 is clamped to
    // it, showing rows 1 to 3. With no rows the only offset is 0.
    const Case cases[] = {
        {"more rows", 20, 150, {1, 2, 3, 4}},
        {"fewer rows: clamped to the new end", 4, 100, {1, 2, 3}},
        {"no rows", 0, 0, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        startOver();
        addTable();
        table->setContentOffset({0, top() + 150});
        lessons.count = c.newCount;
        table->reloadData();
        EXPECT_FLOAT_EQ(offsetY(), top() + c.fromTop);
        EXPECT_EQ(shownRows(), c.shown);
    }
}

TEST_F(TableViewTest, DragFollowsTheFingerThenGlidesAndSpringsBackToTheLimits) {
    struct Case {
        const char* name;
        float startFromTop;
        float stepPerFrame;   // finger movement up (+) or down (-) each frame
        int steps;
        int restFrames;       // frames the finger rests before lifting
        std::optional<float> settlesFromTop;  // none: glides on, stopping inside the limits
    };
    // Twelve moves of 10 drag 120. Resting ten frames before lifting leaves no speed, so the
    // content stays at 120. Six quick moves of 20 also drag 120 but glide on. Pulling −150 past
    // the top springs back to 0, and 650 + 120 = 770 past the end of 700 springs back to 700.
    const Case cases[] = {
        {"rested before lifting: stays where it was left", 0, 10, 12, 10, 120},
        {"flicked: glides further", 0, 20, 6, 0, {}},
        {"pulled down past the top: springs back to the top", 0, -15, 10, 10, 0},
        {"flung past the end: springs back to the end", 650, 20, 6, 0, 700},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        startOver();
        addTable();
        table->setContentOffset({0, top() + c.startFromTop});
        Vec2 finger{300, 200};
        touch(TouchPhase::Began, finger);
        for (int i = 0; i < c.steps; ++i) {
            finger.y += c.stepPerFrame;
            touch(TouchPhase::Moved, finger);
        }
        const float dragged = c.stepPerFrame * static_cast<float>(c.steps);
        EXPECT_FLOAT_EQ(offsetY(), top() + c.startFromTop + dragged) << "follows the finger, past the ends too";
        runFrames(c.restFrames);
        touch(TouchPhase::Ended, finger);
        // Enough frames for any glide or spring back to finish, checked by isScrolling.
        runFrames(120);
        EXPECT_FALSE(table->isScrolling());
        if (c.settlesFromTop) {
            EXPECT_FLOAT_EQ(offsetY(), top() + *c.settlesFromTop);
        } else {
            // A flick must carry the content at least 100 beyond where the finger left it, without
            // passing the end.
            EXPECT_GT(offsetY(), top() + c.startFromTop + dragged + 100);
            EXPECT_LE(offsetY(), end());
        }
        EXPECT_EQ(lessons.touched, Rows{}) << "a drag is no tap";
    }
}

TEST_F(TableViewTest, ATapReachesTheDelegateWithItsRowAndIsSwallowed) {
    struct Case {
        const char* name;
        std::vector<Vec2> path;
        float scrolledFromTop = 0;
        bool hidden = false;
        bool cancelled = false;
        Rows touched;
        bool reachesBelow;
    };
    const Vec2 onRow1{300, 200};
    // Row 0 spans scene y 250…350 and row 1 spans 150…250, so (300, 200) is on row 1 and y 350,
    // the view's top edge, is on row 0. Scrolled 150, the same point is 150 + 150 = 300 from the
    // top, which is row 3. Small wandering still counts as a tap, while moves of 15 and 30 make a
    // drag. A drag or a cancel is swallowed without a tap, and y 351 above the view passes
    // through.
    const Case cases[] = {
        {"tap on row 1", {onRow1, onRow1}, 0, false, false, {1}, false},
        {"tap on the top edge of the view", {{300, 350}, {300, 350}}, 0, false, false, {0}, false},
        {"scrolled down 150: the same point is row 3", {onRow1, onRow1}, 150, false, false, {3}, false},
        {"wandered less than the slop", {onRow1, {305, 203}, {300, 206}}, 0, false, false, {1}, false},
        {"dragged", {onRow1, {300, 215}, {300, 230}}, 0, false, false, {}, false},
        {"cancelled", {onRow1, onRow1}, 0, false, true, {}, false},
        {"down above the view", {{300, 351}, {300, 351}}, 0, false, false, {}, true},
        {"table hidden", {onRow1, onRow1}, 0, true, false, {}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        startOver();
        addTable();
        table->setContentOffset({0, top() + c.scrolledFromTop});
        table->setVisible(!c.hidden);
        stroke(c.path, c.cancelled);
        EXPECT_EQ(lessons.touched, c.touched);
        EXPECT_EQ(touchesBelow > 0, c.reachesBelow);
    }
}

TEST_F(TableViewTest, ScrollByMovesTheContentByTheDeltaEasingInAndOut) {
    addTable();
    const float start = top() + 100;
    table->setContentOffset({0, start});
    // A move of 300 over one second. The frame counts below take one second as 60 frames.
    table->scrollBy({0, 300}, 1.0f);
    // Ease in and out with rate 3: 0.5·(2t)³ in the first half, symmetric in the second.
    const std::pair<int, float> framesAndShare[] = {{15, 0.0625f}, {30, 0.5f}, {45, 0.9375f}, {60, 1.0f}};
    int framesRun = 0;
    for (auto [frames, share] : framesAndShare) {
        // runFrames takes frames to add, so the difference from the frames already run is passed.
        runFrames(frames - framesRun);
        framesRun = frames;
        EXPECT_NEAR(offsetY(), start + 300 * share, 0.01f) << "after " << frames << " frames";
    }
    EXPECT_FALSE(table->isScrolling());
    // The scroll ends 100 + 300 = 400 from the top, showing content 400…700: rows 4, 5 and 6.
    EXPECT_EQ(shownRows(), (Rows{4, 5, 6}));
}

TEST_F(TableViewTest, ClipsItsRowsToTheViewInDesignSpace) {
    Node* holder = Node::create();
    holder->setPosition(10, 20);
    // The holder's offset and scale make design space differ from the table's own space, so the
    // clip must be transformed.
    holder->setScale(2);
    scene->addChild(holder);
    addTable(holder);
    RenderQueue queue;
    // Draws the whole scene into the queue from an identity transform at full opacity.
    scene->visit(queue, AffineTransform::identity(), 255);
    const auto& commands = queue.commands();
    using Kind = DrawCommand::Kind;
    auto kindAt = [&commands](Kind kind) {
        return std::find_if(commands.begin(), commands.end(), [kind](const DrawCommand& d) { return d.kind == kind; });
    };
    // The first push and the first pop of a clip; the rows' quads are counted between them.
    const auto push = kindAt(Kind::PushClip), pop = kindAt(Kind::PopClip);
    ASSERT_NE(push, commands.end());
    ASSERT_NE(pop, commands.end());
    // The table at (100, 50) scaled by 2 under a holder at (10, 20) lands at (210, 120), and 400 ×
    // 300 scaled by 2 gives 800 × 600.
    EXPECT_EQ(push->clip, Rect(210, 120, 800, 600));
    EXPECT_EQ(std::count_if(push, pop, [](const DrawCommand& d) { return d.kind == Kind::Quad; }), 3)
        << "the three rows draw inside the clip";
    // Only three quads in the whole queue, so no row outside the view is drawn at all.
    EXPECT_EQ(std::count_if(commands.begin(), commands.end(), [](const DrawCommand& d) { return d.kind == Kind::Quad; }), 3);
}

TEST_F(TableViewTest, AWidgetInARowTakesTouchesOnlyInsideTheView) {
    lessons.withItems = true;
    addTable();
    // Row r's top is at 350 + 50 − 100·r, so row 3 spans scene y 0…100 while the view's bottom is
    // at y 50.
    table->setContentOffset({0, top() + 50});  // row 3 spans y 0…100; the view ends at 50
    // y 25 lies on row 3's item but below the view, so the touch must pass the item and reach
    // below, once.
    stroke({{300, 25}, {300, 25}});
    EXPECT_EQ(lessons.itemTapped, Rows{}) << "below the view the row is clipped away";
    EXPECT_EQ(touchesBelow, 1);
    // y 75 is inside both the view and row 3, so the item takes the tap and the table's delegate
    // never sees it.
    stroke({{300, 75}, {300, 75}});
    EXPECT_EQ(lessons.itemTapped, Rows{3});
    EXPECT_EQ(lessons.touched, Rows{}) << "the item swallowed the tap";
}
