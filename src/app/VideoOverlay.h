#pragma once
// The preview video over the running scene: "Loading..." on a dark veil, and over it the video,
// fitted in the screen's middle and played again from the start each time it ends. A touch
// anywhere hides the overlay and pauses the video. The nodes are made on first use and kept,
// hidden, for the next preview.

#include <string>

#include "engine/base/Ref.h"

namespace engine {
class Node;
class VideoPlayer;
}  // namespace engine

namespace app {

class VideoOverlay {
public:
    VideoOverlay();
    ~VideoOverlay();
    VideoOverlay(const VideoOverlay&) = delete;
    VideoOverlay& operator=(const VideoOverlay&) = delete;

    /// Shows the overlay over the running scene, without the previous video, and plays the
    /// video at `address`.
    void show(const std::string& address);
    /// Hides the overlay and pauses the video.
    void clear();
    bool isShown() const;

private:
    void build();
    void removePlayer();
    /// The video ended: it starts again from the beginning.
    void playbackFinished();

    engine::RefPtr<engine::Node> _container;
    engine::RefPtr<engine::VideoPlayer> _player;
};

}  // namespace app
