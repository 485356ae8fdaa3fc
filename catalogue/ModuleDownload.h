#pragma once
// One download of one level's module file, with its own fallback: the first attempt goes to
// the primary level folder; when that answers HTTP 404 the one further attempt goes to the
// fallback folder, and the 404's own error is never delivered. Any other failure, and any
// failure of the fallback attempt, is the download's failure.
//
// Each download path of the game page (the level being opened, the next level fetched
// behind it) has one of these, so one download's 404 never sends another to the fallback.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/net/Http.h"

namespace qm {

class ModuleDownload {
public:
    struct Result {
        bool ok = false;
        bool fromFallback = false;  // the file came from the fallback folder
        std::vector<std::uint8_t> bytes;
        HttpError error;
    };
    using Done = std::function<void(Result)>;
    using Progress = std::function<void(std::uint64_t loaded, std::uint64_t total)>;

    explicit ModuleDownload(Http& http) : http_(http) {}
    ~ModuleDownload() { cancel(); }
    ModuleDownload(const ModuleDownload&) = delete;
    ModuleDownload& operator=(const ModuleDownload&) = delete;

    // Starts level n's file afresh from `primary` + name (a download under way is dropped
    // first). `done` is called once, unless the download is cancelled before.
    void start(int level, std::string primary, std::string fallback, Done done, Progress progress = {});
    // Nothing more is delivered.
    void cancel();
    bool running() const { return request_.pending(); }
    int level() const { return level_; }
    // Set while the fallback attempt is under way.
    bool fallback() const { return fallback_; }
    // How many attempts this download made (1, or 2 after a 404).
    int attempts() const { return attempts_; }

private:
    void attempt();

    Http& http_;
    HttpRequest request_;
    int level_ = 0;
    std::string primary_;
    std::string fallbackBase_;
    bool fallback_ = false;
    int attempts_ = 0;
    Done done_;
    Progress progress_;
};

}  // namespace qm
