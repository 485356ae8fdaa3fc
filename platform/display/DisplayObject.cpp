// The display list: children in order, moving between parents, and the added/removed-to-stage
// events that follow from it.
#include "platform/display/DisplayObject.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "platform/display/Clip.h"
#include "platform/display/NameSieve.h"
#include "platform/display/Stage.h"

namespace qm {

namespace {

// A stage is its own stage from the start, and no other object ever is: children take their
// parent's, and the stage can't be anyone's child.
bool isStage(const DisplayObject& object) {
    return object.stage() == &object;
}

}  // namespace

DisplayObject::DisplayObject() : nameHash_(sieveOfName({})) {}

DisplayObject::~DisplayObject() {
    for (auto& c : children_) {
        c->parent_ = nullptr;
        c->setStageTree(nullptr);
    }
}

std::shared_ptr<DisplayObject> DisplayObject::self() {
    // Objects are made shared, so the owning handle comes with one count taken. A stage that
    // lives on the stack finds out once that it is not shared.
    if (!unshared_) {
        try {
            return shared_from_this();
        } catch (const std::bad_weak_ptr&) {
            if (this == stage_) unshared_ = true;
        }
    }
    // Not owned by a shared_ptr: a handle that owns nothing.
    return std::shared_ptr<DisplayObject>(std::shared_ptr<DisplayObject>(), this);
}

std::string DisplayObject::path() const {
    std::vector<std::string> parts;
    for (const DisplayObject* o = this; o; o = o->parent_) {
        if (!o->name_.empty())
            parts.push_back(o->name_);
        else if (!o->parent_ && isStage(*o))
            parts.emplace_back("stage");
        else if (!o->className_.empty())
            parts.push_back("[" + o->className_ + "]");
        else
            parts.emplace_back("?");
    }
    std::string out;
    for (auto it = parts.rbegin(); it != parts.rend(); ++it) {
        if (!out.empty()) out.push_back('.');
        out.append(*it);
    }
    return out;
}

void DisplayObject::setName(std::string name) {
    name_ = std::move(name);
    nameHash_ = sieveOfName(name_);
    if (parent_) parent_->nameIndexStale_ = true;
    touchTree();
}

std::string_view DisplayObject::caption() const {
    if (!captions_ || captions_->empty()) return {};
    if (captions_->size() == 1) return captions_->front();
    // Captions change with the frame only for a clip; asking the object is cheaper than a cast
    // across the class tree, and a stopped clip's caption is asked at every listing.
    const Clip* clip = const_cast<DisplayObject*>(this)->asClip();
    const std::size_t frame = clip ? static_cast<std::size_t>(std::max(1, clip->currentFrame())) : 1;
    return frame <= captions_->size() ? std::string_view((*captions_)[frame - 1]) : std::string_view();
}

void DisplayObject::setRotation(double deg) {
    if (std::isfinite(deg)) {
        deg = std::fmod(deg, 360.0);
        if (deg > 180) deg -= 360;
        if (deg <= -180) deg += 360;
    }
    const bool differs = !(rotation_ == deg);
    rotation_ = deg;
    if (differs) touch();
    moveBy(differs);
}

void DisplayObject::noteChangeOnStage() {
    ++stage_->changes_;
    changedIn_ = stage_->markRound_;
    markBelow(changedIn_);
}

void DisplayObject::noteTreeChangeOnStage() {
    ++stage_->changes_;
    ++stage_->treeChanges_;
    treeChangedIn_ = stage_->markRound_;
    markBelow(treeChangedIn_);
    markTreeBelow(treeChangedIn_);
}

bool DisplayObject::setWork(Work kind, bool on) {
    const std::uint8_t bit = static_cast<std::uint8_t>(1u << kind);
    if (static_cast<bool>(work_ & bit) == on) return false;
    work_ = static_cast<std::uint8_t>(on ? work_ | bit : work_ & ~bit);
    for (DisplayObject* o = this; o; o = o->parent_) {
        if (on)
            ++o->workBelow_[kind];
        else
            --o->workBelow_[kind];
    }
    if (stage_) {
        // An object without work may leave the stage unnoticed by the redraws running.
        if (!on) stage_->holdWork();
        // The redraw's list of work kept from the last walk is out of date.
        ++stage_->workChanges_;
        // A new listener of enter-frame on the stage joins this redraw's list of listeners.
        if (on && kind == kEnterFrame) ++stage_->workSerial_;
    }
    return true;
}

void DisplayObject::addWorkUp(const std::array<std::uint32_t, kWorkKinds>& counts, bool add) {
    for (DisplayObject* o = this; o; o = o->parent_)
        for (int k = 0; k < kWorkKinds; ++k) {
            if (add)
                o->workBelow_[k] += counts[k];
            else
                o->workBelow_[k] -= counts[k];
        }
}

std::size_t DisplayObject::indexOf(const DisplayObject* child) const {
    for (std::size_t i = 0; i < children_.size(); ++i)
        if (children_[i].get() == child) return i;
    return children_.size();
}

bool DisplayObject::contains(const DisplayObject* other) const {
    for (const DisplayObject* o = other; o; o = o->parent_)
        if (o == this) return true;
    return false;
}

void DisplayObject::setStageTree(Stage* stage) {
    stage_ = stage;
    // What joins the stage is new to whoever reads the marks, whatever it was before.
    if (stage) changedIn_ = changedBelowIn_ = treeChangedBelowIn_ = stage->markRound_;
    for (auto& c : children_) c->setStageTree(stage);
}

void DisplayObject::collectTree(std::vector<std::shared_ptr<DisplayObject>>& out) {
    out.push_back(self());
    for (std::size_t i = 0; i < children_.size(); ++i) children_[i]->collectTree(out);
}

namespace {

// Sends a non-bubbling event to every object of a subtree that is (still) where it should
// be; listeners may rearrange the tree while we go, so we walk a snapshot.
void announce(std::vector<std::shared_ptr<DisplayObject>>& tree, EventType type, Stage* expect) {
    for (auto& o : tree) {
        if (o->stage() != expect) continue;
        Event e(type);
        o->dispatchEvent(e);
    }
}

}  // namespace

std::shared_ptr<DisplayObject> DisplayObject::addChild(std::shared_ptr<DisplayObject> child) {
    if (child && child->parent_ == this) {
        moveToTop(child.get());
        return child;
    }
    return addChildAt(std::move(child), children_.size());
}

std::shared_ptr<DisplayObject> DisplayObject::addChildAt(std::shared_ptr<DisplayObject> child, std::size_t index) {
    if (!child) throw std::invalid_argument("addChild: no object given to " + path());
    if (isStage(*child)) throw std::invalid_argument("addChild: the stage cannot be a child (" + path() + ")");
    if (child->contains(this))
        throw std::invalid_argument("addChild: " + child->path() +
                                    " cannot be added to itself or to one of its descendants");
    if (index > children_.size())
        throw std::out_of_range("addChildAt: index " + std::to_string(index) + " beyond " +
                                std::to_string(children_.size()) + " children of " + path());
    if (child->parent_ == this) {
        setChildIndex(child.get(), std::min(index, children_.size() - 1));
        return child;
    }
    if (child->parent_) child->parent_->removeChild(child.get());
    if (child->parent_) {
        // A removed-from-stage listener put it somewhere else; this call still decides.
        DisplayObject* p = child->parent_;
        p->detachAt(p->indexOf(child.get()));
    }
    insertChild(child, std::min(index, children_.size()));
    return child;
}

void DisplayObject::insertChild(std::shared_ptr<DisplayObject> child, std::size_t index) {
    children_.insert(children_.begin() + static_cast<std::ptrdiff_t>(index), child);
    nameIndexStale_ = true;
    child->parent_ = this;
    staleBounds();
    if (stage_ && stage_->advancing_) stage_->advancing_->joined.push_back(child.get());
    if (child->hasWork()) {
        addWorkUp(child->workBelow_, true);
        if (stage_) ++stage_->workSerial_;
    }
    touchTree();
    child->onAttached();
    if (stage_ && child->parent_ == this && child->stage_ != stage_) {
        child->setStageTree(stage_);
        // Work it took on while it was being attached, before it knew its stage.
        if (child->hasWork()) ++stage_->workChanges_;
        std::vector<std::shared_ptr<DisplayObject>> tree;
        child->collectTree(tree);
        announce(tree, EventType::AddedToStage, stage_);
    }
}

std::shared_ptr<DisplayObject> DisplayObject::detachAt(std::size_t index) {
    std::shared_ptr<DisplayObject> child = children_[index];
    children_.erase(children_.begin() + static_cast<std::ptrdiff_t>(index));
    staleBounds();
    nameIndexStale_ = true;
    if (child->hasWork()) {
        addWorkUp(child->workBelow_, false);
        if (stage_) {
            stage_->holdWork();  // while `child` still holds the branch
            ++stage_->workSerial_;
        }
    }
    touchTree();
    child->parent_ = nullptr;
    child->setStageTree(nullptr);
    return child;
}

std::shared_ptr<DisplayObject> DisplayObject::removeChild(DisplayObject* child) {
    std::size_t i = indexOf(child);
    if (i == children_.size())
        throw std::invalid_argument("removeChild: " + (child ? child->path() : std::string("null")) +
                                    " is not a child of " + path());
    std::shared_ptr<DisplayObject> keep = children_[i];
    // Told while still on the stage, as the runtime does. A listener that takes the same
    // object away again (a panel cleaning itself up) is not told a second time.
    if (stage_ && !keep->leaving_) {
        std::vector<std::shared_ptr<DisplayObject>> tree;
        keep->collectTree(tree);
        keep->leaving_ = true;
        try {
            announce(tree, EventType::RemovedFromStage, stage_);
        } catch (...) {
            keep->leaving_ = false;
            throw;
        }
        keep->leaving_ = false;
        if (keep->parent_ != this) return keep;  // a listener already moved it
        i = indexOf(child);
    }
    return detachAt(i);
}

std::shared_ptr<DisplayObject> DisplayObject::removeChildAt(std::size_t index) {
    if (index >= children_.size())
        throw std::out_of_range("removeChildAt: index " + std::to_string(index) + " beyond " +
                                std::to_string(children_.size()) + " children of " + path());
    return removeChild(children_[index].get());
}

void DisplayObject::removeChildren() {
    std::vector<std::shared_ptr<DisplayObject>> snapshot = children_;
    for (auto it = snapshot.rbegin(); it != snapshot.rend(); ++it)
        if ((*it)->parent_ == this) removeChild(it->get());
}

void DisplayObject::removeFromParent() {
    if (parent_) parent_->removeChild(this);
}

std::shared_ptr<DisplayObject> DisplayObject::getChildAt(std::size_t index) const {
    if (index >= children_.size())
        throw std::out_of_range("getChildAt: index " + std::to_string(index) + " beyond " +
                                std::to_string(children_.size()) + " children of " + path());
    return children_[index];
}

std::size_t DisplayObject::getChildIndex(const DisplayObject* child) const {
    std::size_t i = indexOf(child);
    if (i == children_.size())
        throw std::invalid_argument("getChildIndex: " + (child ? child->path() : std::string("null")) +
                                    " is not a child of " + path());
    return i;
}

void DisplayObject::setChildIndex(DisplayObject* child, std::size_t index) {
    std::size_t from = getChildIndex(child);
    if (index >= children_.size())
        throw std::out_of_range("setChildIndex: index " + std::to_string(index) + " beyond " +
                                std::to_string(children_.size()) + " children of " + path());
    std::shared_ptr<DisplayObject> keep = children_[from];
    children_.erase(children_.begin() + static_cast<std::ptrdiff_t>(from));
    children_.insert(children_.begin() + static_cast<std::ptrdiff_t>(index), keep);
    if (from != index) {
        staleBounds();  // the same union, but taken in another order
        nameIndexStale_ = true;
        // The redraw's lists keep display order: a branch with work that moves reorders them.
        if (stage_ && keep->hasWork()) ++stage_->workSerial_;
        touchTree();
    }
}

void DisplayObject::moveToTop(DisplayObject* child) {
    setChildIndex(child, children_.empty() ? 0 : children_.size() - 1);
}

const std::shared_ptr<DisplayObject>* DisplayObject::childNamed(std::string_view name) const {
    if (name.empty()) return nullptr;  // an unnamed child is found by no name
    const std::uint32_t h = sieveOfName(name);
    // A few children are quicker to look through than to index.
    constexpr std::size_t kIndexFrom = 16;
    if (children_.size() < kIndexFrom) {
        for (const auto& c : children_)
            if (c->nameHash_ == h && c->name_ == name) return &c;
        return nullptr;
    }
    if (nameIndexStale_) {
        nameIndex_.clear();
        nameIndex_.reserve(children_.size());
        for (std::size_t i = 0; i < children_.size(); ++i)
            nameIndex_.emplace_back(children_[i]->nameHash_, static_cast<std::uint32_t>(i));
        std::sort(nameIndex_.begin(), nameIndex_.end());
        nameIndexStale_ = false;
    }
    // Places of one hash come in child order, so the first whose name matches is the first child.
    for (auto it =
             std::lower_bound(nameIndex_.begin(), nameIndex_.end(), std::pair<std::uint32_t, std::uint32_t>{h, 0});
         it != nameIndex_.end() && it->first == h; ++it) {
        const auto& c = children_[it->second];
        if (c->name_ == name) return &c;
    }
    return nullptr;
}

std::shared_ptr<DisplayObject> DisplayObject::getChildByName(std::string_view name) const {
    const std::shared_ptr<DisplayObject>* c = childNamed(name);
    return c ? *c : nullptr;
}

std::shared_ptr<DisplayObject> DisplayObject::find(std::string_view path) const {
    if (path.empty()) return const_cast<DisplayObject*>(this)->self();
    // Down the tree by plain pointers; only the object found is handed out.
    const DisplayObject* at = this;
    while (true) {
        const std::size_t dot = path.find('.');
        const std::shared_ptr<DisplayObject>* c = at->childNamed(path.substr(0, dot));
        if (!c) return nullptr;
        if (dot == std::string_view::npos) return *c;
        path.remove_prefix(dot + 1);
        at = c->get();
    }
}

void DisplayObject::startDrag(bool lockCenter, std::optional<Rect> bounds) {
    if (stage_) stage_->beginDrag(*this, lockCenter, bounds);
}

void DisplayObject::stopDrag() {
    if (stage_) stage_->endDrag();
}

}  // namespace qm
