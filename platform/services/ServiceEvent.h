#pragma once
// One kind of event a service raises (sign-in succeeded, advert closed, status changed...).
// Listeners are kept under a handler key, as everywhere else in the game: listening again
// with a key already present changes nothing, and removing by key works. Delivery calls the
// listeners present at that moment, so a handler that is not yet registered when the
// service answers never hears of it, as on the device.
#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace qm {

template <class... Args>
class ServiceEvent {
public:
    using Handler = std::function<void(const Args&...)>;

    // False (and no change) when the key already listens.
    bool listen(std::string key, Handler handler) {
        for (const auto& entry : entries_) {
            if (entry.key == key) return false;
        }
        entries_.push_back({std::move(key), std::make_shared<Handler>(std::move(handler))});
        return true;
    }

    bool remove(const std::string& key) {
        for (auto it = entries_.begin(); it != entries_.end(); ++it) {
            if (it->key == key) {
                entries_.erase(it);
                return true;
            }
        }
        return false;
    }

    void clear() { entries_.clear(); }
    bool has(const std::string& key) const {
        for (const auto& entry : entries_) {
            if (entry.key == key) return true;
        }
        return false;
    }
    std::size_t size() const { return entries_.size(); }

    // Handlers may listen or remove while being called; the ones present when the delivery
    // started are called, except those removed on the way.
    void emit(const Args&... args) const {
        const std::vector<Entry> snapshot = entries_;
        for (const auto& entry : snapshot) {
            if (!stillListening(entry)) continue;
            (*entry.handler)(args...);
        }
    }

private:
    struct Entry {
        std::string key;
        std::shared_ptr<Handler> handler;
    };

    bool stillListening(const Entry& entry) const {
        for (const auto& current : entries_) {
            if (current.handler == entry.handler) return true;
        }
        return false;
    }

    std::vector<Entry> entries_;
};

}  // namespace qm
