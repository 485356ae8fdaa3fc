#pragma once
// The shared state of one request, between the client that runs it (maybe on a worker
// thread) and the loop thread that delivers its events. The post functions may be called
// from any thread; each posts one event whose delivery, on the loop thread, checks that
// the request was not cancelled in the meantime. That check at delivery is what makes
// cancel() final even for events a worker had already posted.
#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "platform/net/Http.h"

namespace qm {

class EventLoop;

class HttpExchange : public std::enable_shared_from_this<HttpExchange> {
public:
    HttpExchange(EventLoop& loop, HttpTextHandlers handlers);

    // Any thread. Call postStatus once, then progress, then one of complete or error.
    void postStatus(int status);
    // Coalesces: while one progress event waits for delivery, later figures only update
    // it, so a fast download does not flood the loop.
    void postProgress(std::uint64_t loaded, std::uint64_t total);
    void postComplete(std::string body);
    void postError(HttpError error);

    // Any thread: marks the request cancelled without calling the client's hook (the
    // client uses this itself when it is destroyed).
    void markCancelled() { cancelled_.store(true); }
    bool cancelled() const { return cancelled_.load(); }

    // Loop thread.
    void cancel();
    bool finished() const { return finished_; }
    // Called once by cancel() so the client can stop the transfer (wake its worker, drop
    // its timers). Set by the client before it hands out the request.
    void setCancelHook(std::function<void()> hook) { cancelHook_ = std::move(hook); }

private:
    bool deliverable() const { return !cancelled_.load() && !finished_; }
    void finish();

    EventLoop& loop_;
    HttpTextHandlers handlers_;  // loop thread only
    std::function<void()> cancelHook_;
    std::atomic<bool> cancelled_{false};
    bool finished_ = false;  // loop thread only
    std::atomic<bool> progressQueued_{false};
    std::atomic<std::uint64_t> loaded_{0};
    std::atomic<std::uint64_t> total_{0};
};

}  // namespace qm
