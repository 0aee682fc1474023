#pragma once
// The platform's alert, drawn by the engine over the running scene: the scene dimmed, a light
// rounded panel in the middle with the title, the message and the buttons. While it is up it
// takes every touch; only a tap on a button does something: it closes the alert and reports
// which button it was.
//
// The alert is a node named "AlertView" on top of the running scene; its child "panel" is the
// panel, and each button a child named "button" whose tag is the button's index.

#include <functional>
#include <string>
#include <vector>

namespace app {

class AlertView {
public:
    /// Shows the alert over the running scene and logs an "alert" event {title, message,
    /// buttons}. Button 0 is the cancel button: on the left of two, at the bottom of three or
    /// more stacked ones. "\r\n" in `message` breaks the line. `clicked` gets the index of the
    /// button tapped (Enter: the first, Esc: the last), after the alert has closed.
    static void show(const std::string& title, const std::string& message, const std::vector<std::string>& buttons,
                     std::function<void(int index)> clicked);
};

}  // namespace app
