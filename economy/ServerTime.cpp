/*
 * Fetches the time in seconds from a web address and hands it to one of two callbacks. A request
 * first passes the address check, then goes out with the client clock in its query, and its body
 * must get through the strict parser before it counts as an answer. pending_ holds the one request
 * under way, and a new request, a cancel and destruction each drop it first.
 */
#include "economy/ServerTime.h"

#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace qm {

HttpServerTime::HttpServerTime(Http& http, std::string address, bool loopbackAllowed, std::function<double()> clientMs)
    : http_(http), address_(std::move(address)), loopbackAllowed_(loopbackAllowed), clientMs_(std::move(clientMs)) {}

HttpServerTime::~HttpServerTime() {
    pending_.cancel();
}

bool HttpServerTime::addressAllowed(std::string_view address, bool loopbackAllowed) {
    auto startsWith = [&](std::string_view prefix) { return address.substr(0, prefix.size()) == prefix; };
    if (startsWith("https://")) return address.size() > 8;
    return loopbackAllowed && (startsWith("http://127.0.0.1:") || startsWith("http://127.0.0.1/") ||
                               startsWith("http://localhost:") || startsWith("http://localhost/"));
}

std::optional<double> HttpServerTime::parse(std::string_view body) {
    auto space = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\f' || c == '\v'; };
    while (!body.empty() && space(body.front())) body.remove_prefix(1);
    while (!body.empty() && space(body.back())) body.remove_suffix(1);
    if (body.empty() || body.size() > 64) return std::nullopt;
    // Digits, one point, an exponent: no "inf", "nan" or hexadecimal that strtod would take.
    for (char c : body)
        if (!(std::isdigit(static_cast<unsigned char>(c)) || c == '.' || c == '-' || c == '+' || c == 'e' || c == 'E'))
            return std::nullopt;
    const std::string text(body);
    char* end = nullptr;
    const double seconds = std::strtod(text.c_str(), &end);
    // strtod stops at the first character it can't use, so "1.2.3" ends early and fails the end
    // test. "1e999" overflows to infinity and fails the finite test.
    if (end != text.c_str() + text.size() || !std::isfinite(seconds) || seconds < 0) return std::nullopt;
    return seconds;
}

void HttpServerTime::ask(Answered answered, Failed failed) {
    pending_.cancel();
    if (!addressAllowed(address_, loopbackAllowed_)) {
        // This failure arrives before ask returns, so callers must be ready for the callback
        // inside their own call.
        if (failed) failed();
        return;
    }
    const double ms = clientMs_ ? std::floor(clientMs_()) : 0;
    char digits[32];
    std::snprintf(digits, sizeof digits, "%.0f", ms >= 0 && std::isfinite(ms) ? ms : 0.0);
    HttpTextHandlers handlers;
    // The handlers hold copies of the callbacks and not this object; parse is static, so it needs
    // no instance either.
    handlers.onComplete = [answered, failed](std::string body) {
        if (auto seconds = parse(body)) {
            if (answered) answered(*seconds);
        } else if (failed) {
            failed();
        }
    };
    handlers.onError = [failed](const HttpError&) {
        if (failed) failed();
    };
    pending_ = http_.getText(address_ + "?id=" + digits, std::move(handlers));
}

void HttpServerTime::cancel() {
    pending_.cancel();
}

}  // namespace qm
