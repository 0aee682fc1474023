/*
 * Builds the score screen in one pass. init reads the total score, draws the rivals figure, and
 * picks a layout and a sprite sheet by visible width. It then adds the background, the back
 * button, a fading apple tree, the rules and four score labels. Every animation is queued as an
 * engine action at build time. A score that earns the golden apple also schedules one particle
 * rain.
 */
#include "rewards/SceanHonor.h"

#include <vector>

#include "animation/GlobalSceanView.h"
#include "animation/KindNodes.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/FadeTo.h"
#include "engine/actions/MoveBy.h"
#include "engine/actions/Sequence.h"
#include "engine/actions/Spawn.h"
#include "engine/core/Director.h"
#include "engine/particles/ParticleSystemQuad.h"
#include "engine/sprites/Sprite.h"
#include "engine/text/Label.h"
#include "navigation/SceneSheets.h"
#include "navigation/TopBar.h"
#include "rewards/AppleRain.h"
#include "rewards/HonorRules.h"
#include "state/Format.h"
#include "state/Global.h"

namespace rewards {

namespace {

// The tree at 10 and the rules at 11 draw above the rain at 1, and the rain draws above the score
// labels, which keep the default z of 0.
constexpr int kTreeZ = 10;
constexpr int kRulesZ = 11;
constexpr int kRainZ = 1;
constexpr int kTreeLayers = 6;
constexpr int kGoldenApple = 10;  // "apple10.png"
constexpr float kTreeFadeIn = 1;
constexpr float kFirstAppleWait = 1.5f;
constexpr float kAppleInterval = 0.5f;
constexpr float kAppleFadeIn = 0.5f;
// Labels wait 0.5 s, then fade and rise together for 0.5 s, so every text is in place at 1 s,
// before the first apple starts at 1.5 s.
constexpr float kTextWait = 0.5f;
constexpr float kTextRise = 0.5f;
constexpr float kRiseDistance = 100;  // times the layout's scale
constexpr float kRulesWidth = 980;    // times the layout's scale
constexpr float kRulesHeight = 280;   // times the layout's scale
// Visible widths of 1792 and above take the high-resolution sheet; a width of 1334, for example,
// takes the plain one.
constexpr float kHdSheetFrom = 1792;
const engine::Color3B kTextColour{169, 169, 169};
const char* const kFont = "fonts/arial.ttf";
const char* const kRivalsFont = "Arial";

struct Bilingual {
    const char* chinese;
    const char* english;
    const char* in(bool inEnglish) const { return inEnglish ? english : chinese; }
};

constexpr Bilingual kRulesText = {
    "得分规则：\n1、学完一节课程：40分\n2、答对一道多选题目：10分\n3、分享一道题给朋友：10分\n"
    "4、答对一道单选或判断题目：5分\n5、每得一千分，苹果树上长出一枚苹果，超过一万分时，收获金苹果！",
    "Scoring rules:\n1. Complete one tutorial: 40 points; \n2. Answer a question[Quiz]: 10 points; \n"
    "3. An apple grows on the tree for every thousand points;\n"
    "4. A golden apple shows on the tree for more than 10,000 points."};
constexpr Bilingual kScoreCaption = {"你的总分：", "Your score:"};
constexpr Bilingual kRivalsCaption = {"共击败对手：", "You defeat:"};

state::Global& global() { return state::Global::getInstance(); }

engine::Size visibleSize() { return engine::Director::getInstance()->getVisibleSize(); }

// The time the rivals number is seeded with: whole seconds, like the C library's clock.
unsigned currentSeconds() { return static_cast<unsigned>(state::Global::currentTimeMillis() / 1000); }

engine::Action* waitThenFadeIn(float wait, float fade) {
    return engine::Sequence::create({engine::DelayTime::create(wait), engine::FadeIn::create(fade)});
}

}  // namespace

SceanHonor* SceanHonor::create() { return engine::makeAutoreleased<SceanHonor>(); }

// The order matters: _score must be read before addTree counts apples, _layout must be set before
// any label or the rain uses its scale, and the sheet must be loaded before sprites are made from
// its frames.
bool SceanHonor::init() {
    if (!Scene::init()) return false;
    _score = global().totalScore();
    _rivals = drawRivals(_score, currentSeconds());
    _layout = honorLayoutFor(visibleSize().width, global().isEnglish);
    loadSheet();
    animation::GlobalSceanView::getInstance()->addSceneBackground(this, false);
    navigation::TopBar::getInstance()->addBackButton(this);
    addTree();
    addRules();
    addScoreTexts();
    // Only scores with a golden apple get the rain, which starts at kGoldenAppleWait, the moment
    // the golden apple begins its fade.
    if (hasGoldenApple(_score)) scheduleOnce([this](float) { startAppleRain(); }, kGoldenAppleWait, "appleRain");
    return true;
}

SceanHonor::~SceanHonor() { navigation::releaseSheet(_sheet); }

void SceanHonor::loadSheet() {
    // NOTE: the sheet's name is spelt "Hornors" in the resources.
    _sheet = visibleSize().width >= kHdSheetFrom ? "SceanHornors-hd" : "SceanHornors";
    navigation::addSheet(_sheet);
}

void SceanHonor::addTree() {
    auto* tree = engine::Node::create();
    // The tree's opacity reaches its sprites, so that the whole tree fades in; the apples fade
    // in after it has.
    tree->setCascadeOpacityEnabled(true);
    tree->setAnchorPoint({0, 0});
    tree->setOpacity(0);
    const TreePlacement placement = treePlacementFor(visibleSize().width);
    tree->setScale(placement.scale);
    tree->setPosition(placement.position);
    for (int layer = 1; layer <= kTreeLayers; ++layer) {
        engine::Sprite* part = animation::spriteFromFrame(state::formatText("tree%d.png", layer));
        // A layer whose frame is missing is skipped and the remaining layers still draw, with
        // later layers above earlier ones.
        if (!part) continue;
        part->setAnchorPoint({0, 0});
        part->setPosition(0, 0);
        tree->addChild(part);
    }
    // Apples are added after the six layers, so they draw on top of the tree and share its origin
    // and scale.
    addApples(tree);
    tree->runAction(engine::FadeIn::create(kTreeFadeIn));
    addChild(tree, kTreeZ);
}

void SceanHonor::addApples(engine::Node* tree) {
    std::vector<int> apples;
    for (int k = 1; k <= appleCount(_score); ++k) apples.push_back(k);
    if (hasGoldenApple(_score)) apples.push_back(kGoldenApple);
    for (int k : apples) {
        engine::Sprite* apple = animation::spriteFromFrame(state::formatText("apple%d.png", k));
        if (!apple) continue;
        apple->setAnchorPoint({0, 0});
        apple->setPosition(0, 0);
        apple->setOpacity(0);
        // The golden apple follows the ninth: it shows when the rain starts.
        apple->runAction(waitThenFadeIn(kFirstAppleWait + kAppleInterval * static_cast<float>(k - 1), kAppleFadeIn));
        tree->addChild(apple);
    }
}

void SceanHonor::addRules() {
    // The rules box is 980 × 280 design units times the layout scale; the text wraps inside it and
    // sits at its bottom edge.
    addRisingLabel(kRulesText.in(global().isEnglish), kFont, _layout.baseFont, _layout.rules,
                   {kRulesWidth * _layout.scale, kRulesHeight * _layout.scale}, kRulesZ);
}

void SceanHonor::addScoreTexts() {
    const bool english = global().isEnglish;
    addRisingLabel(kScoreCaption.in(english), kFont, _layout.captionFontSize(), _layout.scoreCaption);
    addRisingLabel(std::to_string(_score), kFont, _layout.numberFontSize(), _layout.score);
    addRisingLabel(kRivalsCaption.in(english), kFont, _layout.captionFontSize(), _layout.rivalsCaption);
    addRisingLabel(std::to_string(_rivals), kRivalsFont, _layout.numberFontSize(), _layout.rivals);
}

void SceanHonor::addRisingLabel(const std::string& text, const std::string& font, float fontSize, engine::Vec2 place,
                                engine::Size dimensions, int z) {
    auto* label = engine::Label::create(text, font, fontSize, dimensions, engine::TextHAlignment::Left,
                                        engine::TextVAlignment::Bottom);
    label->setColor(kTextColour);
    label->setAnchorPoint({0, 0});
    label->setOpacity(0);
    // The label starts 100 × scale below its place, for example 200 units lower at scale 2, and
    // MoveTo lands it exactly on place while it fades in.
    label->setPosition(place.x, place.y - kRiseDistance * _layout.scale);
    label->runAction(engine::Sequence::create(
        {engine::DelayTime::create(kTextWait),
         engine::Spawn::create({engine::FadeIn::create(kTextRise), engine::MoveTo::create(kTextRise, place)})}));
    addChild(label, z);
}

void SceanHonor::startAppleRain() {
    // When makeAppleRain gives nullptr, nothing is added; the rain is sized to the window size,
    // not the visible size.
    if (engine::ParticleSystemQuad* rain = makeAppleRain(_layout.scale, engine::Director::getInstance()->getWinSize()))
        addChild(rain, kRainZ);
}

nlohmann::json SceanHonor::appState() const {
    return {{"score", _score},
            {"rivals", _rivals},
            {"apples", appleCount(_score)},
            {"goldenApple", hasGoldenApple(_score)}};
}

}  // namespace rewards
