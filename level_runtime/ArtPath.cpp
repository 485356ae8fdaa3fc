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

DisplayObject* ArtPath::in(const DisplayObject* root) const {
    if (!root) return nullptr;
    if (steps_.empty()) return const_cast<DisplayObject*>(root);
    const Stage* stage = root->stage();
    if (root != root_ || !stage || stage != stage_ || stage->treeChangeCount() != treeSeen_) refresh(*root);
    root_ = root;
    stage_ = stage;
    treeSeen_ = stage ? stage->treeChangeCount() : 0;
    return known_ == steps_.size() ? const_cast<DisplayObject*>(steps_.back().object) : nullptr;
}

std::shared_ptr<DisplayObject> ArtPath::from(const std::shared_ptr<DisplayObject>& root) const {
    if (!root) return nullptr;
    if (steps_.empty()) return root;
    return in(root.get()) ? steps_.back().kept.lock() : nullptr;
}

}  // namespace qm
