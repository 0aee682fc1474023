// SceanView: set-up, the step machine and the end of a lesson.

#include "lesson/SceanView.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "animation/AnimationMap.h"
#include "app/AlertView.h"
#include "animation/GlobalSceanView.h"
#include "engine/actions/CallFunc.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/FadeTo.h"
#include "engine/actions/MoveBy.h"
#include "engine/actions/Sequence.h"
#include "engine/audio/SimpleAudioEngine.h"
#include "engine/base/Log.h"
#include "engine/data/UserDefault.h"
#include "engine/core/Director.h"
#include "engine/core/TransitionCrossFade.h"
#include "engine/input/EventDispatcher.h"
#include "engine/input/EventListener.h"
#include "engine/nodes/Layer.h"
#include "engine/nodes/LayerColor.h"
#include "engine/render/TextureCache.h"
#include "engine/sprites/Sprite.h"
#include "engine/sprites/SpriteFrameCache.h"
#include "engine/text/Label.h"
#include "lesson/LessonMedia.h"
#include "animation/KindNodes.h"
#include "lesson/PlayerNodes.h"
#include "lesson/SubtitleRequest.h"
#include "navigation/SceanSwitch.h"
#include "state/Global.h"

namespace lesson {

using animation::GlobalSceanView;
using animation::mapBool;
using animation::mapFloat;
using animation::mapInt;
using animation::mapPoint;
using animation::mapString;

namespace {

// Shortcut to the shared state::Global instance that holds the current chapter, lesson, modes,
// scores and resume steps read throughout this scene.
state::Global& global() { return state::Global::getInstance(); }
// Shortcut to the shared GlobalSceanView, which plays slide shows, step animations, tips and hints
// into the content layer for this scene.
GlobalSceanView* runner() { return GlobalSceanView::getInstance(); }

// Builds a per-lesson file name from a prefix, the chapter, the letter "l", the lesson and a
// suffix: ("ani_m", 3, 5, ".png") gives "ani_m3l5.png", and an empty suffix gives the base name
// that loadScript extends with ".plist" and ".png".
std::string lessonFile(const char* prefix, int chapter, int lesson, const char* suffix) {
    return prefix + std::to_string(chapter) + "l" + std::to_string(lesson) + suffix;
}

// Names a step's screenshot picture: chapter 2, lesson 4, step 1 gives "menu2lesson4_1.png".
// defaultScreenshot, updateStepImages and preparePictures all use this pattern, so they must stay
// in step with it.
std::string screenshotName(int chapter, int lesson, int step) {
    return "menu" + std::to_string(chapter) + "lesson" + std::to_string(lesson) + "_" + std::to_string(step) + ".png";
}

/// The lesson player's two sheets for the screen's layout: the scene's and the top bar's.
std::array<std::string, 2> playerSheets(const LessonLayout& layout) {
    // The layout's sheet suffix is appended to both base names, and the top bar's base name
    // depends on the English setting. loadSheets and preparePictures both call this, so a renamed
    // sheet only needs changing here.
    return {"SceanView" + layout.sheetSuffix, (global().isEnglish ? "EnSceanViewTop" : "SceanViewTop") + layout.sheetSuffix};
}

// How long a step's animation plays before the step waits for its gesture, by kind.
struct KindWait {
    // The value compared with a step animation's "aniType" entry.
    const char* kind;
    // Computes the wait in seconds from that step's animation entry; some kinds ignore the entry
    // and return a fixed time.
    float (*seconds)(const engine::ValueMap& anim);
};

// A "moniqi" step whose "afterLauch" is below 1, including when the key is absent and reads as 0,
// waits 3.5 s. Otherwise it waits 12.2 s when "specialForM6l17" is set and 6.2 s when it is not.
float moniqiWait(const engine::ValueMap& a) {
    if (mapInt(a, "afterLauch") < 1) return 3.5f;
    return mapBool(a, "specialForM6l17") ? 12.2f : 6.2f;
}

// stepReadyWait scans this table in order and uses the first matching kind. Any kind not listed
// falls through to framesWait. For example, "frameAppend" with imgCount 3 waits 0.6 * 3 + 0.3 =
// 2.1 s.
constexpr KindWait kKindWaits[] = {
    {"moveInMask", [](const engine::ValueMap&) { return 1.2f; }},
    {"fadeIn", [](const engine::ValueMap&) { return 0.8f; }},
    {"fadeOut", [](const engine::ValueMap&) { return 0.8f; }},
    {"slideAndCursor", [](const engine::ValueMap& a) { return state::Global::slideDuration(a); }},
    {"moniqi", moniqiWait},
    {"moveAndScale", [](const engine::ValueMap& a) { return mapBool(a, "isSpecial") ? 3.7f : 1.2f; }},
    {"frameAppend", [](const engine::ValueMap& a) { return 0.6f * static_cast<float>(mapInt(a, "imgCount")) + 0.3f; }},
};

// A frame animation that repeats, with onlyOnce 0 and repeatTime other than 1, returns 0, so the
// step becomes ready at once while it loops. Otherwise the wait is the per-frame time times the
// frame count. A missing or zero duration counts as 0.3 s, so 4 frames wait 1.2 s.
float framesWait(const engine::ValueMap& a) {
    if (mapInt(a, "onlyOnce") == 0 && mapInt(a, "repeatTime") != 1) return 0;
    const float perFrame = mapFloat(a, "duration") != 0 ? mapFloat(a, "duration") : 0.3f;
    return perFrame * static_cast<float>(mapInt(a, "imgCount"));
}

// The tips bar rises from below the screen, overshoots and settles above the next bar.
constexpr float kTipsBarRise = 0.5f;
// The opacity the next-lesson bar fades to, out of 255.
constexpr float kNextBarOpacity = 204;
// The distance, scaled by sx, that keepPanelButtonOffTarget keeps between the panel button and the
// step's target, and also how far it moves the button.
constexpr float kPanelButtonClearance = 90;

}  // namespace

// Returns an autoreleased scene; init runs as part of the engine's creation helper.
SceanView* SceanView::create() { return engine::makeAutoreleased<SceanView>(); }

// The order matters. The sheets must be in the frame cache before any frameSprite call. The script
// must be loaded before nodes are sized from it and before resumableStep reads stepCount. The
// panel and bottom bars must exist before the panel buttons are refreshed.
bool SceanView::init() {
    if (!Scene::init()) return false;
    // Every later position and size comes from this layout, which is chosen by the visible screen
    // size. sx and sy are copied out for the many places that scale design coordinates.
    _layout = LessonLayout::forScreen(engine::Director::getInstance()->getVisibleSize());
    sx = _layout.sx;
    sy = _layout.sy;
    loadSheets();
    contentLayer = engine::Layer::create();
    contentLayer->setAnchorPoint({0, 0});
    contentLayer->setPosition(_layout.contentOffset);
    addChild(contentLayer, 0);
    loadScript();
    createStepNodes();
    createSubtitleBubble();
    createMarkers();
    createDimAndLetterbox();
    createPanel();
    createBottomBars();
    // With a resume step pending, nothing starts here. The first step waits until
    // transitionFinished has offered to resume and the learner has answered in resume.
    refreshPanelButtons(0);
    _resumeOffer = resumableStep();
    if (_resumeOffer == 0) advanceStep();  // otherwise once the learner has chosen
    // The returned runner is not used; the call only goes through the singleton's accessor before
    // input is registered.
    runner();
    registerTouches();
    registerKeys();
    return true;
}

// The lesson's own sheets and its screenshots go first, then every texture no longer in use is
// dropped from the cache. The kept player sheets stay, because loadSheets kept them for the run.
SceanView::~SceanView() {
    removeSheets();
    engine::TextureCache::getInstance()->removeUnusedTextures();
}

// Lists the pictures the given lesson will open with: any player sheet not yet in the frame cache,
// the lesson's animation picture and its first step's screenshot. The returned HeldPictures keeps
// them, and finishLesson hands them to the bridge scene so the next lesson finds them decoded.
engine::HeldPictures SceanView::preparePictures(int chapter, int lesson) {
    std::vector<std::string> pictures;
    auto* frames = engine::SpriteFrameCache::getInstance();
    for (const std::string& sheet : playerSheets(LessonLayout::forScreen(engine::Director::getInstance()->getVisibleSize())))
        if (!frames->hasSpriteFramesFromFile(sheet + ".pv.plist")) pictures.push_back(sheet + ".pvr.ccz");
    pictures.push_back(lessonFile("ani_m", chapter, lesson, ".png"));
    pictures.push_back(screenshotName(chapter, lesson, 1));
    return engine::HeldPictures(std::move(pictures));
}

// A sheet that fails to load is only logged. Every frameSprite built from it will lack its
// picture, but the scene still runs.
void SceanView::loadSheets() {
    // Every lesson uses them, and the large one takes over a hundred milliseconds to decode:
    // they are loaded once and kept for the run.
    auto* frames = engine::SpriteFrameCache::getInstance();
    for (const std::string& sheet : playerSheets(_layout))
        if (!frames->keepSpriteFramesWithFile(sheet + ".pv.plist", sheet + ".pvr.ccz"))
            engine::log::error("lesson player: sheet " + sheet + " could not be loaded; its pictures will be missing");
}

// Runs from the destructor, so it must not rely on the global current lesson.
void SceanView::removeSheets() {
    auto* frames = engine::SpriteFrameCache::getInstance();
    // The sheet loaded is named, not worked out again: by now the current lesson may already be
    // the next one, and its sheet would go while this one's stayed for good.
    if (!_animationSheet.empty()) {
        frames->removeSpriteFramesFromFile(_animationSheet + ".plist");
        frames->removeSpriteFramesFromFile("ani_common.plist");
    }
    // The screenshots are the largest pictures of a lesson: let them go with the scene.
    auto* textures = engine::TextureCache::getInstance();
    // Each screenshot sprite's current texture is taken out of the cache; a missing sprite or a
    // sprite without a texture is skipped.
    for (int t : {tag::kBackScreenshot, tag::kFrontScreenshot})
        if (engine::Sprite* s = contentSprite(t); s && s->getTexture()) textures->removeTexture(s->getTexture());
}

// Resets the panel flag and the step to 1 for a fresh lesson. It then loads the script for the
// current chapter and lesson, passing the step count configured in Global; the script's own
// stepCount is what the step machine uses. The animation sheets are added only when the script
// needs them.
void SceanView::loadScript() {
    state::Global& g = global();
    g.panelOpen = 0;
    step = 1;
    const int configured = g.stepCountOfLesson(g.currentChapter, g.currentLesson);
    _script = LessonScript::load(g.currentChapter, g.currentLesson, g.isEnglish, configured);
    stepCount = _script.stepCount;
    // Called before the early return, so it runs for every lesson, whether or not the script needs
    // animation sheets.
    LessonMedia::provide();
    if (!_script.needsAnimationSheets()) return;
    auto* frames = engine::SpriteFrameCache::getInstance();
    const std::string own = lessonFile("ani_m", g.currentChapter, g.currentLesson, "");
    // A failed load is logged and play continues. The animation frames from that sheet will be
    // missing.
    if (!frames->addSpriteFramesWithFile(own + ".plist", own + ".png"))
        engine::log::warning("lesson player: animation sheet " + own + " could not be loaded");
    if (!frames->addSpriteFramesWithFile("ani_common.plist", "ani_common.png"))
        engine::log::warning("lesson player: animation sheet ani_common could not be loaded");
    // Set only after both loads have been attempted. removeSheets takes an empty name to mean no
    // animation sheets were added.
    _animationSheet = own;
}

// ---- the node tree ----------------------------------------------------------------------------

void SceanView::createStepNodes() {
    // All three start as hidden sprites anchored at the bottom left. stepReady, showDragImage and
    // placeDragSprite later change their frames, anchors, positions and visibility per step.
    dragSprite = frameSprite("hand.png");
    dragFrameSprite = engine::Sprite::create();
    maskSprite = frameSprite("hand.png");
    // The pairs are laid out so one loop can set up all three sprites. The mask sprite is told
    // apart by pointer so it goes to the mask layer while the other two go to the drag-image
    // layer.
    const std::pair<engine::Sprite*, int> nodes[] = {{dragSprite, tag::kDragSprite},
                                                      {dragFrameSprite, tag::kDragFrameSprite},
                                                      {maskSprite, tag::kDragSprite}};
    for (auto [sprite, t] : nodes) {
        sprite->setAnchorPoint({0, 0});
        sprite->setVisible(false);
        animation::useNearestSampling(sprite);
        contentLayer->addChild(sprite, sprite == maskSprite ? z::kMask : z::kDragImages, t);
    }
}

// Builds the hidden subtitle bubble with its label and two button sprites as children. The
// children are found later by tag, through the bubble, by animateStep and the runner's showTip.
void SceanView::createSubtitleBubble() {
    engine::Sprite* bubble = frameSprite("tip.png");
    bubble->setAnchorPoint({0, 0});
    bubble->setVisible(false);
    animation::useNearestSampling(bubble);
    contentLayer->addChild(bubble, z::kBubble, tag::kSubtitleBubble);

    // The zero height together with the fixed width lets the label wrap to the layout's subtitle
    // width and grow as tall as the text needs.
    auto* label = engine::Label::create("", "", _layout.subtitleFontSize, {_layout.subtitleWidth, 0},
                                        engine::TextHAlignment::Left, engine::TextVAlignment::Center);
    label->setTextColor({30, 30, 30, 255});
    label->setAnchorPoint({0, 0.5f});
    label->setVisible(false);
    bubble->addChild(label, z::kBubble, tag::kSubtitleLabel);

    // Pairs each button frame with its tag and z-order, so the loop below can add both sprites the
    // same way.
    const std::pair<const char*, std::pair<int, int>> buttons[] = {
        {"tipButtonBg.png", {tag::kBubbleButton, z::kBubbleButton}},
        {"tipButtonLabel.png", {tag::kBubbleButtonLabel, z::kBubbleButtonLabel}}};
    for (const auto& [frame, tagAndZ] : buttons) {
        engine::Sprite* sprite = frameSprite(frame);
        sprite->setAnchorPoint({0, 0});
        sprite->setVisible(false);
        bubble->addChild(sprite, tagAndZ.second, tagAndZ.first);
    }
}

// Builds the hidden star markers, two rows of key caps, the hand hint and the cursor. All of them
// are created once here and later shown, moved or faded per step.
void SceanView::createMarkers() {
    for (int i = 0; i < tag::kStarCount; ++i) {
        // The star whose tag equals tag::kBar uses a different frame; markerSizes reads that
        // sprite's size as the bar's.
        engine::Sprite* star = frameSprite(tag::kFirstStar + i == tag::kBar ? "star2.png" : "star.png");
        star->setVisible(false);
        star->setOpacity(200);
        animation::useNearestSampling(star);
        contentLayer->addChild(star, z::kStars, tag::kFirstStar + i);
    }
    for (int i = 0; i < tag::kKeyCount; ++i) {
        // Each key index gets one position shared by its plain and pressed caps. With sx = sy = 1
        // and a key spacing of 120, key 0 sits at (780, 150) and key 2 at (1020, 150). showKeyCaps
        // places the key's label sprite on the same point.
        const engine::Vec2 at{780 * sx + _layout.keySpacing * sx * static_cast<float>(i), 150 * sy};
        for (auto [frame, t] : {std::pair{"key1.png", tag::kFirstKeyCap + i}, std::pair{"key2.png", tag::kFirstPressedKeyCap + i}}) {
            engine::Sprite* cap = frameSprite(frame);
            cap->setPosition(at);
            cap->setVisible(false);
            animation::useNearestSampling(cap);
            contentLayer->addChild(cap, z::kKeys, t);
        }
    }
    // The hand and cursor start at the screen centre; the runner moves them during hints and
    // demonstrations.
    const engine::Vec2 middle{_layout.screen.width / 2, _layout.screen.height / 2};
    engine::Sprite* hand = frameSprite("hand.png");
    hand->setAnchorPoint({0.12f, 0.94f});
    engine::Sprite* cursor = frameSprite("cursor.png");
    cursor->setAnchorPoint({0, 1});
    for (auto [sprite, t, zOrder] : {std::tuple{hand, tag::kHandHint, z::kHandHint}, std::tuple{cursor, tag::kCursor, z::kCursor}}) {
        sprite->setPosition(middle);
        sprite->setVisible(false);
        animation::useNearestSampling(sprite);
        contentLayer->addChild(sprite, zOrder, t);
    }
}

// The dim layer starts fully transparent, so it covers the screen without darkening it until its
// opacity is changed. The opaque black bars fill the layout's letterbox areas and have no tag,
// because nothing looks them up again.
void SceanView::createDimAndLetterbox() {
    auto* dim = engine::LayerColor::create({0, 0, 0, 0}, _layout.screen.width, _layout.screen.height);
    addChild(dim, z::kOverlay, tag::kDimLayer);
    for (const engine::Rect& bar : _layout.letterboxBars) {
        auto* black = engine::LayerColor::create({0, 0, 0, 255}, bar.size.width, bar.size.height);
        black->setPosition(bar.origin);
        addChild(black, z::kOverlay);
    }
}

// Builds the two hidden bottom bars. The white next-lesson bar and its caption wait at opacity 0
// until offerNextTutorial fades them in. The black tips bar waits one bar height below the screen
// until showTipsBar raises it.
void SceanView::createBottomBars() {
    const float bh = _layout.bottomBarHeight;
    engine::Sprite* nextBar = colourRect({255, 255, 255}, {_layout.nextBarWidth, bh});
    nextBar->setAnchorPoint({0, 0});
    nextBar->setPosition(_layout.ox, 0);
    nextBar->setOpacity(0);
    addChild(nextBar, z::kOverlay, tag::kNextBar);

    // Must run before the caption is built, because the caption and later offersNextTutorial
    // depend on nextTitle. With no next lesson the caption stays empty.
    findNextTutorial();
    const std::string caption = nextTitle.empty() ? ""
        : global().isEnglish ? "Next tutorial: " + nextTitle : "点击进入下一节：" + nextTitle;
    auto* nextLabel = engine::Label::create(caption, "Arial", _layout.nextFontSize, {_layout.screen.width, bh},
                                            engine::TextHAlignment::Center, engine::TextVAlignment::Center);
    nextLabel->setTextColor({0, 0, 0, 255});
    nextLabel->setAnchorPoint({0, 0});
    nextLabel->setOpacity(0);
    addChild(nextLabel, z::kOverlay, tag::kNextLabel);

    engine::Sprite* tipsBar = colourRect({0, 0, 0}, {_layout.tipsBarWidth, bh});
    tipsBar->setAnchorPoint({0, 0});
    // Starts fully below the screen: its top edge is at y = 0.
    tipsBar->setPosition(_layout.ox, -bh);
    tipsBar->setOpacity(204);
    addChild(tipsBar, z::kTipsBar, tag::kTipsBar);
    auto* tipsLabel = engine::Label::create("", "", 1.1f * _layout.messageFontSize, {_layout.tipsLabelWidth, bh},
                                            engine::TextHAlignment::Left, engine::TextVAlignment::Center);
    tipsLabel->setTextColor({200, 200, 200, 255});
    tipsLabel->setAnchorPoint({0, 0});
    // The text starts 1.2 bar heights in, which leaves room for the icon centred 0.6 bar heights
    // from the bar's left edge.
    tipsLabel->setPosition(1.2f * bh, 0);
    tipsBar->addChild(tipsLabel, 0, tag::kTipsLabel);
    engine::Sprite* icon = frameSprite("tips.png");
    icon->setPosition(0.6f * bh, 0.5f * bh);
    tipsBar->addChild(icon, 0, tag::kTipsIcon);
}

// Before the chapter's last title, the next lesson is the following one in the same chapter. After
// it, the next lesson is the first of the following chapter, but only up to chapter 8: chapter 3's
// last lesson leads to chapter 4, lesson 1. From chapter 9 on, the last lesson leaves nextChapter,
// nextLesson and nextTitle unchanged.
void SceanView::findNextTutorial() {
    const state::Global& g = global();
    const int m = g.currentChapter, l = g.currentLesson;
    if (l < g.titleCountOfChapter(m)) {
        nextChapter = m;
        nextLesson = l + 1;
    } else if (m <= 8) {
        nextChapter = m + 1;
        nextLesson = 1;
    } else {
        return;
    }
    nextTitle = g.lessonTitle(nextChapter, nextLesson);
}

// One listener receives all touches at once and forwards each phase to the scene's handlers. It is
// tied to this scene's place in the scene graph, and leaveFor removes it together with every other
// listener.
void SceanView::registerTouches() {
    auto* listener = engine::EventListenerTouchAllAtOnce::create();
    listener->onTouchesBegan = [this](const std::vector<engine::Touch*>& t, engine::Event* e) { touchesBegan(t, e); };
    listener->onTouchesMoved = [this](const std::vector<engine::Touch*>& t, engine::Event* e) { touchesMoved(t, e); };
    listener->onTouchesEnded = [this](const std::vector<engine::Touch*>& t, engine::Event* e) { touchesEnded(t, e); };
    engine::Director::getInstance()->getEventDispatcher().addEventListenerWithSceneGraphPriority(listener, this);
}

// Runs once the scene's entry transition has ended. The panel button slides up 50 points on
// screens at least 2048 wide and 25 points on smaller ones. Only then is the resume question
// asked, so the alert is not covered by the transition.
void SceanView::transitionFinished() {
    if (engine::Node* button = getChildByTag(tag::kPanelButton))
        button->runAction(engine::MoveBy::create(0.6f, {0, _layout.screen.width >= 2048 ? 50.0f : 25.0f}));
    if (_resumeOffer > 0) offerResume();
}

// ---- continuing where the learner left ----------------------------------------------------------

int SceanView::resumableStep() const {
    const state::Global& g = global();
    // The comment holds because 0 means that no resume is offered.
    if (g.viewingMode) return 0;  // the demonstration always plays the lesson whole
    int at = g.resumeStep(g.currentChapter, g.currentLesson);
    // A saved step at or past stepCount belongs to the ending, so the lesson starts over.
    if (at >= stepCount) return 0;
    // A step that begins with a key still held from the one before starts from that one.
    while (at > 1 && holdsModifier(at - 1)) --at;
    // Step 1 is a plain start, so it gives 0 and no offer is made.
    return at > 1 ? at : 0;
}

void SceanView::offerResume() {
    const bool english = global().isEnglish;
    const std::string n = std::to_string(_resumeOffer);
    // stepCount - 1 is the count of steps the learner plays, because startStep ends the lesson
    // once step reaches stepCount.
    const std::string total = std::to_string(stepCount - 1);
    app::AlertView::show(english ? "Welcome back" : "欢迎回来",
                         english ? "You left this lesson at step " + n + " of " + total + "."
                                 : "上次你学到第 " + n + " 步（共 " + total + " 步）。",
                         {english ? "Continue from step " + n : "从第 " + n + " 步继续",
                          english ? "Start over" : "从头开始"},
                         [this](int index) { resume(index == 0); });
}

// Both paths clear _resumeOffer before play begins. Starting over calls advanceStep while step is
// still 1, so it goes straight to startStep.
void SceanView::resume(bool fromLeftStep) {
    if (fromLeftStep) {
        // The step's own screen, target and subtitle; the slide show after the step before
        // belongs to the way there.
        step = _resumeOffer;
        _resumeOffer = 0;
        startStep();
        return;
    }
    _resumeOffer = 0;
    advanceStep();
}

// Step 1 is saved as 0, which resumableStep treats as nothing to resume. Viewing mode never
// overwrites the learner's saved step.
void SceanView::rememberStep() {
    state::Global& g = global();
    if (!g.viewingMode) g.setResumeStep(g.currentChapter, g.currentLesson, step > 1 ? step : 0);
}

// ---- lookups ----------------------------------------------------------------------------------

engine::Node* SceanView::content(int t) const { return contentLayer ? contentLayer->getChildByTag(t) : nullptr; }

// Gives null both when the node is missing and when the tagged node is not a Sprite.
engine::Sprite* SceanView::contentSprite(int t) const { return dynamic_cast<engine::Sprite*>(content(t)); }

// Gives null until the control panel has been created.
engine::Node* SceanView::panelNode(int t) const { return controlPanel ? controlPanel->getChildByTag(t) : nullptr; }

// The first entry of a step's location list as a string, or an empty string when the list is
// empty. It may be a point, a key name or a gesture word.
std::string SceanView::firstLocation(int forStep) const {
    const engine::ValueVector list = _script.locationOf(forStep);
    return list.empty() ? std::string() : list.front().asString();
}

int SceanView::currentKind() const { return global().gestureKind(locations, step); }

// For "long" and "double" gestures the point is the second entry: ["long", "{100,200}"] gives
// (100, 200). Any other list, and a gesture word with nothing after it, parses the first entry.
engine::Vec2 SceanView::targetPoint() const {
    const engine::ValueVector list = _script.locationOf(step);
    const std::string first = list.empty() ? std::string() : list.front().asString();
    const bool pointIsSecond = (first == "long" || first == "double") && list.size() > 1;
    return engine::pointFromString(pointIsSecond ? list[1].asString() : first);
}

// True for a single modifier key, or exactly the pair shift then alt. A step holding such keys
// leaves them down into the next step, so hideKeyCaps keeps their caps and resumableStep walks
// back past it.
bool SceanView::holdsModifier(int forStep) const {
    const engine::ValueVector list = _script.locationOf(forStep);
    if (list.size() == 1) {
        const std::string k = list.front().asString();
        return k == "shift" || k == "ctrl" || k == "alt";
    }
    return list.size() == 2 && list[0].asString() == "shift" && list[1].asString() == "alt";
}

// The delay runs as an action on the scene itself, separate from the schedule that
// clearPreviousStep clears.
void SceanView::runAfter(float seconds, std::function<void()> then) {
    runAction(engine::Sequence::create({engine::DelayTime::create(seconds), engine::CallFunc::create(std::move(then))}));
}

// ---- the step machine ---------------------------------------------------------------------------

void SceanView::advanceStep() {
    // Step 1 has no step before it, so it has no slide show.
    if (step < 2) {
        startStep();
        return;
    }
    // Plays the previous step's slide show, which leads into this step, and gets its length in
    // seconds. With no slide show, a length of 0 or less, the step starts at once.
    const float t = runner()->playSlideShow(_script.animationOf(step - 1), contentLayer);
    if (t <= 0) {
        startStep();
        return;
    }
    hideKeyCaps();
    runStepWait(t, [this] { startStep(); });
}

// Sets up the current step, or ends the lesson once step reaches stepCount.
void SceanView::startStep() {
    updateProgress();
    dragSprite->setAnchorPoint({0, 0});
    dragSprite->setVisible(false);
    // A final step whose animation entry exists and is a "slideAndCursor" still plays before the
    // ending. Any other final step stops the music and ends the lesson at once.
    if (step >= stepCount) {
        const bool closingAnimation = static_cast<int>(animations.size()) >= step &&
            mapString(_script.animationOf(step), "aniType") == "slideAndCursor";
        if (!closingAnimation) {
            engine::SimpleAudioEngine::getInstance()->stopBackgroundMusic();
            finishLesson();
        } else {
            prepareClosingAnimation();
        }
        return;
    }
    // The step is saved before it is shown, so leaving mid-step resumes here.
    rememberStep();
    placeDragSprite(_script.animationOf(step));
    showStep();
    keepPanelButtonOffTarget();
}

void SceanView::placeDragSprite(const engine::ValueMap& anim) {
    // Only "dragScale" animations use their own anchor point; every other kind drags from the
    // bottom-left corner.
    dragSprite->setAnchorPoint(mapString(anim, "aniType") == "dragScale" ? mapPoint(anim, "anchorPoint") : engine::Vec2{0, 0});
    dragSprite->setPosition(state::Global::scalePoint(mapPoint(anim, "dragStartLocation")));
    dragSprite->setScale(sx, sy);
}

// Keeps the floating panel button from covering the step's target. The target is scaled and
// shifted by the layout's x offset into scene coordinates. For example, with sx = 1, a button 60
// points from the target moves 90 points sideways, away from the target, while one 90 or more away
// stays put.
void SceanView::keepPanelButtonOffTarget() {
    engine::Node* button = getChildByTag(tag::kPanelButton);
    if (!button) return;
    engine::Vec2 target = state::Global::scalePoint(targetPoint());
    target.x += _layout.ox;
    const engine::Vec2 d = button->getPosition() - target;
    const float distance = std::floor(std::sqrt(d.x * d.x + d.y * d.y));
    const float r = std::floor(kPanelButtonClearance * sx);
    if (kPanelButtonClearance * sx <= distance) return;
    button->runAction(engine::MoveBy::create(0.3f, {target.x > button->getPositionX() ? -r : r, 0}));
}

// unscheduleAllCallbacks cancels a pending "stepReady" from the step before, so it cannot fire
// after this step's screen is shown.
void SceanView::clearPreviousStep() {
    stopAndHide(content(tag::kFirstStar));
    // Only viewing mode shows the demonstration cursor, so only there does it need hiding.
    if (global().viewingMode) content(tag::kCursor)->setVisible(false);
    hideKeyCaps();
    unscheduleAllCallbacks();
    runner()->hideDragStars(contentLayer);
    runner()->hideKeyHints(contentLayer, locations, step);
    runner()->clearAnimations(contentLayer);
}

// Hides the bubble, its label and button label, and both drag sprites, stopping their actions,
// before the new step's animation starts.
void SceanView::animateStep() {
    engine::Node* bubble = content(tag::kSubtitleBubble);
    for (int t : {tag::kSubtitleLabel, tag::kBubbleButtonLabel}) stopAndHide(bubble->getChildByTag(t));
    stopAndHide(bubble);
    stopAndHide(dragSprite);
    stopAndHide(dragFrameSprite);
    startStepAnimation();
}

// Plays the closing animation like a step, then ends the lesson after a pause that grows with the
// length of the last tip.
void SceanView::prepareClosingAnimation() {
    clearPreviousStep();
    updateStepImages();
    animateStep();
    // The integer division happens before the cast, so a 60-byte tip gives 5 and the pause is 7.2
    // seconds, while an 11-byte tip adds nothing. The byte count, not the character count, is
    // used.
    const auto bytes = static_cast<float>(tips[static_cast<std::size_t>(step - 1)].asString().size() / 12);
    runStepWait(bytes + 2.2f, [this] { finishLesson(); });
}

// Resets the step's readiness and its recorded touches and keys, then shows the step's screenshots
// and starts its animation.
void SceanView::showStep() {
    _stepIsReady = false;
    _touchesOfThisStep.clear();
    _keysOfThisStep.clear();
    clearPreviousStep();
    // The first call builds the two screenshot sprites. Later calls only swap their pictures
    // through updateStepImages.
    if (content(tag::kBackScreenshot)) {
        updateStepImages();
    } else {
        engine::Texture2D* texture = engine::TextureCache::getInstance()->addImage(defaultScreenshot());
        for (auto [t, zOrder] : {std::pair{tag::kBackScreenshot, z::kBackScreenshot}, std::pair{tag::kFrontScreenshot, z::kFrontScreenshot}}) {
            // A missing picture still gives a sprite, but an empty one, so the tags exist for
            // later lookups.
            engine::Sprite* shot = texture ? engine::Sprite::createWithTexture(texture) : engine::Sprite::create();
            shot->setAnchorPoint({0, 0});
            shot->setScale(sx, sy);
            shot->setVisible(t == tag::kBackScreenshot);
            contentLayer->addChild(shot, zOrder, t);
        }
    }
    // A step with no location entry shows its screen but plays no animation and never becomes
    // ready.
    if (step > static_cast<int>(locations.size())) return;
    animateStep();
}

// Step 1 uses the combine entry's back image unless it is empty or "0". Otherwise it falls back to
// the first screenshot of chapter 1, lesson 1 or lesson 2. Every later step uses its own
// "menu…_step.png" name.
std::string SceanView::defaultScreenshot() const {
    const state::Global& g = global();
    if (step != 1) return screenshotName(g.currentChapter, g.currentLesson, step);
    const std::string back = mapString(_script.combineOf(1), "backImage");
    if (!back.empty() && back != "0") return back;
    return g.currentChapter == 1 && g.currentLesson == 1 ? "menu1lesson1_1.png" : "menu1lesson2_1.png";
}

// Resetting the texture rect to the full picture size is needed because the sprite's previous rect
// may come from a picture of another size. A missing texture gives a zero rect.
void SceanView::setScreenshot(engine::Sprite* sprite, const std::string& file) {
    engine::Texture2D* texture = engine::TextureCache::getInstance()->addImage(file);
    sprite->setTexture(texture);  // the cache has already said when the picture is missing
    const engine::Size size = texture ? texture->getContentSize() : engine::Size{};
    sprite->setTextureRect({0, 0, size.width, size.height});
}

// Replaces both screenshots with the current step's pictures. The old textures leave the cache
// first, so at most one step's screenshots stay decoded.
void SceanView::updateStepImages() {
    auto* back = contentSprite(tag::kBackScreenshot);
    auto* front = contentSprite(tag::kFrontScreenshot);
    if (!back || !front) return;
    auto* cache = engine::TextureCache::getInstance();
    for (engine::Sprite* s : {back, front})
        if (s->getTexture()) cache->removeTexture(s->getTexture());
    const engine::ValueMap combine = _script.combineOf(step);
    const std::string backImage = mapString(combine, "backImage");
    const std::string frontImage = mapString(combine, "frontImage");
    front->setVisible(false);
    // An entry without pictures shows the step's own screenshot, like "0".
    if (backImage.empty() || backImage == "0") {
        setScreenshot(back, step == 1 ? defaultScreenshot()
                                       : screenshotName(global().currentChapter, global().currentLesson, step));
        return;
    }
    setScreenshot(back, backImage);
    if (frontImage.empty() || frontImage == "0") return;
    setScreenshot(front, frontImage);
    front->setVisible(true);
}

// The bubble is hidden in every case. The caps stay up when the step before held a modifier,
// because that key is still down.
void SceanView::hideKeyCaps() {
    if (engine::Node* bubble = content(tag::kSubtitleBubble)) bubble->setVisible(false);
    if (holdsModifier(step - 1)) return;
    for (int i = 0; i < tag::kKeyCount; ++i)
        for (int t : {tag::kFirstKeyCap + i, tag::kFirstPressedKeyCap + i, tag::kFirstKeyLabel + i})
            if (engine::Node* n = content(t)) n->setVisible(false);
}

// Looks up how long the step's animation plays before the step becomes ready.
float SceanView::stepReadyWait(const engine::ValueMap& anim) const {
    const std::string kind = mapString(anim, "aniType");
    for (const KindWait& w : kKindWaits)
        if (kind == w.kind) return w.seconds(anim);
    return framesWait(anim);
}

void SceanView::startStepAnimation() {
    maskSprite->setVisible(false);
    const engine::ValueMap anim = _script.animationOf(step);
    // The animation starts from the step's first location, except that a "slideAndCursor" step
    // with a non-empty "slideLocation" starts there.
    engine::Vec2 p = engine::pointFromString(firstLocation(step));
    if (mapString(anim, "aniType") == "slideAndCursor" && !mapString(anim, "slideLocation").empty())
        p = mapPoint(anim, "slideLocation");
    runner()->playAnimation(anim, contentLayer, p, step);
    // The call is named so clearPreviousStep can cancel it. A wait of 0, as with a looping frame
    // animation, makes the step ready at once.
    const float wait = stepReadyWait(anim);
    if (wait > 0)
        scheduleOnce([this](float) { stepReady(); }, wait, "stepReady");
    else
        stepReady();
}

// Does nothing without a "dragImage". The opacity keeps only the low 8 bits of "dragImageOpacity".
// A mask is shown only when "dragMask" is set, either as a standalone picture or as a sheet frame,
// depending on "isMaskPng".
void SceanView::showDragImage(const engine::ValueMap& anim) {
    const std::string image = mapString(anim, "dragImage");
    if (image.empty()) return;
    dragSprite->setSpriteFrame(image);
    dragSprite->setPosition(state::Global::scalePoint(mapPoint(anim, "dragStartLocation")));
    dragSprite->setVisible(mapBool(anim, "dragImageVisible"));
    animation::useNearestSampling(dragSprite);
    dragSprite->setOpacity(static_cast<uint8_t>(mapInt(anim, "dragImageOpacity") & 0xFF));
    state::Global::applyScale(dragSprite);
    const std::string mask = mapString(anim, "dragMask");
    if (mask.empty()) return;
    if (mapBool(anim, "isMaskPng")) {
        engine::Texture2D* texture = engine::TextureCache::getInstance()->addImage(mask);
        maskSprite->setTexture(texture);
        const float W = _layout.screen.width;
        // The rect's inset is chosen by exact screen width; widths other than 2048, 2208 and 1024
        // take the last pair.
        const engine::Vec2 inset = W == 2048 || W == 2208 ? engine::Vec2{5, 3} : W == 1024 ? engine::Vec2{3, 1} : engine::Vec2{4, 2};
        maskSprite->setTextureRect({inset.x, inset.y, 1334, 750});
    } else {
        maskSprite->setSpriteFrame(mask);
    }
    animation::useLinearSampling(maskSprite);
    maskSprite->setVisible(true);
    maskSprite->setPosition(state::Global::scalePoint(mapPoint(anim, "dragMaskPosition")));
    state::Global::applyScale(maskSprite);
}

// Marks the step as ready for its gesture. It sets up the drag and mask sprites, then shows and
// speaks the subtitle. A key step shows its caps, and any other step shows its target hints. In
// viewing mode it then runs the key or cursor demonstration, unless the panel is open.
void SceanView::stepReady() {
    _stepIsReady = true;
    const engine::ValueMap anim = _script.animationOf(step);
    showDragImage(anim);
    const std::string kind = mapString(anim, "aniType");
    // A "dragOpacity" step starts with its sprite visible but fully transparent.
    if (kind == "dragOpacity") {
        dragSprite->setSpriteFrame(mapString(anim, "imgPrefix"));
        dragSprite->setVisible(true);
        dragSprite->setOpacity(0);
        animation::useNearestSampling(dragSprite);
        state::Global::applyScale(dragSprite);
    }
    // Repeats placeDragSprite's anchor and position, because showDragImage has just set the
    // position again.
    dragSprite->setAnchorPoint(kind == "dragScale" ? mapPoint(anim, "anchorPoint") : engine::Vec2{0, 0});
    dragSprite->setPosition(state::Global::scalePoint(mapPoint(anim, "dragStartLocation")));
    // The animation's mask hides once the step is ready, unless the animation asks to keep it.
    if (!mapBool(anim, "keepMask"))
        if (engine::Node* mask = content(tag::kAnimationMask)) mask->setVisible(false);
    showSubtitle();
    speakSubtitle();
    engine::Node* cursor = content(tag::kCursor);
    if (global().isKeyName(firstLocation(step))) {
        showKeyCaps();
        if (global().viewingMode && !global().panelOpen)
            startKeyDemo(std::max(global().readingTime(global().tipDisplayText(tips[static_cast<std::size_t>(step - 1)].asString())), 3.0f));
        cursor->setVisible(false);
        return;
    }
    showTargetHints();
    if (!global().viewingMode) {
        cursor->setVisible(false);
        return;
    }
    cursor->setVisible(true);
    if (!global().panelOpen) playCursorDemo();
}

// Shows one cap per key in the step's list, up to kKeyCount, each fading in over half a second.
// Label sprites are created on first use with their tag and reused after that; hideKeyCaps hides
// them with the caps.
void SceanView::showKeyCaps() {
    const engine::ValueVector keys = _script.locationOf(step);
    const int n = std::min(static_cast<int>(keys.size()), tag::kKeyCount);
    for (int i = 0; i < n; ++i) {
        if (keyHeldFromStepBefore(i)) continue;  // it stays down, its label sunk
        engine::Node* cap = content(tag::kFirstKeyCap + i);
        cap->setVisible(true);
        cap->setOpacity(0);
        cap->runAction(engine::FadeIn::create(0.5f));
        const std::string frame = keys[static_cast<std::size_t>(i)].asString() + ".png";
        auto* label = contentSprite(tag::kFirstKeyLabel + i);
        if (label) {
            label->setVisible(true);
            label->setPosition(cap->getPosition());
            label->setSpriteFrame(frame);
        } else {
            label = frameSprite(frame);
            label->setPosition(cap->getPosition());
            contentLayer->addChild(label, z::kKeys, tag::kFirstKeyLabel + i);
        }
        label->setOpacity(0);
        label->runAction(engine::FadeIn::create(0.5f));
    }
}

// The subtitle request may rewrite this step's text. Only a copy of the tips gets that text, so
// the member list keeps the original for later steps and for speaking.
void SceanView::showSubtitle() {
    if (step < 1 || step > static_cast<int>(tips.size())) return;
    const SubtitleRequest request = subtitleRequestFor(_script, step, _layout, markerSizes());
    engine::ValueVector shown = tips;
    shown[static_cast<std::size_t>(step - 1)] = engine::Value(request.text);
    // The request's keep-clear areas and the visible content area tell the runner where the tip
    // must not cover.
    animation::TipSurroundings around{_layout.visibleContentArea(), request.keepClear, _layout.subtitleFontSize};
    runner()->showTip(contentLayer, shown, step, request.anchor, request.withButton, request.preferAbove,
                      request.placement, around);
}

// Sizes of the first star, the bar star and the first key cap, used to keep subtitles clear of
// them. A missing node gives a zero size.
MarkerSizes SceanView::markerSizes() const {
    const auto sizeOf = [this](int t) { return content(t) ? content(t)->getContentSize() : engine::Size(); };
    return {sizeOf(tag::kFirstStar), sizeOf(tag::kBar), sizeOf(tag::kFirstKeyCap)};
}

// Speaks the original tip text of the current step.
void SceanView::speakSubtitle() { runner()->speakStepTip(tips, step); }

// ---- the end of a lesson ------------------------------------------------------------------------

void SceanView::finishLesson() {
    // In viewing mode a closing screen with its own animation is demonstrated like a step, so
    // the demonstration and the closing delay may both arrive here; the lesson ends once.
    if (_lessonRecorded) {
        engine::log::info("lesson player: the lesson has already ended; the second ending is ignored");
        return;
    }
    _lessonRecorded = true;
    // Puts the last step's screenshot in place and clears all step hints before the completion
    // screen.
    updateStepImages();
    runner()->hideDragStars(contentLayer);
    runner()->hideKeyHints(contentLayer, locations, step);
    runner()->clearAnimations(contentLayer);
    // For the learner, the panel button is hidden and the panel opens one second later. busy is
    // set before that, while the completion shows.
    if (!global().viewingMode) {
        busy = true;
        getChildByTag(tag::kPanelButton)->setVisible(false);
        runAfter(1.0f, [this] { togglePanel(); });
    }
    global().playEndSound();
    const state::Global& g = global();
    // The score reward shown is measured as the difference before and after recording, so it
    // equals whatever recordFinishedLesson added.
    const int scoreBefore = g.totalScore();
    recordFinishedLesson();
    _completion.show(this, _layout, {g.totalScore() - scoreBefore, g.currentChapter,
                                     g.currentLesson >= g.titleCountOfChapter(g.currentChapter), nextTitle.empty()});
    hideKeyCaps();
    // The bridge opens the next lesson with its pictures decoded while this screen is shown.
    if (offersNextTutorial()) _nextLessonPictures = preparePictures(nextChapter, nextLesson);
    offerNextTutorial();
}

// Marks the lesson read, clears its resume step, counts it as finished, adds an answer view and
// adds 40 to the score.
void SceanView::recordFinishedLesson() {
    const engine::UserDefault::Batch oneLesson;  // all of the lesson's rewards, or none
    state::Global& g = global();
    g.markLessonRead(g.currentChapter, g.currentLesson);
    g.setResumeStep(g.currentChapter, g.currentLesson, 0);
    g.addFinishedLesson();
    g.addAnswerView();
    g.addScore(40);
}

// No next lesson is offered after chapter 9, lesson 41, or whenever findNextTutorial found no next
// title.
bool SceanView::offersNextTutorial() const {
    const state::Global& g = global();
    return !(g.currentChapter == 9 && g.currentLesson == 41) && !nextTitle.empty();
}

// In viewing mode the demonstration moves on by itself. With a next lesson, the bars fade in and
// the next lesson opens after 3 seconds; without one, the panel opens after 0.1 seconds. For the
// learner, the tips bar appears after 1 second and the bars fade in after the same delay.
void SceanView::offerNextTutorial() {
    const state::Global& g = global();
    engine::Node* nextBar = getChildByTag(tag::kNextBar);
    engine::Node* nextLabel = getChildByTag(tag::kNextLabel);
    if (!offersNextTutorial()) {
        if (g.viewingMode) {
            busy = true;
            runAfter(0.1f, [this] { togglePanel(); });
        }
        return;
    }
    if (g.viewingMode) {
        content(tag::kCursor)->setVisible(false);
        getChildByTag(tag::kPanelButton)->setVisible(false);
        nextBar->runAction(engine::FadeTo::create(0.5f, kNextBarOpacity));
        nextLabel->runAction(engine::FadeTo::create(0.5f, 255));
        scheduleOnce([this](float) { openNextTutorial(); }, 3.0f, "openNextTutorial");
        return;
    }
    scheduleOnce([this](float) { showTipsBar(); }, 1.0f, "showTipsBar");
    nextBar->runAction(engine::Sequence::create({engine::DelayTime::create(1), engine::FadeTo::create(0.5f, kNextBarOpacity)}));
    nextLabel->runAction(engine::Sequence::create({engine::DelayTime::create(1), engine::FadeTo::create(0.5f, 255)}));
}

// Removes every event listener before the cross-fade, so touches and keys during the fade cannot
// reach this scene.
void SceanView::leaveFor(engine::Scene* next, float fade) {
    engine::Director* director = engine::Director::getInstance();
    director->getEventDispatcher().removeAllEventListeners();
    director->replaceScene(engine::TransitionCrossFade::create(fade, next));
}

// The global lesson is switched before the bridge is built, so the player it opens loads the next
// lesson. The pictures held since finishLesson move to the bridge.
void SceanView::openNextTutorial() {
    state::Global& g = global();
    g.currentChapter = nextChapter;
    g.currentLesson = nextLesson;
    navigation::SceanSwitch* bridge = navigation::SceanSwitch::create(navigation::SceanSwitch::kToLessonPlayer);
    bridge->holdPictures(std::move(_nextLessonPictures));
    leaveFor(bridge, 0.5f);
}

// Chapter 9, lesson 41 never faded the bars in, so there is nothing to fade out.
void SceanView::hideNextBar() {
    const state::Global& g = global();
    if (g.currentChapter == 9 && g.currentLesson == 41) return;
    for (int t : {tag::kNextBar, tag::kNextLabel}) getChildByTag(t)->runAction(engine::FadeTo::create(0.5f, 0));
}

// tipsBarShown is set even when there is no new tip, so hideTipsBar can still run. The bar rises
// three bar heights from -bh to 2bh, pauses 0.2 seconds, and drops one, settling at bh, just above
// the next bar.
void SceanView::showTipsBar() {
    tipsBarShown = true;
    const std::string text = global().pickNewTip();
    if (text.empty()) return;
    engine::Node* bar = getChildByTag(tag::kTipsBar);
    const float bh = _layout.bottomBarHeight;
    static_cast<engine::Label*>(bar->getChildByTag(tag::kTipsLabel))->setString(text);
    bar->setOpacity(204);
    bar->setPositionY(-bh);
    bar->runAction(engine::Sequence::create({engine::MoveBy::create(kTipsBarRise, {0, 3 * bh}), engine::DelayTime::create(0.2f),
                                             engine::MoveBy::create(kTipsBarRise, {0, -bh})}));
}

// Moves the bar down two bar heights, from bh back to -bh below the screen, and only while it
// counts as shown.
void SceanView::hideTipsBar() {
    if (!tipsBarShown) return;
    tipsBarShown = false;
    getChildByTag(tag::kTipsBar)->runAction(engine::MoveBy::create(0.3f, {0, -2 * _layout.bottomBarHeight}));
}

// A JSON snapshot of the step machine and of the lesson and modes kept in Global.
nlohmann::json SceanView::appState() const {
    const state::Global& g = global();
    return {{"step", step},         {"stepCount", stepCount},     {"busy", busy},
            {"panelOpen", g.panelOpen}, {"viewingMode", g.viewingMode}, {"lastTapTime", lastTapTime},
            {"nextChapter", nextChapter}, {"nextLesson", nextLesson}, {"nextTitle", nextTitle},
            {"chapter", g.currentChapter}, {"lesson", g.currentLesson}};
}

}  // namespace lesson
