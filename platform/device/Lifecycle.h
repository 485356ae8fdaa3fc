#pragma once
// The application's life on the device: going to the background and coming back, the back
// key, quitting, who and what we are (application id, version, processor), the display mode,
// the device identifier and the frame rate. The terminal driver plays the device's part
// through deactivate(), activate() and backKey().
//
// Listeners run at once, on the loop's thread, in the order they were added; a listener
// added or removed while an event is being delivered takes effect from the next event.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/loop/EventLoop.h"

namespace qm {

class PrivateStorage;

// The back key as listeners see it. A listener that acts on the key suppresses the
// device's default action, which is to leave the application.
class BackKeyEvent {
public:
    void preventDefault() { prevented_ = true; }
    bool defaultPrevented() const { return prevented_; }

private:
    bool prevented_ = false;
};

class Lifecycle {
public:
    using ListenerId = std::uint64_t;  // 0 is never a valid id

    // The private-storage file that holds the device identifier.
    static constexpr const char* kDeviceIdFile = "device-id";

    // applicationId: the id the game gives itself.
    Lifecycle(EventLoop& loop, PrivateStorage& storage, std::string applicationId);
    Lifecycle(const Lifecycle&) = delete;
    Lifecycle& operator=(const Lifecycle&) = delete;

    ListenerId onActivate(std::function<void()> fn);
    ListenerId onDeactivate(std::function<void()> fn);
    ListenerId onBackKey(std::function<void(BackKeyEvent&)> fn);
    // Also the quit listener below; removing an unknown id is harmless.
    void removeListener(ListenerId id);

    // What the device does. The application starts active; going to the background while
    // already there, or coming back while active, sends nothing, as on the device.
    void deactivate();
    void activate();
    bool isActive() const { return active_; }
    // Delivers the key to its listeners; unless one of them prevented the default action,
    // the application is asked to quit. True when the default was prevented.
    bool backKey();

    // Quitting: the game asks, the application (the driver) sees the flag or is called back
    // and ends the run. Asking again changes nothing.
    void requestQuit();
    bool quitRequested() const { return quitRequested_; }
    ListenerId onQuit(std::function<void()> fn);

    const std::string& applicationId() const { return applicationId_; }
    // The version this build was made as.
    const std::string& version() const { return version_; }
    // The processor this build runs on: "x86_64", "x86", "arm64", "armv7" or "unknown".
    const std::string& processorWord() const { return processorWord_; }

    // Immersive full screen, with the layout extended into the display cut-outs on the short
    // edges. A terminal has no such thing; we only remember that it was asked for.
    void enterImmersive(bool intoCutouts);
    bool immersiveRequested() const { return immersive_; }
    bool cutoutsRequested() const { return cutouts_; }

    // Made once per install: 32 lower-case hex digits from 16 random bytes, kept in private
    // storage. A missing or garbled file gets a new identifier written over it; a file that
    // can't be read gets one for this run only and is kept for the next. If it can't be
    // written the identifier still holds for this run.
    const std::string& deviceId();

    // The redraw rate is the loop's.
    void setFrameRate(double fps);
    double frameRate() const;

private:
    enum class Kind { Activate, Deactivate, Back, Quit };
    struct Listener {
        ListenerId id;
        Kind kind;
        std::function<void()> plain;
        std::function<void(BackKeyEvent&)> back;
    };

    ListenerId add(Listener l);
    void dispatch(Kind kind, BackKeyEvent* event);

    EventLoop& loop_;
    PrivateStorage& storage_;
    std::vector<Listener> listeners_;
    ListenerId nextId_ = 1;
    bool active_ = true;
    bool quitRequested_ = false;
    bool immersive_ = false;
    bool cutouts_ = false;
    std::string applicationId_;
    std::string version_;
    std::string processorWord_;
    std::string deviceId_;
};

}  // namespace qm
