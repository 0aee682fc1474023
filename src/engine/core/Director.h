#pragma once
// Runs one scene at a time and drives the frame loop. One frame, in this order:
//   tasks posted by background threads -> touches -> scheduler -> actions -> transition and scene
//   change -> deferred releases -> draw
// (the draw is skipped when the host asks for pictures only on demand, see setDrawsEveryFrame).
// Time is virtual: the platform hands each frame its dt; the director never reads a clock.

#include <memory>
#include <vector>

#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"
#include "engine/core/ActionManager.h"
#include "engine/core/GLView.h"
#include "engine/core/Scheduler.h"
#include "engine/input/EventDispatcher.h"

namespace engine {

class Renderer;
class Scene;
class TransitionScene;

class Director {
public:
    static Director* getInstance();

    // ---- view ----------------------------------------------------------------------------
    void setOpenGLView(std::unique_ptr<GLView> view);
    GLView* getOpenGLView() const { return _view.get(); }
    /// The design resolution once one is set, before that the frame size.
    Size getVisibleSize() const;
    Vec2 getVisibleOrigin() const { return {}; }
    /// The design size.
    Size getWinSize() const { return getVisibleSize(); }
    /// A point of the view (pixels, top-left origin) in design coordinates.
    Vec2 convertToGL(const Vec2& viewPoint) const;
    void setProjection2D() {}
    void setRenderer(Renderer* renderer) { _renderer = renderer; }
    Renderer* getRenderer() const { return _renderer; }
    /// Whether every frame ends by drawing the running scene (default true). A host that
    /// shows nothing between pictures turns it off and draws when it needs a picture.
    void setDrawsEveryFrame(bool draws) { _drawsEveryFrame = draws; }
    bool drawsEveryFrame() const { return _drawsEveryFrame; }

    // ---- frame loop ------------------------------------------------------------------------
    /// Seconds per frame (default 1/60).
    void setAnimationInterval(double seconds) { _animationInterval = seconds; }
    double getAnimationInterval() const { return _animationInterval; }
    /// Suspends drawing, actions and schedules (the application went to the background).
    void stopAnimation();
    /// Resumes them; the next frame counts no time.
    void startAnimation();
    bool isAnimating() const { return _animating; }
    /// Runs one frame that advances virtual time by `dt` seconds.
    void mainLoop(double dt);
    /// Virtual seconds of all frames run so far.
    double getTotalTime() const { return _time; }
    uint64_t getTotalFrames() const { return _frames; }

    // ---- scenes ----------------------------------------------------------------------------
    void runWithScene(Scene* scene);
    /// Replaces the running scene at the end of this frame's update; a transition keeps the
    /// outgoing scene alive until it has ended.
    void replaceScene(Scene* scene);
    /// The scene being shown (during a transition, the transition).
    Scene* getRunningScene() const { return _runningScene.get(); }
    /// The scene that the user sees now or is fading in.
    Scene* getCurrentScene() const;
    bool isInTransition() const;

    // ---- input -----------------------------------------------------------------------------
    /// Queues touches from the platform; they are delivered at the start of the next frame.
    void queueTouches(TouchPhase phase, std::vector<TouchPoint> points);
    void queueKey(const std::string& key, bool pressed);
    /// Queues text the keyboard produced (see EventListenerKeyboard::onTextEntered).
    void queueText(const std::string& text);

    Scheduler& getScheduler() { return _scheduler; }
    ActionManager& getActionManager() { return _actionManager; }
    EventDispatcher& getEventDispatcher() { return _eventDispatcher; }

    /// Ends the running scene and forgets all state (tests, shutdown).
    void reset();

private:
    Director();
    void deliverQueuedInput();
    void applyNextScene();
    void enterScene(Scene* scene);
    void finishTransition();
    void recordSceneEvent(Scene* scene);

    struct QueuedInput {
        enum class Kind { Touches, Key, Text };
        Kind kind = Kind::Touches;
        TouchPhase phase = TouchPhase::Began;
        std::vector<TouchPoint> points;
        std::string key;  // a key's name, or the text
        bool pressed = false;
    };

    std::unique_ptr<GLView> _view;
    Renderer* _renderer = nullptr;
    bool _drawsEveryFrame = true;
    double _animationInterval = 1.0 / 60.0;
    bool _animating = true;
    bool _nextDeltaTimeZero = false;
    double _time = 0;
    uint64_t _frames = 0;

    RefPtr<Scene> _runningScene;
    RefPtr<Scene> _nextScene;
    std::vector<QueuedInput> _queuedInput;

    Scheduler _scheduler;
    ActionManager _actionManager;
    EventDispatcher _eventDispatcher;
};

}  // namespace engine
