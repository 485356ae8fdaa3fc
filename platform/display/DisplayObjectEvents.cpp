// Listeners under handler keys, and dispatch with bubbling along the parent chain.
#include <algorithm>
#include <array>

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
                           [&](const auto& e) { return !e->removed && e->type == type && e->key == key; });
    if (it == listeners_.end()) return;
    (*it)->removed = true;
    if (dispatching_)
        listenersRemoved_ = true;
    else
        listeners_.erase(it);
    listenedTypes_ = 0;
    for (const auto& left : listeners_)
        if (!left->removed) listenedTypes_ |= typeBit(left->type);
    if (type == EventType::EnterFrame) setWork(kEnterFrame, hasEventListener(EventType::EnterFrame));
    touch();
}

void DisplayObject::removeAllEventListeners() {
    for (auto& e : listeners_) e->removed = true;
    if (dispatching_)
        listenersRemoved_ = true;
    else
        listeners_.clear();
    listenedTypes_ = 0;
    setWork(kEnterFrame, false);
    touch();
}

void DisplayObject::dropRemovedListeners() {
    listenersRemoved_ = false;
    std::erase_if(listeners_, [](const auto& e) { return e->removed; });
}

bool DisplayObject::hasEventListener(EventType type) const {
    return listenedTypes_ & typeBit(type);
}

bool DisplayObject::hasEventListener(EventType type, std::string_view key) const {
    return std::any_of(listeners_.begin(), listeners_.end(),
                       [&](const auto& e) { return !e->removed && e->type == type && e->key == key; });
}

void DisplayObject::runListeners(Event& event) {
    event.currentTarget = this;
    if (!hasEventListener(event.type)) return;
    // The listeners there as the dispatch begins, in place: one added meanwhile goes on the
    // end, past where this dispatch stops, and one removed stays put, marked, until the last
    // dispatch running here is over.
    struct Running {
        DisplayObject& o;
        explicit Running(DisplayObject& self) : o(self) { ++o.dispatching_; }
        ~Running() {
            if (--o.dispatching_ == 0 && o.listenersRemoved_) o.dropRemovedListeners();
        }
    } running(*this);
    const std::size_t count = listeners_.size();
    for (std::size_t i = 0; i < count; ++i) {
        ListenerEntry* e = listeners_[i].get();  // the entry stays while we run
        if (e->removed || e->type != event.type) continue;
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
    // even when a listener takes it off the display list. Trees are shallow: the chain
    // lives on the stack unless it is deeper than any our art makes.
    constexpr std::size_t kShallow = 32;
    std::size_t depth = 0;
    for (const DisplayObject* o = this; o; o = o->parent_) ++depth;
    std::array<std::shared_ptr<DisplayObject>, kShallow> shallow;
    std::vector<std::shared_ptr<DisplayObject>> deep(depth > kShallow ? depth : 0);
    std::shared_ptr<DisplayObject>* chain = depth > kShallow ? deep.data() : shallow.data();
    std::size_t n = 0;
    for (DisplayObject* o = this; o; o = o->parent_) chain[n++] = o->self();
    for (std::size_t i = 0; i < n; ++i) {
        chain[i]->runListeners(event);
        if (event.propagationStopped()) break;
    }
    return !event.isDefaultPrevented();
}

}  // namespace qm
