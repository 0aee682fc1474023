/*
 * Opens the news page address from the settings in the desktop browser. It then draws, over a host
 * node, a note saying where the page is, a translucent title bar and a back title, all under one
 * container held in _view. buildWebView opens the page, adds the container at kOverlayZ, then
 * registers a touch listener bound to it. That listener swallows touches that start in the bar;
 * when one ends over the back title, goBackPage removes the container and cross-fades to the home
 * scene. removeWebView does nothing once _view is empty.
 */
#include "app/NewsPageView.h"

#include <string>

#include "app/ScreenOverlay.h"
#include "app/Settings.h"
#include "engine/app/Desktop.h"
#include "engine/core/Director.h"
#include "engine/core/TransitionCrossFade.h"
#include "engine/input/EventListener.h"
#include "engine/input/Touch.h"
#include "engine/nodes/LayerColor.h"
#include "engine/text/Label.h"
#include "navigation/SceanIndex.h"
#include "state/Global.h"

namespace app {

namespace {

constexpr const char* kBackTitle = "< iOS开发最新资讯";
constexpr float kGoHomeFade = 0.5f;
constexpr float kTitleFontPoints = 15;
constexpr float kNoteFontPoints = 16;
const engine::Color3B kLightGrey{170, 170, 170};
constexpr uint8_t kBarOpacity = 179;  // 0.7

// The bar is 50 points high on the taller phones and 44 on the others; the back button is
// wider on the two widest phones.
float barHeightPoints(const engine::Size& screen) { return screen.height >= 414 ? 50 : 44; }
// The comparison is exact, so only screens exactly 812 or 896 points wide get the 260-point
// button.
float backWidthPoints(const engine::Size& screen) { return screen.width == 812 || screen.width == 896 ? 260 : 190; }

engine::Node* makeTitleBar(const engine::Size& screen) {
    const engine::Rect bar = rectFromTopLeftPoints(0, 0, screen.width, barHeightPoints(screen));
    auto* layer = engine::LayerColor::create({0, 0, 0, 255}, bar.size.width, bar.size.height);
    layer->setOpacity(kBarOpacity);
    layer->setPosition(bar.origin);
    return layer;
}

engine::Node* makeBackButton(const engine::Size& screen) {
    const engine::Rect area = rectFromTopLeftPoints(0, 0, backWidthPoints(screen), barHeightPoints(screen));
    // The font size is given in points and converted to design units, so text keeps its point size
    // whatever the design resolution.
    auto* label = engine::Label::create(kBackTitle, "fonts/arial.ttf", kTitleFontPoints * designUnitsPerPoint(),
                                        area.size, engine::TextHAlignment::Left, engine::TextVAlignment::Center);
    label->setColor(kLightGrey);
    // The bottom-left anchor makes setPosition place the label at the origin that
    // rectFromTopLeftPoints computed.
    label->setAnchorPoint({0, 0});
    label->setPosition(area.origin);
    return label;
}

// Where the page would be: it is in the browser now, and the learner is told so; or it could
// not be opened, and the learner is told where it is.
engine::Node* makePageNote(const engine::Size& screen, bool opened, const std::string& address) {
    const float bar = barHeightPoints(screen);
    // The note fills the area below the bar, less 10 points at the bottom. Example: an 812 by 375
    // screen has a 44-point bar, so the area is 375 - 44 - 10 = 321 points high.
    const engine::Rect page = rectFromTopLeftPoints(0, bar, screen.width, screen.height - bar - 10);
    const bool english = state::Global::getInstance().isEnglish;
    // Whether the page opened is tested first and the language second; only the failure texts
    // include the address.
    const std::string text = opened    ? (english ? "The news page has opened in your browser." : "新闻页面已在浏览器中打开。")
                             : english ? "The news page could not be opened here. It is at " + address
                                       : "无法在这里打开新闻页面。它的地址是 " + address;
    auto* note = engine::Label::create(text, "fonts/arial.ttf", kNoteFontPoints * designUnitsPerPoint(), page.size,
                                       engine::TextHAlignment::Center, engine::TextVAlignment::Center);
    note->setColor(kLightGrey);
    note->setAnchorPoint({0, 0});
    note->setPosition(page.origin);
    return note;
}

}  // namespace

void NewsPageView::buildWebView(engine::Node* host) {
    const std::string& address = Settings::get().newsPage;
    // The browser is asked before any node is built, and its answer picks which note is shown.
    const bool opened = engine::Desktop::instance().openURL(address);
    const engine::Size screen = screenBoundsInPoints();
    _view = engine::Node::create();
    _view->addChild(makePageNote(screen, opened, address));
    _view->addChild(makeTitleBar(screen));
    engine::Node* back = makeBackButton(screen);
    _view->addChild(back);
    host->addChild(_view.get(), kOverlayZ);
    // Registered after the container exists, because the listener uses it as its scene-graph
    // target.
    listenToTheBar(back);
}

void NewsPageView::listenToTheBar(engine::Node* back) {
    // The page is in the browser, so only the bar takes touches; the scene beneath keeps the rest.
    const engine::Rect bar = rectFromTopLeftPoints(0, 0, screenBoundsInPoints().width, barHeightPoints(screenBoundsInPoints()));
    auto* listener = engine::EventListenerTouchOneByOne::create();
    // A touch whose began handler returns false is passed on, so only touches that start inside
    // the bar are kept from the nodes beneath.
    listener->setSwallowTouches(true);
    listener->onTouchBegan = [bar](engine::Touch* touch, engine::Event*) { return bar.containsPoint(touch->getLocation()); };
    listener->onTouchEnded = [this, back](engine::Touch* touch, engine::Event*) {
        const engine::Rect area = back->getBoundingBox();
        // A touch that starts in the bar but ends away from the back title is still swallowed, and
        // it does nothing.
        if (area.containsPoint(touch->getLocation())) goBackPage();
    };
    engine::Director::getInstance()->getEventDispatcher().addEventListenerWithSceneGraphPriority(listener, _view.get());
}

void NewsPageView::goBackPage() {
    // The container goes first, so isShown is false before the scene changes.
    removeWebView();
    engine::Director::getInstance()->replaceScene(
        engine::TransitionCrossFade::create(kGoHomeFade, navigation::SceanIndex::create()));
}

void NewsPageView::removeWebView() {
    if (!_view) return;
    _view->removeFromParentAndCleanup(true);
    // Clearing _view makes isShown false and makes any later call return early.
    _view = nullptr;
}

}  // namespace app
