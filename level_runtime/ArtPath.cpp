// Paths into the art kept from one lookup to the next while what they found stays put.
#include "level_runtime/ArtPath.h"

#include <cstring>

#include "platform/display/Stage.h"

namespace qm {

ArtPath::ArtPath(std::string path) : path_(std::move(path)) {
    if (path_.empty()) return;
    std::size_t at = 0;
    while (true) {
        const std::size_t dot = path_.find('.', at);
        const std::size_t end = dot == std::string::npos ? path_.size() : dot;
        steps_.push_back(Step{static_cast<std::uint32_t>(at), static_cast<std::uint32_t>(end - at), {}, nullptr});
        if (dot == std::string::npos) break;
        at = dot + 1;
    }
}

bool ArtPath::named(const DisplayObject& o, const Step& s) const {
    const std::string& name = o.name();
    return name.size() == s.length && std::memcmp(name.data(), path_.data() + s.at, s.length) == 0;
}

void ArtPath::refresh(const DisplayObject& root) const {
    std::size_t good = 0;
    const DisplayObject* above = &root;
    if (&root == root_)
        for (; good < known_; ++good) {
            const Step& s = steps_[good];
            if (s.kept.expired() || s.object->parent() != above || !named(*s.object, s)) break;
            above = s.object;
        }
    known_ = good;
    for (; known_ < steps_.size(); ++known_) {
        Step& s = steps_[known_];
        std::shared_ptr<DisplayObject> child = above->getChildByName(std::string_view(path_).substr(s.at, s.length));
        if (!child) break;
        s.kept = child;
        s.object = child.get();
        above = s.object;
    }
}

bool ArtPath::holds(const DisplayObject& root, const Stage& stage) const {
    const std::uint64_t tree = stage.treeChangeCount();
    if (tree == treeSeen_) return true;
    // The count went back: another stage took this one's place.
    if (tree < treeSeen_) return false;
    // Marks are made only on the stage: a root that came back to it (its own mark moves on)
    // may have changed in any way while it was away.
    if (root.changedInRound() > roundSeen_) return false;
    // Down the path, a branch in which no name and no children changed is as it was (what
    // moves or shows does not count); an object whose children or name changed sends us
    // looking again from there.
    const DisplayObject* o = &root;
    for (std::size_t i = 0; i < known_; ++i) {
        if (o->treeChangedBelowInRound() <= roundSeen_) break;
        if (o->treeChangedInRound() > roundSeen_) return false;
        o = steps_[i].object;
    }
    if (o->treeChangedBelowInRound() > roundSeen_) {
        // A path that found nothing may find something now (a child renamed); the last
        // object found must still have its name.
        if (known_ < steps_.size() || o->treeChangedInRound() > roundSeen_) return false;
    }
    treeSeen_ = tree;
    return true;
}

DisplayObject* ArtPath::in(const DisplayObject* root) const {
    // Most asks find the stage's tree as it was at the last: they cost a few comparisons.
    if (root && root == root_ && stage_ && root->stage() == stage_ && stage_->treeChangeCount() == treeSeen_)
        return known_ == steps_.size() ? const_cast<DisplayObject*>(steps_.back().object) : nullptr;
    return lookIn(root);
}

DisplayObject* ArtPath::lookIn(const DisplayObject* root) const {
    if (!root) return nullptr;
    if (steps_.empty()) return const_cast<DisplayObject*>(root);
    Stage* stage = root->stage();
    if (root != root_ || !stage || stage != stage_ || !holds(*root, *stage)) {
        refresh(*root);
        root_ = root;
        stage_ = stage;
        if (stage) {
            treeSeen_ = stage->treeChangeCount();
            roundSeen_ = stage->closeMarkRound();
        }
    }
    return known_ == steps_.size() ? const_cast<DisplayObject*>(steps_.back().object) : nullptr;
}

std::shared_ptr<DisplayObject> ArtPath::from(const std::shared_ptr<DisplayObject>& root) const {
    if (!root) return nullptr;
    if (steps_.empty()) return root;
    return in(root.get()) ? steps_.back().kept.lock() : nullptr;
}

}  // namespace qm
