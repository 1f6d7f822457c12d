#include "support/local_http_server.h"

#if defined(_WIN32)
#include <winsock2.h>
#include <ws2tcpip.h>
#else
#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>
#endif

#include <cstdint>
#include <stdexcept>

namespace dc::test {
namespace {

#if defined(_WIN32)
// httplib has started Winsock by the time any of these runs: it does so when loaded.
SocketHandle open_socket(bool nonblocking) {
    const SOCKET handle = ::socket(AF_INET, SOCK_STREAM, 0);
    if (handle != INVALID_SOCKET && nonblocking) {
        u_long on = 1;
        ::ioctlsocket(handle, FIONBIO, &on);
    }
    return handle == INVALID_SOCKET ? -1 : static_cast<SocketHandle>(handle);
}

void close_socket(SocketHandle handle) {
    ::closesocket(static_cast<SOCKET>(handle));
}

using address_length = int;
#else
SocketHandle open_socket(bool nonblocking) {
    return ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC | (nonblocking ? SOCK_NONBLOCK : 0), 0);
}

void close_socket(SocketHandle handle) {
    ::close(static_cast<int>(handle));
}

using address_length = socklen_t;
#endif

sockaddr* as_address(sockaddr_in& address) {
    return reinterpret_cast<sockaddr*>(&address);
}

// Binds a TCP socket to 127.0.0.1 on a port the kernel picks; returns the socket.
SocketHandle bind_loopback(int& port) {
    const SocketHandle fd = open_socket(false);
    if (fd < 0)
        throw std::runtime_error("socket() failed");
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    address.sin_port = 0;
    address_length length = sizeof address;
    if (::bind(fd, as_address(address), sizeof address) != 0 || ::getsockname(fd, as_address(address), &length) != 0) {
        close_socket(fd);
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
        close_socket(fd_);
        throw std::runtime_error("listen() failed");
    }
}

SilentListener::~SilentListener() {
    close_socket(fd_);
}

std::string SilentListener::base_url() const {
    return local_url(port_);
}

FullListener::FullListener() {
    fd_ = bind_loopback(port_);
    // Linux queues one connection more than the backlog; later handshakes are dropped.
    if (::listen(fd_, 0) != 0) {
        close_socket(fd_);
        throw std::runtime_error("listen() failed");
    }
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    address.sin_port = htons(static_cast<std::uint16_t>(port_));
    for (int i = 0; i < 2; ++i) {
        const SocketHandle filler = open_socket(true);
        // Non-blocking: the connection is under way, which is all a filler needs.
        (void)::connect(filler, as_address(address), sizeof address);
        fillers_.push_back(filler);
    }
}

FullListener::~FullListener() {
    for (const SocketHandle filler : fillers_)
        close_socket(filler);
    close_socket(fd_);
}

std::string FullListener::base_url() const {
    return local_url(port_);
}

int unused_local_port() {
    int port = 0;
    // The kernel picked a free port; once closed, nothing listens there. Another process
    // could take it in between, but not in the instant a test needs it.
    close_socket(bind_loopback(port));
    return port;
}

}  // namespace dc::test
