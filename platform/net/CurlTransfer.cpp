/*
 * Carries one request through its hops and turns curl's callbacks into a status, progress and a
 * final body or error on the exchange. prepare() sets up a hop; while curl runs it, the header
 * callback decides whether the response is a redirect, and the write callback keeps or discards
 * the body accordingly. finish() then either ends the request or asks for beginRedirect(), which
 * checks the next address and prepares again. The status goes out once at most, and before the
 * completion or error.
 */
#include "platform/net/CurlTransfer.h"

#include <algorithm>
#include <cctype>
#include <string_view>
#include <utility>

namespace qm {
namespace {

bool isRedirectCode(long code) {
    return code >= 300 && code < 400;
}

bool startsWithNoCase(std::string_view line, std::string_view prefix) {
    if (line.size() < prefix.size()) return false;
    for (std::size_t i = 0; i < prefix.size(); ++i) {
        if (std::tolower(static_cast<unsigned char>(line[i])) != std::tolower(static_cast<unsigned char>(prefix[i]))) {
            return false;
        }
    }
    return true;
}

bool hostIsLoopback(CURLU* url) {
    char* host = nullptr;
    // The string is allocated by curl, so it has to go back through curl's own free.
    if (curlLibrary().url_get(url, CURLUPART_HOST, &host, 0) != CURLUE_OK || !host) return false;
    const bool loopback = isLoopbackHost(host);
    curlLibrary().free(host);
    return loopback;
}

}  // namespace

CurlTransfer::CurlTransfer(std::shared_ptr<HttpExchange> exchange, HttpRequestSpec::Method method, FormFields fields,
                           CurlUrlPtr url, const CurlLimits& limits)
    : exchange_(std::move(exchange)),
      method_(method),
      form_(method == HttpRequestSpec::Method::PostForm ? formUrlEncode(fields) : std::string()),
      url_(std::move(url)),
      limits_(limits) {}

CurlTransfer::~CurlTransfer() {
    // The handle must already be out of the multi here; the worker removes it before it destroys
    // the transfer.
    if (easy_) curlLibrary().easy_cleanup(easy_);
}

bool CurlTransfer::prepare(std::string& reason) {
    // Resetting keeps the same handle, by which the worker finds this transfer, and clears its
    // options, so all of them are set again below.
    if (!easy_)
        easy_ = curlLibrary().easy_init();
    else
        curlLibrary().easy_reset(easy_);
    if (!easy_) {
        reason = "out of memory";
        return false;
    }
    // Only what belongs to a single hop is cleared. The redirect count and the sent status span
    // the whole request and must survive.
    body_.clear();
    hopBytes_ = 0;
    redirecting_ = false;
    sawLocation_ = false;
    connected_ = false;
    tooLarge_ = false;
    errorBuffer_[0] = '\0';
    lastActivity_ = Clock::now();

    CURLcode rc = CURLE_OK;
    // After the first refused option the rest are skipped, so `rc` still holds the error that
    // explains the failure.
    auto set = [&](CURLoption option, auto value) {
        if (rc == CURLE_OK) rc = curlLibrary().easy_setopt(easy_, option, value);
    };
    set(CURLOPT_CURLU, url_.get());
    set(CURLOPT_PROTOCOLS_STR, "http,https");
    set(CURLOPT_FOLLOWLOCATION, 0L);  // followed by hand, each hop checked
    set(CURLOPT_SSL_VERIFYPEER, 1L);
    set(CURLOPT_SSL_VERIFYHOST, 2L);
    set(CURLOPT_NOSIGNAL, 1L);
    set(CURLOPT_FAILONERROR, 1L);
    set(CURLOPT_CONNECTTIMEOUT_MS, limits_.connectTimeoutMs);
    set(CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(limits_.maxResponseBytes));
    set(CURLOPT_ERRORBUFFER, errorBuffer_);
    set(CURLOPT_HEADERFUNCTION, &CurlTransfer::onHeader);
    set(CURLOPT_HEADERDATA, static_cast<void*>(this));
    set(CURLOPT_WRITEFUNCTION, &CurlTransfer::onWrite);
    set(CURLOPT_WRITEDATA, static_cast<void*>(this));
    set(CURLOPT_PREREQFUNCTION, &CurlTransfer::onConnected);
    set(CURLOPT_PREREQDATA, static_cast<void*>(this));
    // A proxy from the environment has no business seeing requests to this machine.
    if (hostIsLoopback(url_.get())) set(CURLOPT_PROXY, "");
    // The size is set before the data because curl copies that many bytes; without it, it would
    // measure the form as a C string.
    if (method_ == HttpRequestSpec::Method::PostForm) {
        set(CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(form_.size()));
        set(CURLOPT_COPYPOSTFIELDS, form_.c_str());
    } else {
        set(CURLOPT_HTTPGET, 1L);
    }
    if (rc != CURLE_OK) {
        reason = curlLibrary().easy_strerror(rc);
        return false;
    }
    return true;
}

long CurlTransfer::responseCode() const {
    // Stays 0 when no response came, which is how a failed connection gets status 0.
    long code = 0;
    curlLibrary().easy_getinfo(easy_, CURLINFO_RESPONSE_CODE, &code);
    return code;
}

void CurlTransfer::sendStatus(long code) {
    // Later calls do nothing, so callers can send the status without checking whether the headers
    // already did.
    if (statusSent_) return;
    statusSent_ = true;
    sentStatus_ = static_cast<int>(code);
    exchange_->postStatus(static_cast<int>(code));
}

void CurlTransfer::fail(HttpError::Kind kind, std::string reason) {
    sendStatus(responseCode());
    HttpError error;
    error.kind = kind;
    // The error repeats the status that was delivered: a connection lost in the middle of a 200
    // response gives an error with status 200, a failed connect one with 0.
    error.status = sentStatus_;
    error.reason = std::move(reason);
    exchange_->postError(std::move(error));
}

int CurlTransfer::onConnected(void* self, char*, char*, int, int) {
    auto* t = static_cast<CurlTransfer*>(self);
    // Called by curl once connected and before the request is sent. The stall clock starts over
    // here, so time spent connecting does not count towards it.
    t->connected_ = true;
    t->lastActivity_ = Clock::now();
    return CURL_PREREQFUNC_OK;
}

void CurlTransfer::headersEnded() {
    if (statusSent_) return;  // trailers, or a later block of the same response
    const long code = responseCode();
    if (code < 200) return;  // 1xx interim, or a proxy's CONNECT answer
    // curl resolves the target only once the hop is done; here it is enough to know
    // that there is one, so the body of the redirect is not taken for the final one.
    redirecting_ = isRedirectCode(code) && sawLocation_;
    // A 302 with a Location is held back, as a later hop brings the final status. A 304 without
    // one is final and goes out now.
    if (!redirecting_) sendStatus(code);
}

std::size_t CurlTransfer::onHeader(char* data, std::size_t size, std::size_t count, void* self) {
    auto* t = static_cast<CurlTransfer*>(self);
    const std::size_t n = size * count;
    t->lastActivity_ = Clock::now();
    // curl passes one header line per call, without a terminating zero, so the length has to come
    // from `n`.
    const std::string_view line(data, n);
    if (line == "\r\n" || line == "\n") {
        t->headersEnded();
    } else if (startsWithNoCase(line, "HTTP/")) {
        t->sawLocation_ = false;  // a new response begins
    } else if (startsWithNoCase(line, "location:")) {
        // The search starts at 9, just past "location:". A line with only blanks after it does not
        // count, so that response is treated as final.
        t->sawLocation_ = line.find_first_not_of(" \t\r\n", 9) != std::string_view::npos;
    }
    return n;
}

std::size_t CurlTransfer::onWrite(char* data, std::size_t size, std::size_t count, void* self) {
    auto* t = static_cast<CurlTransfer*>(self);
    const std::size_t n = size * count;
    t->lastActivity_ = Clock::now();
    // Catches bodies that declared no length, for which curl's own size limit cannot act
    // beforehand. With a limit of 1000 and 900 received, 100 more pass and 101 abort. Redirect
    // bodies count too, each hop from zero.
    if (t->hopBytes_ + n > t->limits_.maxResponseBytes) {
        t->tooLarge_ = true;
        return 0;  // anything but n aborts the transfer
    }
    t->hopBytes_ += n;
    if (t->redirecting_) return n;
    t->sendStatus(t->responseCode());
    t->body_.append(data, n);
    // curl reports -1 when the length is unknown; progress is then posted with a total of 0.
    curl_off_t declared = -1;
    curlLibrary().easy_getinfo(t->easy_, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &declared);
    const std::uint64_t total = declared > 0 ? static_cast<std::uint64_t>(declared) : 0;
    t->exchange_->postProgress(t->body_.size(), total);
    return n;
}

CurlTransfer::Next CurlTransfer::finish(CURLcode result) {
    if (result == CURLE_OK) {
        if (redirecting_) return Next::FollowRedirect;
        sendStatus(responseCode());
        exchange_->postComplete(std::move(body_));
        return Next::Finished;
    }
    switch (result) {
        case CURLE_HTTP_RETURNED_ERROR:
            fail(HttpError::Kind::Status, "HTTP " + std::to_string(responseCode()));
            break;
        // prepare() sets a connect timeout and none for the whole transfer, hence the wording;
        // stalls are timed by the worker.
        case CURLE_OPERATION_TIMEDOUT:
            fail(HttpError::Kind::Timeout, "connect timed out");
            break;
        case CURLE_FILESIZE_EXCEEDED:
            fail(HttpError::Kind::TooLarge, "response over the size limit");
            break;
        case CURLE_PARTIAL_FILE:
            fail(HttpError::Kind::Network, "connection closed before the body ended");
            break;
        default:
            // A write error alone does not say why; the flag shows that onWrite() stopped the
            // transfer over its size.
            if (result == CURLE_WRITE_ERROR && tooLarge_) {
                fail(HttpError::Kind::TooLarge, "response over the size limit");
            } else {
                fail(HttpError::Kind::Network,
                     errorBuffer_[0] ? std::string(errorBuffer_) : curlLibrary().easy_strerror(result));
            }
            break;
    }
    return Next::Finished;
}

bool CurlTransfer::beginRedirect() {
    // Code and target are read first because prepare() resets the handle that holds them.
    const long code = responseCode();
    char* target = nullptr;
    curlLibrary().easy_getinfo(easy_, CURLINFO_REDIRECT_URL, &target);
    if (!target) {
        fail(HttpError::Kind::Network, "redirect without a usable target");
        return false;
    }
    // With a limit of 5, five redirects are followed and the sixth fails.
    if (++redirects_ > limits_.maxRedirects) {
        fail(HttpError::Kind::Network, "too many redirects");
        return false;
    }
    FetchUrl next = FetchUrl::check(target);
    if (!next.allowed()) {
        // No further response will come, so the redirect's own code, 302 say, becomes the
        // delivered status.
        sendStatus(code);
        exchange_->postError({next.neverResolves ? HttpError::Kind::Network : HttpError::Kind::Refused, sentStatus_,
                              "redirect refused: " + next.refusal});
        return false;
    }
    url_ = std::move(next.url);
    // As browsers do: 301, 302 and 303 turn a post into a get; 307 and 308 keep it.
    if (method_ == HttpRequestSpec::Method::PostForm && code != 307 && code != 308) {
        // The change lasts for the later hops: a post answered by 302 and then 307 stays a get.
        method_ = HttpRequestSpec::Method::Get;
    }
    std::string reason;
    if (!prepare(reason)) {
        sendStatus(code);
        exchange_->postError({HttpError::Kind::Network, sentStatus_, reason});
        return false;
    }
    return true;
}

bool CurlTransfer::stalled(Clock::time_point now) const {
    // False until connected, whatever the time, so the two timeouts never overlap.
    return connected_ && now - lastActivity_ > std::chrono::milliseconds(limits_.stallTimeoutMs);
}

CurlTransfer::Clock::time_point CurlTransfer::stallDeadline() const {
    // Means something only once connected; before that it counts from prepare(), and the worker's
    // poll skips such transfers.
    return lastActivity_ + std::chrono::milliseconds(limits_.stallTimeoutMs);
}

void CurlTransfer::failStalled() {
    // Only posts the events; the worker still has to drop the transfer afterwards.
    fail(HttpError::Kind::Timeout, "no data for " + std::to_string(limits_.stallTimeoutMs) + " ms");
}

}  // namespace qm
