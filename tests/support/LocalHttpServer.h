#pragma once
// A tiny HTTP server on 127.0.0.1 for the download tests: each path answers as the test set it
// (a body, a status, or no answer at all), one connection at a time, on a thread of its own.
// Unknown paths get 404. Plain sockets only, so that every test suite can have it.

#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace testing_support {

class LocalHttpServer {
public:
    struct Route {
        int status = 200;
        std::string body;
        /// Without a Content-Length the body ends when the connection closes.
        bool withLength = true;
        /// Sent as the Location header when not empty (a redirect with status 302).
        std::string location;
        /// Reads the request and never answers (the connection stays open until the server stops).
        bool silent = false;
    };

    static Route answer(std::string body, int status = 200) {
        Route route;
        route.status = status;
        route.body = std::move(body);
        return route;
    }
    static Route answerWithoutLength(std::string body) {
        Route route = answer(std::move(body));
        route.withLength = false;
        return route;
    }
    static Route redirectTo(std::string location) {
        Route route = answer("", 302);
        route.location = std::move(location);
        return route;
    }
    static Route silence() {
        Route route;
        route.silent = true;
        return route;
    }

    /// Listens on a free port of 127.0.0.1 at once.
    LocalHttpServer();
    /// Stops answering and closes every connection, silent ones included.
    ~LocalHttpServer();
    LocalHttpServer(const LocalHttpServer&) = delete;
    LocalHttpServer& operator=(const LocalHttpServer&) = delete;

    void serve(const std::string& path, Route route);
    /// "http://127.0.0.1:PORT" followed by `path`.
    std::string address(const std::string& path) const;
    /// Requests received for `path` so far.
    int requestsFor(const std::string& path) const;

private:
    void run();
    void respond(int connection);
    /// Reads up to the end of the request head; false when the server stops first.
    bool readRequest(int connection, std::string* path);

    int _listener = -1;
    int _wakePipe[2] = {-1, -1};
    int _port = 0;
    mutable std::mutex _mutex;
    std::map<std::string, Route> _routes;
    std::map<std::string, int> _requests;
    std::vector<int> _silentConnections;
    std::thread _thread;
};

}  // namespace testing_support
