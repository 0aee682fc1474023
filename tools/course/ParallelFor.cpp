/*
 * Hands indices to a fixed set of threads through one shared atomic counter, so each index is
 * claimed by exactly one thread. The first exception thrown stops further claims, and it is
 * rethrown only after every thread has been joined.
 */
#include "ParallelFor.h"

#include <atomic>
#include <exception>
#include <mutex>
#include <thread>
#include <vector>

namespace course {

void forEachInParallel(std::size_t count, unsigned workers, const std::function<void(unsigned, std::size_t)>& work) {
    if (workers <= 1 || count <= 1) {
        for (std::size_t index = 0; index < count; ++index) work(0, index);
        return;
    }
    std::atomic<std::size_t> next{0};
    std::atomic<bool> stopped{false};
    std::exception_ptr failure;
    std::mutex failureLock;
    auto run = [&](unsigned worker) {
        // Once stopped is set, a thread finishes its current call and runs no further index.
        // Indices not yet claimed by then are never run.
        for (std::size_t index = next++; index < count && !stopped; index = next++) {
            try {
                work(worker, index);
            } catch (...) {
                const std::lock_guard lock(failureLock);
                if (!failure) failure = std::current_exception();
                stopped = true;
            }
        }
    };
    {
        // Each jthread joins when the vector is destroyed at the end of this block. So failure is
        // read only after no thread can still write it.
        std::vector<std::jthread> threads;
        for (unsigned worker = 0; worker < workers; ++worker) threads.emplace_back(run, worker);
    }  // joined here
    if (failure) std::rethrow_exception(failure);
}

}  // namespace course
