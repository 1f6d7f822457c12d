#include "support/local_http_server.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstdint>
#include <stdexcept>

namespace dc::test {
namespace {

// Binds a TCP socket to 127.0.0.1 on a port the kernel picks; returns the socket.
int bind_loopback(int& port) {
    const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0)
        throw std::runtime_error("socket() failed");
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    address.sin_port = 0;
    socklen_t length = sizeof address;
    if (::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
        ::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
        ::close(fd);
        throw std::runtime_error("cannot bind a loopback port");
    }
    port = ntohs(address.sin_port);
    return fd;
}

}  // namespace

std::string local_url(int port) {
    return "http://127.0.0.1:" + std::to_string(port);
}

LocalHttpServer::LocalHttpServer(const std::function<void(httplib::Server&)>& routes) {
    routes(server_);
    port_ = server_.bind_to_any_port("127.0.0.1");
    if (port_ <= 0)
        throw std::runtime_error("cannot bind the local HTTP server");
    thread_ = std::thread([this] { server_.listen_after_bind(); });
    // stop() is ignored until the accept loop runs; wait so the destructor cannot miss it.
    // Requests sent meanwhile already queue on the bound socket.
    while (!server_.is_running())
        std::this_thread::yield();
}

LocalHttpServer::~LocalHttpServer() {
    server_.stop();
    thread_.join();
}

std::string LocalHttpServer::base_url() const {
    return local_url(port_);
}

SilentListener::SilentListener() {
    fd_ = bind_loopback(port_);
    if (::listen(fd_, 8) != 0) {
        ::close(fd_);
        throw std::runtime_error("listen() failed");
    }
}

SilentListener::~SilentListener() {
    ::close(fd_);
}

std::string SilentListener::base_url() const {
    return local_url(port_);
}

FullListener::FullListener() {
    fd_ = bind_loopback(port_);
    // Linux queues one connection more than the backlog; later handshakes are dropped.
    if (::listen(fd_, 0) != 0) {
        ::close(fd_);
        throw std::runtime_error("listen() failed");
    }
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    address.sin_port = htons(static_cast<std::uint16_t>(port_));
    for (int i = 0; i < 2; ++i) {
        const int filler = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
        // Non-blocking: the connection is under way, which is all a filler needs.
        (void)::connect(filler, reinterpret_cast<sockaddr*>(&address), sizeof address);
        fillers_.push_back(filler);
    }
}

FullListener::~FullListener() {
    for (const int filler : fillers_)
        ::close(filler);
    ::close(fd_);
}

std::string FullListener::base_url() const {
    return local_url(port_);
}

int unused_local_port() {
    int port = 0;
    // The kernel picked a free port; once closed, nothing listens there. Another process
    // could take it in between, but not in the instant a test needs it.
    ::close(bind_loopback(port));
    return port;
}

}  // namespace dc::test
