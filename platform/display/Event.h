#pragma once
// Typed events of the display tree and the device. Pointer events bubble from the innermost
// object under the pointer to the stage; the others go to their target only. There is no
// capture phase.
#include <functional>
#include <string>

namespace qm {

class DisplayObject;

enum class EventType {
    PointerDown,
    PointerUp,
    Click,  // down and up on the same object
    PointerMove,
    PointerOver,
    PointerOut,
    PointerLeaveStage,  // to the stage, when the pointer leaves it
    EnterFrame,         // at each redraw, to every object on the stage that listens
    AddedToStage,
    RemovedFromStage,
    Complete,
    Progress,
    Error,
    HttpStatus,
    KeyBack,  // the device's back key; preventDefault() keeps the system from acting on it
    Activate,
    Deactivate,
    Timer,
};

// A readable name, e.g. "PointerDown", for traces and error messages.
const char* eventTypeName(EventType type);
// Pointer down, up, click, move, over and out bubble; nothing else does.
bool bubblesByDefault(EventType type);

struct Event {
    explicit Event(EventType t) : type(t), bubbles(bubblesByDefault(t)) {}
    Event(EventType t, bool bubbles_) : type(t), bubbles(bubbles_) {}

    EventType type;
    bool bubbles;
    DisplayObject* target = nullptr;         // set by dispatchEvent: where the event was sent
    DisplayObject* currentTarget = nullptr;  // set by dispatchEvent: whose listener runs now

    // Pointer events: the point on the stage, and the same point in the target's space.
    double stageX = 0, stageY = 0;
    double localX = 0, localY = 0;

    // HttpStatus: the status code. Progress: bytes so far and expected (0 if unknown).
    int status = 0;
    double bytesLoaded = 0, bytesTotal = 0;
    // Error: what went wrong.
    std::string text;

    // Finish the listeners of the current object, then go no further up.
    void stopPropagation() { stopped_ = true; }
    // Stop at once, even before the other listeners of the current object.
    void stopImmediatePropagation() { stopped_ = stoppedNow_ = true; }
    bool propagationStopped() const { return stopped_; }
    bool immediatePropagationStopped() const { return stoppedNow_; }

    void preventDefault() { defaultPrevented_ = true; }
    bool isDefaultPrevented() const { return defaultPrevented_; }

private:
    bool stopped_ = false;
    bool stoppedNow_ = false;
    bool defaultPrevented_ = false;
};

using EventListener = std::function<void(Event&)>;

}  // namespace qm
