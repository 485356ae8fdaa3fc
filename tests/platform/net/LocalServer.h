#pragma once
// A real HTTP server on loopback for the client's tests: routes are added first, then
// start() binds a free port and serves on its own thread. A gate lets a handler hold a
// response back until the test opens it; the destructor opens it and stops the server,
// so no handler outlives the test.
#include <httplib.h>

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <stdexcept>
#include <string>
#include <thread>

namespace qm::test {

class LocalServer {
public:
    LocalServer() { server_.set_keep_alive_timeout(1); }
    ~LocalServer() {
        open();
        if (thread_.joinable()) {
            server_.stop();
            thread_.join();
        }
    }
    LocalServer(const LocalServer&) = delete;
    LocalServer& operator=(const LocalServer&) = delete;

    httplib::Server& routes() { return server_; }

    void start() {
        port_ = server_.bind_to_any_port("127.0.0.1");
        if (port_ <= 0) throw std::runtime_error("no free port on loopback");
        thread_ = std::thread([this] { server_.listen_after_bind(); });
        // stop() only reaches a server that is already running.
        const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        while (!server_.is_running() && std::chrono::steady_clock::now() < limit) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    }

    std::string url(const std::string& path) const { return "http://127.0.0.1:" + std::to_string(port_) + path; }
    int port() const { return port_; }

    // Handlers wait here, at most `limit`; true when opened.
    bool waitOpen(std::chrono::milliseconds limit = std::chrono::seconds(10)) {
        std::unique_lock lock(mutex_);
        return opened_cv_.wait_for(lock, limit, [this] { return open_; });
    }
    void open() {
        {
            std::lock_guard lock(mutex_);
            open_ = true;
        }
        opened_cv_.notify_all();
    }

private:
    httplib::Server server_;
    std::thread thread_;
    int port_ = 0;
    std::mutex mutex_;
    std::condition_variable opened_cv_;
    bool open_ = false;
};

}  // namespace qm::test
