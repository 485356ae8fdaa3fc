#pragma once
// Outcomes a test has queued for the next requests of a local service, one queue per kind
// of request. A request with nothing queued behaves as the local service normally does.
#include <deque>
#include <map>
#include <optional>
#include <string>
#include <utility>

namespace qm {

template <class Request, class Outcome>
class OutcomeScript {
public:
    struct Entry {
        Outcome outcome;
        std::string message;
    };

    void push(Request request, Outcome outcome, std::string message) {
        queues_[request].push_back({outcome, std::move(message)});
    }

    std::optional<Entry> take(Request request) {
        auto it = queues_.find(request);
        if (it == queues_.end() || it->second.empty()) return std::nullopt;
        Entry entry = std::move(it->second.front());
        it->second.pop_front();
        return entry;
    }

    std::size_t pending(Request request) const {
        auto it = queues_.find(request);
        return it == queues_.end() ? 0 : it->second.size();
    }

private:
    std::map<Request, std::deque<Entry>> queues_;
};

}  // namespace qm
