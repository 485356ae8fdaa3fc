#pragma once
// How a level declares the animated pictures of its scenes (a drawer that opens, a bird that
// flies off, a cap that unscrews): as rows that SceneSpots walks. A spot is a clip of the
// scene's art whose frame labels "a1", "a2", ... are its rests and "s1", "s2", ... its sound
// cues; playing on from a rest runs its animation, which ends on the next rest. One or more
// saved progress variables say how far the spot has come, and its picture always follows from
// them: the rest the clip arrives at moves it on at once while its step is already done.
//
// What a rest does when its clip arrives at "a<k>" (rests[k-1]), in this order:
//   1. the clip stops and input comes back (the animation that led here is over);
//   2. the conditional sets are saved (each while its test holds);
//   3. the visibility rows apply (a child of the spot or a clip of the scene);
//   4. while `moveOn` holds: jump-and-stop to "a<k+1>" (or moveTo), whose rest runs in turn;
//   5. while `playOn` holds: input locked, its sound, the clip plays on from this rest;
//   6. otherwise the tap of this rest is armed: a tap on the clip (or on `child`) either
//      plays the step (hints cleared, input locked, the variable saved, the clip played on,
//      a progress step when asked) or shows a message while its test holds; a rest without a
//      tap row leaves the spot deaf.
// A drop that plays a spot on (an object used on it) is a drop row of the level, not a row
// here; the rest it waits at usually shows the need message meanwhile.
#include <optional>
#include <string>
#include <vector>

#include "level_runtime/EngineRows.h"

namespace qm {

struct SpotSets {
    VarTest when{};
    VarSets sets{};
};

// A child of the spot (inScene false) or a clip of the scene gameMc shows (inScene true)
// made visible (`show`) or hidden while `when` holds; left alone otherwise.
struct SpotVisibility {
    std::string path{};
    VarTest when{};
    bool show = false;
    bool inScene = false;
};

// The animation of a rest that starts on its own (the bird's flight).
struct SpotPlayOn {
    VarTest when{};
    std::string sound{};  // level effect, "" none
    // The animation shows its first moving frame at once: the lock it holds never shows the
    // spot still at rest.
    bool movesAtOnce = false;
};

// What a tap on the spot does at this rest.
struct SpotTap {
    VarTest when{};       // only while this holds; otherwise the tap does nothing
    std::string child{};  // "" the whole clip, else a child of it
    // The step: `variable` := value (saved) and the clip plays on from the rest.
    std::string variable{};
    int value = 0;
    bool progressStep = false;
    std::string sound{};  // level effect played with the step, "" none
    // A message (message box frame) in place of the step, 0 none.
    int message = 0;
};

struct SpotRest {
    std::vector<SpotSets> sets{};
    std::vector<SpotVisibility> visibility{};
    std::optional<VarTest> moveOn{};
    std::string moveTo{};  // "" the next rest
    std::optional<SpotPlayOn> playOn{};
    std::optional<SpotTap> tap{};
};

// Before the labels are bound, the scene refresh may put a spot straight to a later label (a
// bird long gone shows its empty branch).
struct SpotPreset {
    VarTest when{};
    std::string label{};
};

struct SpotSpec {
    std::string name{};                    // the spot's own name, for code that runs it directly
    std::string scene{};                   // gameMc label of its scene
    std::string clip{};                    // path inside gameMc
    std::vector<SpotRest> rests{};         // rest k is rests[k-1], label "a<k>"
    std::vector<std::string> soundCues{};  // cue k is soundCues[k-1], label "s<k>"
    std::optional<SpotPreset> preset{};
    // The scene refresh binds the spot only while this holds (a spot that some step of the
    // level sets going first).
    VarTest refreshWhen{};
};

}  // namespace qm
