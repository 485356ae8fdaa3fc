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

template <class Take>
void Stage::walkWork(unsigned kinds, Take&& take) {
    auto below = [kinds](const DisplayObject& o) {
        for (int k = 0; k < kWorkKinds; ++k)
            if ((kinds & (1u << k)) && o.workBelow_[k]) return true;
        return false;
    };
    if (!below(*this)) return;
    if (work_ & kinds)
        take(*static_cast<DisplayObject*>(this), static_cast<const std::shared_ptr<DisplayObject>*>(nullptr));
    // The walk runs no code of the game, so the tree cannot change under it.
    struct Walk {
        static void children(DisplayObject& o, unsigned kinds, decltype(below)& below, Take& take) {
            for (const std::shared_ptr<DisplayObject>& c : o.children_) {
                if (!below(*c)) continue;
                if (c->work_ & kinds) take(*c, &c);
                children(*c, kinds, below, take);
            }
        }
    };
    Walk::children(*this, kinds, below, take);
}

void Stage::collectWork(std::vector<std::shared_ptr<DisplayObject>>& out, unsigned kinds) {
    // Children are taken from the list that owns them: a copy of the owning pointer, no lock.
    walkWork(kinds, [&](DisplayObject& o, const std::shared_ptr<DisplayObject>* owner) {
        out.push_back(owner ? *owner : o.self());
    });
}

void Stage::collectWork(std::vector<DisplayObject*>& out, unsigned kinds) {
    walkWork(kinds, [&](DisplayObject& o, const std::shared_ptr<DisplayObject>*) { out.push_back(&o); });
}

void Stage::listWork(std::vector<DisplayObject*>& out) {
    constexpr unsigned kinds = (1u << kPlaying) | (1u << kEnterFrame);
    if (!listedOnce_ || listedSerial_ != workSerial_ || listedChanges_ != workChanges_) {
        listed_.clear();
        collectWork(listed_, kinds);
        listedSerial_ = workSerial_;
        listedChanges_ = workChanges_;
        listedOnce_ = true;
    }
    out.assign(listed_.begin(), listed_.end());
}

void Stage::PlainWork::hold() {
    holding = true;
    held.reserve(list.size());
    for (DisplayObject* o : list) held.push_back(o->self());
    if (entered)
        for (Entered& e : *entered)
            if (!e.keep) e.keep = e.clip->self();
}

namespace {

// Whether a comes before b in display-list order (parent before children, bottom child
// before top); both on one tree.
bool displaysBefore(const DisplayObject& a, const DisplayObject& b) {
    std::vector<const DisplayObject*> pathA, pathB;
    for (const DisplayObject* o = &a; o; o = o->parent()) pathA.push_back(o);
    for (const DisplayObject* o = &b; o; o = o->parent()) pathB.push_back(o);
    auto ia = pathA.rbegin(), ib = pathB.rbegin();
    while (ia != pathA.rend() && ib != pathB.rend() && *ia == *ib) ++ia, ++ib;
    if (ia == pathA.rend()) return ib != pathB.rend();  // a holds b
    if (ib == pathB.rend()) return false;               // b holds a
    const DisplayObject* parent = (*ia)->parent();
    return parent->getChildIndex(*ia) < parent->getChildIndex(*ib);
}

}  // namespace

void Stage::startedPlaying(Clip& clip) {
    if (!advancing_ || clip.stage_ != this) return;
    Advancing& a = *advancing_;
    for (const DisplayObject* o = &clip; o; o = o->parent_)
        for (const DisplayObject* j : a.joined)
            if (j == o) return;  // put on the stage during this step: its first turn is the next redraw
    std::vector<DisplayObject*>& list = a.work->list;
    for (const DisplayObject* o : list)
        if (o == &clip) return;  // listed already; its turn looks at it again
    const DisplayObject& now = *list[a.at];
    if (now.stage_ != this || !displaysBefore(now, clip)) return;  // its turn has passed
    std::shared_ptr<DisplayObject> keep = clip.weak_from_this().lock();
    if (!keep) return;
    std::size_t at = a.at + 1;
    while (at < list.size() && (list[at]->stage_ != this || displaysBefore(*list[at], clip))) ++at;
    list.insert(list.begin() + static_cast<std::ptrdiff_t>(at), &clip);
    // Playing and on the stage, it is as safe in the list as the others; a list that holds
    // already holds it too.
    if (a.work->holding) a.work->held.push_back(std::move(keep));
}

void Stage::redraw() {
    constexpr unsigned kPlayingBit = 1u << kPlaying;
    constexpr unsigned kEnterFrameBit = 1u << kEnterFrame;
    constexpr unsigned kBoundBit = 1u << kBoundScript;
    // Nothing plays, listens for frames or waits to run its frame's script: nothing to do.
    if (!hasWork()) return;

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

    // The steps reach only the objects they have work for, through the lists of plain
    // pointers that step 1 and, while no work changes, step 2 go by (see PlainWork): a handler
    // that takes objects away cannot free one before its turn, nor one whose handler is
    // running. An object no longer on the stage when its turn comes is passed over, and one
    // put on the stage during a step waits for the next. The lists are the redraw's own (a
    // handler may run a nested loop that redraws).
    PlainWork plain;
    plain.list.swap(plainList_);
    listWork(plain.list);
    std::uint64_t listedAt = workSerial_;
    std::vector<Entered> entered;
    entered.swap(enteredList_);
    entered.clear();
    plain.entered = &entered;
    plain.outer = plainWork_;
    plainWork_ = &plain;
    struct Running {
        Stage& stage;
        PlainWork* plain;
        void end() {
            if (plain) stage.plainWork_ = plain->outer;
            plain = nullptr;
        }
        ~Running() { end(); }
    } running{*this, &plain};
    std::vector<std::shared_ptr<DisplayObject>> work;
    work.swap(workList_);
    work.clear();

    // 1. Playing timelines advance; children made by the advance wait for the next redraw.
    {
        Advancing advancing{&plain, 0, {}};
        advancing_ = &advancing;
        struct Done {
            Advancing*& slot;
            ~Done() { slot = nullptr; }
        } done{advancing_};
        for (std::size_t i = 0; i < plain.list.size(); ++i) {
            advancing.at = i;
            // The list may grow under the advance, but only past this entry (startedPlaying puts
            // a clip after the one whose turn it is), so list[i] still names this object after it.
            DisplayObject& o = *plain.list[i];
            if (o.stage_ != this || !(o.work_ & kPlayingBit)) continue;
            Clip* c = o.asClip();
            unsigned long serial = 0;
            guarded([&] { serial = c->advanceOneFrame(); });
            if (serial) entered.push_back({plain.holding ? c->self() : std::shared_ptr<DisplayObject>(), c, serial});
        }
    }

    // 2. Enter-frame, to everything on the stage now that listens for it (tweens move here).
    //    The list of step 1 still holds them in display order unless step 1 moved a branch
    //    with work or wired a new listener; then a fresh walk lists them, held, and step 1's
    //    list lets go of what it held (the frames entered keep theirs).
    const bool relisted = workSerial_ != listedAt;
    if (relisted) {
        collectWork(work, kEnterFrameBit);
        listedAt = workSerial_;
        for (Entered& e : entered)
            if (!e.keep) e.keep = e.clip->self();
        running.end();
        plain.held.clear();
    }
    auto enterFrame = [&](DisplayObject& o) {
        if (o.stage_ != this || !o.hasEventListener(EventType::EnterFrame)) return;
        guarded([&] {
            // Enter-frame goes to the object alone; what holds the list holds the object
            // while its listeners run, even when one of them takes it off the stage.
            Event e(EventType::EnterFrame);
            e.target = &o;
            o.runListeners(e);
        });
    };
    if (relisted)
        for (auto& o : work) enterFrame(*o);
    else
        for (std::size_t i = 0; i < plain.list.size(); ++i) enterFrame(*plain.list[i]);

    // 3. The frames entered at step 1, in display-list order.
    for (auto& e : entered) {
        if (e.clip->stage_ != this) continue;
        guarded([&] { e.clip->runEnteredFrame(e.serial); });
    }
    running.end();

    // 4. Scripts bound to the frame a clip already stood on, up to now; what these scripts
    //    bind in turn waits for the next redraw. Steps 1 and 2 let go of their lists first.
    if (workBelow_[kBoundScript]) {
        plain.held.clear();
        work.clear();
        collectWork(work, kBoundBit);
        for (auto& o : work) {
            if (o->stage_ != this) continue;
            guarded([&] { o->asClip()->runPendingBoundScript(); });
        }
    }

    // Let go of what the steps held before the lists are kept for their room.
    work.clear();
    if (work.capacity() > workList_.capacity()) work.swap(workList_);
    plain.held.clear();
    plain.list.clear();
    if (plain.list.capacity() > plainList_.capacity()) plain.list.swap(plainList_);
    entered.clear();
    if (entered.capacity() > enteredList_.capacity()) entered.swap(enteredList_);

    if (firstError) std::rethrow_exception(firstError);
}

}  // namespace qm
