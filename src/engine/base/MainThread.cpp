/*
 * Keeps the posted tasks and the pending-job count in one mutex-guarded Queue. Any thread posts
 * tasks and creates or ends BackgroundJob tokens. The main thread drains the tasks and may sleep
 * in waitForBackgroundWork. Both a post and the end of a job notify the one condition variable
 * that this wait sleeps on.
 */
#include "engine/base/MainThread.h"

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <utility>
#include <vector>

namespace engine {

namespace {

struct Queue {
    std::mutex mutex;
    std::condition_variable changed;  // a task was posted or a job ended
    std::vector<std::function<void()>> tasks;
    int jobs = 0;
};

Queue& queue() {
    // Never destroyed: a worker still running while the process exits may post to it.
    static Queue* instance = new Queue();
    return *instance;
}

}  // namespace

void MainThread::post(std::function<void()> task) {
    Queue& q = queue();
    {
        std::lock_guard lock(q.mutex);
        q.tasks.push_back(std::move(task));
    }
    q.changed.notify_all();
}

void MainThread::drain() {
    std::vector<std::function<void()>> tasks;
    {
        Queue& q = queue();
        std::lock_guard lock(q.mutex);
        tasks.swap(q.tasks);
    }
    // The tasks run outside the lock, so a task may post without deadlock, and what it posts lands
    // in the emptied queue.
    for (auto& task : tasks) task();
}

int MainThread::pendingJobs() {
    Queue& q = queue();
    std::lock_guard lock(q.mutex);
    return q.jobs;
}

void MainThread::waitForBackgroundWork(double seconds) {
    Queue& q = queue();
    std::unique_lock lock(q.mutex);
    q.changed.wait_for(lock, std::chrono::duration<double>(seconds),
                       [&q] { return q.jobs == 0 || !q.tasks.empty(); });
}

// ---- BackgroundJob ---------------------------------------------------------------------------

MainThread::BackgroundJob::BackgroundJob() {
    Queue& q = queue();
    std::lock_guard lock(q.mutex);
    ++q.jobs;
}

MainThread::BackgroundJob::~BackgroundJob() { finish(); }

MainThread::BackgroundJob::BackgroundJob(BackgroundJob&& other) noexcept
    : _counted(std::exchange(other._counted, false)) {}

MainThread::BackgroundJob& MainThread::BackgroundJob::operator=(BackgroundJob&& other) noexcept {
    if (this != &other) {
        // The overwritten token ends its own job first.
        finish();
        _counted = std::exchange(other._counted, false);
    }
    return *this;
}

void MainThread::BackgroundJob::finish() {
    // The exchange makes a second call, or a call on a moved-from token, do nothing.
    if (!std::exchange(_counted, false)) return;
    Queue& q = queue();
    {
        std::lock_guard lock(q.mutex);
        --q.jobs;
    }
    q.changed.notify_all();
}

}  // namespace engine
