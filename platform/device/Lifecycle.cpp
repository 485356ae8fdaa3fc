/*
 * Holds the application's state on the device and tells listeners about its events. Listeners of
 * all kinds share one list, from which dispatch picks those of the event's kind. Activity and
 * quitting are recorded before their listeners run, so a listener sees the new state, and
 * repeating the same request from inside one stops at the guard.
 */
#include "platform/device/Lifecycle.h"

#include <algorithm>
#include <utility>

#include "platform/device/DeviceId.h"

#ifndef QM_VERSION
#error "platform_device is built with QM_VERSION, the version of the build"
#endif

namespace qm {

namespace {

// Settled when the program is compiled: a 32-bit ARM build says "armv7" even on a 64-bit
// processor.
const char* buildProcessorWord() {
#if defined(__x86_64__) || defined(_M_X64)
    return "x86_64";
#elif defined(__i386__) || defined(_M_IX86)
    return "x86";
#elif defined(__aarch64__) || defined(_M_ARM64)
    return "arm64";
#elif defined(__arm__) || defined(_M_ARM)
    return "armv7";
#else
    return "unknown";
#endif
}

}  // namespace

Lifecycle::Lifecycle(EventLoop& loop, PrivateStorage& storage, std::string applicationId)
    : loop_(loop),
      storage_(storage),
      applicationId_(std::move(applicationId)),
      version_(QM_VERSION),
      processorWord_(buildProcessorWord()) {}

Lifecycle::ListenerId Lifecycle::add(Listener l) {
    // Ids count up and are not used again, so an old id can't remove a later listener. The 0
    // passed in by the callers is only a placeholder.
    l.id = nextId_++;
    listeners_.push_back(std::move(l));
    return listeners_.back().id;
}

Lifecycle::ListenerId Lifecycle::onActivate(std::function<void()> fn) {
    return add({0, Kind::Activate, std::move(fn), {}});
}

Lifecycle::ListenerId Lifecycle::onDeactivate(std::function<void()> fn) {
    return add({0, Kind::Deactivate, std::move(fn), {}});
}

Lifecycle::ListenerId Lifecycle::onBackKey(std::function<void(BackKeyEvent&)> fn) {
    return add({0, Kind::Back, {}, std::move(fn)});
}

Lifecycle::ListenerId Lifecycle::onQuit(std::function<void()> fn) {
    return add({0, Kind::Quit, std::move(fn), {}});
}

void Lifecycle::removeListener(ListenerId id) {
    std::erase_if(listeners_, [id](const Listener& l) { return l.id == id; });
}

void Lifecycle::dispatch(Kind kind, BackKeyEvent* event) {
    // A copy: a listener may add or remove listeners, which then counts from the next event.
    const std::vector<Listener> snapshot = listeners_;
    // A listener removed by an earlier one during this delivery is still called from the copy, so
    // whatever it captured must live until the delivery ends.
    for (const Listener& l : snapshot) {
        if (l.kind != kind) continue;
        if (kind == Kind::Back) {
            // Only backKey sends this kind, and it passes a real event; the other kinds pass null.
            if (l.back) l.back(*event);
        } else if (l.plain) {
            l.plain();
        }
    }
}

void Lifecycle::deactivate() {
    if (!active_) return;
    active_ = false;
    dispatch(Kind::Deactivate, nullptr);
}

void Lifecycle::activate() {
    if (active_) return;
    active_ = true;
    dispatch(Kind::Activate, nullptr);
}

bool Lifecycle::backKey() {
    BackKeyEvent event;
    dispatch(Kind::Back, &event);
    // All back listeners share one event: a single preventDefault is enough to keep the
    // application open, and the later listeners still get the key.
    if (event.defaultPrevented()) return true;
    // The device's own answer to the back key: leave the application.
    requestQuit();
    return false;
}

void Lifecycle::requestQuit() {
    if (quitRequested_) return;
    quitRequested_ = true;
    dispatch(Kind::Quit, nullptr);
}

void Lifecycle::enterImmersive(bool intoCutouts) {
    immersive_ = true;
    cutouts_ = intoCutouts;
}

const std::string& Lifecycle::deviceId() {
    // A loaded id is never empty, so empty means not asked for yet. Storage is read on the first
    // call only, and the returned reference stays good as long as this object.
    if (deviceId_.empty()) deviceId_ = loadOrMakeDeviceId(storage_, kDeviceIdFile);
    return deviceId_;
}

void Lifecycle::setFrameRate(double fps) {
    loop_.setFrameRate(fps);
}

double Lifecycle::frameRate() const {
    return loop_.frameRate();
}

}  // namespace qm
