#pragma once
// Which addresses the real HTTP client may fetch. Only https, and plain http to this
// machine's loopback (127.0.0.0/8, localhost, [::1]) so tests can run a local server;
// everything else is refused before any connection is made. The URL is parsed once and
// that same parsed form is what curl connects to, so the check cannot be fooled by a
// spelling that curl would read differently.
#include "platform/net/CurlLibrary.h"

#include <memory>
#include <string>
#include <string_view>

namespace qm {

struct CurlUrlDeleter {
    void operator()(CURLU* url) const { curlLibrary().url_cleanup(url); }
};
using CurlUrlPtr = std::unique_ptr<CURLU, CurlUrlDeleter>;

struct FetchUrl {
    CurlUrlPtr url;       // set when allowed
    std::string refusal;  // why not, when refused
    // The host is under the reserved name "invalid", which never resolves: the request fails
    // as a name that isn't found does, without asking the system's resolver (which may take
    // seconds to say so).
    bool neverResolves = false;

    bool allowed() const { return url != nullptr; }
    static FetchUrl check(const std::string& text);
};

// Whether a host is under the top-level name "invalid", reserved never to resolve
// (www.example.invalid, "INVALID.").
bool isReservedInvalidName(std::string_view host);

// A host as curl's URL parser gives it: "localhost", an IPv4 address in 127.0.0.0/8
// written as a dotted quad, or "[::1]".
bool isLoopbackHost(std::string_view host);

}  // namespace qm
