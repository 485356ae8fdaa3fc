#pragma once
// Small helpers over the congratulation screen's and the reward panel's art, on top of the
// level runtime's: a counter's text, a press handler under a key, the screen's input.
#include <functional>
#include <memory>
#include <string>

#include "level_runtime/Art.h"
#include "platform/display/DisplayObject.h"
#include "platform/display/Stage.h"

namespace qm::cong_art {

// The text of a field, or of the field inside a counter (tCoin_txt, txt).
inline void text(const std::shared_ptr<DisplayObject>& o, const std::string& s) {
    if (!o) return;
    if (dynamic_cast<TextField*>(o.get())) {
        art::text(o, s);
        return;
    }
    for (const char* inner : {"tCoin_txt", "txt"})
        if (auto child = o->find(inner)) {
            text(child, s);
            return;
        }
}

// A press (pointer down) handler under a key: wiring the same key again changes nothing.
inline void onPress(const std::shared_ptr<DisplayObject>& o, const std::string& key,
                    std::function<void()> fn) {
    if (!o) return;
    o->addEventListener(EventType::PointerDown, key, [fn = std::move(fn)](Event&) { fn(); });
}

// Input of the whole screen, the level's included: every touch goes through the stage.
inline void screenInput(const std::shared_ptr<DisplayObject>& anyOnStage, bool on) {
    if (!anyOnStage) return;
    if (Stage* stage = anyOnStage->stage()) stage->setMouseChildren(on);
}

}  // namespace qm::cong_art
