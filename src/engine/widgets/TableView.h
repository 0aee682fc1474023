#pragma once
// A vertical, scrolling list of rows, filled top-down (row 0 at the top).
//
// The rows live in a container node inside the view; the container's position is the content
// offset. Only rows that overlap the view have cells: the data source is asked for a row when
// it comes into view, and cells that leave the view are removed and kept for reuse. Drawing
// is clipped to the view.
//
// Touch: a touch that goes down inside the visible view belongs to the table (swallowed). A
// finger that moves more than a few units drags the content with it, beyond the ends too;
// after release the content glides on and slows down, and content pulled past an end springs
// back. A touch that stays put is a tap on its row and goes to the delegate. All motion runs
// in the frame loop's virtual time.

#include <cstddef>
#include <map>
#include <utility>
#include <vector>

#include "engine/nodes/Node.h"
#include "engine/widgets/TableViewCell.h"

namespace engine {

class TableViewDataSource;
class TableViewDelegate;
class Touch;

class TableView : public Node {
public:
    /// A table of `viewSize` (design units) that shows the rows of `dataSource` (not owned;
    /// it must outlive the table). Anchor (0, 0); the content starts at the top.
    static TableView* create(TableViewDataSource* dataSource, const Size& viewSize);
    TableView(TableViewDataSource* dataSource, const Size& viewSize);
    bool init() override;

    /// Not owned; nullptr for none.
    void setDelegate(TableViewDelegate* delegate) { _delegate = delegate; }
    TableViewDelegate* getDelegate() const { return _delegate; }
    TableViewDataSource* getDataSource() const { return _dataSource; }
    const Size& getViewSize() const { return getContentSize(); }

    /// Asks the data source again for everything and rebuilds the cells. The content stays as
    /// far from the top as it was, within the new limits.
    void reloadData();
    /// The cell that shows row `index`, or nullptr when that row is out of view.
    TableViewCell* cellAtIndex(std::size_t index) const;
    /// A cell that left the view, for the data source to fill again, or nullptr.
    TableViewCell* dequeueCell();

    // ---- scrolling -----------------------------------------------------------------------
    /// The position of the content in the view (design units).
    Vec2 getContentOffset() const;
    /// Puts the content exactly there, even beyond the limits, and stops any scrolling.
    void setContentOffset(const Vec2& offset);
    /// Moves the content by `delta` from where it is now (not to it) over `duration` seconds,
    /// easing in and out with rate 3; the end is not clamped to the limits.
    void scrollBy(const Vec2& delta, float duration);
    /// The offset that shows the top of the content (row 0 at the top of the view).
    Vec2 minContainerOffset() const;
    /// The offset that shows the end of the content (the last row at the bottom of the view).
    Vec2 maxContainerOffset() const;
    /// True while the content moves by itself (gliding, springing back or scrolling by).
    bool isScrolling() const { return _motion != Motion::None; }

    void visit(RenderQueue& queue, const AffineTransform& parentToWorld, uint8_t inheritedOpacity) const override;
    void onExit() override;

private:
    enum class Motion { None, Gliding, Animating };
    struct Animation {
        Vec2 from;
        Vec2 delta;
        double duration = 0;
        double elapsed = 0;
        float (*curve)(float) = nullptr;
    };

    // rows
    void measureRows();
    float contentHeight() const;
    /// Rows [first, last) that overlap the view.
    std::pair<std::size_t, std::size_t> rowsInView() const;
    void refreshShownRows();
    void showRow(std::size_t index);
    void retireCell(TableViewCell* cell);
    TableViewCell* cellAt(const Vec2& worldPoint) const;

    // scrolling
    void moveContentTo(const Vec2& offset);
    Vec2 clampedOffset(const Vec2& offset) const;
    bool isBeyondLimits(const Vec2& offset) const;
    void startMotion(Motion motion);
    void stopMotion();
    void onScrollFrame(float dt);
    void glide(float dt);
    void animate(float dt);
    void animateTo(const Vec2& offset, double duration, float (*curve)(float));
    void springBackIfBeyondLimits();

    // touch
    bool onTouchBegan(Touch* touch);
    void onTouchMoved(Touch* touch);
    void onTouchEnded(Touch* touch);
    void onTouchCancelled(Touch* touch);
    bool isTapStillPossible(const Touch* touch) const;
    void dragTo(const Touch* touch);
    void recordDragStep(float distance);
    float releaseSpeed() const;
    void releaseTouch();
    void tap(TableViewCell* cell);

    TableViewDataSource* _dataSource;
    TableViewDelegate* _delegate = nullptr;
    RefPtr<Node> _container;
    std::vector<float> _rowStarts{0};  // distance of each row's top from the content top; one more for the end
    bool _laidOut = false;
    std::map<std::size_t, RefPtr<TableViewCell>> _shownCells;
    std::vector<RefPtr<TableViewCell>> _freeCells;

    Motion _motion = Motion::None;
    float _glideSpeed = 0;  // y units a second
    Animation _animation;

    const Touch* _trackedTouch = nullptr;
    bool _dragging = false;
    Vec2 _touchStartOffset;
    RefPtr<TableViewCell> _touchedCell;
    double _lastStepTime = 0;  // virtual time of the last drag step
    double _stepDuration = 0;  // time the last step took
    float _stepDistance = 0;
};

}  // namespace engine
