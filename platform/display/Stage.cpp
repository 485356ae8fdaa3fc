// The stage: root of the display tree and the redraw of every frame.
#include "platform/display/Stage.h"

#include <exception>

#include "platform/display/Clip.h"

namespace qm {

Stage::Stage(EventLoop& loop) : loop_(loop) {
    stage_ = this;
    hook_ = loop_.addRedrawHook([this] { redraw(); });
}

Stage::~Stage() {
    loop_.removeRedrawHook(hook_);
    // Children that outlive the stage must not point at it.
    for (auto& c : children_) c->setStageTree(nullptr);
}

void Stage::redraw() {
    // One script that throws must not cost the others their turn; the first error goes on
    // to the loop once the redraw is done.
    std::exception_ptr firstError;
    auto guarded = [&](auto&& fn) {
        try {
            fn();
        } catch (...) {
            if (!firstError) firstError = std::current_exception();
        }
    };

    // Each step walks the tree once and holds only the objects it has work for, so that a
    // handler that takes objects away cannot free one before its turn; an object no longer on
    // the stage when its turn comes is passed over, and one put on the stage during a step
    // waits for the next.

    // 1. Playing timelines advance; children made by the advance wait for the next redraw.
    std::vector<std::shared_ptr<DisplayObject>> work;
    collectWhere(work, [](DisplayObject& o) { return o.asClip() != nullptr; });
    struct Entered {
        std::shared_ptr<DisplayObject> keep;
        Clip* clip;
        unsigned long serial;
    };
    std::vector<Entered> entered;
    for (auto& o : work) {
        if (o->stage_ != this) continue;
        Clip* c = o->asClip();
        unsigned long serial = 0;
        guarded([&] { serial = c->advanceOneFrame(); });
        if (serial) entered.push_back({std::move(o), c, serial});
    }

    // 2. Enter-frame, to everything on the stage now that listens for it (tweens move here).
    work.clear();
    collectWhere(work, [](DisplayObject& o) { return o.hasEventListener(EventType::EnterFrame); });
    for (auto& o : work) {
        if (o->stage_ != this || !o->hasEventListener(EventType::EnterFrame)) continue;
        guarded([&] {
            Event e(EventType::EnterFrame);
            o->dispatchEvent(e);
        });
    }

    // 3. The frames entered at step 1, in display-list order.
    for (auto& e : entered) {
        if (e.keep->stage_ != this) continue;
        guarded([&] { e.clip->runEnteredFrame(e.serial); });
    }

    // 4. Scripts bound to the frame a clip already stood on, up to now; what these scripts
    //    bind in turn waits for the next redraw.
    work.clear();
    collectWhere(work, [](DisplayObject& o) {
        Clip* c = o.asClip();
        return c && c->hasPendingBoundScript();
    });
    for (auto& o : work) {
        if (o->stage_ != this) continue;
        guarded([&] { o->asClip()->runPendingBoundScript(); });
    }

    if (firstError) std::rethrow_exception(firstError);
}

}  // namespace qm
