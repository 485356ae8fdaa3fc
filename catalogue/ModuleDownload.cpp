/*
 * Fetches a level's file over HTTP through attempt(), which start() runs once and the status
 * handler may run again with fallback_ set. Both endings, completion and error, pack a Result and
 * hand it to done_, while cancel() drops the callbacks so that a stopped download reports nothing.
 */
#include "catalogue/ModuleDownload.h"

#include "catalogue/LevelModuleStore.h"

namespace qm {

namespace {
constexpr int kNotFound = 404;
}  // namespace

void ModuleDownload::start(int level, std::string primary, std::string fallback, Done done, Progress progress) {
    // Cancelling comes first because it clears done_ and progress_, and would wipe the new
    // callbacks if it ran later.
    cancel();
    level_ = level;
    primary_ = std::move(primary);
    fallbackBase_ = std::move(fallback);
    fallback_ = false;
    attempts_ = 0;
    done_ = std::move(done);
    progress_ = std::move(progress);
    attempt();
}

void ModuleDownload::cancel() {
    request_.cancel();
    done_ = nullptr;
    progress_ = nullptr;
}

void ModuleDownload::attempt() {
    ++attempts_;
    const std::string url = (fallback_ ? fallbackBase_ : primary_) + LevelModuleStore::fileName(level_);
    HttpBytesHandlers handlers;
    handlers.onStatus = [this](int status) {
        if (status != kNotFound || fallback_) return;
        // The primary folder has no such file: one attempt at the fallback, and nothing more
        // of this one (its error would follow the status).
        fallback_ = true;
        request_.cancel();
        attempt();
    };
    handlers.onProgress = [this](std::uint64_t loaded, std::uint64_t total) {
        if (progress_) progress_(loaded, total);
    };
    handlers.onComplete = [this](std::vector<std::uint8_t> body) {
        Result result;
        result.ok = true;
        result.fromFallback = fallback_;
        result.bytes = std::move(body);
        fallback_ = false;
        // done_ is emptied before the call, so the callback may itself call start() without losing
        // its new callbacks or destroying the function that is running.
        Done done = std::move(done_);
        done_ = nullptr;
        if (done) done(std::move(result));
    };
    handlers.onError = [this](const HttpError& error) {
        Result result;
        result.error = error;
        result.fromFallback = fallback_;
        fallback_ = false;
        Done done = std::move(done_);
        done_ = nullptr;
        if (done) done(std::move(result));
    };
    request_ = http_.getBytes(url, std::move(handlers));
}

}  // namespace qm
