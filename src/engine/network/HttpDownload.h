#pragma once
// Downloads one address on a worker thread with libcurl and hands the result to the main
// thread (MainThread) in the frame after the transfer ended. Only http, https and file
// addresses are fetched (redirects only to http and https, a few at most); nothing is cached,
// no cookie is kept and no .netrc is read. The caller gives a time limit and a size limit; a
// body larger than the size limit is a failure.
//
// Each finished download is written to the events log as "download" {address, ok}; a failure
// also logs a warning with curl's reason. Destroying the download (or `cancel`) aborts the
// transfer and drops its result, so an owner that went away is never called back. At exit,
// transfers still running are aborted and waited for a short while at most.

#include <functional>
#include <memory>
#include <string>

namespace engine {

struct HttpTransfer;

class HttpDownload {
public:
    struct Limits {
        /// The whole transfer, connecting included, in seconds.
        double seconds = 20;
        /// The largest body accepted, in bytes.
        long long bytes = 16LL * 1024 * 1024;
    };

    struct Result {
        bool ok = false;
        std::string bytes;
        /// Why it failed; empty when ok.
        std::string error;
    };

    using Completion = std::function<void(const Result&)>;

    /// Starts downloading `address`. `done` runs once, on the main thread, when the transfer has
    /// ended, unless the download is cancelled or destroyed first.
    static std::unique_ptr<HttpDownload> start(const std::string& address, const Limits& limits, Completion done);

    /// Cancels.
    ~HttpDownload();
    HttpDownload(const HttpDownload&) = delete;
    HttpDownload& operator=(const HttpDownload&) = delete;

    /// Aborts the transfer; `done` will not be called. Main thread.
    void cancel();
    const std::string& address() const;
    /// Whether the result has been handed to `done`.
    bool isFinished() const;

private:
    explicit HttpDownload(std::shared_ptr<HttpTransfer> transfer);

    // Shared with the worker thread, which may outlive this object.
    std::shared_ptr<HttpTransfer> _transfer;
};

}  // namespace engine
