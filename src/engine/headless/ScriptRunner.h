#pragma once
// Plays an automation script against the running program: touches and keys go to the
// director exactly like the platform's own input; time advances only in whole frames.

#include <string>
#include <vector>

#include "engine/headless/AutomationScript.h"

namespace engine {

/// What the script needs from the platform that runs the frames.
class ScriptHost {
public:
    virtual ~ScriptHost() = default;
    /// Runs one frame of the director's animation interval (also while in the background,
    /// when only the clock moves).
    virtual void advanceFrame() = 0;
    /// Seconds of virtual time so far.
    virtual double virtualTime() const = 0;
    virtual void enterBackground() = 0;
    virtual void enterForeground() = 0;
    /// Writes the current frame as PNG; false when it cannot.
    virtual bool saveShot(const std::string& path) = 0;
    /// The user closed the window.
    virtual bool quitRequested() const { return false; }
};

class ScriptRunner {
public:
    explicit ScriptRunner(ScriptHost& host) : _host(host) {}

    /// Runs the commands in order; returns 0, or 1 when a shot or dump could not be written.
    int run(const std::vector<ScriptCommand>& commands);

private:
    void execute(const ScriptCommand& command);
    void wait(double seconds);
    void touch(int phase, int id, double x, double y);
    void tap(double x, double y);
    void drag(const ScriptCommand& command);
    /// A chord pressed and released: its keys go down in order, then up in reverse order.
    void key(const std::string& chord);
    /// Only the pressing or the releasing half, so keys can be held across other commands.
    void keyDown(const std::string& chord);
    void keyUp(const std::string& chord);
    /// Types `text` a character a frame, as text the keyboard produced.
    void type(const std::string& text);
    void dump(const std::string& path);
    void shot(const std::string& path);

    ScriptHost& _host;
    bool _quit = false;
    int _failures = 0;
};

}  // namespace engine
