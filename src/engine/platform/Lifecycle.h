#pragma once

namespace engine {

/// Where the program stands with the platform: in front, or in the background. Each host
/// reports the platform's events here, which forwards each change once to the application.
class Lifecycle {
public:
    /// The program went to the background: fingers are dropped, the application is told.
    void enterBackground();
    void enterForeground();
    bool inBackground() const { return _inBackground; }

private:
    bool _inBackground = false;
};

}  // namespace engine
