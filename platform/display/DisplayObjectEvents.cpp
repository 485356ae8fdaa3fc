// Listeners under handler keys, and dispatch with bubbling along the parent chain.
#include <algorithm>

#include "platform/display/DisplayObject.h"

namespace qm {

namespace {

static_assert(static_cast<unsigned>(EventType::Timer) < 32, "every event type has its bit");

std::uint32_t typeBit(EventType type) {
    return std::uint32_t{1} << static_cast<unsigned>(type);
}

}  // namespace

struct DisplayObject::ListenerEntry {
    EventType type;
    std::string key;
    EventListener fn;
    bool removed = false;
};

void DisplayObject::addEventListener(EventType type, std::string key, EventListener fn) {
    if (hasEventListener(type, key)) return;  // wiring the same handler again changes nothing
    auto e = std::make_shared<ListenerEntry>();
    e->type = type;
    e->key = std::move(key);
    e->fn = std::move(fn);
    listeners_.push_back(std::move(e));
    listenedTypes_ |= typeBit(type);
    if (type == EventType::EnterFrame) setWork(kEnterFrame, true);
    // What a press reaches depends on who listens.
    touch();
}

void DisplayObject::removeEventListener(EventType type, std::string_view key) {
    auto it = std::find_if(listeners_.begin(), listeners_.end(),
                           [&](const auto& e) { return e->type == type && e->key == key; });
    if (it == listeners_.end()) return;
    (*it)->removed = true;
    listeners_.erase(it);
    listenedTypes_ = 0;
    for (const auto& left : listeners_) listenedTypes_ |= typeBit(left->type);
    if (type == EventType::EnterFrame) setWork(kEnterFrame, hasEventListener(EventType::EnterFrame));
    touch();
}

void DisplayObject::removeAllEventListeners() {
    for (auto& e : listeners_) e->removed = true;
    listeners_.clear();
    listenedTypes_ = 0;
    setWork(kEnterFrame, false);
    touch();
}

bool DisplayObject::hasEventListener(EventType type) const {
    return listenedTypes_ & typeBit(type);
}

bool DisplayObject::hasEventListener(EventType type, std::string_view key) const {
    return std::any_of(listeners_.begin(), listeners_.end(),
                       [&](const auto& e) { return e->type == type && e->key == key; });
}

void DisplayObject::runListeners(Event& event) {
    // A snapshot, so listeners may add and remove listeners while we go.
    event.currentTarget = this;
    if (!hasEventListener(event.type)) return;
    std::vector<std::shared_ptr<ListenerEntry>> now;
    for (const auto& e : listeners_)
        if (e->type == event.type) now.push_back(e);
    for (const auto& e : now) {
        if (e->removed) continue;
        e->fn(event);
        if (event.immediatePropagationStopped()) return;
    }
}

bool DisplayObject::dispatchEvent(Event& event) {
    event.target = this;
    if (!event.bubbles) {
        std::shared_ptr<DisplayObject> keep = self();
        runListeners(event);
        return !event.isDefaultPrevented();
    }
    // The chain is fixed before any listener runs; holding it keeps every object alive
    // even when a listener takes it off the display list.
    std::vector<std::shared_ptr<DisplayObject>> chain;
    for (DisplayObject* o = this; o; o = o->parent_) chain.push_back(o->self());
    for (auto& o : chain) {
        o->runListeners(event);
        if (event.propagationStopped()) break;
    }
    return !event.isDefaultPrevented();
}

}  // namespace qm
