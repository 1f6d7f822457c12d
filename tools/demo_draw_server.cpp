// The bundled demo draw server: serves generated 3D, P3 and P5 feeds on the
// loopback interface, so the app can be tried (and tested) without network.
//
//   demo_draw_server [--port N] [--seed N] [--port-file PATH]
//
// --port 0 picks a free port; --port-file receives the port actually bound,
// so a script can start the server and wait for the file to appear.

#include "demo_feed.h"

#include <httplib.h>

#include <atomic>
#include <charconv>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <utility>
#include <vector>

#include <pthread.h>
#include <signal.h>
#include <sys/socket.h>
#include <unistd.h>

#ifndef DEMO_SERVER_PORT
#define DEMO_SERVER_PORT 8765
#endif

namespace {

// Loopback only: the demo data must never be served to the network.
constexpr const char* host = "127.0.0.1";

struct Options {
    int port = DEMO_SERVER_PORT;
    std::uint64_t seed = 2004;
    std::string port_file;
    bool help = false;
};

template <typename Number>
std::optional<Number> parse_number(std::string_view text) {
    Number value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc{} || end != text.data() + text.size())
        return std::nullopt;
    return value;
}

void print_usage(std::ostream& out) {
    out << "usage: demo_draw_server [--port N] [--seed N] [--port-file PATH]\n"
           "  --port N        port on 127.0.0.1 (default "
        << DEMO_SERVER_PORT
        << "; 0 picks a free port)\n"
           "  --seed N        seed of the generated draw histories (default 2004)\n"
           "  --port-file P   write the bound port number to P once the server listens\n";
}

// Returns the options, or nullopt after printing why the command line is wrong.
std::optional<Options> parse_options(int argc, char** argv) {
    Options options;
    for (int i = 1; i < argc; ++i) {
        const std::string_view flag = argv[i];
        if (flag == "--help" || flag == "-h") {
            options.help = true;
            continue;
        }
        if (flag != "--port" && flag != "--seed" && flag != "--port-file") {
            std::cerr << "demo_draw_server: unknown option '" << flag << "'\n";
            return std::nullopt;
        }
        if (i + 1 >= argc) {
            std::cerr << "demo_draw_server: " << flag << " needs a value\n";
            return std::nullopt;
        }
        const std::string_view value = argv[++i];
        if (flag == "--port-file") {
            options.port_file = value;
        } else if (flag == "--seed") {
            const auto seed = parse_number<std::uint64_t>(value);
            if (!seed) {
                std::cerr << "demo_draw_server: --seed needs a whole number, not '" << value << "'\n";
                return std::nullopt;
            }
            options.seed = *seed;
        } else {
            const auto port = parse_number<int>(value);
            if (!port || *port < 0 || *port > 65535) {
                std::cerr << "demo_draw_server: --port needs a number from 0 to 65535, not '" << value << "'\n";
                return std::nullopt;
            }
            options.port = *port;
        }
    }
    return options;
}

// Written beside the target and renamed into place, so that a script polling
// for the file never reads it half-written.
bool write_port_file(const std::string& path, int port) {
    const std::string temporary = path + ".tmp";
    {
        std::ofstream out(temporary, std::ios::trunc);
        out << port << '\n';
        out.close();
        if (!out) {
            std::remove(temporary.c_str());
            return false;
        }
    }
    if (std::rename(temporary.c_str(), path.c_str()) != 0) {
        std::remove(temporary.c_str());
        return false;
    }
    return true;
}

// httplib's default also sets SO_REUSEPORT, which lets a second server bind
// a port that is already in use and quietly share its connections; keep
// SO_REUSEADDR only, so a restart still binds while old sockets linger.
void reuse_address_only(socket_t socket) {
    const int yes = 1;
    setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
}

int bind_loopback(httplib::Server& server, int port) {
    if (port == 0)
        return server.bind_to_any_port(host);
    return server.bind_to_port(host, port) ? port : -1;
}

}  // namespace

int main(int argc, char** argv) {
    const std::optional<Options> options = parse_options(argc, argv);
    if (!options) {
        print_usage(std::cerr);
        return 2;
    }
    if (options->help) {
        print_usage(std::cout);
        return 0;
    }

    // Block the stop signals before any thread exists, so every thread
    // inherits the mask and only the sigwait below receives them: stopping
    // the server from a signal handler would not be async-signal-safe.
    sigset_t stop_signals;
    sigemptyset(&stop_signals);
    sigaddset(&stop_signals, SIGINT);
    sigaddset(&stop_signals, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &stop_signals, nullptr);
    // A shell starts background jobs with SIGINT ignored; whether an ignored
    // signal still reaches sigwait is unspecified, and `kill -INT` must stop us.
    signal(SIGINT, SIG_DFL);
    signal(SIGTERM, SIG_DFL);

    std::vector<std::pair<std::string_view, std::string>> feeds;
    feeds.reserve(std::size(demo::kinds));
    for (std::string_view kind : demo::kinds)
        feeds.emplace_back(demo::feed_path(kind), demo::make_feed(kind, options->seed));

    httplib::Server server;
    server.set_socket_options(reuse_address_only);
    for (const auto& [path, body] : feeds) {
        server.Get(std::string(path), [&body = body](const httplib::Request&, httplib::Response& response) {
            response.set_content(body, "text/plain; charset=utf-8");
        });
    }

    // A port file left by an earlier run must not be mistaken for ours.
    if (!options->port_file.empty())
        std::remove(options->port_file.c_str());
    const int port = bind_loopback(server, options->port);
    if (port < 0) {
        std::cerr << "demo_draw_server: cannot listen on " << host << ':' << options->port << '\n';
        return 1;
    }
    if (!options->port_file.empty() && !write_port_file(options->port_file, port)) {
        std::cerr << "demo_draw_server: cannot write the port file '" << options->port_file << "'\n";
        return 1;
    }
    std::cout << "demo draw server listening on http://" << host << ':' << port << std::endl;

    std::atomic<bool> listener_done = false;
    bool listen_failed = false;
    std::thread listener([&] {
        listen_failed = !server.listen_after_bind();
        listener_done = true;
        if (listen_failed)
            kill(getpid(), SIGTERM);  // wake the sigwait below
    });
    int received = 0;
    sigwait(&stop_signals, &received);
    // stop() does nothing until the accept loop runs; a signal that arrives
    // right after start must not leave the server running.
    while (!server.is_running() && !listener_done)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    server.stop();
    listener.join();
    if (listen_failed) {
        std::cerr << "demo_draw_server: the server stopped unexpectedly\n";
        return 1;
    }
    return 0;
}
