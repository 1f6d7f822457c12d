#pragma once

#include <httplib.h>

#include <cstdint>
#include <functional>
#include <string>
#include <thread>
#include <vector>

namespace dc::test {

// A socket: a file descriptor on Linux, a SOCKET on Windows; both fit here, -1 for none.
using SocketHandle = std::intptr_t;

// An HTTP server on 127.0.0.1 at a free port, serving on a thread of its own from
// construction until destruction. Handlers run on the server's threads.
class LocalHttpServer {
public:
    // `routes` registers the handlers; they are in place before the first request.
    explicit LocalHttpServer(const std::function<void(httplib::Server&)>& routes);
    ~LocalHttpServer();
    LocalHttpServer(const LocalHttpServer&) = delete;
    LocalHttpServer& operator=(const LocalHttpServer&) = delete;

    int port() const { return port_; }
    // "http://127.0.0.1:{port}", without a trailing slash.
    std::string base_url() const;

private:
    httplib::Server server_;
    int port_ = -1;
    std::thread thread_;
};

// A socket on 127.0.0.1 that takes connections (the kernel completes them into its
// backlog) but never reads or answers: a server that stalls after connecting.
class SilentListener {
public:
    SilentListener();
    ~SilentListener();
    SilentListener(const SilentListener&) = delete;
    SilentListener& operator=(const SilentListener&) = delete;

    int port() const { return port_; }
    std::string base_url() const;

private:
    SocketHandle fd_ = -1;
    int port_ = -1;
};

// A listener on 127.0.0.1 whose backlog is already full, so the handshake of a new
// connection never completes: a server that cannot be reached before a connect time-out.
class FullListener {
public:
    FullListener();
    ~FullListener();
    FullListener(const FullListener&) = delete;
    FullListener& operator=(const FullListener&) = delete;

    int port() const { return port_; }
    std::string base_url() const;

private:
    SocketHandle fd_ = -1;
    int port_ = -1;
    std::vector<SocketHandle> fillers_;  // connections that keep the backlog full
};

// A port on 127.0.0.1 where nothing listens, so a connection is refused at once.
int unused_local_port();

// "http://127.0.0.1:{port}".
std::string local_url(int port);

}  // namespace dc::test
