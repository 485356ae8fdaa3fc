#pragma once
// What every outside service shares: the loop its answers travel through. A service never
// calls the game back inside the request; it posts the event to the loop (or sets a loop
// timer), as the device delivers service answers between frames. Whatever is still queued
// when the service goes away is dropped with it.
#include <functional>
#include <type_traits>
#include <utility>

#include "platform/loop/EventLoop.h"
#include "platform/services/ServiceEvent.h"

namespace qm {

class ServiceBase {
public:
    ServiceBase(const ServiceBase&) = delete;
    ServiceBase& operator=(const ServiceBase&) = delete;

    EventLoop& loop() const { return loop_; }

protected:
    explicit ServiceBase(EventLoop& loop) : loop_(loop), owner_(loop.newOwner()) {}
    ~ServiceBase() { loop_.cancelOwner(owner_); }

    // Posts the event with copies of its values.
    template <class... Args, class... Values>
    void deliver(ServiceEvent<Args...>& event, Values&&... values) {
        loop_.post(
            [&event, ... copies = std::decay_t<Values>(std::forward<Values>(values))]() { event.emit(copies...); },
            owner_);
    }

    void post(std::function<void()> fn) { loop_.post(std::move(fn), owner_); }
    TimerId after(double ms, std::function<void()> fn) { return loop_.setTimeout(ms, std::move(fn), owner_); }

private:
    EventLoop& loop_;
    OwnerId owner_;
};

}  // namespace qm
