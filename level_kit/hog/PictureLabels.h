#pragma once
// A hidden-object picture's animations (a cover that opens, a reward that plays, a cut) call
// the screen back when they reach a label of theirs.
#include <functional>
#include <memory>
#include <string>
#include <utility>

#include "level_runtime/Art.h"

namespace qm {

// `fn` runs whenever the clip arrives at `label`; nothing when the object is no clip or has
// no such label (the art may leave the animation out).
inline void onPictureLabel(const std::shared_ptr<DisplayObject>& target, const std::string& label,
                           std::function<void()> fn) {
    Clip* clip = art::clip(target);
    if (clip && clip->hasLabel(label)) clip->addFrameScript(label, std::move(fn));
}

}  // namespace qm
