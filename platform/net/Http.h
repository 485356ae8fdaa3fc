#pragma once
// HTTP as the game sees it: GET of text or bytes, and form POST. Every result reaches the
// game as an event posted to the loop, never from another thread and never inside the
// call that started the request (the caller's script always ends first).
//
// What a request delivers, in this order, each as its own loop event:
//   1. onStatus(status), exactly once: the status of the final response after redirects,
//      or 0 when no HTTP response was received (refused URL, no connection, broken TLS).
//   2. onProgress(loaded, total), zero or more times while the body arrives, loaded never
//      going down; total is the declared length, 0 when the server did not declare one.
//   3. Exactly one of onComplete(body) or onError(error).
// A final status of 200 to 399 completes. A final status of 400 or more is an error of
// kind Status (its body is not delivered and no progress is reported for it): the game's
// fallback after a 404 keys on the status, which always comes first. A request that was
// cancelled delivers nothing more, even what a worker had already posted.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/net/UrlEncoding.h"

namespace qm {

class HttpExchange;

struct HttpError {
    enum class Kind {
        Refused,   // the URL was not allowed (scheme, plain http off loopback, malformed)
        Network,   // no connection, TLS failure, connection closed early, too many redirects
        Timeout,   // connect took too long, or the transfer stalled
        TooLarge,  // the response passed the size limit
        Status,    // the final response had a status of 400 or more
    };
    Kind kind = Kind::Network;
    int status = 0;      // the status delivered before this error (0 = no response)
    std::string reason;  // short, for tracing; never shown to the player
};

const char* toString(HttpError::Kind kind);

template <class Body>
struct HttpHandlers {
    std::function<void(int status)> onStatus;
    std::function<void(std::uint64_t loaded, std::uint64_t total)> onProgress;
    std::function<void(Body body)> onComplete;
    std::function<void(const HttpError& error)> onError;
};
using HttpTextHandlers = HttpHandlers<std::string>;
using HttpBytesHandlers = HttpHandlers<std::vector<std::uint8_t>>;

// A cheap shared reference to one request. Dropping it does not cancel: online calls are
// fire-and-forget. Loop thread only.
class HttpRequest {
public:
    HttpRequest() = default;
    explicit HttpRequest(std::shared_ptr<HttpExchange> exchange);

    // From now on nothing more is delivered. Harmless on an empty, finished or already
    // cancelled request, and from inside one of its own handlers.
    void cancel();
    // Started, not yet completed or failed, and not cancelled.
    bool pending() const;

private:
    std::shared_ptr<HttpExchange> exchange_;
};

struct HttpRequestSpec {
    enum class Method { Get, PostForm };
    Method method = Method::Get;
    std::string url;
    FormFields fields;  // the form of a PostForm, encoded afresh for this request only
    // The most the answer may hold (0: the client's own limit); past it the transfer stops
    // and the request ends with TooLarge.
    std::uint64_t maxBytes = 0;
};

// Text answers (feeds, lists, the server's time) are a few kilobytes; one far larger is refused
// while it arrives instead of being kept. (The feeds are read off the game's thread, see
// platform/loop/OffLoopWork.h, so even one at the limit holds up no frame.)
inline constexpr std::uint64_t kMaxTextAnswerBytes = std::uint64_t{1} << 20;

class Http {
public:
    virtual ~Http() = default;

    // A text answer holds at most kMaxTextAnswerBytes.
    HttpRequest getText(std::string url, HttpTextHandlers handlers);
    // A byte answer holds at most what the client allows.
    HttpRequest getBytes(std::string url, HttpBytesHandlers handlers);
    // Posts fields as application/x-www-form-urlencoded; the response body comes as text,
    // at most kMaxTextAnswerBytes of it.
    HttpRequest postForm(std::string url, FormFields fields, HttpTextHandlers handlers);

    // What every client implements; the body arrives as raw bytes in a string.
    virtual HttpRequest start(HttpRequestSpec spec, HttpTextHandlers handlers) = 0;
};

}  // namespace qm
