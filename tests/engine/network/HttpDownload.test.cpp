// Downloads against a server of the test's own on 127.0.0.1: what arrives, what fails and how,
// and that an owner that went away is never called back.

#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/base/EventLog.h"
#include "engine/base/Log.h"
#include "engine/base/MainThread.h"
#include "engine/network/HttpDownload.h"
#include "support/EngineFixture.h"
#include "support/LocalHttpServer.h"
#include "support/PacedFrames.h"

using engine::HttpDownload;
using engine::MainThread;
using testing_support::LocalHttpServer;

namespace {

namespace fs = std::filesystem;

/// Bytes that a text-only transfer would spoil: every byte value, zeros included.
std::string binaryBody(std::size_t size) {
    // Byte i is i * 7 mod 256; because 7 and 256 share no factor, each run of 256 bytes holds
    // every value once, e.g. byte 0 is zero and byte 37 is 259 mod 256 = 3.
    std::string body(size, '\0');
    for (std::size_t i = 0; i < size; ++i) body[i] = static_cast<char>(i * 7 % 256);
    return body;
}

class HttpDownloadTest : public testing_support::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        // SetUp stops the test if earlier background work has not settled, since later checks
        // count the main thread's pending jobs.
        ASSERT_TRUE(testing_support::PacedFrames::settleBackgroundWork());
        folder = fs::temp_directory_path() / ("velocade-download-" + std::to_string(::getpid()));
        fs::create_directories(folder);
        // Events are written to a file inside the per-process folder, which downloadEvents reads
        // back; TearDown closes the log before removing the folder.
        ASSERT_TRUE(engine::EventLog::instance().open((folder / "events.jsonl").string()));
        frames.emplace();
    }
    void TearDown() override {
        frames.reset();
        engine::EventLog::instance().close();
        fs::remove_all(folder);
        EngineFixture::TearDown();
    }

    struct Outcome {
        // result stays empty if the callback never ran within the wait; frames holds what runUntil
        // returned.
        std::optional<HttpDownload::Result> result;
        int frames = 0;  // run until it arrived
    };

    Outcome download(const std::string& address, HttpDownload::Limits limits = {}) {
        Outcome outcome;
        // running is declared after outcome and is therefore destroyed first, so the download ends
        // before the outcome its callback writes into goes away.
        auto running = HttpDownload::start(address, limits, [&outcome](const HttpDownload::Result& result) {
            outcome.result = result;
        });
        outcome.frames = frames->runUntil([&outcome] { return outcome.result.has_value(); });
        return outcome;
    }

    std::vector<nlohmann::json> downloadEvents() const {
        std::vector<nlohmann::json> found;
        // Each line of events.jsonl is parsed as one JSON object, and only the "download" events
        // are kept, in file order, so back() is the latest; a malformed line makes parse throw and
        // fails the test.
        std::ifstream in(folder / "events.jsonl");
        for (std::string line; std::getline(in, line);) {
            nlohmann::json event = nlohmann::json::parse(line);
            if (event["event"] == "download") found.push_back(event);
        }
        return found;
    }

    /// Waits, without running frames, until `condition` holds (at most a generous while).
    static bool waitUntil(const std::function<bool()>& condition) {
        // Sleeping in 2 ms steps without running frames lets work on other threads advance while
        // main-thread jobs stay queued; the condition is tested once more after the 20 s deadline,
        // so a success that comes late still counts.
        const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (!condition() && std::chrono::steady_clock::now() < giveUp)
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        return condition();
    }

    fs::path folder;
    LocalHttpServer server;
    std::optional<testing_support::PacedFrames> frames;
};

TEST_F(HttpDownloadTest, TheBodyArrivesWholeOnTheMainThreadWithinAFewFrames) {
    const std::string body = binaryBody(5000);
    server.serve("/picture.png", LocalHttpServer::answer(body));
    server.serve("/moved", LocalHttpServer::redirectTo("/picture.png"));
    const fs::path file = folder / "picture.png";
    // The same body written to disk serves the file address case.
    std::ofstream(file, std::ios::binary) << body;

    struct Case {
        const char* name;
        std::string address;
    };
    // Each source must yield all 5000 bytes unchanged, zeros included, and log an event under the
    // address that was requested, which is /moved in the redirect case.
    for (const Case& c : {Case{"from the server", server.address("/picture.png")},
                          Case{"after a redirect", server.address("/moved")},
                          Case{"from a file address", "file://" + file.string()}}) {
        SCOPED_TRACE(c.name);
        const Outcome outcome = download(c.address);
        ASSERT_TRUE(outcome.result);
        EXPECT_TRUE(outcome.result->ok) << outcome.result->error;
        EXPECT_EQ(outcome.result->bytes, body);
        EXPECT_EQ(outcome.result->error, "");
        // Unpaced, a headless run would have raced through hundreds of frames meanwhile.
        EXPECT_LE(outcome.frames, 60);
        ASSERT_FALSE(downloadEvents().empty());
        EXPECT_EQ(downloadEvents().back()["address"], c.address);
        EXPECT_EQ(downloadEvents().back()["ok"], true);
    }
}

TEST_F(HttpDownloadTest, AFailureGivesNoBytesAReasonALoggedEventAndAWarning) {
    server.serve("/silent", LocalHttpServer::silence());
    server.serve("/big", LocalHttpServer::answer(binaryBody(4000)));
    server.serve("/big-unannounced", LocalHttpServer::answerWithoutLength(binaryBody(4000)));
    // 1001 bytes is one over the 1000-byte limit; the case is served with and without an announced
    // length.
    server.serve("/just-over", LocalHttpServer::answer(binaryBody(1001)));
    server.serve("/just-over-unannounced", LocalHttpServer::answerWithoutLength(binaryBody(1001)));
    // /loop redirects to itself, so only a cap on redirects can end it, and at most 10 requests
    // may reach it.
    server.serve("/loop", LocalHttpServer::redirectTo("/loop"));
    // A redirect from the server to a file address must be refused, with "file" in the reason.
    server.serve("/to-a-file", LocalHttpServer::redirectTo("file:///etc/hostname"));
    // The first limit is a time in seconds, as the silent server's 0.5 shows; the second is the
    // largest body in bytes, as the reasons name 1000 bytes.
    const HttpDownload::Limits normal{20, 1000};

    struct Case {
        const char* name;
        std::string address;
        HttpDownload::Limits limits;
        const char* reason;  // part of the reason given
    };
    const Case cases[] = {
        {"a missing page", server.address("/missing"), normal, "404"},
        {"a server that never answers", server.address("/silent"), {0.5, 1000}, "timed out"},
        {"a body over the size limit", server.address("/big"), normal, "larger than the limit of 1000 bytes"},
        {"a body over the size limit without a length", server.address("/big-unannounced"), normal,
         "larger than the limit of 1000 bytes"},
        {"a body one byte over the size limit", server.address("/just-over"), normal,
         "larger than the limit of 1000 bytes"},
        {"a body one byte over the size limit without a length", server.address("/just-over-unannounced"), normal,
         "larger than the limit of 1000 bytes"},
        {"endless redirects", server.address("/loop"), normal, "redirect"},
        {"a redirect to a file", server.address("/to-a-file"), normal, "file"},
        {"a protocol other than http, https and file", "ftp://127.0.0.1/picture.png", normal, "ftp"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const int problemsBefore = engine::log::problemCount();
        const Outcome outcome = download(c.address, c.limits);
        ASSERT_TRUE(outcome.result);
        EXPECT_FALSE(outcome.result->ok);
        EXPECT_EQ(outcome.result->bytes, "");
        // The reason only has to contain the expected part, so the wording around it may vary.
        EXPECT_NE(outcome.result->error.find(c.reason), std::string::npos) << outcome.result->error;
        EXPECT_EQ(engine::log::problemCount(), problemsBefore + 1);
        ASSERT_FALSE(downloadEvents().empty());
        EXPECT_EQ(downloadEvents().back()["address"], c.address);
        EXPECT_EQ(downloadEvents().back()["ok"], false);
    }
    EXPECT_LE(server.requestsFor("/loop"), 10) << "redirects are limited";
}

TEST_F(HttpDownloadTest, TheFrameLoopRunsOnWhileAServerKeepsSilent) {
    server.serve("/silent", LocalHttpServer::silence());
    const Outcome outcome = download(server.address("/silent"), {0.5, 1000});
    ASSERT_TRUE(outcome.result);
    EXPECT_FALSE(outcome.result->ok);
    // The download waits half a second, yet more than 10 frames run meanwhile, so waiting does not
    // stall the frame loop.
    EXPECT_GT(outcome.frames, 10) << "frames kept coming while the download waited";
}

TEST_F(HttpDownloadTest, ADownloadDestroyedBeforeItsResultIsHandedOverNeverCallsBack) {
    server.serve("/picture.png", LocalHttpServer::answer(binaryBody(100)));
    server.serve("/silent", LocalHttpServer::silence());
    struct Case {
        const char* name;
        const char* path;
        // What has happened when the owner goes away; no frame has run since the start.
        std::function<bool()> reached;
    };
    const Case cases[] = {
        {"the transfer has ended, its result waits for the next frame", "/picture.png",
         [] { return MainThread::pendingJobs() == 0; }},
        {"the transfer hangs", "/silent", [&] { return server.requestsFor("/silent") > 0; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto called = std::make_shared<bool>(false);
        // A 60 s limit means the hanging case can only end this quickly by being cancelled; the
        // callback holds a shared flag by value, so it stays valid whenever it runs.
        auto running = HttpDownload::start(server.address(c.path), {60, 1000},
                                           [called](const HttpDownload::Result&) { *called = true; });
        ASSERT_TRUE(waitUntil(c.reached));
        // Resetting running destroys the download before any frame has run, so a result already
        // queued must be dropped, not delivered.
        running.reset();
        // A hanging transfer is aborted at once, long before its time limit of a minute.
        frames->runUntil([] { return MainThread::pendingJobs() == 0; }, 20);
        // No job may be left queued after the cancellation, and three more frames give any late
        // callback a chance to show itself.
        EXPECT_EQ(MainThread::pendingJobs(), 0);
        frames->run(3);
        EXPECT_FALSE(*called);
    }
    EXPECT_TRUE(downloadEvents().empty()) << "a cancelled download is not logged";
}

}  // namespace
