/*
 * Loads libcurl at run time and fills a table with its functions, one symbol lookup per name in
 * QM_CURL_CALLS. The result is kept for the whole run, failure included, so a load that failed is
 * not tried again.
 */
#include "platform/net/CurlLibrary.h"

#include <dlfcn.h>

namespace qm {
namespace {

CurlLibrary open() {
    CurlLibrary lib;
    // The soname the build linked against (curl's ABI has been 4 since 2006).
    void* handle = dlopen("libcurl.so.4", RTLD_NOW | RTLD_LOCAL);
    if (!handle) {
        const char* why = dlerror();
        lib.error = std::string("the network library cannot be loaded: ") + (why ? why : "libcurl.so.4");
        return lib;
    }
    bool complete = true;
// For url_get this looks up "curl_url_get" and stores it in lib.url_get. If several are missing,
// the error names the last.
#define QM_CURL_LOOKUP(name)                                                       \
    lib.name = reinterpret_cast<decltype(lib.name)>(dlsym(handle, "curl_" #name)); \
    if (!lib.name) {                                                               \
        complete = false;                                                          \
        lib.error = "the network library has no curl_" #name;                      \
    }
    QM_CURL_CALLS(QM_CURL_LOOKUP)
#undef QM_CURL_LOOKUP
    if (!complete || lib.global_init(CURL_GLOBAL_DEFAULT) != CURLE_OK) {
        if (complete) lib.error = "the network library did not start";
        // The handle stays open: nothing is unloaded while the process runs.
        CurlLibrary failed;
        // A fresh table keeps every pointer null, rather than handing out a half-filled one.
        failed.error = lib.error;
        return failed;
    }
    lib.loaded = true;
    return lib;
}

}  // namespace

const CurlLibrary& curlLibrary() {
    // Initialization of a local static runs once, even when threads arrive together.
    static const CurlLibrary lib = open();
    return lib;
}

}  // namespace qm
