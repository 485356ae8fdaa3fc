#include "core/exit/ExitPanel.h"

#include <memory>

#include "core/GameRoot.h"

namespace qm {

void ExitPanel::onSymbolBuilt() {
    if (totalFrames() >= 2) addFrameScript(2, [this] { gotoAndStop(1); });
}

void ExitPanel::onFirstFrame() {
    stop();
    GameRoot* r = root();
    if (!r) return;
    // The buttons live inside the root's art, so the root outlives them; the weak handle
    // only keeps a press that arrives while the game is being taken down from reaching it.
    std::weak_ptr<DisplayObject> weak = r->weak_from_this();
    if (auto exit = find("mv2.exit_btn"))
        exit->addEventListener(EventType::PointerDown, "quitFun", [weak](Event&) {
            if (auto g = weak.lock()) static_cast<GameRoot&>(*g).quitFun();
        });
    if (auto stay = find("mv2.enter_inside"))
        stay->addEventListener(EventType::PointerDown, "Enter_in", [weak](Event&) {
            if (auto g = weak.lock()) static_cast<GameRoot&>(*g).Enter_in();
        });
}

GameRoot* ExitPanel::root() const {
    for (DisplayObject* p = parent(); p; p = p->parent())
        if (auto* r = dynamic_cast<GameRoot*>(p)) return r;
    return nullptr;
}

}  // namespace qm
