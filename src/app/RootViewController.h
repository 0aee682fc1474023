#pragma once
// The root view controller's answers about orientation and the status bar. On the desktop
// the window never rotates; the rules stay here so that a platform that rotates can ask.

namespace app {

enum InterfaceOrientation : unsigned {
    kOrientationPortrait = 1,
    kOrientationPortraitUpsideDown = 2,
    kOrientationLandscapeRight = 3,
    kOrientationLandscapeLeft = 4,
};

class RootViewController {
public:
    /// Mask 26: landscape left, landscape right and portrait.
    static constexpr unsigned supportedInterfaceOrientations() { return 26; }
    static constexpr bool shouldAutorotate() { return true; }
    static constexpr bool shouldAutorotateToInterfaceOrientation(InterfaceOrientation o) {
        return o == kOrientationLandscapeLeft || o == kOrientationLandscapeRight;
    }
    static constexpr bool prefersStatusBarHidden() { return true; }
    /// Tells the engine the view's new size in pixels.
    static void didRotateFromInterfaceOrientation(int widthPixels, int heightPixels);
};

}  // namespace app
