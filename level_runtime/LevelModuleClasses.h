#pragma once
// Classes every level module carries in its art besides its container: its root clip and
// the slide pager. A level binds them in its class registration:
//
//   classes["LevelMovieRoot"] = [] { return std::make_shared<LevelMovieRoot>(); };
//   classes["SlidePager"] = [] { return std::make_shared<SlidePager>(); };
#include "platform/display/Clip.h"

namespace qm {

// The module's root: its child gamecontainer is the level's engine. Screen readers skip the
// whole level (the art is pictures; the level is played by touch).
class LevelMovieRoot final : public Clip {
public:
    bool silentToAccessibility() const { return true; }
};

// Two buttons that step their parent clip one frame back or on; at the parent's first frame
// only the right button shows, at its last only the left one.
class SlidePager final : public Clip {
protected:
    void onFirstFrame() override;

private:
    void pressed(Event& event);
    void showButtons();
    Clip* pages() const;
};

}  // namespace qm
