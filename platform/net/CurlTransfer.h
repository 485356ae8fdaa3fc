#pragma once
// One request as the curl worker thread runs it: the easy handle, its callbacks, the body
// received so far, and the bookkeeping that decides which response is final (redirects
// are followed here, hop by hop, so every hop passes the same address check as the first).
// Worker thread only, apart from construction.
#include <curl/curl.h>

#include <chrono>
#include <cstdint>
#include <memory>
#include <string>

#include "platform/net/FetchUrl.h"
#include "platform/net/Http.h"
#include "platform/net/HttpExchange.h"

namespace qm {

struct CurlLimits {
    long connectTimeoutMs = 10000;
    long stallTimeoutMs = 30000;
    std::uint64_t maxResponseBytes = 64ull << 20;
    int maxRedirects = 5;
};

class CurlTransfer {
public:
    using Clock = std::chrono::steady_clock;

    CurlTransfer(std::shared_ptr<HttpExchange> exchange, HttpRequestSpec::Method method, FormFields fields,
                 CurlUrlPtr url, const CurlLimits& limits);
    ~CurlTransfer();
    CurlTransfer(const CurlTransfer&) = delete;
    CurlTransfer& operator=(const CurlTransfer&) = delete;

    // Makes the easy handle for the current hop; false (with reason) when curl refuses.
    bool prepare(std::string& reason);
    CURL* easy() const { return easy_; }
    HttpExchange& exchange() const { return *exchange_; }

    // What the worker does when curl reports this hop done.
    enum class Next { Finished, FollowRedirect };
    Next finish(CURLcode result);
    // Moves on to the redirect target after finish() said so; false once it has failed
    // (events already posted).
    bool beginRedirect();

    // No byte for the stall timeout since the connection was made. Before that, the
    // connect timeout is curl's to keep.
    bool connected() const { return connected_; }
    bool stalled(Clock::time_point now) const;
    Clock::time_point stallDeadline() const;
    void failStalled();

private:
    static std::size_t onHeader(char* data, std::size_t size, std::size_t count, void* self);
    static std::size_t onWrite(char* data, std::size_t size, std::size_t count, void* self);
    static int onConnected(void* self, char*, char*, int, int);

    void headersEnded();
    long responseCode() const;
    void sendStatus(long code);
    void fail(HttpError::Kind kind, std::string reason);

    std::shared_ptr<HttpExchange> exchange_;
    HttpRequestSpec::Method method_;
    std::string form_;
    CurlUrlPtr url_;
    CurlLimits limits_;
    CURL* easy_ = nullptr;
    char errorBuffer_[CURL_ERROR_SIZE] = {};

    std::string body_;
    std::uint64_t hopBytes_ = 0;  // counted against the limit, kept or discarded
    int redirects_ = 0;
    bool sawLocation_ = false;  // the current response has a Location header
    bool redirecting_ = false;  // this hop is a redirect we follow: its body is dropped
    bool statusSent_ = false;
    int sentStatus_ = 0;
    bool tooLarge_ = false;
    bool connected_ = false;
    Clock::time_point lastActivity_ = Clock::now();
};

}  // namespace qm
