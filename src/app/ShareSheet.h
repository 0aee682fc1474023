#pragma once
// The platform's share sheet, drawn by the engine over the running scene. It shows what is
// shared (the application's icon "Icon.png", the text and the store address) with two buttons:
// one copies the text and the address to the clipboard and closes the sheet, the other only
// closes it. On tablets it is a popover hanging from a point a quarter down the middle of the
// view (a tap outside it closes it); on phones it covers the screen.
//
// The sheet is a node named "ShareSheet" on top of the running scene; its children "panel"
// (the sheet's background), "copy" and "cancel" (the buttons) and, on tablets, "arrow" (whose
// tip is the anchor point) give its geometry.

#include <string>

namespace app {

class ShareSheet {
public:
    /// Shows the sheet over the running scene, its button texts in the interface language,
    /// and logs a "share" event {text, address}.
    static void show(const std::string& text, const std::string& address);
};

}  // namespace app
