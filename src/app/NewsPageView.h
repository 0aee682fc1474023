#pragma once
// The news page. The phone shows it in a web view under a title bar with a back button; here
// the page opens in the desktop's browser, and the bar and its back button are drawn by the
// engine over the running scene with the same geometry.

#include "engine/nodes/Node.h"

namespace engine {
class Node;
}

namespace app {

class NewsPageView {
public:
    /// Opens the news page from the settings and shows the bar and its back button over `host`
    /// (the news page scene, which may not be running yet).
    void buildWebView(engine::Node* host);
    /// The back button: the desktop page keeps its own history, so this leaves the news page
    /// for the home screen.
    void goBackPage();
    /// Takes the bar and the back button away.
    void removeWebView();
    bool isShown() const { return _view != nullptr; }

private:
    void listenToTheBar(engine::Node* back);

    engine::RefPtr<engine::Node> _view;
};

}  // namespace app
