/*
 * Plays prepared responses through the same HttpExchange events a client posts. start notes the
 * request, picks a response by exact URL, applies the size limit and sets a loop timer; when that
 * fires, deliver posts the status, then progress and completion, or an error. Each request has its
 * own timer owner, which its cancel hook uses.
 */
#include "platform/net/ScriptedHttp.h"

#include <algorithm>
#include <utility>

#include "platform/net/HttpExchange.h"

namespace qm {
namespace {

void deliver(HttpExchange& exchange, const ScriptedHttp::Response& r) {
    exchange.postStatus(r.status);
    // A failure wins over the status: a response of 200 with a failure set posts 200, then the
    // error carrying that 200.
    if (r.failure) {
        exchange.postError({*r.failure, r.status, r.reason});
        return;
    }
    if (r.status >= 400) {
        exchange.postError({HttpError::Kind::Status, r.status, "HTTP " + std::to_string(r.status)});
        return;
    }
    if (!r.body.empty()) {
        exchange.postProgress(r.body.size(), r.declaresLength ? r.body.size() : 0);
    }
    exchange.postComplete(r.body);
}

}  // namespace

ScriptedHttp::Response ScriptedHttp::ok(std::string body, double delayMs) {
    Response r;
    r.body = std::move(body);
    r.delayMs = delayMs;
    return r;
}

ScriptedHttp::Response ScriptedHttp::status(int status, double delayMs) {
    Response r;
    r.status = status;
    r.delayMs = delayMs;
    return r;
}

ScriptedHttp::Response ScriptedHttp::failure(HttpError::Kind kind, std::string reason, double delayMs) {
    Response r;
    r.status = 0;
    r.failure = kind;
    r.reason = std::move(reason);
    r.delayMs = delayMs;
    return r;
}

ScriptedHttp::ScriptedHttp(EventLoop& loop) : loop_(loop) {}

ScriptedHttp::~ScriptedHttp() {
    for (auto& o : outstanding_) {
        // The list holds weak references, so exchanges already gone are skipped.
        if (auto exchange = o.exchange.lock()) exchange->cancel();
    }
}

void ScriptedHttp::respond(const std::string& url, Response response) {
    responses_[url] = std::move(response);
}

HttpRequest ScriptedHttp::start(HttpRequestSpec spec, HttpTextHandlers handlers) {
    sent_.push_back({spec.method, spec.url, spec.fields});
    auto found = responses_.find(spec.url);
    Response response = found != responses_.end() ? found->second : failure(HttpError::Kind::Network, "no network");
    // A body of exactly maxBytes still passes. The status is left alone, so an oversized 200
    // answer reports 200 before TooLarge.
    if (!response.failure && spec.maxBytes != 0 && response.body.size() > spec.maxBytes) {
        // As the real client does: the transfer stops at the limit.
        response.failure = HttpError::Kind::TooLarge;
        response.reason = "the answer passed " + std::to_string(spec.maxBytes) + " bytes";
        response.body.clear();
    }

    auto exchange = std::make_shared<HttpExchange>(loop_, std::move(handlers));
    const OwnerId owner = loop_.newOwner();
    // Captures the loop and the owner, not this object, so the hook touches no member of the
    // client.
    exchange->setCancelHook([&loop = loop_, owner] { loop.cancelOwner(owner); });

    std::erase_if(outstanding_, [](const Outstanding& o) { return o.exchange.expired(); });
    outstanding_.push_back({exchange, owner});

    // The timer holds the exchange strongly, so a request whose handle was dropped is still
    // delivered. It also holds its own copy of the response, so a later respond for the same URL
    // does not alter a request under way.
    loop_.setTimeout(
        response.delayMs, [exchange, response] { deliver(*exchange, response); }, owner);
    return HttpRequest(exchange);
}

}  // namespace qm
