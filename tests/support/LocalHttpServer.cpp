/*
 * Runs a loopback HTTP/1.1 server on a background thread for tests: `serve` stores a Route per
 * path, `run` accepts one connection at a time, `readRequest` pulls the path from the request
 * line, and `respond` counts the request and answers from the route table or with a 404. The route
 * and request maps and the list of silent connections are shared with the test thread under
 * `_mutex`. One byte written to `_wakePipe` makes every blocking poll return, so the destructor
 * can join the thread and then close whatever is still open.
 */
#include "support/LocalHttpServer.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <stdexcept>

namespace testing_support {

namespace {

// Any status outside the four listed gets the placeholder phrase "Status"; the numeric code is
// still sent.
const char* reasonPhrase(int status) {
    switch (status) {
        case 200: return "OK";
        case 302: return "Found";
        case 404: return "Not Found";
        case 500: return "Internal Server Error";
        default: return "Status";
    }
}

// `send` may take only part of the data, so this loops until all is sent. MSG_NOSIGNAL stops a
// peer that has already closed from raising SIGPIPE in the test process.
void sendAll(int connection, const std::string& data) {
    for (std::size_t sent = 0; sent < data.size();) {
        const ssize_t n = ::send(connection, data.data() + sent, data.size() - sent, MSG_NOSIGNAL);
        if (n <= 0) return;  // the client gave up (a size limit); nothing to do
        sent += static_cast<std::size_t>(n);
    }
}

// For example, answer("abc") gives "HTTP/1.1 200 OK", the two fixed headers, "Content-Length: 3",
// a blank line and "abc".
std::string responseFor(const LocalHttpServer::Route& route) {
    std::string head = "HTTP/1.1 " + std::to_string(route.status) + " " + reasonPhrase(route.status) + "\r\n";
    head += "Content-Type: application/octet-stream\r\nConnection: close\r\n";
    if (!route.location.empty()) head += "Location: " + route.location + "\r\n";
    if (route.withLength) head += "Content-Length: " + std::to_string(route.body.size()) + "\r\n";
    return head + "\r\n" + route.body;
}

}  // namespace

// `where` is value-initialised, so its port is 0 and the kernel chooses a free port; `getsockname`
// then reads that port back into the same struct.
LocalHttpServer::LocalHttpServer() {
    _listener = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in where{};
    where.sin_family = AF_INET;
    where.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // `length` is both an input to `bind` and an in/out argument of `getsockname`.
    socklen_t length = sizeof where;
    if (_listener < 0 || ::bind(_listener, reinterpret_cast<sockaddr*>(&where), length) != 0 ||
        ::listen(_listener, 16) != 0 || ::getsockname(_listener, reinterpret_cast<sockaddr*>(&where), &length) != 0 ||
        ::pipe2(_wakePipe, O_CLOEXEC) != 0)
        throw std::runtime_error("the local HTTP server cannot listen");
    _port = ntohs(where.sin_port);
    // The thread starts only after the socket, the port and the pipe all exist, because `run`
    // reads them without the lock.
    _thread = std::thread([this] { run(); });
}

LocalHttpServer::~LocalHttpServer() {
    const char wake = 'x';
    // The byte only wakes the poll in `run` or `readRequest`; it is never read.
    [[maybe_unused]] const ssize_t written = ::write(_wakePipe[1], &wake, 1);
    _thread.join();
    // Silent connections are closed only after the join, so the server thread can no longer touch
    // the vector.
    for (int connection : _silentConnections) ::close(connection);
    ::close(_listener);
    ::close(_wakePipe[0]);
    ::close(_wakePipe[1]);
}

// A later call for the same path replaces the route. The new route applies to requests read after
// the call.
void LocalHttpServer::serve(const std::string& path, Route route) {
    std::lock_guard lock(_mutex);
    _routes[path] = std::move(route);
}

// No lock is needed, because `_port` is fixed in the constructor.
std::string LocalHttpServer::address(const std::string& path) const {
    return "http://127.0.0.1:" + std::to_string(_port) + path;
}

// Every request that was read is counted, including 404s and silent ones; a path never requested
// gives 0.
int LocalHttpServer::requestsFor(const std::string& path) const {
    std::lock_guard lock(_mutex);
    auto it = _requests.find(path);
    return it == _requests.end() ? 0 : it->second;
}

// The pipe is checked before the listener, so a stop wins even when a connection is waiting.
// `respond` runs to completion before the next accept, so clients are served strictly one after
// another.
void LocalHttpServer::run() {
    for (;;) {
        pollfd watched[2] = {{_listener, POLLIN, 0}, {_wakePipe[0], POLLIN, 0}};
        // A failed poll, such as one interrupted by a signal, is simply retried.
        if (::poll(watched, 2, -1) < 0) continue;
        if (watched[1].revents) return;
        const int connection = ::accept4(_listener, nullptr, nullptr, SOCK_CLOEXEC);
        if (connection >= 0) respond(connection);
    }
}

// The request is counted before the lookup, so unknown paths count too. A silent connection moves
// into `_silentConnections` and stays open until the destructor.
void LocalHttpServer::respond(int connection) {
    std::string path;
    if (!readRequest(connection, &path)) {
        ::close(connection);
        return;
    }
    Route route = answer("not found", 404);
    {
        std::lock_guard lock(_mutex);
        ++_requests[path];
        if (auto it = _routes.find(path); it != _routes.end()) route = it->second;
        if (route.silent) {
            _silentConnections.push_back(connection);
            return;
        }
    }
    // The answer is sent outside the lock, so a slow client does not block `serve` or
    // `requestsFor`. Shutting down the write side sends end-of-stream, and that is what ends a
    // body sent without a length.
    sendAll(connection, responseFor(route));
    ::shutdown(connection, SHUT_WR);
    ::close(connection);
}

// Reading stops at the blank line that ends the head, or at 64 KiB; a body is never read. A
// request line "GET /a.bin HTTP/1.1" gives the path "/a.bin", with any query string kept.
bool LocalHttpServer::readRequest(int connection, std::string* path) {
    std::string request;
    while (request.find("\r\n\r\n") == std::string::npos && request.size() < 65536) {
        pollfd watched[2] = {{connection, POLLIN, 0}, {_wakePipe[0], POLLIN, 0}};
        // A byte on the wake pipe abandons a client that is still sending, so the destructor's
        // join does not wait on it.
        if (::poll(watched, 2, -1) < 0 || watched[1].revents) return false;
        char buffer[4096];
        const ssize_t n = ::recv(connection, buffer, sizeof buffer, 0);
        // A return of 0 means the client closed before the head was complete.
        if (n <= 0) return false;
        request.append(buffer, static_cast<std::size_t>(n));
    }
    // "GET /path HTTP/1.1"
    const auto start = request.find(' ');
    const auto end = request.find(' ', start + 1);
    if (start == std::string::npos || end == std::string::npos) return false;
    *path = request.substr(start + 1, end - start - 1);
    return true;
}

}  // namespace testing_support
