#pragma once
// The level's difficulty mode and story branch, kept under the names the record gives them.
// The record restores them and a reset clears them; the shell brings the mode in line with
// the host's at "game", and the level's story choice sets the branch. Everyone else reads
// them through LevelContainer::mode().

namespace qm {

struct LevelMode {
    bool _Hardmode = false;
    bool _Mediummode = false;
    bool dynamicgame = false;  // the story branch: on after the hot answer
};

}  // namespace qm
