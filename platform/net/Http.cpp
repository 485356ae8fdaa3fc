/*
 * Turns the text, byte and form calls into one HttpRequestSpec each and hands it to the virtual
 * start, so a client implements a single entry point whose body is a string. The request handle
 * forwards to the shared HttpExchange, which holds the cancelled and finished state. An empty
 * handle is never pending, and cancelling it does nothing.
 */
#include "platform/net/Http.h"

#include <utility>

#include "platform/net/HttpExchange.h"

namespace qm {

const char* toString(HttpError::Kind kind) {
    switch (kind) {
        case HttpError::Kind::Refused:
            return "refused";
        case HttpError::Kind::Network:
            return "network";
        case HttpError::Kind::Timeout:
            return "timeout";
        case HttpError::Kind::TooLarge:
            return "too large";
        case HttpError::Kind::Status:
            return "status";
    }
    return "unknown";
}

HttpRequest::HttpRequest(std::shared_ptr<HttpExchange> exchange) : exchange_(std::move(exchange)) {}

void HttpRequest::cancel() {
    if (exchange_) exchange_->cancel();
}

bool HttpRequest::pending() const {
    return exchange_ && !exchange_->cancelled() && !exchange_->finished();
}

HttpRequest Http::getText(std::string url, HttpTextHandlers handlers) {
    return start({HttpRequestSpec::Method::Get, std::move(url), {}, kMaxTextAnswerBytes}, std::move(handlers));
}

HttpRequest Http::getBytes(std::string url, HttpBytesHandlers handlers) {
    // Status, progress and error handlers move across unchanged; only onComplete needs a wrapper,
    // which copies the string's bytes into a vector. Without an onComplete the text handler stays
    // null, since a wrapper would call an empty std::function, which throws.
    HttpTextHandlers text{std::move(handlers.onStatus), std::move(handlers.onProgress), nullptr,
                          std::move(handlers.onError)};
    if (handlers.onComplete) {
        text.onComplete = [done = std::move(handlers.onComplete)](std::string body) {
            done(std::vector<std::uint8_t>(body.begin(), body.end()));
        };
    }
    return start({HttpRequestSpec::Method::Get, std::move(url), {}}, std::move(text));
}

HttpRequest Http::postForm(std::string url, FormFields fields, HttpTextHandlers handlers) {
    return start({HttpRequestSpec::Method::PostForm, std::move(url), std::move(fields), kMaxTextAnswerBytes},
                 std::move(handlers));
}

}  // namespace qm
