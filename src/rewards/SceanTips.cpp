/*
 * Shows the collected tips as a table above a summary bar. init first counts tip 0 as read, then
 * gathers the read tips into _rows. The scene is both the table's data source and its delegate, so
 * the table reads those rows back through rowCount, rowSize and rowAt. The list slides up and the
 * bar rises from below the screen, both as actions queued at build time. The "Elements" sheet
 * added in init is released in the destructor.
 */
#include "rewards/SceanTips.h"

#include "animation/GlobalSceanView.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/MoveBy.h"
#include "engine/actions/Sequence.h"
#include "engine/core/Director.h"
#include "engine/sprites/Sprite.h"
#include "engine/text/Label.h"
#include "engine/widgets/TableView.h"
#include "engine/widgets/TableViewCell.h"
#include "navigation/SceneSheets.h"
#include "navigation/TopBar.h"
#include "rewards/TipsSummary.h"
#include "state/Format.h"
#include "state/Global.h"

namespace rewards {

namespace {

constexpr const char* kSheet = "Elements";
constexpr const char* kFont = "fonts/arial.ttf";
constexpr int kFirstTip = 0;
constexpr float kListSlideUp = 100;  // times the layout's scale
constexpr float kListSlideTime = 0.8f;
constexpr float kBarWait = 0.5f;
constexpr float kBarRiseTime = 0.3f;
constexpr float kSeparatorThickness = 2;  // times the layout's scale
// 51 of 255, about a fifth opaque, for the summary bar and for every row separator.
constexpr uint8_t kShadeOpacity = 51;
const engine::Color3B kShade{0, 0, 0};
const engine::Color3B kSummaryColour{255, 105, 105};
// Rows alternate between these, the first row taking the first.
const engine::Color3B kRowColours[] = {{0, 183, 238}, {35, 225, 255}};

state::Global& global() { return state::Global::getInstance(); }

engine::Size visibleSize() { return engine::Director::getInstance()->getVisibleSize(); }

// A black, faint rectangle of `size` with its bottom-left corner at the anchor.
engine::Sprite* shade(engine::Size size) {
    auto* sprite = engine::Sprite::create();
    sprite->setTextureRect({0, 0, size.width, size.height});
    sprite->setColor(kShade);
    sprite->setOpacity(kShadeOpacity);
    sprite->setAnchorPoint({0, 0});
    return sprite;
}

}  // namespace

SceanTips* SceanTips::create() { return engine::makeAutoreleased<SceanTips>(); }

bool SceanTips::init() {
    if (!Scene::init()) return false;
    // Whoever opens the collection has collected its first tip.
    global().markTipRead(kFirstTip);
    _layout = tipsLayoutFor(visibleSize());
    navigation::addSheet(kSheet);
    animation::GlobalSceanView::getInstance()->addSceneBackground(this, false);
    // collectRows runs after markTipRead, so tip 0 is always among the rows, and the count that
    // the summary bar takes later includes it too.
    collectRows();
    addList();
    addSummaryBar();
    navigation::TopBar::getInstance()->addTipsBackButton(this);
    return true;
}

SceanTips::~SceanTips() { navigation::releaseSheet(kSheet); }

void SceanTips::collectRows() {
    const std::vector<std::string>& tips = global().tips;
    // Rows keep each tip's place in the full list: if only tips 0 and 4 were read, the rows are
    // numbered 1 and 5.
    for (std::size_t i = 0; i < tips.size(); ++i)
        if (global().tipReadCount(static_cast<int>(i)) > 0) _rows.push_back({static_cast<int>(i) + 1, tips[i]});
}

void SceanTips::addList() {
    auto* list = engine::TableView::create(this, {_layout.cellWidth, _layout.listHeight});
    list->setDelegate(this);
    list->setAnchorPoint({0, 0});
    list->setPosition(_layout.listPosition);
    // The list carries the tag that the back button hides along with itself on the way out.
    list->setTag(navigation::TopBar::kTableTag);
    // At scale 2 the list ends 200 units above listPosition after 0.8 s.
    list->runAction(engine::MoveBy::create(kListSlideTime, {0, kListSlideUp * _layout.scale}));
    addChild(list);
}

void SceanTips::addSummaryBar() {
    // The bar spans the visible width and starts one cell height below the screen; after 0.5 s it
    // rises by that height over 0.3 s, ending with its bottom at y 0.
    engine::Sprite* bar = shade({visibleSize().width, _layout.cellHeight});
    bar->setPosition(0, -_layout.cellHeight);
    bar->runAction(engine::Sequence::create(
        {engine::DelayTime::create(kBarWait), engine::MoveBy::create(kBarRiseTime, {0, _layout.cellHeight})}));
    _collected = global().collectedTipCount();
    auto* summary = engine::Label::create(tipsSummaryText(_collected, global().tips.size(), global().isEnglish), kFont,
                                          _layout.textFontSize, {}, engine::TextHAlignment::Left,
                                          engine::TextVAlignment::Center);
    summary->setColor(kSummaryColour);
    summary->setAnchorPoint({0, 0});
    summary->setPosition(_layout.listPosition.x, _layout.summaryY);
    // As the bar's child, the summary moves with the bar, so summaryY is measured from the bar's
    // bottom, not the screen's.
    bar->addChild(summary);
    addChild(bar);
}

std::size_t SceanTips::rowCount(engine::TableView*) { return _rows.size(); }

engine::Size SceanTips::rowSize(engine::TableView*) { return {_layout.cellWidth, _layout.cellHeight}; }

engine::TableViewCell* SceanTips::rowAt(engine::TableView*, std::size_t index) {
    // A fresh cell is built on every call; none are reused.
    auto* cell = engine::TableViewCell::create();
    cell->setContentSize({_layout.cellWidth, _layout.cellHeight});
    // _rows.at checks the index against the rows collected in init.
    const Row& row = _rows.at(index);
    auto* text = engine::Label::create(state::formatText("%d. %s", row.number, row.text.c_str()), kFont,
                                       _layout.textFontSize, {_layout.cellWidth, _layout.cellHeight},
                                       engine::TextHAlignment::Left, engine::TextVAlignment::Center);
    // The colour follows index % 2, so the fifth row (index 4) takes the first colour.
    text->setColor(kRowColours[index % std::size(kRowColours)]);
    text->setAnchorPoint({0, 0});
    text->setPosition(0, 0);
    cell->addChild(text);
    // A separator 2 × scale units thick lies along the cell's bottom edge, beneath the text.
    engine::Sprite* separator = shade({_layout.cellWidth, kSeparatorThickness * _layout.scale});
    separator->setPosition(0, 0);
    cell->addChild(separator);
    return cell;
}

void SceanTips::rowTouched(engine::TableView*, engine::TableViewCell*) {}

nlohmann::json SceanTips::appState() const {
    return {{"rows", _rows.size()}, {"collected", _collected}, {"tips", global().tips.size()}};
}

}  // namespace rewards
