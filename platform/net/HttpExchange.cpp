#include "platform/net/HttpExchange.h"

#include <utility>

#include "platform/loop/EventLoop.h"

namespace qm {

HttpExchange::HttpExchange(EventLoop& loop, HttpTextHandlers handlers) : loop_(loop), handlers_(std::move(handlers)) {}

void HttpExchange::postStatus(int status) {
    loop_.post([self = shared_from_this(), status] {
        if (!self->deliverable() || !self->handlers_.onStatus) return;
        // A copy, so a handler that cancels its own request does not destroy itself.
        auto fn = self->handlers_.onStatus;
        fn(status);
    });
}

void HttpExchange::postProgress(std::uint64_t loaded, std::uint64_t total) {
    total_.store(total);
    loaded_.store(loaded);
    if (progressQueued_.exchange(true)) return;
    loop_.post([self = shared_from_this()] {
        self->progressQueued_.store(false);
        if (!self->deliverable() || !self->handlers_.onProgress) return;
        auto fn = self->handlers_.onProgress;
        fn(self->loaded_.load(), self->total_.load());
    });
}

void HttpExchange::postComplete(std::string body) {
    loop_.post([self = shared_from_this(), body = std::move(body)]() mutable {
        if (!self->deliverable()) return;
        auto handlers = std::move(self->handlers_);
        self->finish();
        if (handlers.onComplete) handlers.onComplete(std::move(body));
    });
}

void HttpExchange::postError(HttpError error) {
    loop_.post([self = shared_from_this(), error = std::move(error)] {
        if (!self->deliverable()) return;
        auto handlers = std::move(self->handlers_);
        self->finish();
        if (handlers.onError) handlers.onError(error);
    });
}

void HttpExchange::finish() {
    finished_ = true;
    handlers_ = {};
    cancelHook_ = nullptr;
}

void HttpExchange::cancel() {
    if (finished_ || cancelled_.exchange(true)) return;
    auto hook = std::move(cancelHook_);
    cancelHook_ = nullptr;
    // The handlers may hold the request handle (and so this exchange): dropping them
    // breaks that cycle. Safe even from inside a handler: delivery always calls a copy.
    handlers_ = {};
    if (hook) hook();
}

}  // namespace qm
