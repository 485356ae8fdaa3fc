/*
 * Decides whether an address may be fetched, letting curl parse it and then judging scheme and
 * host. A passing address comes back as the parsed URL, which the transfer uses directly, so what
 * was checked is what is requested. Otherwise the URL is null and `refusal` says why.
 */
#include "platform/net/FetchUrl.h"

#include <algorithm>
#include <cctype>

namespace qm {
namespace {

std::string lower(std::string_view text) {
    std::string out(text);
    std::transform(out.begin(), out.end(), out.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return out;
}

// Dotted quad of four decimal parts 0..255; writes the first part.
bool parseDottedQuad(std::string_view host, int& first) {
    int parts = 0;
    std::size_t pos = 0;
    while (parts < 4) {
        std::size_t end = pos;
        while (end < host.size() && std::isdigit(static_cast<unsigned char>(host[end]))) ++end;
        // At most three digits, so std::stoi cannot overflow; "1..2.3" fails on its empty part.
        if (end == pos || end - pos > 3) return false;
        const int value = std::stoi(std::string(host.substr(pos, end - pos)));
        if (value > 255) return false;
        // Written before the other parts are checked, so it counts only when the function returns
        // true.
        if (parts == 0) first = value;
        ++parts;
        if (parts < 4) {
            if (end >= host.size() || host[end] != '.') return false;
            pos = end + 1;
        } else if (end != host.size()) {
            return false;
        }
    }
    return true;
}

std::string part(CURLU* url, CURLUPart which) {
    char* value = nullptr;
    if (curlLibrary().url_get(url, which, &value, 0) != CURLUE_OK || value == nullptr) return {};
    std::string out(value);
    curlLibrary().free(value);
    return out;
}

}  // namespace

bool isReservedInvalidName(std::string_view host) {
    std::string h = lower(host);
    // One trailing dot is ignored: "a.invalid." matches, while "notinvalid" fails the dot test
    // below.
    if (!h.empty() && h.back() == '.') h.pop_back();
    constexpr std::string_view kName = "invalid";
    if (h == kName) return true;
    return h.size() > kName.size() && h.compare(h.size() - kName.size(), kName.size(), kName) == 0 &&
           h[h.size() - kName.size() - 1] == '.';
}

bool isLoopbackHost(std::string_view host) {
    const std::string h = lower(host);
    if (h == "localhost" || h == "[::1]") return true;
    int first = -1;
    return parseDottedQuad(h, first) && first == 127;
}

FetchUrl FetchUrl::check(const std::string& text) {
    FetchUrl result;
    if (!curlLibrary().loaded) {
        result.refusal = curlLibrary().error;
        return result;
    }
    CurlUrlPtr url(curlLibrary().url());
    if (!url) {
        result.refusal = "out of memory";
        return result;
    }
    if (curlLibrary().url_set(url.get(), CURLUPART_URL, text.c_str(), 0) != CURLUE_OK) {
        result.refusal = "malformed URL";
        return result;
    }
    const std::string scheme = lower(part(url.get(), CURLUPART_SCHEME));
    const std::string host = part(url.get(), CURLUPART_HOST);
    if (host.empty()) {
        result.refusal = "URL without host";
    } else if (scheme == "https") {
        result.url = std::move(url);
    } else if (scheme == "http") {
        if (isLoopbackHost(host)) {
            result.url = std::move(url);
        } else {
            result.refusal = "plain http only to loopback";
        }
    } else {
        result.refusal = "scheme not allowed: " + scheme;
    }
    // Only an address accepted above gets here, so plain http to such a name is refused for its
    // scheme instead. `neverResolves` makes callers report a network error rather than a refusal.
    if (result.url && isReservedInvalidName(host)) {
        result.url.reset();
        result.neverResolves = true;
        result.refusal = "no such host: " + host + " (the name \"invalid\" never resolves)";
    }
    return result;
}

}  // namespace qm
