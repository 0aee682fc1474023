#pragma once

#include "engine/nodes/Scene.h"

namespace engine {

/// A scene that shows the outgoing and the incoming scene while it runs, then hands over to
/// the incoming one. Both scenes run during it; touches are off.
class TransitionScene : public Scene {
public:
    TransitionScene(float duration, Scene* inScene);
    bool init() override;

    Scene* getInScene() const { return _inScene.get(); }
    Scene* getOutScene() const { return _outScene.get(); }
    float getDuration() const { return _duration; }
    /// 0 … 1.
    float getProgress() const { return _progress; }

    /// Called by the director when the transition starts running at virtual time `now`.
    void begin(Scene* outScene, double now);
    /// Moves to `now`; true once the duration has passed.
    bool advance(double now);
    /// Ends the outgoing scene (called by the director once the incoming one is running) and
    /// hands it over, so that the caller decides when it dies.
    RefPtr<Scene> endOutScene();

    void onEnter() override;
    void onExit() override;
    void cleanup() override;

private:
    float _duration;
    double _startTime = 0;
    float _progress = 0;
    RefPtr<Scene> _inScene;
    RefPtr<Scene> _outScene;
};

}  // namespace engine
