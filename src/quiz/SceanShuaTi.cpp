/*
 * Builds the quiz menu scene. Init starts reading the question bank for the interface language and
 * adds the background, back button and two title lines. A one-shot callback 0.3 s later builds the
 * tile grid. Blue tiles carry a count label that stays empty until takeBank moves the bank's
 * records into the global question list and fills every count. When the bank is not ready by then,
 * a per-frame callback polls for it. Taps and keys both end in open, which takes the bank first,
 * stores the chosen category or interview set in Global, and switches scene.
 */
#include "quiz/SceanShuaTi.h"

#include "animation/GlobalSceanView.h"
#include "animation/KindNodes.h"
#include "engine/core/Director.h"
#include "engine/input/Touch.h"
#include "engine/sprites/Sprite.h"
#include "navigation/SceanIndex.h"
#include "navigation/SceneSheets.h"
#include "navigation/SceneTouches.h"
#include "quiz/QuizLook.h"
#include "quiz/SceanCuoTi.h"
#include "quiz/SceanDaTi.h"
#include "quiz/SceanDaTiSuiJi.h"
#include "quiz/SceanMianShiTi.h"
#include "state/Global.h"

namespace quiz {

namespace {

// Seconds between init and building the tiles. The bank read begun in init runs meanwhile, so the
// counts are often there when the tiles first appear.
constexpr float kDataDelay = 0.3f;
constexpr float kTitleWait = 0.5f;
constexpr float kTitleFade = 0.5f;
constexpr float kTileStagger = 0.1f;  // tile i waits i times this
constexpr float kTileFade = 0.1f;
// Tile i goes to column i % 5 and row i / 5. For example, index 7 lands in column 2 of row 1.
constexpr int kColumns = 5;
// The caption takes the band from 0.4 to 0.8 of the height and the count the band below it, so the
// two texts meet at 0.4 of the height.
constexpr float kCaptionShare = 0.4f;  // of a blue tile's height, for its caption and its count
// Applied only when the visible width is exactly 1792.
constexpr float kNarrowTileScale = 0.8f;
constexpr const char* kBlueTile = "itemBgBlue.png";
constexpr const char* kYellowTile = "itemBgYellow.png";
// showCounts finds a tile's count label by this tag. Yellow tiles have no child with it.
constexpr int kCountTag = 2;  // a blue tile's count label
const engine::Color3B kTileText{214, 214, 214};

// A yellow tile gets only a centred caption and no count. number is the interview set for
// InterviewSet rows and 0 for the others.
struct SpecialTile {
    const char* caption;
    bool yellow;
    SceanShuaTi::Opens opens;
    int number;
};

// After the ten categories: the English menu has the book and the random quiz; the Chinese
// menu has the three interview sets first.
constexpr SpecialTile kEnglishSpecials[] = {
    {"Items", true, SceanShuaTi::Opens::Book, 0},
    {"Random", true, SceanShuaTi::Opens::RandomQuiz, 0},
};
constexpr SpecialTile kChineseSpecials[] = {
    {"面试题一", false, SceanShuaTi::Opens::InterviewSet, 1},
    {"面试题二", false, SceanShuaTi::Opens::InterviewSet, 2},
    {"面试题三", false, SceanShuaTi::Opens::InterviewSet, 3},
    {"错题集", true, SceanShuaTi::Opens::Book, 0},
    {"随机答题", true, SceanShuaTi::Opens::RandomQuiz, 0},
};

// Both arrays are indexed with the bool isEnglish, so index 0 is the Chinese line and index 1 the
// English one.
const char* kTitle[] = {"一千道题彻底夯实您的iOS开发技能，并为面试保驾护航：",
                        "600 questions to improve your iOS development skills:"};
const char* kHelp[] = {"错题集：收集答错的题目并提供答案     随机答题：解答十道随机试题",
                       "Items: The place to show failed items.\nRandom: 10 random questions."};

state::Global& global() { return state::Global::getInstance(); }

float visibleWidth() { return engine::Director::getInstance()->getVisibleSize().width; }

/// The tiles of the language, their counts still 0.
std::vector<SceanShuaTi::Tile> tilesOf(bool english) {
    // The order here is the menu order. A tile's index in _tiles equals its tag minus
    // kFirstTileTag, which touchEnded and keyPressed rely on.
    std::vector<SceanShuaTi::Tile> tiles;
    for (const Category& category : categories())
        tiles.push_back({category.nameIn(english), 0, false, SceanShuaTi::Opens::Category, category.number});
    const auto addSpecial = [&](const SpecialTile& special) {
        tiles.push_back({special.caption, 0, special.yellow, special.opens, special.number});
    };
    if (english)
        for (const SpecialTile& special : kEnglishSpecials) addSpecial(special);
    else
        for (const SpecialTile& special : kChineseSpecials) addSpecial(special);
    return tiles;
}

/// What a tile counts in the bank read: its category's questions, or its interview set's size.
int countOf(const SceanShuaTi::Tile& tile, const BankReader::Contents& contents) {
    // Numbers are 1-based, so category 3 reads row 2. at() throws std::out_of_range when the bank
    // has fewer rows. Book and RandomQuiz have number 0, which wraps row to the largest size_t,
    // but neither at() is reached for them.
    const auto row = static_cast<std::size_t>(tile.number - 1);
    if (tile.opens == SceanShuaTi::Opens::Category) return contents.categoryCounts.at(row);
    if (tile.opens == SceanShuaTi::Opens::InterviewSet) return contents.interviewSetSizes.at(row);
    return 0;
}

engine::Scene* sceneFor(const SceanShuaTi::Tile& tile) {
    switch (tile.opens) {
    case SceanShuaTi::Opens::Category: return SceanDaTi::create();
    case SceanShuaTi::Opens::Book: return SceanCuoTi::create();
    case SceanShuaTi::Opens::RandomQuiz: return SceanDaTiSuiJi::create();
    case SceanShuaTi::Opens::InterviewSet: return SceanMianShiTi::create();
    }
    // Reached only for a value outside the four enumerators.
    return nullptr;
}

}  // namespace

SceanShuaTi* SceanShuaTi::create() { return engine::makeAutoreleased<SceanShuaTi>(); }

bool SceanShuaTi::init() {
    if (!Scene::init()) return false;
    _bank.emplace(global().isEnglish);  // first, so the worker has the whole fade-in
    _layout = menuLayoutFor(visibleWidth());
    // The name is kept so the destructor can release the same sheet that is added here.
    _sheet = quizSheet("SceanShuaTi", visibleWidth());
    navigation::addSheet(_sheet);
    animation::GlobalSceanView::getInstance()->addSceneBackground(this, false);
    addSlidingBackButton(this, _layout.backHome, _layout.scale);
    addTitleLines();
    // Named, so backTouched's unscheduleAllCallbacks also cancels it if the learner leaves within
    // 0.3 s.
    scheduleOnce([this](float) { initDataAndUI(); }, kDataDelay, "initDataAndUI");
    return true;
}

SceanShuaTi::~SceanShuaTi() { navigation::releaseSheet(_sheet); }

void SceanShuaTi::addTitleLines() {
    const bool english = global().isEnglish;
    const std::pair<const char*, engine::Vec2> lines[] = {{kTitle[english], _layout.title}, {kHelp[english], _layout.help}};
    const float fonts[] = {_layout.bigFont, _layout.smallFont};
    // Each line is anchored at its left edge and vertically centred, so the layout point is its
    // left-middle. The title uses the big font and the help the small one.
    for (std::size_t i = 0; i < std::size(lines); ++i) {
        engine::Label* line = makeTextLabel(lines[i].first, fonts[i], {}, {0, 0.5f}, engine::TextHAlignment::Left,
                                            engine::TextVAlignment::Center, kTextGrey);
        line->setPosition(lines[i].second);
        fadeInAfter(line, kTitleWait, kTitleFade);
        addChild(line);
    }
}

void SceanShuaTi::initDataAndUI() {
    _tiles = tilesOf(global().isEnglish);
    // Sampled once. If it is true, takeBank runs before the tiles exist, so their count labels are
    // created with numbers and showCounts finds no tiles yet. Otherwise the labels start empty and
    // the poll below fills them.
    const bool read = _bank->isReady();
    if (read) takeBank();
    std::vector<engine::Node*> tiles;
    for (std::size_t i = 0; i < _tiles.size(); ++i) {
        addTile(i);
        tiles.push_back(getChildByTag(kFirstTileTag + static_cast<int>(i)));
    }
    // Arrow navigation follows the menu order of these nodes.
    _focus.setTargets(this, tiles);
    navigation::listenForTouchEnds(this, [this](engine::Touch* touch) { touchEnded(convertToNodeSpace(touch->getLocation())); });
    navigation::listenForKeys(this, [this](const std::string& key) { return keyPressed(key); });
    // Runs every frame until takeBankWhenRead sees the bank ready.
    if (!read) schedule([this](float) { takeBankWhenRead(); }, "takeBank");
}

void SceanShuaTi::takeBankWhenRead() {
    if (!_bank->isReady()) return;
    // Unscheduled before taking, so the poll never runs again after this frame.
    unschedule("takeBank");
    takeBank();
}

void SceanShuaTi::takeBank() {
    // Makes the call idempotent. open also calls it, and whichever of open or the poll comes
    // second does nothing.
    if (_bank->isTaken()) return;
    BankReader::Contents contents = _bank->take();
    for (Tile& tile : _tiles) tile.count = countOf(tile, contents);
    // The records move out of contents; only the counts computed above are kept here.
    global().questionList = std::move(contents.records);
    showCounts();
}

std::string SceanShuaTi::countText(const Tile& tile) const {
    return _bank->isTaken() ? std::to_string(tile.count) : "";  // no number before the bank is there
}

void SceanShuaTi::showCounts() {
    for (std::size_t i = 0; i < _tiles.size(); ++i) {
        const engine::Node* tile = getChildByTag(kFirstTileTag + static_cast<int>(i));
        // Yellow tiles and tiles whose sprite was not made yield nullptr and are skipped.
        auto* count = tile ? dynamic_cast<engine::Label*>(tile->getChildByTag(kCountTag)) : nullptr;
        if (count) count->setString(countText(_tiles[i]));
    }
}

void SceanShuaTi::addTile(std::size_t index) {
    const Tile& data = _tiles[index];
    engine::Sprite* tile = animation::spriteFromFrame(data.yellow ? kYellowTile : kBlueTile);
    // A tile without a sprite leaves its tag unused; showCounts and touchEnded skip the missing
    // child.
    if (!tile) return;
    animation::useNearestSampling(tile);
    // With a top-left anchor the position is the tile's top-left corner. The grid's y is the top
    // of row 0, and later rows go downwards.
    tile->setAnchorPoint({0, 1});
    tile->setTag(kFirstTileTag + static_cast<int>(index));
    if (visibleWidth() == 1792) tile->setScale(kNarrowTileScale);
    const engine::Size size = tile->getContentSize();
    const auto column = static_cast<float>(index % kColumns), row = static_cast<float>(index / kColumns);
    // For column 2 and row 1, x = grid.x + 2 × (width + gap) and y = grid.y − (height + gap).
    tile->setPosition(_layout.grid.x + column * (size.width + _layout.gap),
                      _layout.grid.y - row * (size.height + _layout.gap));
    addTileLabels(tile, data);
    // Tile 0 starts after 0.1 s and tile 4 after 0.5 s, so the grid appears in menu order.
    fadeInAfter(tile, static_cast<float>(index + 1) * kTileStagger, kTileFade);
    addChild(tile);
}

void SceanShuaTi::addTileLabels(engine::Sprite* tile, const Tile& data) const {
    const engine::Size size = tile->getContentSize();
    // A yellow caption fills the whole tile, centred both ways.
    if (data.yellow) {
        engine::Label* caption = makeTextLabel(data.caption, _layout.bigFont, size, {0, 0}, engine::TextHAlignment::Center,
                                               engine::TextVAlignment::Center, kCaptionDark);
        tile->addChild(caption);
        return;
    }
    // For a tile 100 high the band is 40 high. The caption, bottom-aligned, spans 40 to 80, and
    // the count, top-aligned at the origin, spans 0 to 40.
    const engine::Size band{size.width, kCaptionShare * size.height};
    engine::Label* caption = makeTextLabel(data.caption, _layout.bigFont, band, {0, 0}, engine::TextHAlignment::Center,
                                           engine::TextVAlignment::Bottom, kTileText);
    caption->setPosition(0, band.height);
    tile->addChild(caption);
    engine::Label* count = makeTextLabel(countText(data), _layout.smallFont, band, {0, 0}, engine::TextHAlignment::Center,
                                         engine::TextVAlignment::Top, kTileText);
    count->setTag(kCountTag);
    tile->addChild(count);
}

void SceanShuaTi::touchEnded(engine::Vec2 location) {
    // The back button is tested before the tiles, so a touch on both counts as back.
    if (hitsCentred(getChildByTag(kBackTag), location)) {
        backTouched();
        return;
    }
    for (std::size_t i = 0; i < _tiles.size(); ++i) {
        const engine::Node* tile = getChildByTag(kFirstTileTag + static_cast<int>(i));
        if (!tile) continue;
        const engine::Size size = tile->getContentSize();
        // The top-left anchor puts the rect's bottom at the position's y minus the height.
        const engine::Rect rect{tile->getPositionX(), tile->getPositionY() - size.height, size.width, size.height};
        // The first tile containing the point wins.
        if (rect.containsPoint(location)) {
            open(_tiles[i]);
            return;
        }
    }
}

// Esc is the back button; the arrows choose a tile and Enter opens it as a tap does.
bool SceanShuaTi::keyPressed(const std::string& key) {
    if (key == "escape") {
        backTouched();
        return true;
    }
    // Arrow keys are consumed by the focus, which moves its choice among the tiles.
    if (_focus.arrowPressed(key)) return true;
    const engine::Node* tile = _focus.chosen();
    // Unhandled keys return false, so they are reported as not consumed.
    if (key != "enter" || !tile) return false;
    open(_tiles[static_cast<std::size_t>(tile->getTag() - kFirstTileTag)]);
    return true;
}

void SceanShuaTi::backTouched() {
    global().playEffect(kClickSound);
    // Stops the takeBank poll and a pending initDataAndUI before the scene is replaced.
    unscheduleAllCallbacks();
    openScene(navigation::SceanIndex::create());
}

void SceanShuaTi::open(const Tile& tile) {
    takeBank();  // every scene opened from here works on the bank
    state::Global& g = global();
    if (tile.opens == Opens::Category) {
        // The caption doubles as the category name stored for the opened scene.
        g.currentCategory = tile.number;
        g.currentCategoryName = tile.caption;
    } else if (tile.opens == Opens::InterviewSet) {
        g.interviewSet = tile.number;
    }
    g.playEffect(kClickSound);
    openScene(sceneFor(tile));
}

}  // namespace quiz
