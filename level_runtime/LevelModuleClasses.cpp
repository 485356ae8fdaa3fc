/*
 * Turns the pages of the clip that holds the pager, one frame per press. The first frame stops
 * that clip, starts listening and sets the buttons; each later press moves the clip and then sets
 * the buttons again from its new frame.
 */
#include "level_runtime/LevelModuleClasses.h"

#include "level_runtime/Art.h"

namespace qm {

Clip* SlidePager::pages() const {
    return parent() ? parent()->asClip() : nullptr;
}

void SlidePager::onFirstFrame() {
    if (Clip* p = pages()) p->stop();
    addEventListener(EventType::PointerDown, "SlidePager", [this](Event& e) { pressed(e); });
    showButtons();
}

void SlidePager::pressed(Event& event) {
    Clip* p = pages();
    auto right = find("btnRight");
    auto left = find("btnLeft");
    auto* target = event.target;
    // The target may be a child drawn inside a button, so containment is tested rather than
    // equality.
    if (p && right && target && right->contains(target))
        p->nextFrame();
    else if (p && left && target && left->contains(target))
        p->prevFrame();
    showButtons();
}

void SlidePager::showButtons() {
    auto right = find("btnRight");
    auto left = find("btnLeft");
    // Both buttons are shown first so that one hidden at an end returns: going from page 5 of 5 to
    // 4 brings the right one back.
    art::visible(right, true);
    art::visible(left, true);
    Clip* p = pages();
    if (!p) return;
    if (p->currentFrame() == 1)
        art::visible(left, false);
    else if (p->currentFrame() == p->totalFrames())
        art::visible(right, false);
}

}  // namespace qm
