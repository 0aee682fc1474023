#include "engine/network/HttpDownload.h"

#include <curl/curl.h>

#include <atomic>
#include <chrono>
#include <cmath>
#include <condition_variable>
#include <mutex>
#include <thread>
#include <utility>

#include "engine/base/EventLog.h"
#include "engine/base/Log.h"
#include "engine/base/MainThread.h"

namespace engine {

/// One download as its worker thread and its owner both see it.
struct HttpTransfer {
    std::string address;
    HttpDownload::Limits limits;
    std::atomic<bool> cancelled{false};
    // Main thread only.
    HttpDownload::Completion done;
    bool finished = false;
};

namespace {

constexpr long kMaxRedirects = 5;
// At exit, how long the transfers still running get to notice that they are aborted.
constexpr auto kExitWait = std::chrono::seconds(2);

// ---- worker threads ----------------------------------------------------------------------------

struct Workers {
    std::mutex mutex;
    std::condition_variable allEnded;
    int running = 0;
    std::atomic<bool> stopping{false};
};

Workers& workers() {
    // Never destroyed: detached workers reach it until their last instruction.
    static Workers* instance = new Workers();
    return *instance;
}

void workerStarted() {
    std::lock_guard lock(workers().mutex);
    ++workers().running;
}

void workerEnded() {
    Workers& w = workers();
    {
        std::lock_guard lock(w.mutex);
        --w.running;
    }
    w.allEnded.notify_all();
}

/// Aborts every transfer and waits, up to `bound`, for their threads to leave curl.
void abortAllAndWait(std::chrono::milliseconds bound) {
    Workers& w = workers();
    w.stopping = true;
    std::unique_lock lock(w.mutex);
    w.allEnded.wait_for(lock, bound, [&w] { return w.running == 0; });
}

/// curl is set up once, on the main thread, before the first worker runs; at exit the
/// transfers still running are aborted before the libraries beneath curl are torn down.
struct CurlLibrary {
    CurlLibrary() { curl_global_init(CURL_GLOBAL_DEFAULT); }
    ~CurlLibrary() { abortAllAndWait(kExitWait); }
};

void useCurl() { static CurlLibrary library; }

// ---- one transfer ------------------------------------------------------------------------------

struct Body {
    std::string* bytes;
    long long limit;
    bool tooLarge = false;
};

size_t appendToBody(char* data, size_t size, size_t count, void* userData) {
    auto* body = static_cast<Body*>(userData);
    const size_t length = size * count;
    if (static_cast<long long>(body->bytes->size() + length) > body->limit) {
        body->tooLarge = true;
        return 0;  // makes curl stop with a write error
    }
    body->bytes->append(data, length);
    return length;
}

// curl calls it often, also while connecting or waiting for an answer that never comes.
int abortWhenCancelled(void* userData, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
    const auto* transfer = static_cast<const HttpTransfer*>(userData);
    return transfer->cancelled || workers().stopping ? 1 : 0;
}

std::string failureReason(CURLcode code, const char* errorText, const Body& body, const HttpTransfer& transfer) {
    if (body.tooLarge || code == CURLE_FILESIZE_EXCEEDED)
        return "larger than the limit of " + std::to_string(transfer.limits.bytes) + " bytes";
    if (code == CURLE_ABORTED_BY_CALLBACK) return "cancelled";
    return errorText[0] ? errorText : curl_easy_strerror(code);
}

void setOptions(CURL* curl, HttpTransfer& transfer, Body& body, char* errorText, curl_slist* headers) {
    curl_easy_setopt(curl, CURLOPT_URL, transfer.address.c_str());
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https,file");
    curl_easy_setopt(curl, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(curl, CURLOPT_MAXREDIRS, kMaxRedirects);
    curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, std::lround(transfer.limits.seconds * 1000.0));
    curl_easy_setopt(curl, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(transfer.limits.bytes));
    curl_easy_setopt(curl, CURLOPT_FAILONERROR, 1L);
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);  // signals cannot time out a worker thread
    curl_easy_setopt(curl, CURLOPT_NETRC, static_cast<long>(CURL_NETRC_IGNORED));
    curl_easy_setopt(curl, CURLOPT_HTTPHEADER, headers);
    curl_easy_setopt(curl, CURLOPT_USERAGENT, "Velocade");
    curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, errorText);
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, appendToBody);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, &body);
    curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, abortWhenCancelled);
    curl_easy_setopt(curl, CURLOPT_XFERINFODATA, &transfer);
}

HttpDownload::Result perform(HttpTransfer& transfer) {
    HttpDownload::Result result;
    CURL* curl = curl_easy_init();
    if (!curl) {
        result.error = "curl could not start a transfer";
        return result;
    }
    char errorText[CURL_ERROR_SIZE] = "";
    Body body{&result.bytes, transfer.limits.bytes};
    // Nothing cached on the way may answer for the server.
    curl_slist* headers = curl_slist_append(nullptr, "Cache-Control: no-cache");
    setOptions(curl, transfer, body, errorText, headers);
    const CURLcode code = curl_easy_perform(curl);
    curl_easy_cleanup(curl);
    curl_slist_free_all(headers);
    result.ok = code == CURLE_OK;
    if (!result.ok) {
        result.error = failureReason(code, errorText, body, transfer);
        result.bytes.clear();
    }
    return result;
}

// ---- back on the main thread -------------------------------------------------------------------

void deliver(HttpTransfer& transfer, const HttpDownload::Result& result) {
    if (transfer.cancelled) return;
    transfer.finished = true;
    EventLog::instance().record("download", {{"address", transfer.address}, {"ok", result.ok}});
    if (!result.ok) log::warning("download of " + transfer.address + " failed: " + result.error);
    // Taken out first: `done` may destroy the download that holds it.
    HttpDownload::Completion done = std::exchange(transfer.done, nullptr);
    if (done) done(result);
}

void runTransfer(const std::shared_ptr<HttpTransfer>& transfer, MainThread::BackgroundJob job) {
    HttpDownload::Result result = perform(*transfer);
    MainThread::post([transfer, result = std::move(result)] { deliver(*transfer, result); });
    // Only now: a frame waiting for the job finds the result already posted.
    { MainThread::BackgroundJob ended = std::move(job); }
    workerEnded();
}

}  // namespace

// ---- HttpDownload ------------------------------------------------------------------------------

std::unique_ptr<HttpDownload> HttpDownload::start(const std::string& address, const Limits& limits,
                                                  Completion done) {
    useCurl();
    auto transfer = std::make_shared<HttpTransfer>();
    transfer->address = address;
    transfer->limits = limits;
    transfer->done = std::move(done);
    // Registered here, not in the worker, so that no frame sees the download as not pending.
    MainThread::BackgroundJob job;
    workerStarted();
    // Detached: a transfer that hangs must not hold up its owner or the exit (see CurlLibrary).
    std::thread(runTransfer, transfer, std::move(job)).detach();
    return std::unique_ptr<HttpDownload>(new HttpDownload(std::move(transfer)));
}

HttpDownload::HttpDownload(std::shared_ptr<HttpTransfer> transfer) : _transfer(std::move(transfer)) {}

HttpDownload::~HttpDownload() { cancel(); }

void HttpDownload::cancel() {
    _transfer->cancelled = true;
    _transfer->done = nullptr;
}

const std::string& HttpDownload::address() const { return _transfer->address; }

bool HttpDownload::isFinished() const { return _transfer->finished; }

}  // namespace engine
