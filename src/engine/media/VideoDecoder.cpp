/*
 * Decodes a video on a worker thread into RGBA frames that the owning thread takes one at a time.
 * The worker owns a Session, which wraps the FFmpeg container, decoder and RGBA conversion, and
 * keeps up to kFramesAhead frames queued. The queue, the flags and the generation counter are
 * guarded by _mutex, and the worker sleeps on _wake until a frame is taken, a rewind is asked for
 * or the decoder is destroyed. A rewind clears the queue and bumps the generation, so a frame
 * already being decoded is dropped. An error ends the worker and is kept for failure().
 */
#include "engine/media/VideoDecoder.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/log.h>
#include <libswscale/swscale.h>
}

#include <algorithm>
#include <chrono>
#include <cmath>
#include <utility>

#include "engine/data/ContentLimits.h"
#include "engine/render/PictureHeader.h"

namespace engine {

namespace {

// Frames decoded ahead of the one shown: enough to ride out a slow frame, few enough that a
// large video does not fill the memory.
constexpr std::size_t kFramesAhead = 4;
// Used when the stream gives no frame rate: 25 gives 0.04 s a frame.
constexpr double kFallbackFrameRate = 25;

std::string ffmpegError(const char* what, int code) {
    char text[AV_ERROR_MAX_STRING_SIZE] = "";
    av_strerror(code, text, sizeof text);
    return std::string(what) + ": " + text;
}

/// FFmpeg reads "file:" addresses itself but not their "//" authority part.
std::string openableName(const std::string& source) {
    constexpr std::string_view kFileScheme = "file://";
    if (source.starts_with(kFileScheme)) return source.substr(kFileScheme.size());
    return source;
}

// FFmpeg polls this during blocking I/O and gives up when it returns nonzero, so setting the stop
// flag ends a read that has stalled on the network.
int interruptWhenStopped(void* flag) { return static_cast<const std::atomic<bool>*>(flag)->load() ? 1 : 0; }

/// One opened video: its container, the video stream's decoder and the conversion to RGBA.
/// Used by the worker thread alone.
class Session {
public:
    // Holds a reference to the decoder's stop flag, which outlives the session because the session
    // lives inside run.
    Session(const std::atomic<bool>& stop, double timeLimit) : _stop(stop), _timeLimit(timeLimit) {}
    ~Session() { close(); }
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;

    // On failure whatever was already allocated stays until close or the destructor frees it.
    bool open(const std::string& source, std::string* error);
    /// The next frame, or `end` at the end of the video; false, with why, on an error.
    bool decodeNext(std::optional<VideoDecoder::Frame>* frame, bool* end, std::string* error);
    bool rewind(const std::string& source, std::string* error);

private:
    bool openInput(const std::string& source, std::string* error);
    bool openDecoder(std::string* error);
    VideoDecoder::Frame convert(const AVFrame& decoded);
    void close();

    const std::atomic<bool>& _stop;
    const double _timeLimit;
    AVFormatContext* _format = nullptr;
    AVCodecContext* _codec = nullptr;
    SwsContext* _scaler = nullptr;
    AVPacket* _packet = nullptr;
    AVFrame* _decoded = nullptr;
    int _stream = -1;
    // Seconds per timestamp tick of the video stream.
    double _timeBase = 0;
    // Subtracted from every timestamp, so the first picture lands near time 0.
    int64_t _startPts = 0;
    double _frameDuration = 1 / kFallbackFrameRate;
    // Time of the last frame converted; a frame without a timestamp is placed one frame duration
    // after it.
    double _lastTime = 0;
    bool _draining = false;  // the end of the input was handed to the decoder
};

bool Session::open(const std::string& source, std::string* error) {
    return openInput(source, error) && openDecoder(error);
}

bool Session::openInput(const std::string& source, std::string* error) {
    _format = avformat_alloc_context();
    if (!_format) {
        *error = "out of memory";
        return false;
    }
    // The cast only satisfies FFmpeg's void* parameter; the callback only loads the flag.
    _format->interrupt_callback = {interruptWhenStopped, const_cast<std::atomic<bool>*>(&_stop)};
    AVDictionary* options = nullptr;
    // Only what a preview needs: files and the web, nothing a crafted playlist could reach.
    av_dict_set(&options, "protocol_whitelist", "file,http,https,tcp,tls", 0);
    // rw_timeout is in microseconds: a limit of 2.5 s gives 2500000.
    av_dict_set_int(&options, "rw_timeout", std::llround(_timeLimit * 1e6), 0);
    const int opened = avformat_open_input(&_format, openableName(source).c_str(), nullptr, &options);
    av_dict_free(&options);
    if (opened < 0) {
        *error = ffmpegError("cannot open", opened);
        return false;  // FFmpeg has freed the context
    }
    // Reads ahead to fill in the stream parameters, such as picture size and frame rate, that are
    // used below.
    if (const int found = avformat_find_stream_info(_format, nullptr); found < 0) {
        *error = ffmpegError("cannot read the streams", found);
        return false;
    }
    return true;
}

bool Session::openDecoder(std::string* error) {
    const AVCodec* decoder = nullptr;
    _stream = av_find_best_stream(_format, AVMEDIA_TYPE_VIDEO, -1, -1, &decoder, 0);
    if (_stream < 0 || !decoder) {
        *error = ffmpegError("no video stream", _stream);
        return false;
    }
    AVStream* stream = _format->streams[_stream];
    _codec = avcodec_alloc_context3(decoder);
    _packet = av_packet_alloc();
    _decoded = av_frame_alloc();
    if (!_codec || !_packet || !_decoded) {
        *error = "out of memory";
        return false;
    }
    avcodec_parameters_to_context(_codec, stream->codecpar);
    // Every decoded picture is converted to RGBA whole: no larger than any picture may be, from
    // the stream's header here and, should the size change in the stream, by the decoder.
    if (const std::string problem = pictureSizeProblem(static_cast<uint32_t>(std::max(stream->codecpar->width, 0)),
                                                       static_cast<uint32_t>(std::max(stream->codecpar->height, 0)));
        !problem.empty()) {
        *error = "the video's pictures are " + problem;
        return false;
    }
    // Bounds the pictures the decoder will produce later, should the size change partway through
    // the stream.
    _codec->max_pixels = static_cast<int64_t>(limits::kPicturePixels);
    _codec->thread_count = 1;  // the worker is the one thread a video gets
    if (const int opened = avcodec_open2(_codec, decoder, nullptr); opened < 0) {
        *error = ffmpegError("cannot open the decoder", opened);
        return false;
    }
    _timeBase = av_q2d(stream->time_base);
    // A stream without a start time counts from 0.
    _startPts = stream->start_time == AV_NOPTS_VALUE ? 0 : stream->start_time;
    const AVRational rate = av_guess_frame_rate(_format, stream, nullptr);
    // A rate of 30000/1001 gives about 0.0334 s a frame; an unknown rate such as 0/1 keeps the
    // fallback.
    if (rate.num > 0 && rate.den > 0) _frameDuration = 1 / av_q2d(rate);
    return true;
}

// Asks the decoder for a picture first. Only when it needs more input is a packet read and sent,
// and packets of other streams are dropped unsent. At the end of the input, one empty packet makes
// the decoder give up what it holds, and its next answer of end of file sets `end`.
bool Session::decodeNext(std::optional<VideoDecoder::Frame>* frame, bool* end, std::string* error) {
    while (!_stop) {
        const int received = avcodec_receive_frame(_codec, _decoded);
        if (received == 0) {
            *frame = convert(*_decoded);
            av_frame_unref(_decoded);
            return true;
        }
        if (received == AVERROR_EOF) {
            *end = true;
            return true;
        }
        if (received != AVERROR(EAGAIN)) {
            *error = ffmpegError("cannot decode", received);
            return false;
        }
        const int read = av_read_frame(_format, _packet);
        if (read == AVERROR_EOF && !_draining) {
            _draining = true;
            avcodec_send_packet(_codec, nullptr);  // the decoder gives up the frames it holds
            continue;
        }
        if (read < 0) {
            *error = ffmpegError("cannot read", read);
            return false;
        }
        int sent = 0;
        if (_packet->stream_index == _stream) sent = avcodec_send_packet(_codec, _packet);
        av_packet_unref(_packet);
        if (sent < 0 && sent != AVERROR(EAGAIN)) {
            *error = ffmpegError("cannot decode", sent);
            return false;
        }
    }
    // Returns with neither a frame nor `end` set, so the worker adds nothing to the queue.
    return true;  // stopping: nothing more is wanted
}

bool Session::rewind(const std::string& source, std::string* error) {
    _lastTime = 0;
    // Seeks back to the nearest keyframe at or before the start; flushing the decoder keeps
    // pictures from before the seek from coming out afterwards.
    if (av_seek_frame(_format, _stream, _startPts, AVSEEK_FLAG_BACKWARD) >= 0) {
        avcodec_flush_buffers(_codec);
        _draining = false;
        return true;
    }
    // A stream that cannot seek is read again from its start.
    close();
    return open(source, error);
}

VideoDecoder::Frame Session::convert(const AVFrame& decoded) {
    VideoDecoder::Frame frame;
    const int64_t pts = decoded.best_effort_timestamp;
    // With a time base of 1/90000, a start of 9000 and a timestamp of 99000, the frame time is
    // (99000 - 9000) / 90000 = 1.0 s.
    frame.time = pts == AV_NOPTS_VALUE ? _lastTime + _frameDuration : (pts - _startPts) * _timeBase;
    frame.duration = _frameDuration;
    _lastTime = frame.time;
    const int width = decoded.width, height = decoded.height;
    // The cached context is reused while the size and pixel format stay the same, and rebuilt when
    // they change.
    _scaler = sws_getCachedContext(_scaler, width, height, static_cast<AVPixelFormat>(decoded.format), width,
                                   height, AV_PIX_FMT_RGBA, SWS_BILINEAR, nullptr, nullptr, nullptr);
    // The frame still moves the clock forward even when it carries no pixels.
    if (!_scaler || width <= 0 || height <= 0) return frame;  // an empty picture shows nothing
    frame.image.width = width;
    frame.image.height = height;
    // Rows are packed with no padding: a 2 by 2 picture takes 16 bytes with a stride of 8.
    frame.image.rgba.resize(static_cast<std::size_t>(width) * height * 4);
    uint8_t* rows[1] = {frame.image.rgba.data()};
    const int stride[1] = {width * 4};
    sws_scale(_scaler, decoded.data, decoded.linesize, 0, height, rows, stride);
    return frame;
}

void Session::close() {
    // Each of these frees accepts a pointer that is already null and leaves the pointer null, so
    // close can run again after a failed reopen and then in the destructor.
    sws_freeContext(_scaler);
    _scaler = nullptr;
    av_frame_free(&_decoded);
    av_packet_free(&_packet);
    avcodec_free_context(&_codec);
    avformat_close_input(&_format);
    _stream = -1;
    _draining = false;
}

}  // namespace

// ---- VideoDecoder ------------------------------------------------------------------------------

VideoDecoder::VideoDecoder(std::string source, double timeLimit)
    : _source(std::move(source)), _timeLimit(timeLimit), _job(std::in_place) {
    // The player reports a video it cannot play in one warning of its own.
    av_log_set_level(AV_LOG_QUIET);
    // Starts in the body, after every member is set, since run reads _source and _timeLimit at
    // once.
    _worker = std::thread([this] { run(); });
}

VideoDecoder::~VideoDecoder() {
    {
        std::lock_guard lock(_mutex);
        // Setting _stop also trips the session's interrupt callback, so a worker blocked inside an
        // FFmpeg read returns before the join.
        _stop = true;
        _job.reset();
    }
    _wake.notify_all();
    _worker.join();
}

std::optional<double> VideoDecoder::nextFrameTime() const {
    std::lock_guard lock(_mutex);
    // Empty means no frame is ready yet; reachedEnd tells whether more will come.
    if (_frames.empty()) return std::nullopt;
    return _frames.front().time;
}

std::optional<VideoDecoder::Frame> VideoDecoder::takeFrame() {
    std::optional<Frame> frame;
    {
        std::lock_guard lock(_mutex);
        if (_frames.empty()) return std::nullopt;
        frame = std::move(_frames.front());
        _frames.pop_front();
        // Taking a frame frees a place in the queue. If the queue is now empty, the job is set so
        // that the caller is known to be waiting.
        updateJobLocked();
    }
    // Notified after the lock is released; this wakes the worker to decode one more frame.
    _wake.notify_all();
    return frame;
}

bool VideoDecoder::reachedEnd() const {
    std::lock_guard lock(_mutex);
    // True only once the last decoded frame has been taken, not merely decoded.
    return _decodedAll && _frames.empty();
}

std::optional<std::string> VideoDecoder::failure() const {
    std::lock_guard lock(_mutex);
    return _failure;
}

void VideoDecoder::rewind() {
    {
        std::lock_guard lock(_mutex);
        _frames.clear();
        _decodedAll = false;
        _rewindRequested = true;
        // The bump makes the worker drop a frame it is decoding now, while the seek itself runs on
        // the worker.
        ++_generation;
        updateJobLocked();
    }
    _wake.notify_all();
}

void VideoDecoder::run() {
    Session session(_stop, _timeLimit);
    std::string error;
    // Opening runs without the lock, since it may block on the network.
    const bool opened = session.open(_source, &error);
    std::unique_lock lock(_mutex);
    if (!opened) {
        failLocked(error);
        return;
    }
    while (waitForWork(lock)) {
        bool ok = true;
        // The flag is cleared before the seek, so a rewind asked for during it runs again
        // afterwards.
        if (std::exchange(_rewindRequested, false)) {
            lock.unlock();
            ok = session.rewind(_source, &error);
            lock.lock();
        } else {
            const uint64_t generation = _generation;
            std::optional<Frame> frame;
            bool end = false;
            lock.unlock();
            ok = session.decodeNext(&frame, &end, &error);
            lock.lock();
            // A frame decoded before a rewind is dropped, and it cannot mark the new pass as
            // finished either.
            if (ok && generation == _generation) {  // else a rewind came in between
                if (frame) _frames.push_back(std::move(*frame));
                _decodedAll = end;
            }
        }
        if (!ok) {
            failLocked(error);
            return;
        }
        updateJobLocked();
    }
}

bool VideoDecoder::waitForWork(std::unique_lock<std::mutex>& lock) {
    // The worker sleeps while kFramesAhead frames are queued or the whole video is decoded, unless
    // a stop or a rewind comes in.
    _wake.wait(lock, [this] { return _stop || _rewindRequested || (!_decodedAll && _frames.size() < kFramesAhead); });
    return !_stop;
}

void VideoDecoder::failLocked(const std::string& why) {
    // An error caused by stopping, such as an interrupted read, is not reported; the job is reset
    // since no frame will follow.
    if (!_stop) _failure = why;
    _job.reset();
}

void VideoDecoder::updateJobLocked() {
    // Example: with an empty queue, nothing failed and decoding not finished, the job is present;
    // the first frame pushed resets it.
    const bool waitedOn = !_stop && !_failure && !_decodedAll && _frames.empty();
    if (waitedOn && !_job)
        _job.emplace();
    else if (!waitedOn)
        _job.reset();
}

}  // namespace engine
