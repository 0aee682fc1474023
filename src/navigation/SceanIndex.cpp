/*
 * init builds the home scene in a fixed order: sheets and layout, background and top bar, then
 * progress, the review prompt, icons and rings, then the touch and key listeners. measureProgress
 * fills _percentages first because both the review prompt and the rings read it. addChapterIcons
 * hands the icons to _focus, so arrows and Enter reach openChapter just as a tap on an icon does.
 * Icons and rings go at iconPosition of the layout picked by screen class and visible width, and
 * the destructor removes the index sheet loadSheets added.
 */
#include "navigation/SceanIndex.h"

#include <algorithm>

#include "animation/GlobalSceanView.h"
#include "animation/KindNodes.h"
#include "app/PlatformDelegate.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/FadeTo.h"
#include "engine/actions/ProgressTo.h"
#include "engine/actions/Sequence.h"
#include "engine/core/Director.h"
#include "engine/core/TransitionCrossFade.h"
#include "engine/input/Touch.h"
#include "engine/nodes/LayerColor.h"
#include "engine/sprites/ProgressTimer.h"
#include "engine/sprites/Sprite.h"
#include "engine/text/Label.h"
#include "navigation/SceanList.h"
#include "navigation/SceneSheets.h"
#include "navigation/SceneTouches.h"
#include "navigation/TopBar.h"
#include "state/Global.h"

namespace navigation {

namespace {

// Chapters 1 to 5 go in the top row; the rest start again from rowStartX in the bottom row.
constexpr int kTopRowIcons = 5;
constexpr float kOpenListFade = 0.4f;
constexpr float kRingWait = 1.8f;
constexpr float kRingFill = 1.2f;
constexpr float kIconFadeIn = 0.3f;
// Read as _percentages[2], the index being this minus one.
constexpr int kChapterWithItsOwnReview = 3;

state::Global& global() { return state::Global::getInstance(); }

// One row of the home layout: a screen class and a width (0: any), the numbers, and which of
// them grow with k = W / 1024.
struct HomeRow {
    int screenClass;
    float width;
    float rowStartX, topRowY, bottomRowY, iconSpacing, ringOffsetY;
    bool rowsPerK;     // rowStartX, topRowY, bottomRowY
    bool spacingPerK;  // iconSpacing, ringOffsetY
};

// Rows are searched in order and the first match wins, so each class's width-0 row has to come
// after its exact widths; a class with no row at all takes the last row.
constexpr HomeRow kHomeRows[] = {
    {1, 0, 130, 380, 165, 176, 20, false, false},
    {2, 2688, 375, 720, 325, 490, 39, false, false},
    {2, 2436, 340, 665, 275, 437, 39, false, false},
    {2, 2208, 316, 705, 315, 394, 39, false, false},
    {2, 1792, 268, 465, 195, 314, 29, false, false},
    {2, 1334, 185, 436, 198, 240, 24, false, false},
    {2, 0, 145, 370, 170, 212, 20, false, false},
    {3, 2388, 320, 970, 452, 435, 40, false, false},
    {3, 2224, 150, 485, 236, 405, 40, true, false},
    {3, 0, 135, 465, 221, 187, 20, true, true},
};

const HomeRow& homeRowFor(int screenClass, float width) {
    for (const HomeRow& row : kHomeRows)
        if (row.screenClass == screenClass && (row.width == 0 || row.width == width)) return row;
    return kHomeRows[std::size(kHomeRows) - 1];
}

std::string indexSheetName(float width) {
    return std::string(global().isEnglish ? "En" : "") + "SceanIndex" + sheetSuffix(width);
}

/// A plain grey square with the chapter's number, where its icon cannot be drawn: the learner
/// still sees and reaches every chapter.
engine::Node* placeholderIcon(int chapter, float side) {
    auto* icon = engine::Node::create();
    icon->setContentSize({side, side});
    icon->setAnchorPoint({0.5f, 0.5f});
    icon->addChild(engine::LayerColor::create({120, 120, 128, 255}, side, side));
    auto* number = engine::Label::create(std::to_string(chapter), "fonts/arial.ttf", side * 0.4f);
    number->setPosition(side / 2, side / 2);
    icon->addChild(number);
    return icon;
}

}  // namespace

SceanIndex::Layout SceanIndex::layoutFor(int screenClass, float visibleWidth) {
    const HomeRow& row = homeRowFor(screenClass, visibleWidth);
    // k is the whole number of 1024s in the width: 2048 gives 2, 2047 gives 1 and below 1024 gives
    // 0; e.g. class 3 at width 2224 gives rowStartX 300, topRowY 970, bottomRowY 472 and an
    // unscaled spacing of 405.
    const float k = static_cast<float>(static_cast<int>(visibleWidth / 1024));
    const float rows = row.rowsPerK ? k : 1;
    const float spacing = row.spacingPerK ? k : 1;
    return {row.rowStartX * rows, row.topRowY * rows, row.bottomRowY * rows, row.iconSpacing * spacing,
            row.ringOffsetY * spacing};
}

// Chapter 7 is column 1 of the bottom row: x = rowStartX + iconSpacing, y = bottomRowY.
engine::Vec2 SceanIndex::iconPosition(const Layout& layout, int chapter) {
    const bool topRow = chapter <= kTopRowIcons;
    const int column = topRow ? chapter - 1 : chapter - kTopRowIcons - 1;
    return {layout.rowStartX + layout.iconSpacing * static_cast<float>(column), topRow ? layout.topRowY : layout.bottomRowY};
}

SceanIndex* SceanIndex::create() { return engine::makeAutoreleased<SceanIndex>(); }

bool SceanIndex::init() {
    if (!Scene::init()) return false;
    loadSheets();
    const float width = engine::Director::getInstance()->getVisibleSize().width;
    _layout = layoutFor(state::Global::screenClass(), width);
    animation::GlobalSceanView::getInstance()->addSceneBackground(this, true);
    if (global().isEnglish)
        TopBar::getInstance()->buildIndexBarEnglish(this, false);
    else
        TopBar::getInstance()->buildIndexBar(this, false);
    measureProgress();
    askForReviewWhenDue();
    addChapterIcons();
    addProgressRings();
    listenForTouchEnds(this, [this](engine::Touch* touch) { chapterTouched(touch->getLocation()); });
    listenForKeys(this, [this](const std::string& key) { return keyPressed(key); });
    return true;
}

SceanIndex::~SceanIndex() {
    // The empty check covers a scene destroyed before loadSheets ran, as when Scene::init fails.
    if (!_indexSheet.empty()) removeSheet(_indexSheet);
}

void SceanIndex::loadSheets() {
    const float width = engine::Director::getInstance()->getVisibleSize().width;
    _indexSheet = indexSheetName(width);
    addSheet(_indexSheet);
    addSheet(topSheetName(width));
}

void SceanIndex::measureProgress() {
    state::Global& g = global();
    for (int chapter = 1; chapter <= kChapters; ++chapter) {
        const int lessons = g.lessonCountOfChapter(chapter);
        // A chapter with no lessons keeps 0 percent.
        if (lessons < 1) continue;
        int read = 0;
        for (int lesson = 1; lesson <= lessons; ++lesson)
            if (g.lessonReadTimes(chapter, lesson) > 0) ++read;
        // Integer division rounds down, so 2 of 3 lessons read gives 66 and only every lesson read
        // gives 100.
        _percentages[static_cast<std::size_t>(chapter - 1)] = read * 100 / lessons;
    }
}

void SceanIndex::askForReviewWhenDue() {
    state::Global& g = global();
    // All nine chapters must be at 100, so a chapter with no lessons, held at 0, keeps the course
    // from counting as done.
    const bool courseDone = std::all_of(_percentages.begin(), _percentages.end(), [](int p) { return p == 100; });
    if (!g.hasAskedForReview() && courseDone) {
        app::platform().askForReview();
        g.setAskedForReview();
    }
    // The chapter 3 request is made only while the course request has not been; as the course
    // check runs first and sets its flag, finishing both on one visit gives just the course
    // request.
    if (_percentages[kChapterWithItsOwnReview - 1] == 100 && !g.hasAskedAfterChapter3() && !g.hasAskedForReview()) {
        app::platform().askForReviewWhenEndC3();
        g.setAskedAfterChapter3();
    }
}

void SceanIndex::addChapterIcons() {
    for (int chapter = 1; chapter <= kChapters; ++chapter) {
        const engine::Vec2 at = iconPosition(_layout, chapter);
        engine::Sprite* icon = animation::spriteFromFrame("icon" + std::to_string(chapter) + ".png");
        if (!icon) {
            // The placeholder's side is 0.7 of the icon spacing, and it appears at once, without
            // the fade the sprite icons get.
            state::Global::placeChild(this, placeholderIcon(chapter, _layout.iconSpacing * 0.7f), chapter, false, at.x, at.y);
            continue;
        }
        state::Global::placeChild(this, icon, chapter, true, at.x, at.y);
        icon->setOpacity(0);
        // Icons fade in one after another: chapter 1 starts after 0.4 s and chapter 9 after 1.2 s.
        icon->runAction(engine::Sequence::create(
            {engine::DelayTime::create(static_cast<float>(chapter) * 0.1f + 0.3f), engine::FadeTo::create(kIconFadeIn, 255)}));
    }
    std::vector<engine::Node*> icons;
    // Collected in chapter order, the reading order KeyFocus steps through; a null from
    // getChildByTag is skipped by setTargets.
    for (int chapter = 1; chapter <= kChapters; ++chapter) icons.push_back(getChildByTag(chapter));
    _focus.setTargets(this, icons);
}

void SceanIndex::addProgressRings() {
    for (int chapter = 1; chapter <= kChapters; ++chapter) {
        engine::Sprite* ring = animation::spriteFromFrame("frame" + std::to_string(chapter) + ".png");
        // A chapter whose ring frame does not load gets no ring, while its icon stays.
        if (!ring) continue;
        auto* progress = engine::ProgressTimer::create(ring);
        progress->setType(engine::ProgressTimer::Type::Radial);
        progress->setPosition(iconPosition(_layout, chapter) + engine::Vec2(0, _layout.ringOffsetY));
        progress->setPercentage(0);
        const auto percent = static_cast<float>(_percentages[static_cast<std::size_t>(chapter - 1)]);
        // Rings start empty and fill to the chapter's percentage after 1.8 s, by which time every
        // icon has begun fading in.
        progress->runAction(
            engine::Sequence::create({engine::DelayTime::create(kRingWait), engine::ProgressTo::create(kRingFill, percent)}));
        addChild(progress);
    }
}

void SceanIndex::chapterTouched(const engine::Vec2& location) {
    const engine::Vec2 point = convertToNodeSpace(location);
    for (int chapter = 1; chapter <= kChapters; ++chapter) {
        engine::Node* icon = getChildByTag(chapter);
        // The first icon whose rectangle holds the point wins; a touch outside every icon does
        // nothing.
        if (!icon || !state::Global::nodeRect(icon, true).containsPoint(point)) continue;
        openChapter(chapter);
        return;
    }
}

// The arrows choose a chapter icon and Enter opens it as a tap does.
bool SceanIndex::keyPressed(const std::string& key) {
    // Arrow keys go to KeyFocus first; Enter opens a chapter only once an arrow has chosen an
    // icon, whose tag is its chapter number.
    if (_focus.arrowPressed(key)) return true;
    const engine::Node* icon = _focus.chosen();
    if (key != "enter" || !icon) return false;
    openChapter(icon->getTag());
    return true;
}

void SceanIndex::openChapter(int chapter) {
    state::Global::playEffect("click.mp3");
    // Set before SceanList::create, whose init reads currentChapter to know which lessons to list.
    global().currentChapter = chapter;
    // Stops this scene's scheduled callbacks so none of them fires during the 0.4 s crossfade out.
    unscheduleAllCallbacks();
    engine::Director::getInstance()->replaceScene(engine::TransitionCrossFade::create(kOpenListFade, SceanList::create()));
}

// Records the nine completion percentages computed by measureProgress.
nlohmann::json SceanIndex::appState() const { return {{"percentages", _percentages}}; }

}  // namespace navigation
