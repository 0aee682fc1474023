#pragma once
// A sprite that plays a video: frames are decoded on a worker thread (VideoDecoder) and shown
// at the video's own pace in the frame loop's virtual time, fitted inside a box of the parent
// keeping the aspect ratio. Only the picture is played; a sound track is ignored.
//
// While the decoder has not caught up, the video's clock stands still (as a player waits for
// its buffer) rather than skipping frames. A video that cannot be opened or decoded shows
// nothing and logs one warning.

#include <functional>
#include <memory>
#include <string>

#include "engine/base/Geometry.h"
#include "engine/sprites/Sprite.h"

namespace engine {

class VideoDecoder;

class VideoPlayer : public Sprite {
public:
    /// A paused player of `source` (a file, a "file://" or an http(s) address) that starts
    /// decoding at once. Its frames are fitted in `box`, in the parent's space. A network
    /// open or read that waits longer than `timeLimit` seconds fails.
    static VideoPlayer* create(const std::string& source, const Rect& box, double timeLimit = 20);
    VideoPlayer(std::string source, const Rect& box, double timeLimit);
    ~VideoPlayer() override;

    void play();
    void pause();
    /// Pauses and goes back to the first frame.
    void stop();
    /// Goes back to the first frame, playing or paused as before.
    void seekToStart();
    bool isPlaying() const { return _playing; }

    /// Called when the last frame has been shown for its duration; the player is then paused.
    void setFinishedCallback(std::function<void()> callback) { _onFinished = std::move(callback); }
    /// Seconds into the video (the clock that picks the frame shown).
    double getPlaybackTime() const { return _clock; }
    /// The time of the frame on screen, or a negative number before the first one.
    double getShownFrameTime() const { return _shownFrameTime; }
    bool hasFailed() const { return _failed; }
    const std::string& getSource() const { return _source; }

    void onEnter() override;
    void update(float dt) override;
    void describe(nlohmann::json& out) const override;

private:
    void showFramesDueBy(double time);
    void fitInBox();
    void finish();
    void fail(const std::string& why);

    std::string _source;
    Rect _box;
    std::unique_ptr<VideoDecoder> _decoder;
    RefPtr<Texture2D> _frameTexture;
    bool _playing = false;
    bool _failed = false;
    double _clock = 0;
    double _shownFrameTime = -1;
    double _shownUntil = 0;
    std::function<void()> _onFinished;
};

}  // namespace engine
