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

bool ArtPath::stillThere(const DisplayObject& root) const {
    if (&root != root_) return false;
    const Stage* stage = root.stage();
    if (stage && stage == stage_ && stage->treeChangeCount() == treeSeen_) return true;
    const DisplayObject* above = &root;
    for (const Step& s : steps_) {
        if (s.kept.expired() || s.object->parent() != above || !named(*s.object, s)) return false;
        above = s.object;
    }
    stage_ = stage;
    treeSeen_ = stage ? stage->treeChangeCount() : 0;
    return true;
}

void ArtPath::lookUp(const DisplayObject& root) const {
    root_ = nullptr;
    std::shared_ptr<DisplayObject> found = root.find(path_);
    if (!found) return;
    // The objects on the way are the ancestors of the one found, up to the root.
    const DisplayObject* o = found.get();
    for (auto s = steps_.rbegin(); s != steps_.rend(); ++s) {
        s->object = o;
        s->kept = const_cast<DisplayObject*>(o)->weak_from_this();
        o = o->parent();
    }
    root_ = &root;
    stage_ = root.stage();
    treeSeen_ = stage_ ? stage_->treeChangeCount() : 0;
}

std::shared_ptr<DisplayObject> ArtPath::from(const std::shared_ptr<DisplayObject>& root) const {
    if (!root) return nullptr;
    if (steps_.empty()) return root;
    if (!stillThere(*root)) {
        lookUp(*root);
        if (!root_) return nullptr;
    }
    return steps_.back().kept.lock();
}

}  // namespace qm
