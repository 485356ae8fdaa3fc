#pragma once
// Writes every event of one request into a log, in the order delivered, so a test can
// compare the whole sequence: "status 200", "progress 10/100", "complete 5 bytes",
// "error status".
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "platform/net/Http.h"

namespace qm::test {

struct HttpRecorder {
    std::vector<std::string> log;
    std::vector<std::pair<std::uint64_t, std::uint64_t>> progress;
    std::string body;
    HttpError error;
    bool ended = false;

    HttpTextHandlers handlers() {
        HttpTextHandlers h;
        h.onStatus = [this](int status) { log.push_back("status " + std::to_string(status)); };
        h.onProgress = [this](std::uint64_t loaded, std::uint64_t total) {
            progress.emplace_back(loaded, total);
            log.push_back("progress");
        };
        h.onComplete = [this](std::string b) {
            body = std::move(b);
            ended = true;
            log.push_back("complete");
        };
        h.onError = [this](const HttpError& e) {
            error = e;
            ended = true;
            log.push_back(std::string("error ") + toString(e.kind));
        };
        return h;
    }
    // The same for a download of bytes; the body is kept as text.
    HttpBytesHandlers bytesHandlers() {
        HttpTextHandlers h = handlers();
        return {std::move(h.onStatus), std::move(h.onProgress),
                [done = std::move(h.onComplete)](std::vector<std::uint8_t> body) {
                    done(std::string(body.begin(), body.end()));
                },
                std::move(h.onError)};
    }

    // The log with the progress events left out: the events whose count is up to timing.
    std::vector<std::string> milestones() const {
        std::vector<std::string> out;
        for (const auto& entry : log) {
            if (entry != "progress") out.push_back(entry);
        }
        return out;
    }
};

}  // namespace qm::test
