#pragma once
// The clips level 26's hint table reads, each through a handle bound again by the set-up that
// shows it: the step clips of close-ups 9, 19, 28 and 37 (n<N>.mc<N>), the locks of close-ups
// 9, 19 and 37 (the clip named solvingn<N>f inside n<N>, or bound by the code that keeps it),
// and the cut of the hidden-object screen (zm3.cutting), bound at every entry of "zoom3".
//
// A handle never keeps a clip alive. A clip that is gone (its close-up left, so its
// placement was removed, or taken off the level's tree) reads as at no label and showing no
// frames, so a hint never answers from a close-up that is no longer on the screen.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "level_kit/LevelFwd.h"

namespace qm {

class Level26HintClips {
public:
    explicit Level26HintClips(LevelContainer& level) : level_(level) {}

    // The set-up of close-up N binds its step clip and its lock afresh (others: nothing).
    void bindPanel(int number);
    // An entry of a screen of the level: "zoom3" binds its cut.
    void bindScreen(const std::string& label);
    // A handle bound by the code that keeps the clip ("solvingn9f" from the lock itself).
    void bind(const std::string& name, const std::shared_ptr<DisplayObject>& clip);

    // The clip of the handle stands on `label`; false when it is gone or was never bound.
    bool at(const std::string& name, const std::string& label) const;
    // The clip of the handle is playing.
    bool playing(const std::string& name) const;
    // The children prefix1, prefix2, ... of the handle's clip show the frames of `frames`.
    bool shows(const std::string& name, const std::string& prefix, const std::vector<int>& frames) const;

private:
    std::shared_ptr<DisplayObject> live(const std::string& name) const;

    LevelContainer& level_;
    std::map<std::string, std::weak_ptr<DisplayObject>> handles_;
};

}  // namespace qm
