/*
 * Finds the spend pop-ups on the root stage by kind and shows, hides, labels and arms them. Each
 * call starts from placeOf, which names the holder and the inner clip, and looks the objects up
 * again, so no display object is kept here between calls. Visibility belongs to the container,
 * while buttons and texts are reached through the panel clip, which depends on the container's
 * current frame.
 */
#include "economy/SpendPanels.h"

#include "core/RootHost.h"
#include "core/state/RootFields.h"
#include "level_runtime/Art.h"
#include "platform/display/Event.h"

namespace qm {

namespace {

struct Place {
    const char* holder;
    const char* panel;  // "" for a container that is its own panel
};

// Glitter leaves the switch for the return at the end, which also gives the function a result on
// every path.
Place placeOf(SpendKind kind) {
    switch (kind) {
        case SpendKind::Hint:
            return {"Hmc1", "mcHintPuzzle"};
        case SpendKind::SpecialHint:
            return {"Hmc2", "mcHintPuzzle1"};
        case SpendKind::PuzzleSkip:
            return {"Smc1", "mcSkipPuzzle"};
        case SpendKind::LevelSkip:
            return {"Lskip", "mcSkiplevel"};
        case SpendKind::Walkthrough:
            return {"Wmc1", ""};
        case SpendKind::PuzzleVideo:
            return {"Vmc1", "mcVideoPuzzle"};
        case SpendKind::Glitter:
            break;
    }
    return {"Gmc_gliter", ""};
}

}  // namespace

std::shared_ptr<DisplayObject> SpendPanels::container(SpendKind kind) const {
    auto holder = host_.instance(placeOf(kind).holder);
    return holder && holder->numChildren() > 0 ? holder->getChildAt(0) : nullptr;
}

std::shared_ptr<DisplayObject> SpendPanels::panel(SpendKind kind) const {
    auto c = container(kind);
    const std::string name = placeOf(kind).panel;
    // An empty panel name means the container carries the buttons itself. A missing container
    // comes back as null by the same route.
    return name.empty() || !c ? c : c->getChildByName(name);
}

// Only the container is asked, so hiding the panel clip alone doesn't count as closing the spend.
bool SpendPanels::shown(SpendKind kind) const {
    return art::shown(container(kind));
}
void SpendPanels::show(SpendKind kind) {
    art::visible(container(kind), true);
}
void SpendPanels::hide(SpendKind kind) {
    art::visible(container(kind), false);
}
void SpendPanels::containerFrame(SpendKind kind, int frame) {
    art::frame(container(kind), frame);
}

void SpendPanels::hideSix() {
    for (SpendKind k : {SpendKind::Hint, SpendKind::SpecialHint, SpendKind::PuzzleSkip, SpendKind::LevelSkip,
                        SpendKind::Walkthrough, SpendKind::PuzzleVideo})
        hide(k);
}

void SpendPanels::hideFour() {
    for (SpendKind k : {SpendKind::LevelSkip, SpendKind::SpecialHint, SpendKind::Hint, SpendKind::PuzzleSkip}) hide(k);
}

void SpendPanels::hideAll() {
    hideSix();
    hide(SpendKind::Glitter);
}

void SpendPanels::arm(SpendKind kind, const std::string& handlerKey,
                      std::function<void(const std::string& pressed)> action) {
    // Looks up the clip of the current frame, so set the container's frame before arming. Without
    // a clip nothing is armed.
    auto clip = panel(kind);
    if (!clip) return;
    // A raw pointer, because the clip holds this listener: a shared pointer in the capture would
    // make the clip keep itself alive.
    DisplayObject* self = clip.get();
    clip->addEventListener(EventType::PointerDown, handlerKey, [self, action = std::move(action)](Event& event) {
        // A press on something nested inside btnConfirm climbs to btnConfirm, the clip's direct
        // child, and reports that name. A press on the clip itself climbs past it to null and is
        // ignored.
        DisplayObject* pressed = event.target;
        while (pressed && pressed->parent() != self) pressed = pressed->parent();
        if (pressed) action(pressed->name());
    });
}

void SpendPanels::languageTexts(SpendKind kind, std::initializer_list<const char*> names) {
    auto clip = panel(kind);
    const std::string& language = host_.fields().Language;
    for (const char* name : names) art::label(art::at(clip, name), language);
}

}  // namespace qm
