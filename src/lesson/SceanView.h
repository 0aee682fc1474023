#pragma once
// The lesson player: it lays a lesson's screenshots out on any screen and runs its steps (show
// the step, play its animation, wait, make it ready, take the learner's gesture, play the
// after-step slide show, next step); it shows and speaks the subtitles and, at the closing
// screen, records the learner's progress and offers the next tutorial. It also holds the
// control panel and the self-playing viewing mode.
//
// Sections (and the file that implements each):
//   [set-up and step machine]        SceanView.cpp
//   [gestures]                       SceanViewTouches.cpp
//   [physical keys]                  SceanViewKeys.cpp
//   [control panel]                  SceanViewPanel.cpp
//   [viewing mode]                   SceanViewDemo.cpp

#include <cstdint>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "engine/actions/Action.h"
#include "engine/nodes/Scene.h"
#include "engine/render/HeldPictures.h"
#include "lesson/CompletionBanner.h"
#include "lesson/LessonLayout.h"
#include "lesson/LessonScript.h"
#include "lesson/SubtitleRequest.h"

namespace engine {
class Label;
class Layer;
class LayerColor;
class Sprite;
class Touch;
class Event;
}  // namespace engine

namespace lesson {

class SceanView : public engine::Scene {
public:
    static SceanView* create();
    /// Starts decoding, in the background, the pictures that opening lesson `lesson` of
    /// `chapter` takes first: the player's sheets (unless already loaded: they stay for the run),
    /// the lesson's animation sheet and its first screenshot, held while the result lives.
    /// Called as the learner chooses the lesson, so that it opens in its fade alone.
    static engine::HeldPictures preparePictures(int chapter, int lesson);
    bool init() override;
    void transitionFinished() override;
    ~SceanView() override;

    nlohmann::json appState() const override;

    // ---- step machine ------------------------------------------------------------------------
    void advanceStep();
    void startStep();
    void showStep();
    void updateStepImages();
    void startStepAnimation();
    void stepReady();
    void showSubtitle();
    void speakSubtitle();
    void hideKeyCaps();
    void finishLesson();
    void offerNextTutorial();
    void openNextTutorial();
    void showTipsBar();
    void hideTipsBar();
    void hideNextBar();

    // ---- gestures and keys ----------------------------------------------------------------------
    void touchesBegan(const std::vector<engine::Touch*>& touches, engine::Event* event);
    void touchesMoved(const std::vector<engine::Touch*>& touches, engine::Event* event);
    void touchesEnded(const std::vector<engine::Touch*>& touches, engine::Event* event);
    void showTargetHints();
    void showPathHint();
    void longPressFired();
    void unlockDoubleTap();
    /// A physical key went down or up (named like "ctrl", "s", "escape").
    void keyPressed(const std::string& key, engine::Event* event);
    void keyReleased(const std::string& key, engine::Event* event);

    // ---- control panel --------------------------------------------------------------------------
    void togglePanel();
    void refreshPanelButtons(int what);
    void showPanelMessage(const std::string& text);
    void updateProgress();

    // ---- viewing mode -----------------------------------------------------------------------------
    void playCursorDemo();
    void autoPressKeys();
    void cursorTap(int i);
    void cursorClick(int i);
    void startCursorDrag();
    void cursorDragTick();
    void cursorDemoDone();

    // ---- fields -----------------------------------------------------------------------------------
    int step = 1;
    int stepCount = 1;

private:
    LessonScript _script;

public:
    // The six lists of the script, as loaded ("tip-en" in `tips` for the English interface).
    const engine::ValueVector& locations = _script.locations;
    const engine::ValueVector& widths = _script.widths;
    const engine::ValueVector& audios = _script.audios;
    const engine::ValueVector& tips = _script.tips;
    const engine::ValueVector& animations = _script.animations;
    const engine::ValueVector& combines = _script.combines;
    float sx = 1;
    float sy = 1;
    engine::Layer* contentLayer = nullptr;
    engine::Layer* controlPanel = nullptr;
    engine::Sprite* dragSprite = nullptr;
    engine::Sprite* maskSprite = nullptr;
    engine::Sprite* dragFrameSprite = nullptr;
    int nextChapter = 0;
    int nextLesson = 0;
    std::string nextTitle;
    int64_t lastTapTime = 0;
    bool busy = false;
    bool swallowTouchEnd = false;
    bool doubleTapLock = false;
    bool sliderDragging = false;
    bool tipsBarShown = false;

private:
    // Set-up.
    void loadSheets();
    void loadScript();
    void createStepNodes();
    void createSubtitleBubble();
    void createMarkers();
    void createDimAndLetterbox();
    void createPanel();
    void createBottomBars();
    void findNextTutorial();
    void registerTouches();
    void registerKeys();
    void removeSheets();
    bool offersNextTutorial() const;
    /// The step a lesson left before its end can continue at; 0: none, it starts at step 1.
    int resumableStep() const;
    void offerResume();
    void resume(bool fromLeftStep);
    /// Keeps the step reached, so that leaving the lesson (or the program) can continue there.
    void rememberStep();

    // Step helpers.
    int currentKind() const;
    std::string firstLocation(int forStep) const;
    engine::Vec2 targetPoint() const;
    void keepPanelButtonOffTarget();
    void placeDragSprite(const engine::ValueMap& anim);
    void showDragImage(const engine::ValueMap& anim);
    void showKeyCaps();
    void prepareClosingAnimation();
    /// Takes down the markers, timers and animation of the step before.
    void clearPreviousStep();
    /// Hides the subtitle and the drag images, then plays the step's animation.
    void animateStep();
    void recordFinishedLesson();
    float stepReadyWait(const engine::ValueMap& anim) const;
    void completeStep();
    void runAfter(float seconds, std::function<void()> then);
    /// Runs `then` after `seconds` as a wait of the step machine (after a step, before the end
    /// of the closing screen): opening the panel holds it, closing the panel runs the rest.
    void runStepWait(float seconds, std::function<void()> then);
    void holdStepWaits();
    /// Runs the rest of the held waits; false when none was held.
    bool resumeStepWaits();
    void leaveFor(engine::Scene* next, float fade);
    void setScreenshot(engine::Sprite* sprite, const std::string& file);
    std::string defaultScreenshot() const;
    bool holdsModifier(int forStep) const;
    MarkerSizes markerSizes() const;

    // Gesture helpers.
    bool stepGesturesActive() const;
    bool hits(const engine::Node* node, engine::Vec2 at) const;
    bool allStarsHidden(int count) const;
    void showStars(int count);
    void pressKeysAt(const std::vector<engine::Touch*>& touches);
    void pressKeyCap(int i);
    void takePathStars(engine::Vec2 at);
    void endTap(engine::Vec2 at);
    void endDoubleTap(engine::Vec2 at);
    void endDrag();
    void endKeys();
    void endPath();
    void playTapSound();
    void playLongPressSound();

    // Panel helpers.
    bool panelTouchEnded(engine::Vec2 at);
    bool panelHits(int tag, engine::Vec2 at) const;
    void switchSubtitle();
    void switchMode();
    void shareLesson();
    void exitLesson();
    void dragSlider(engine::Touch* touch);
    void jumpToStep(int target);
    void tapOutsidePanel();
    /// After the panel closes on a ready step: its demonstration or key press again.
    void restartStepAfterPanel();

    // Key helpers.
    std::vector<std::string> keyCapsOfStep() const;
    bool keyStepActive() const;
    bool pressesKeyCap(const std::string& key) const;
    /// Key cap i is a modifier held down from the step before, still shown pressed.
    bool keyHeldFromStepBefore(int i) const;
    void liftKeysHeldFromStepBefore(const std::string& key);
    void pressHeldKeyCaps();
    void completeKeysIfAllPressed();
    void escapeKey();
    void spaceKey();
    void moveSliderBy(int steps);
    engine::ValueVector tipsWithChord() const;
    void startKeyDemo(float firstWait);
    engine::Vec2 cursorTarget(engine::Vec2 designPoint) const;

    engine::Node* content(int tag) const;
    engine::Sprite* contentSprite(int tag) const;
    engine::Node* panelNode(int tag) const;

    LessonLayout _layout;
    std::string _animationSheet;  // the lesson's own animation sheet, once loaded ("ani_m1l1")
    bool _stepIsReady = false;  // the step's target is up and its gesture counts
    std::set<int> _touchesOfThisStep;  // touches that began while the step was ready
    std::set<std::string> _heldKeys;   // physical keys down now
    std::set<std::string> _keysOfThisStep;  // keys that went down while the step was ready
    bool _lessonRecorded = false;
    struct StepWait {
        engine::RefPtr<engine::ActionInterval> wait;
        std::function<void()> then;
    };
    struct HeldStepWait {
        float left;  // seconds
        std::function<void()> then;
    };
    std::vector<StepWait> _stepWaits;
    std::vector<HeldStepWait> _heldStepWaits;
    CompletionBanner _completion;  // made with the scene: it times the lesson from its start
    engine::HeldPictures _nextLessonPictures;
    int _resumeOffer = 0;  // the step offered for continuing, until the learner has chosen  // prepared on the closing screen, handed to the bridge
};

}  // namespace lesson
