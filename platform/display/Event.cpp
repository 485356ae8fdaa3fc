/*
 * Turns event types into printable names and decides which of them climb the parent chain; the
 * one-argument Event constructor takes its bubbles flag from here, and dispatchEvent follows that
 * flag.
 */
#include "platform/display/Event.h"

namespace qm {

// The names are string literals, so the pointer stays valid for the whole run and must not be
// freed. With no default case, compilers that check enum switches can warn when a new type lacks a
// name.
const char* eventTypeName(EventType type) {
    switch (type) {
        case EventType::PointerDown:
            return "PointerDown";
        case EventType::PointerUp:
            return "PointerUp";
        case EventType::Click:
            return "Click";
        case EventType::PointerMove:
            return "PointerMove";
        case EventType::PointerOver:
            return "PointerOver";
        case EventType::PointerOut:
            return "PointerOut";
        case EventType::PointerLeaveStage:
            return "PointerLeaveStage";
        case EventType::EnterFrame:
            return "EnterFrame";
        case EventType::AddedToStage:
            return "AddedToStage";
        case EventType::RemovedFromStage:
            return "RemovedFromStage";
        case EventType::Complete:
            return "Complete";
        case EventType::Progress:
            return "Progress";
        case EventType::Error:
            return "Error";
        case EventType::HttpStatus:
            return "HttpStatus";
        case EventType::KeyBack:
            return "KeyBack";
        case EventType::Activate:
            return "Activate";
        case EventType::Deactivate:
            return "Deactivate";
        case EventType::Timer:
            return "Timer";
    }
    // Reached only by a value outside the cases above, such as one cast from an integer.
    return "Unknown";
}

bool bubblesByDefault(EventType type) {
    switch (type) {
        case EventType::PointerDown:
        case EventType::PointerUp:
        case EventType::Click:
        case EventType::PointerMove:
        case EventType::PointerOver:
        case EventType::PointerOut:
            return true;
        // PointerLeaveStage lands here too, as does a new type until it is listed above.
        default:
            return false;
    }
}

}  // namespace qm
