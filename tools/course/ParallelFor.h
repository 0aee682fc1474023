#pragma once
// Running independent pieces of work on a few threads.

#include <cstddef>
#include <functional>

namespace course {

/// Calls `work(worker, index)` once for every index below `count`, on `workers` threads that
/// each take the next index as they come free; `worker` numbers the thread, from 0, so that it
/// can use things of its own. With one worker everything runs on the calling thread. Returns
/// when every call has; the first exception a call threw is thrown again then.
void forEachInParallel(std::size_t count, unsigned workers, const std::function<void(unsigned, std::size_t)>& work);

}  // namespace course
