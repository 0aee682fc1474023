#pragma once
// Decodes a video with the FFmpeg libraries on a worker thread of its own, into RGBA pictures
// with their times, a few frames ahead of the one shown. The frame loop takes the frames as
// they fall due (VideoPlayer); the worker waits while enough are ready.
//
// While the one who shows the frames waits on the worker (opening, or no frame ready), the
// worker counts as a pending background job (MainThread), so that headless runs keep pace.

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

#include "engine/base/MainThread.h"
#include "engine/render/Image.h"

namespace engine {

class VideoDecoder {
public:
    struct Frame {
        /// Seconds from the start of the video.
        double time = 0;
        /// Seconds the frame stays on screen.
        double duration = 0;
        Image image;
    };

    /// Starts opening `source`: a file, a "file://" address or an http(s) address. A network
    /// open or read that waits longer than `timeLimit` seconds fails.
    VideoDecoder(std::string source, double timeLimit);
    /// Stops the worker and waits for it (a network wait in progress is interrupted).
    ~VideoDecoder();
    VideoDecoder(const VideoDecoder&) = delete;
    VideoDecoder& operator=(const VideoDecoder&) = delete;

    /// The time of the next decoded frame, when one is ready.
    std::optional<double> nextFrameTime() const;
    /// Removes and returns the next decoded frame; nothing when none is ready.
    std::optional<Frame> takeFrame();
    /// Every frame up to the end of the video has been decoded and taken.
    bool reachedEnd() const;
    /// Why the video cannot be opened or decoded; nothing while all is well.
    std::optional<std::string> failure() const;
    /// Decodes again from the first frame; the frames ready and not taken are dropped.
    void rewind();

private:
    void run();
    /// Waits until there is something to do; false when the worker is to stop.
    bool waitForWork(std::unique_lock<std::mutex>& lock);
    void failLocked(const std::string& why);
    /// Counts the worker as pending exactly while the frames' taker waits on it.
    void updateJobLocked();

    const std::string _source;
    const double _timeLimit;

    mutable std::mutex _mutex;
    std::condition_variable _wake;
    std::deque<Frame> _frames;
    std::atomic<bool> _stop{false};  // also polled by FFmpeg inside blocking reads
    bool _rewindRequested = false;
    bool _decodedAll = false;
    std::optional<std::string> _failure;
    uint64_t _generation = 0;  // bumped by each rewind; frames of an older one are dropped
    std::optional<MainThread::BackgroundJob> _job;

    std::thread _worker;  // last: started once everything above exists
};

}  // namespace engine
