// Sections: making the table | rows and cells | scrolling | touch | drawing
#include "engine/widgets/TableView.h"

#include <algorithm>
#include <cmath>

#include "engine/actions/Action.h"
#include "engine/actions/Easing.h"
#include "engine/core/Director.h"
#include "engine/input/EventListener.h"
#include "engine/input/Touch.h"
#include "engine/render/RenderQueue.h"
#include "engine/widgets/TableViewDataSource.h"
#include "engine/widgets/TableViewDelegate.h"
#include "engine/widgets/TouchHitTest.h"

namespace engine {

namespace {

/// How far (design units) a finger may wander and still tap.
constexpr float kTapSlop = 7;
/// Exponential slow-down of a glide, per second: about 5% a frame at 60 frames a second.
constexpr float kGlideFriction = 3;
/// The much stronger slow-down once a glide has carried the content past an end.
constexpr float kOverscrollBrake = 20;
/// A glide below this speed (units a second) is over.
constexpr float kStopSpeed = 10;
/// A finger that rested this long before lifting throws nothing (seconds).
constexpr double kRestBeforeRelease = 0.1;
/// Seconds that content past an end takes to spring back.
constexpr double kSpringBackDuration = 0.3;
/// The ease-in-out rate of `scrollBy`.
constexpr float kScrollEaseRate = 3;

const char* const kScrollKey = "TableView.scroll";

float scrollCurve(float t) { return easing::inOut(t, kScrollEaseRate); }

float distance(const Vec2& a, const Vec2& b) { return std::hypot(a.x - b.x, a.y - b.y); }

}  // namespace

// ---- making the table ---------------------------------------------------------------------

TableView* TableView::create(TableViewDataSource* dataSource, const Size& viewSize) {
    return makeAutoreleased<TableView>(dataSource, viewSize);
}

TableView::TableView(TableViewDataSource* dataSource, const Size& viewSize) : _dataSource(dataSource) {
    setContentSize(viewSize);
}

bool TableView::init() {
    _container = Node::create();
    addChild(_container.get());

    auto* listener = EventListenerTouchOneByOne::create();
    listener->setSwallowTouches(true);
    listener->onTouchBegan = [this](Touch* touch, Event*) { return onTouchBegan(touch); };
    listener->onTouchMoved = [this](Touch* touch, Event*) { onTouchMoved(touch); };
    listener->onTouchEnded = [this](Touch* touch, Event*) { onTouchEnded(touch); };
    listener->onTouchCancelled = [this](Touch* touch, Event*) { onTouchCancelled(touch); };
    Director::getInstance()->getEventDispatcher().addEventListenerWithSceneGraphPriority(listener, this);

    reloadData();
    return true;
}

void TableView::onExit() {
    // A touch that is under way when the table leaves the stage never ends here.
    releaseTouch();
    Node::onExit();
}

// ---- rows and cells -------------------------------------------------------------------------

void TableView::reloadData() {
    const float fromTop = _laidOut ? getContentOffset().y - minContainerOffset().y : 0;
    stopMotion();
    while (!_shownCells.empty()) {
        retireCell(_shownCells.begin()->second.get());
        _shownCells.erase(_shownCells.begin());
    }
    measureRows();
    // Content shorter than the view still starts at the top, so the container is never lower
    // than the view.
    _container->setContentSize({getViewSize().width, std::max(contentHeight(), getViewSize().height)});
    _laidOut = true;
    moveContentTo(clampedOffset({0, minContainerOffset().y + fromTop}));
}

void TableView::measureRows() {
    const std::size_t count = _dataSource ? _dataSource->rowCount(this) : 0;
    _rowStarts.assign(1, 0);
    _rowStarts.reserve(count + 1);
    for (std::size_t i = 0; i < count; ++i)
        _rowStarts.push_back(_rowStarts.back() + std::max(0.0f, _dataSource->rowSizeAt(this, i).height));
}

float TableView::contentHeight() const { return _rowStarts.back(); }

std::pair<std::size_t, std::size_t> TableView::rowsInView() const {
    // Distances from the content's top down to the view's top and bottom edges.
    const float containerHeight = _container->getContentSize().height;
    const float viewTop = containerHeight + getContentOffset().y - getViewSize().height;
    const float viewBottom = viewTop + getViewSize().height;
    const auto rowEnds = _rowStarts.begin() + 1;
    const auto first = static_cast<std::size_t>(std::upper_bound(rowEnds, _rowStarts.end(), viewTop) - rowEnds);
    const auto last = static_cast<std::size_t>(
        std::lower_bound(_rowStarts.begin(), _rowStarts.end() - 1, viewBottom) - _rowStarts.begin());
    return {first, std::max(first, last)};
}

void TableView::refreshShownRows() {
    const auto [first, last] = rowsInView();
    std::vector<std::size_t> left;
    for (auto it = _shownCells.begin(); it != _shownCells.end();) {
        if (it->first >= first && it->first < last) {
            ++it;
            continue;
        }
        left.push_back(it->first);
        retireCell(it->second.get());
        it = _shownCells.erase(it);
    }
    for (std::size_t i = first; i < last; ++i)
        if (!_shownCells.contains(i)) showRow(i);
    // Told once the rows are in order again, so that the delegate may use the table.
    if (_delegate)
        for (std::size_t index : left) _delegate->rowLeftView(this, index);
}

void TableView::showRow(std::size_t index) {
    TableViewCell* cell = _dataSource->rowAt(this, index);
    if (!cell || cell->getParent()) return;  // nothing, or a cell that is already placed
    cell->setIndex(index);
    cell->setPosition(0, _container->getContentSize().height - _rowStarts[index + 1]);
    _container->addChild(cell);
    _shownCells.emplace(index, cell);
}

void TableView::retireCell(TableViewCell* cell) {
    RefPtr<TableViewCell> keep(cell);
    _container->removeChild(cell, true);
    cell->reset();
    // No more spare cells than shown ones, so a data source that never reuses cells does not
    // make the pool grow.
    if (_freeCells.size() < _shownCells.size()) _freeCells.push_back(keep);
}

TableViewCell* TableView::dequeueCell() {
    if (_freeCells.empty()) return nullptr;
    TableViewCell* cell = _freeCells.back().get();
    cell->retain();
    cell->autorelease();  // alive until the data source hands it back
    _freeCells.pop_back();
    return cell;
}

TableViewCell* TableView::cellAtIndex(std::size_t index) const {
    const auto it = _shownCells.find(index);
    return it == _shownCells.end() ? nullptr : it->second.get();
}

TableViewCell* TableView::cellAt(const Vec2& worldPoint) const {
    const float fromTop = _container->getContentSize().height - _container->convertToNodeSpace(worldPoint).y;
    if (fromTop < 0) return nullptr;
    const auto rowEnds = _rowStarts.begin() + 1;
    const auto index = static_cast<std::size_t>(std::upper_bound(rowEnds, _rowStarts.end(), fromTop) - rowEnds);
    return cellAtIndex(index);
}

// ---- scrolling --------------------------------------------------------------------------------

Vec2 TableView::getContentOffset() const { return _container->getPosition(); }

void TableView::setContentOffset(const Vec2& offset) {
    stopMotion();
    moveContentTo(offset);
}

void TableView::scrollBy(const Vec2& delta, float duration) {
    animateTo(getContentOffset() + delta, duration, scrollCurve);
}

Vec2 TableView::minContainerOffset() const {
    const Size& content = _container->getContentSize();
    return {getViewSize().width - content.width, getViewSize().height - content.height};
}

Vec2 TableView::maxContainerOffset() const { return {0, 0}; }

void TableView::moveContentTo(const Vec2& offset) {
    _container->setPosition(offset);
    refreshShownRows();
}

Vec2 TableView::clampedOffset(const Vec2& offset) const {
    const Vec2 low = minContainerOffset(), high = maxContainerOffset();
    return {std::clamp(offset.x, low.x, high.x), std::clamp(offset.y, low.y, high.y)};
}

bool TableView::isBeyondLimits(const Vec2& offset) const {
    const Vec2 inside = clampedOffset(offset);
    return std::abs(inside.x - offset.x) > 1e-3f || std::abs(inside.y - offset.y) > 1e-3f;
}

void TableView::startMotion(Motion motion) {
    _motion = motion;
    if (!isScheduled(kScrollKey)) schedule([this](float dt) { onScrollFrame(dt); }, kScrollKey);
}

void TableView::stopMotion() {
    _motion = Motion::None;
    unschedule(kScrollKey);
}

void TableView::onScrollFrame(float dt) {
    switch (_motion) {
        case Motion::Gliding: glide(dt); break;
        case Motion::Animating: animate(dt); break;
        case Motion::None: stopMotion(); break;
    }
}

void TableView::glide(float dt) {
    Vec2 offset = getContentOffset();
    offset.y += _glideSpeed * dt;
    moveContentTo(offset);
    const float brake = isBeyondLimits(offset) ? kOverscrollBrake : kGlideFriction;
    _glideSpeed *= std::exp(-brake * dt);
    if (std::abs(_glideSpeed) >= kStopSpeed) return;
    _glideSpeed = 0;
    stopMotion();
    springBackIfBeyondLimits();
}

void TableView::animateTo(const Vec2& offset, double duration, float (*curve)(float)) {
    _animation = {getContentOffset(), offset - getContentOffset(), duration, 0, curve};
    if (duration <= 0) {
        setContentOffset(offset);
        return;
    }
    startMotion(Motion::Animating);
}

void TableView::animate(float dt) {
    _animation.elapsed += dt;
    const bool done = _animation.elapsed + kTimeEpsilon >= _animation.duration;
    const auto t = static_cast<float>(_animation.elapsed / _animation.duration);
    moveContentTo(_animation.from + _animation.delta * (done ? 1.0f : _animation.curve(t)));
    if (done) stopMotion();
}

void TableView::springBackIfBeyondLimits() {
    if (isBeyondLimits(getContentOffset()))
        animateTo(clampedOffset(getContentOffset()), kSpringBackDuration, easing::sineOut);
}

// ---- touch -----------------------------------------------------------------------------------

bool TableView::onTouchBegan(Touch* touch) {
    if (!isVisibleWithAncestors(*this) || !isTouchOnNode(*this, touch->getLocation())) return false;
    // A second finger on the view is taken (so nothing below hears it) and ignored.
    if (_trackedTouch) return true;
    stopMotion();  // the finger catches moving content
    _trackedTouch = touch;
    _dragging = false;
    _touchStartOffset = getContentOffset();
    _touchedCell = cellAt(touch->getLocation());
    _lastStepTime = Director::getInstance()->getTotalTime();
    _stepDuration = 0;
    _stepDistance = 0;
    if (_touchedCell && _delegate) _delegate->rowPressed(this, _touchedCell.get());
    return true;
}

void TableView::onTouchMoved(Touch* touch) {
    if (touch != _trackedTouch) return;
    if (!_dragging && isTapStillPossible(touch)) return;
    _dragging = true;
    _touchedCell.reset();
    dragTo(touch);
}

void TableView::onTouchEnded(Touch* touch) {
    if (touch != _trackedTouch) return;
    if (!_dragging && isTapStillPossible(touch)) {
        RefPtr<TableViewCell> cell = _touchedCell;
        releaseTouch();
        springBackIfBeyondLimits();
        if (cell) tap(cell.get());
        return;
    }
    dragTo(touch);
    const float speed = releaseSpeed();
    releaseTouch();
    if (std::abs(speed) >= kStopSpeed) {
        _glideSpeed = speed;
        startMotion(Motion::Gliding);
    } else {
        springBackIfBeyondLimits();
    }
}

void TableView::onTouchCancelled(Touch* touch) {
    if (touch != _trackedTouch) return;
    releaseTouch();
    springBackIfBeyondLimits();
}

bool TableView::isTapStillPossible(const Touch* touch) const {
    return distance(touch->getLocation(), touch->getStartLocation()) <= kTapSlop;
}

void TableView::dragTo(const Touch* touch) {
    // In the table's own space, so that a scaled table still follows the finger.
    const float moved = convertToNodeSpace(touch->getLocation()).y - convertToNodeSpace(touch->getStartLocation()).y;
    const Vec2 offset(getContentOffset().x, _touchStartOffset.y + moved);
    recordDragStep(offset.y - getContentOffset().y);
    moveContentTo(offset);
}

void TableView::recordDragStep(float distanceMoved) {
    // A step that moves nothing (a lift where the last move was) says nothing about speed;
    // a rest shows in the time since the last real step.
    if (distanceMoved == 0) return;
    const double now = Director::getInstance()->getTotalTime();
    if (now - _lastStepTime <= kTimeEpsilon) {
        _stepDistance += distanceMoved;  // another move in the same frame
        return;
    }
    _stepDuration = now - _lastStepTime;
    _stepDistance = distanceMoved;
    _lastStepTime = now;
}

float TableView::releaseSpeed() const {
    const double sinceLastStep = Director::getInstance()->getTotalTime() - _lastStepTime;
    if (_stepDuration <= 0 || sinceLastStep > kRestBeforeRelease) return 0;
    return static_cast<float>(_stepDistance / _stepDuration);
}

void TableView::releaseTouch() {
    _trackedTouch = nullptr;
    _dragging = false;
    _touchedCell.reset();
}

void TableView::tap(TableViewCell* cell) {
    // Only a row that is still shown where the finger went down counts.
    if (!_delegate || cell->getParent() != _container.get() || cellAtIndex(cell->getIndex()) != cell) return;
    RefPtr<TableView> keepAlive(this);  // the delegate may change the scene
    _delegate->rowTouched(this, cell);
}

// ---- drawing -----------------------------------------------------------------------------------

void TableView::visit(RenderQueue& queue, const AffineTransform& parentToWorld, uint8_t inheritedOpacity) const {
    if (!isVisible()) return;
    DrawCommand push;
    push.kind = DrawCommand::Kind::PushClip;
    const Size& view = getViewSize();
    push.clip = (parentToWorld * getNodeToParentTransform()).applyToBounds({0, 0, view.width, view.height});
    queue.add(std::move(push));
    Node::visit(queue, parentToWorld, inheritedOpacity);
    DrawCommand pop;
    pop.kind = DrawCommand::Kind::PopClip;
    queue.add(std::move(pop));
}

}  // namespace engine
