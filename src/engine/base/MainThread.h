#pragma once
// The hand-over from background threads to the frame loop. Work that must not hold up a frame
// (a download, decoding a video) runs on a thread of its own and posts what it found; the
// director runs the posted tasks once at the start of every frame, before the touches, so the
// scene graph is still touched by the main thread alone.
//
// Background work registers itself with a BackgroundJob token for as long as the main thread
// waits on it. NOTE: headless runs advance virtual time much faster than real time. While any
// job is pending, HeadlessHost paces its frames to real time (each frame waits up to one frame
// interval, less when something is posted or the last job ends), so that a download from a
// local server lands within a frame or two of virtual time instead of hundreds of frames later,
// and a time limit counted in real seconds passes in about as many virtual ones. With no job
// pending, headless frames run as fast as ever.

#include <functional>

namespace engine {

class MainThread {
public:
    /// Queues `task` to run on the main thread at the start of the next frame. Any thread.
    static void post(std::function<void()> task);
    /// Runs the tasks posted so far, in the order posted (the director calls it once at the
    /// start of every frame). Tasks posted by these tasks wait for the next call.
    static void drain();

    /// Number of BackgroundJob tokens alive. Any thread.
    static int pendingJobs();
    /// Blocks the calling thread for at most `seconds`, less when a task is posted or no job
    /// is pending (at once when either is already the case).
    static void waitForBackgroundWork(double seconds);

    /// Counts as a pending job while it lives. Movable, so that the thread that starts the work
    /// can register it before handing it to the worker.
    class BackgroundJob {
    public:
        BackgroundJob();
        ~BackgroundJob();
        BackgroundJob(BackgroundJob&& other) noexcept;
        BackgroundJob& operator=(BackgroundJob&& other) noexcept;
        BackgroundJob(const BackgroundJob&) = delete;
        BackgroundJob& operator=(const BackgroundJob&) = delete;

    private:
        void finish();
        bool _counted = true;
    };
};

}  // namespace engine
