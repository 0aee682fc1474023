#pragma once
// The process-wide animation runner of the lesson player and the small services every scene
// shares: it plays a step's animation from its animation map on the player's content layer,
// draws the subtitle bubble and the step markers, moves the drag images while a drag goes on,
// gives scenes their dark background, and forwards speech, review, share and mail to the
// platform.
//
// The runner never tells the player when an animation ends: the player waits its own time per
// kind. Everything an animation creates lives on the layer (tags 10000 ... 10016) until the next
// `clearAnimations`.
//
// Sections (and the file that implements each):
//   [object, dispatch, clearing, slide show, background]  GlobalSceanView.cpp
//   [frame-sequence kinds]                                 GlobalSceanViewFrames.cpp
//   [movement, fade, mask and sound kinds]                 GlobalSceanViewMotion.cpp
//   [simulated build and device kinds]                     GlobalSceanViewBuild.cpp
//   [slide bars kind]                                      GlobalSceanViewSlides.cpp
//   [tip bubble and step markers]                          GlobalSceanViewTip.cpp
//   [drag feedback]                                        GlobalSceanViewDrag.cpp
//   [platform forwards]                                    GlobalSceanViewForwards.cpp

#include <cstddef>
#include <string>

#include "animation/TipLayout.h"
#include "engine/base/Geometry.h"
#include "engine/base/Value.h"

namespace engine {
class Action;
class Node;
class Sprite;
class Touch;
}  // namespace engine

namespace animation {

class GlobalSceanView {
public:
    /// The one runner; the first call fixes the scale factors from the visible size.
    static GlobalSceanView* getInstance();
    /// Forgets the runner so that the next `getInstance` measures the screen again. Tests only.
    static void destroyInstance();

    GlobalSceanView(const GlobalSceanView&) = delete;
    GlobalSceanView& operator=(const GlobalSceanView&) = delete;

    /// A kind's routine: it receives its own copy of the map.
    using KindRoutine = void (GlobalSceanView::*)(const engine::ValueMap& anim, engine::Node* layer,
                                                  engine::Vec2 slideLocation, int step);
    struct Kind {
        const char* name;
        KindRoutine routine;  // nullptr: the kind is known but not drawn by this build yet
    };
    struct KindTable {
        const Kind* kinds;
        std::size_t count;
    };

    // ---- fields ----------------------------------------------------------------------------
    float scaleX = 1;
    float scaleY = 1;
    int pngFrameCount = 0;       ///< frames of the running framePng / framePng2 animation
    int pngFrameIndex = 0;       ///< 1-based frame it shows now
    std::string pngFramePrefix;  ///< its picture name prefix
    int lastDragFrame = 0;       ///< picture last shown by a drag; 0 = none

    // ---- step animations -------------------------------------------------------------------
    /// Stops the layer's actions, clears the previous animation and starts the one `anim`
    /// describes. `slideLocation` and `step` are read by the kinds that need them.
    void playAnimation(engine::ValueMap anim, engine::Node* layer, engine::Vec2 slideLocation, int step);
    /// Removes the runner's nodes (the first child of each tag 10000 ... 10016) and the layer's
    /// schedules.
    void clearAnimations(engine::Node* layer);
    /// The picture sequence that plays on the drag sprite after a step whose map has "type" 99;
    /// returns its length in seconds, or 0 for any other map (which then changes nothing).
    float playSlideShow(engine::ValueMap anim, engine::Node* layer);
    /// Gives `target` the picture named by the map's "frame": a whole picture file (shown) when
    /// "isPNG" reads true or the kind is "runAndStop", else a sprite frame.
    void swapBackground(const engine::ValueMap& anim, engine::Sprite* target);

    // ---- tip bubble and step markers ---------------------------------------------------------
    /// Shows the tip of `step` in the bubble pointing at `location` (screen units); `placement`
    /// 0 chooses the bubble picture automatically, 1 ... 4 ask for one. With `around` the
    /// bubble keeps inside the visible area and off the step's markers, taking another side
    /// when the asked one cannot.
    void showTip(engine::Node* layer, const engine::ValueVector& tips, int step, engine::Vec2 location,
                 int withButton, int preferAbove, int placement, const TipSurroundings& around = {});
    void hideTip(engine::Node* layer);
    /// Hides the hand hint and the path stars.
    void hideDragStars(engine::Node* layer);
    /// Hides the key caps and labels, unless the previous step holds a modifier down.
    void hideKeyHints(engine::Node* layer, const engine::ValueVector& gestures, int step);

    // ---- drag feedback -----------------------------------------------------------------------
    /// The learner's finger moved during a drag step; `location` is in layer coordinates.
    void dragFollowTouch(const engine::ValueMap& anim, engine::Node* player, engine::Node* layer,
                         engine::Sprite* dragSprite, engine::Sprite* maskSprite, engine::Touch* touch,
                         int pointCount, engine::Vec2 location);
    /// The demonstration cursor (layer child 2002) moved during a drag step.
    void dragFollowCursor(const engine::ValueMap& anim, engine::Node* player, engine::Node* layer,
                          engine::Sprite* dragSprite, engine::Sprite* maskSprite, int pointCount);

    // ---- shared services -----------------------------------------------------------------------
    /// The dark background of every scene, with the lighter top strip when `withTopBar`.
    void addSceneBackground(engine::Node* scene, bool withTopBar);
    void speak(const std::string& text);
    /// Speaks tip `step` (1-based) unless speech is off or the tip is "0".
    void speakStepTip(const engine::ValueVector& tips, int step);
    void stopSpeaking();
    void showReview();
    void shareApp(const std::string& text);
    void sendMail(int chapter, int lesson);

    /// Height of the lighter top strip of `addSceneBackground` on a screen `width` wide.
    static float topStripHeight(float width);

    /// A later step of a kind, as an action: when the action is reached, `then` runs with its
    /// own copy of `anim` (the map as it is now) on `target`; the node the engine passes is
    /// ignored. The continuation dies with the node that runs it.
    using Continuation = void (*)(GlobalSceanView& runner, const engine::ValueMap& anim, engine::Node* target);
    engine::Action* continuation(Continuation then, engine::ValueMap anim, engine::Node* target);

    ~GlobalSceanView() = default;

    // The kinds, each with its own copy of the map; `slideLocation` and `step` are read by the
    // kinds that need them.
#define VELOCADE_ANIMATION_KIND(name) \
    void name(const engine::ValueMap& anim, engine::Node* layer, engine::Vec2 slideLocation, int step)
    VELOCADE_ANIMATION_KIND(playFrame);
    VELOCADE_ANIMATION_KIND(playFrameAppend);
    VELOCADE_ANIMATION_KIND(playFrameBlink);
    VELOCADE_ANIMATION_KIND(playFramePng);
    VELOCADE_ANIMATION_KIND(playFramePng2);
    VELOCADE_ANIMATION_KIND(playRotate);
    VELOCADE_ANIMATION_KIND(playFadeIn);
    VELOCADE_ANIMATION_KIND(playFadeOut);
    VELOCADE_ANIMATION_KIND(playFadeInOut);
    VELOCADE_ANIMATION_KIND(playMoveInMask);
    VELOCADE_ANIMATION_KIND(playMoveAndScale);
    VELOCADE_ANIMATION_KIND(playAudio);
    VELOCADE_ANIMATION_KIND(playMusic);
    VELOCADE_ANIMATION_KIND(playCodeCursor);
    VELOCADE_ANIMATION_KIND(playMoniqi);
    VELOCADE_ANIMATION_KIND(playSlideAndCursor);
    VELOCADE_ANIMATION_KIND(playResumeCanvas);
    VELOCADE_ANIMATION_KIND(playResumeLivePreview);
    VELOCADE_ANIMATION_KIND(playRunAndStop);
    VELOCADE_ANIMATION_KIND(playMoveSequence);
    VELOCADE_ANIMATION_KIND(playFadeInAndRotation);
    VELOCADE_ANIMATION_KIND(playMoveInOneSequence);
    VELOCADE_ANIMATION_KIND(playFadeInSequence);
    VELOCADE_ANIMATION_KIND(playM1l8Ani1);
    VELOCADE_ANIMATION_KIND(playProgressBar);
#undef VELOCADE_ANIMATION_KIND

private:
    GlobalSceanView();

    // One table per group of kinds, each kept beside its routines.
    static const KindTable kFrameKinds;   // GlobalSceanViewFrames.cpp
    static const KindTable kMotionKinds;  // GlobalSceanViewMotion.cpp
    static const KindTable kBuildKinds;   // GlobalSceanViewBuild.cpp
    static const KindTable kSlideKinds;   // GlobalSceanViewSlides.cpp
    /// The kind called `name`; nullptr for a name that is no kind (the drag kinds among them).
    static const Kind* findKind(const std::string& name);

};

}  // namespace animation
