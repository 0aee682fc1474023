#pragma once
// What scenes ask of the platform beyond drawing: speech, the review request, sharing and the
// question mail. Scenes reach it through `platform()`; the running program installs the desktop
// services, and until something is installed every request is only written to the events log,
// which is also what headless runs and tests look at.

#include <memory>
#include <string>

namespace app {

class PlatformDelegate {
public:
    virtual ~PlatformDelegate() = default;

    /// Speaks `text` (a tip; "||" starts the author's pronunciation pairs), cutting off what
    /// is being spoken.
    virtual void say(const std::string& text);
    virtual void shutUp();
    virtual void showReview();
    virtual void shareApp(const std::string& text);
    virtual void sendMail(int chapter, int lesson);
};

/// The delegate in use (a logging one until another is installed).
PlatformDelegate& platform();
/// Replaces the delegate; null restores the logging one.
void installPlatform(std::unique_ptr<PlatformDelegate> delegate);

}  // namespace app
