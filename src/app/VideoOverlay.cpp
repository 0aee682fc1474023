/*
 * Keeps one overlay container, built on the first show and reused after that. Each show replaces
 * the player with a new one fitted to the video box, and its finished callback makes it loop.
 * clear only hides and pauses, so the nodes stay for the next preview. The destructor removes the
 * player, then the container's listeners and the container itself.
 */
#include "app/VideoOverlay.h"

#include "app/PreviewContainer.h"
#include "app/ScreenOverlay.h"
#include "app/Settings.h"
#include "engine/core/Director.h"
#include "engine/media/VideoPlayer.h"
#include "engine/nodes/Node.h"

namespace app {

namespace {

constexpr const char* kContainerName = "previewContainer2";

// Inset 60 points left and right and 10 at top and bottom. A 1024×768 screen gives a 904×748 box
// whose top-left corner is at (60, 10).
engine::Rect videoBox() {
    const engine::Size screen = screenBoundsInPoints();
    return rectFromTopLeftPoints(60, 10, screen.width - 120, screen.height - 20);
}

}  // namespace

VideoOverlay::VideoOverlay() = default;

VideoOverlay::~VideoOverlay() {
    removePlayer();
    // The container's touch listener calls back into this object.
    if (_container) {
        engine::Director::getInstance()->getEventDispatcher().removeEventListenersForTarget(_container.get());
        _container->removeFromParent();
    }
}

void VideoOverlay::show(const std::string& address) {
    // A reused container still holds the previous player, which is removed first. Only the first
    // show builds the container.
    if (_container)
        removePlayer();
    else
        build();
    showOverRunningScene(_container.get());
    _player = engine::VideoPlayer::create(address, videoBox(), Settings::get().previewTimeLimit);
    // The callback captures `this`. removePlayer and clear unset it, so a removed or paused player
    // does not restart.
    _player->setFinishedCallback([this] { playbackFinished(); });
    _container->addChild(_player.get(), preview::kVideoZ);
    _player->play();
}

void VideoOverlay::clear() {
    if (!_container) return;
    _container->setVisible(false);
    if (_player) {
        _player->pause();
        _player->setFinishedCallback(nullptr);
    }
}

// The overlay counts as shown only while it is visible and also attached to a running scene.
bool VideoOverlay::isShown() const { return _container && _container->isVisible() && _container->isRunning(); }

void VideoOverlay::build() { _container = preview::makeContainer(kContainerName, [this] { clear(); }); }

void VideoOverlay::removePlayer() {
    if (!_player) return;
    _player->setFinishedCallback(nullptr);
    _player->removeFromParent();
    _player.reset();
}

void VideoOverlay::playbackFinished() {
    _player->seekToStart();
    _player->play();
}

}  // namespace app
