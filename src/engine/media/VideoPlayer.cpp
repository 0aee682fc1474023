/*
 * Drives a VideoDecoder from the sprite's per-frame update. Each tick first checks the decoder for
 * a failure; then, while playing, it advances a clock only when a frame is ready or the video has
 * ended. It takes every frame due by that clock and shows the newest as the sprite's texture. The
 * texture is refilled while frames keep the same pixel size, and is replaced and refitted into the
 * box when the size changes.
 */
#include "engine/media/VideoPlayer.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "engine/base/Log.h"
#include "engine/media/VideoDecoder.h"

namespace engine {

VideoPlayer* VideoPlayer::create(const std::string& source, const Rect& box, double timeLimit) {
    return makeAutoreleased<VideoPlayer>(source, box, timeLimit);
}

VideoPlayer::VideoPlayer(std::string source, const Rect& box, double timeLimit)
    : _source(std::move(source)), _box(box), _decoder(std::make_unique<VideoDecoder>(_source, timeLimit)) {
    setName(_source);
    // Centres the node on the box, e.g. a box at (10, 20) of size 100 by 50 gives (60, 45).
    setPosition(_box.minX() + _box.size.width / 2, _box.minY() + _box.size.height / 2);
}

VideoPlayer::~VideoPlayer() = default;

void VideoPlayer::play() {
    // A failed player stays paused for good.
    if (!_failed) _playing = true;
}

void VideoPlayer::pause() { _playing = false; }

void VideoPlayer::stop() {
    pause();
    seekToStart();
}

void VideoPlayer::seekToStart() {
    _decoder->rewind();
    _clock = 0;
    // Reset with the clock, so the end check after a rewind does not compare against the old last
    // frame's end time.
    _shownUntil = 0;
}

// A node moved to another scene lost its schedules with the old scene's cleanup.
void VideoPlayer::onEnter() {
    Sprite::onEnter();
    scheduleUpdate();
}

void VideoPlayer::update(float dt) {
    if (_failed) return;
    if (auto why = _decoder->failure()) {
        fail(*why);
        return;
    }
    if (!_playing) return;
    // The clock waits for the decoder, so that every frame is shown however slow it was.
    if (!_decoder->nextFrameTime() && !_decoder->reachedEnd()) return;
    _clock += dt;
    showFramesDueBy(_clock);
    // Waits for the last frame's own duration, e.g. a last frame at 9.96 s lasting 0.04 s finishes
    // once _clock reaches 10.
    if (_decoder->reachedEnd() && _clock >= _shownUntil) finish();
}

void VideoPlayer::showFramesDueBy(double time) {
    std::optional<VideoDecoder::Frame> latest;
    // Frames overtaken by a long frame of the loop are skipped, never shown late.
    for (auto next = _decoder->nextFrameTime(); next && *next <= time; next = _decoder->nextFrameTime())
        latest = _decoder->takeFrame();
    if (!latest) return;
    _shownFrameTime = latest->time;
    _shownUntil = latest->time + latest->duration;
    if (latest->image.empty()) return;
    // A texture of the same pixel size is refilled in place, so the texture rect and scale set
    // earlier still hold.
    const bool sameSize = _frameTexture && _frameTexture->getPixelsWide() == latest->image.width &&
                          _frameTexture->getPixelsHigh() == latest->image.height;
    if (sameSize) {
        _frameTexture->setImage(std::move(latest->image));
        return;
    }
    _frameTexture = Texture2D::create(std::move(latest->image));
    _frameTexture->setSourceName(_source);
    setTexture(_frameTexture.get());
    const Size size = _frameTexture->getContentSize();
    setTextureRect({0, 0, size.width, size.height});
    fitInBox();
}

void VideoPlayer::fitInBox() {
    const Size& size = getContentSize();
    // With no frame shown yet the size is zero and the ratio would divide by zero.
    if (size.width <= 0 || size.height <= 0) return;
    // The smaller ratio keeps the aspect ratio, e.g. content 200 by 100 in a 100 by 100 box gives
    // scale 0.5, shown as 100 by 50.
    setScale(std::min(_box.size.width / size.width, _box.size.height / size.height));
}

void VideoPlayer::finish() {
    _playing = false;
    // A copy: the callback may replace itself.
    if (auto onFinished = _onFinished) onFinished();
}

void VideoPlayer::fail(const std::string& why) {
    _failed = true;
    _playing = false;
    log::warning("video " + _source + " cannot be played: " + why);
    _frameTexture.reset();
    setTexture(nullptr);
    setTextureRect({});
}

void VideoPlayer::describe(nlohmann::json& out) const {
    Sprite::describe(out);
    out["name"] = _source;
    out["playing"] = _playing;
}

}  // namespace engine
