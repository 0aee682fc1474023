/*
 * Lists the lessons of the current chapter in a table whose rows are built afresh from the
 * ListLayout numbers; the table slides up on entry and may scroll toward the lesson last opened.
 * Taps and the Enter key both end in rowTouched, which records the lesson and crossfades to the
 * lesson player. Beforehand prepareRow holds one lesson's pictures: first the key choice when the
 * transition ends, then any pressed or key-chosen row, releasing them when that row leaves view.
 * The table and top menu stay hidden until transitionFinished, and keys act only on a shown table.
 */
#include "navigation/SceanList.h"

#include "animation/GlobalSceanView.h"
#include "animation/KindNodes.h"
#include "app/PlatformDelegate.h"
#include "app/Settings.h"
#include <algorithm>

#include "engine/actions/MoveBy.h"
#include "engine/core/Director.h"
#include "engine/core/TransitionCrossFade.h"
#include "engine/sprites/Sprite.h"
#include "engine/text/Label.h"
#include "engine/widgets/TableView.h"
#include "engine/widgets/TableViewCell.h"
#include "lesson/SceanView.h"
#include "navigation/LessonPreviews.h"
#include "navigation/SceneSheets.h"
#include "navigation/SceneTouches.h"
#include "navigation/TopBar.h"
#include "state/Format.h"
#include "state/Global.h"

namespace navigation {

namespace {

constexpr float kSlideUp = 100;  // times the layout's s
constexpr float kSlideUpTime = 0.9f;
constexpr float kScrollTime = 1.5f;
constexpr float kOpenLessonFade = 0.3f;
constexpr int kPictureTag = 1;
constexpr int kTitleTag = 2;
const engine::Color3B kTitleColour{235, 235, 235};
const engine::Color3B kSeparatorColour{120, 120, 120};
const engine::Color3B kChosenRowColour{255, 255, 255};
constexpr uint8_t kChosenRowOpacity = 40;
constexpr int kChosenRowTag = 3;

state::Global& global() { return state::Global::getInstance(); }

}  // namespace

SceanList* SceanList::create() { return engine::makeAutoreleased<SceanList>(); }

bool SceanList::init() {
    if (!Scene::init()) return false;
    // Read before addTable, since rowCount and every row depend on _chapter.
    _chapter = global().currentChapter;
    loadSheets();
    _layout = listLayoutFor(engine::Director::getInstance()->getVisibleSize());
    animation::GlobalSceanView::getInstance()->addSceneBackground(this, true);
    if (global().isEnglish)
        TopBar::getInstance()->buildIndexBarEnglish(this, true);
    else
        TopBar::getInstance()->buildIndexBar(this, true);
    addTable();
    listenForKeys(this, [this](const std::string& key) { return keyPressed(key); });
    return true;
}

SceanList::~SceanList() {
    // The list sheet's name for removal counts 1793 and above as wide (the width is whole here).
    const int width = static_cast<int>(engine::Director::getInstance()->getVisibleSize().width);
    // At widths of 1793 and above a fixed sheet name is released instead of _listSheet.
    releaseSheet(width >= 1793 ? "SceanList-hd" : _listSheet);
}

void SceanList::loadSheets() {
    const float width = engine::Director::getInstance()->getVisibleSize().width;
    _listSheet = "SceanList" + sheetSuffix(width);
    addSheet(_listSheet);
    addSheet(topSheetName(width));
}

void SceanList::addTable() {
    auto* table = engine::TableView::create(this, {_layout.tableWidth, _layout.tableHeight});
    table->setDelegate(this);
    table->setAnchorPoint({0, 0});
    table->setPosition(_layout.tablePosition);
    // Hidden until transitionFinished; until then shownTable gives null, so the arrow keys and
    // Enter do nothing.
    table->setVisible(false);
    table->setTag(TopBar::kTableTag);
    // Slides up by 100 × s over 0.9 s, e.g. 200 at width 2048 where s = 2.
    table->runAction(engine::MoveBy::create(kSlideUpTime, {0, kSlideUp * _layout.s}));
    const int returnedFrom = global().currentLesson;
    // Returning from lesson n at or beyond kFirstScrolledLesson scrolls by n −
    // kRowsAboveReturnedLesson row heights over 1.5 s.
    if (returnedFrom >= kFirstScrolledLesson)
        table->scrollBy({0, _layout.rowHeight * static_cast<float>(returnedFrom - kRowsAboveReturnedLesson)}, kScrollTime);
    addChild(table);
}

void SceanList::transitionFinished() {
    for (int tag : {TopBar::kTableTag, TopBar::kMenuTag})
        if (engine::Node* node = getChildByTag(tag)) node->setVisible(true);
    // A tap opens its lesson a frame after the finger went down: the lesson the keys would
    // choose first is prepared now, and with it the player's own sheets, the largest pictures.
    if (const int rows = static_cast<int>(rowCount(nullptr)); rows > 0) prepareRow(firstChoice(rows));
}

std::size_t SceanList::rowCount(engine::TableView*) {
    // A negative lesson count becomes 0 rows.
    return static_cast<std::size_t>(std::max(0, global().lessonCountOfChapter(_chapter)));
}

engine::Size SceanList::rowSize(engine::TableView*) { return {_layout.tableWidth, _layout.rowHeight}; }

engine::TableViewCell* SceanList::rowAt(engine::TableView*, std::size_t index) {
    // Rows are built anew every time: they are few, and a completed lesson's mark may change.
    auto* cell = engine::TableViewCell::create();
    const int lesson = static_cast<int>(index) + 1;
    // The chosen mark is added first and at depth −1, so it lies under the picture and title.
    if (static_cast<int>(index) == _chosenRow) addChosenMark(cell);
    addPicture(cell, lesson);
    addTitle(cell, lesson);
    addSeparator(cell);
    addPreviewButton(cell, lesson);
    addArrowAndCheckMark(cell, lesson);
    return cell;
}

void SceanList::addPicture(engine::Node* cell, int lesson) {
    engine::Sprite* picture = animation::spriteFromFrame(state::formatText("menu%d_avarta%d.png", _chapter, lesson));
    if (!picture) return;
    picture->setAnchorPoint({0, 0.5f});
    picture->setTag(kPictureTag);
    picture->setPosition(_layout.picture);
    cell->addChild(picture);
}

void SceanList::addTitle(engine::Node* cell, int lesson) {
    // Titles read "<lesson>. <title>", e.g. "3. " followed by the lesson's title.
    const std::string text = state::formatText("%d. %s", lesson, global().lessonTitle(_chapter, lesson).c_str());
    auto* title = engine::Label::create(text, "fonts/arial.ttf", _layout.titleFontSize, {}, engine::TextHAlignment::Left,
                                        engine::TextVAlignment::Top);
    title->setColor(kTitleColour);
    title->setAnchorPoint({0, 0.5f});
    title->setTag(kTitleTag);
    title->setPosition(_layout.title);
    cell->addChild(title);
}

void SceanList::addSeparator(engine::Node* cell) {
    auto* line = engine::Sprite::create();
    line->setTextureRect({0, 0, _layout.tableWidth, 2 * _layout.s});
    line->setColor(kSeparatorColour);
    line->setAnchorPoint({0, 0});
    line->setPosition(0, 0);
    cell->addChild(line);
}

void SceanList::addPreviewButton(engine::Node* cell, int lesson) {
    const int size = pictureVariant(engine::Director::getInstance()->getVisibleSize().width);
    const std::string picture = "previewResult" + std::to_string(size) + ".png";
    auto* button = engine::Button::create(picture, picture, picture);
    button->addTouchEventListener(
        [this](engine::Button* b, engine::Button::TouchEventType type) { previewTouched(b, type); });
    button->setPosition(_layout.previewButton);
    button->setSwallowTouches(true);
    // The tag carries the lesson number to previewTouched; the button is added on every row and
    // only hidden where there is no preview.
    button->setTag(lesson);
    button->setVisible(hasPreview(_chapter, lesson));
    cell->addChild(button);
}

void SceanList::addArrowAndCheckMark(engine::Node* cell, int lesson) {
    if (engine::Sprite* arrow = animation::spriteFromFrame("rightArrow.png")) {
        arrow->setPosition(_layout.arrow);
        cell->addChild(arrow);
    }
    // Only lessons read at least once get the check mark; the arrow goes on every row whose
    // picture loads.
    if (global().lessonReadTimes(_chapter, lesson) <= 0) return;
    if (engine::Sprite* check = animation::spriteFromFrame("done.png")) {
        check->setAnchorPoint({0, 0.5f});
        check->setPosition(_layout.checkMark);
        cell->addChild(check);
    }
}

void SceanList::rowPressed(engine::TableView*, engine::TableViewCell* cell) {
    // A press prepares that row's pictures ahead of the touch that opens it.
    prepareRow(static_cast<int>(cell->getIndex()));
}

void SceanList::rowLeftView(engine::TableView*, std::size_t index) {
    // Only the prepared row's leaving view releases the held pictures.
    if (static_cast<int>(index) != _preparedRow) return;
    _preparedPictures = {};
    _preparedRow = -1;
}

void SceanList::prepareRow(int row) {
    // Choosing the prepared row again keeps its pictures without loading them anew.
    if (row == _preparedRow) return;
    // The new row's pictures are held before the old row's go, so that those they share stay.
    _preparedPictures = lesson::SceanView::preparePictures(_chapter, row + 1);
    _preparedRow = row;
}

void SceanList::rowTouched(engine::TableView*, engine::TableViewCell* cell) {
    state::Global& g = global();
    g.playClick();
    // Stored 1-based; on returning to this list, addTable and firstChoice read it back.
    g.currentLesson = static_cast<int>(cell->getIndex()) + 1;
    g.saveCourseNumber(g.courseNumber);
    // Hidden before the scene is replaced, so during the crossfade the table and menu vanish and
    // the keys stop acting on them.
    hideTableAndBar();
    unscheduleAllCallbacks();
    engine::Director::getInstance()->replaceScene(
        engine::TransitionCrossFade::create(kOpenLessonFade, lesson::SceanView::create()));
}

// ---- keys: Up and Down choose a row, Enter opens it like a tap -------------------------------

void SceanList::addChosenMark(engine::Node* cell) {
    auto* mark = engine::Sprite::create();
    mark->setTextureRect({0, 0, _layout.tableWidth, _layout.rowHeight});
    mark->setColor(kChosenRowColour);
    mark->setOpacity(kChosenRowOpacity);
    mark->setAnchorPoint({0, 0});
    mark->setTag(kChosenRowTag);
    cell->addChild(mark, -1);
}

engine::TableView* SceanList::shownTable() const {
    auto* table = dynamic_cast<engine::TableView*>(getChildByTag(TopBar::kTableTag));
    // A table that exists but is not shown yet counts as absent.
    return table && table->isVisible() ? table : nullptr;
}

bool SceanList::keyPressed(const std::string& key) {
    if (key == "uparrow" || key == "downarrow") {
        // Up and Down are always taken, even before the table shows; chooseRow then does nothing.
        chooseRow(key == "uparrow" ? -1 : 1);
        return true;
    }
    if (key != "enter" || _chosenRow < 0) return false;
    engine::TableView* table = shownTable();
    // cellAtIndex can give null for a row not built at that moment, and Enter then goes unhandled.
    engine::TableViewCell* cell = table ? table->cellAtIndex(static_cast<std::size_t>(_chosenRow)) : nullptr;
    if (!cell) return false;
    rowTouched(table, cell);
    return true;
}

void SceanList::chooseRow(int by) {
    engine::TableView* table = shownTable();
    const int rows = static_cast<int>(rowCount(table));
    if (!table || rows == 0) return;
    // The first arrow takes firstChoice whatever its direction; later ones move one row and stop
    // at the ends, e.g. Down on the last of 12 rows stays at row 11.
    _chosenRow = _chosenRow < 0 ? firstChoice(rows) : std::clamp(_chosenRow + by, 0, rows - 1);
    prepareRow(_chosenRow);
    scrollToChosenRow(table);
    // Reloading rebuilds every row, which moves the chosen mark to the new row.
    table->reloadData();
}

int SceanList::firstChoice(int rows) const {
    const int returnedFrom = global().currentLesson - 1;
    // A currentLesson of 0, or one past this chapter's rows, gives row 0.
    return returnedFrom >= 0 && returnedFrom < rows ? returnedFrom : 0;
}

void SceanList::scrollToChosenRow(engine::TableView* table) const {
    const float row = _layout.rowHeight;
    const engine::Vec2 top = table->minContainerOffset();
    const engine::Vec2 end = table->maxContainerOffset();
    const float shownFromTop = table->getContentOffset().y - top.y;  // grows as later rows come up
    const float chosenTop = row * static_cast<float>(_chosenRow);
    const float viewHeight = table->getViewSize().height;
    // y is how far the view's top is below the list's top; it changes only when the chosen row
    // sticks out, e.g. rows 72 high, a view 432 high showing from 0 and row 6 chosen: chosenTop
    // 432, 432 + 72 > 432, so y becomes 72.
    float y = shownFromTop;
    if (chosenTop < shownFromTop) y = chosenTop;
    if (chosenTop + row > shownFromTop + viewHeight) y = chosenTop + row - viewHeight;
    // The two offsets may come in either order, so the clamp takes the smaller and the larger.
    const float lo = std::min(top.y, end.y), hi = std::max(top.y, end.y);
    table->setContentOffset({table->getContentOffset().x, std::clamp(top.y + y, lo, hi)});
}

void SceanList::hideTableAndBar() {
    for (int tag : {TopBar::kTableTag, TopBar::kMenuTag})
        if (engine::Node* node = getChildByTag(tag)) node->setVisible(false);
}

void SceanList::previewTouched(engine::Button* button, engine::Button::TouchEventType type) {
    // Only the end of a touch opens the preview; its beginning and moves are ignored.
    if (type != engine::Button::TouchEventType::Ended) return;
    global().playClick();
    const int lesson = button->getTag();
    const bool english = global().isEnglish;
    // The base address depends on the interface language.
    const std::string address = previewAddress(app::Settings::get().previewBaseFor(english), _chapter, lesson);
    if (hasPicturePreview(_chapter, lesson))
        app::platform().showRemoteImage(address);
    else
        app::platform().showRemoteVideo(address);
}

nlohmann::json SceanList::appState() const {
    // The content offset is included only when the table exists.
    const auto* table = dynamic_cast<const engine::TableView*>(getChildByTag(TopBar::kTableTag));
    nlohmann::json state = {{"chapter", _chapter}};
    if (table) state["contentOffsetY"] = table->getContentOffset().y;
    return state;
}

}  // namespace navigation
