#pragma once
// libcurl, opened the first time the game makes a request rather than when it starts: most
// runs (a script, the title, a level played offline) never touch the network, and loading
// curl with its TLS and name-lookup libraries is most of what the loader would do at start.
// Every curl call of the client goes through the table below, which holds curl's own
// functions with their own types.
#include <curl/curl.h>

#include <string>

namespace qm {

struct CurlLibrary {
// clang-format off
#define QM_CURL_CALLS(X) \
    X(global_init) X(easy_init) X(easy_reset) X(easy_cleanup) X(easy_setopt) X(easy_getinfo) \
    X(easy_strerror) X(multi_init) X(multi_cleanup) X(multi_add_handle) X(multi_remove_handle) \
    X(multi_perform) X(multi_poll) X(multi_wakeup) X(multi_info_read) X(url) X(url_cleanup) \
    X(url_get) X(url_set) X(free)
// clang-format on
#define QM_CURL_POINTER(name) decltype(&::curl_##name) name = nullptr;
    QM_CURL_CALLS(QM_CURL_POINTER)
#undef QM_CURL_POINTER

    bool loaded = false;
    std::string error;  // why not, when not loaded
};

// The library, opened (and curl's global state set up) on the first call from any thread.
// When it cannot be opened, `loaded` is false and every pointer null: requests then fail
// with `error`, and the game goes on offline.
const CurlLibrary& curlLibrary();

}  // namespace qm
