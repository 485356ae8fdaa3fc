#pragma once
// Where each of level 26's objects is picked up. Object k shows the name L26_object_<k>
// (Level26ObjectRows); this table says from where it comes: a scene ("main1" .. "main5"),
// close-up N ("a<N>"), inner window k ("iner<k>"), or handed over directly by a mini-game
// (the hidden-object rounds of "zoom3" give object 12, the tool grid of "zoom6" object 35).
// A pick-up's clip is armed on its slot with its variable's value, and taking it sets the
// variable to takenAt; from that value on the clip stays hidden.
//
// Paths of the clips start where the place's content starts: at gameMc for a scene, at n<N>
// for close-up N (the objects lie in its content clip mc<N>), at the window's content clip
// panell.mc for an inner window. The content that shows a place arms its objects from here:
// a close-up's or a window's step with StepRow{.pickups = {level26Pickup(6)}}, the scenes'
// refresh with the scene rows made of this table (level26SceneObjects).
//
// Object 18 comes from nowhere and goes nowhere; object 25 has two places, one a story branch.
#include <string>
#include <vector>

#include "level_kit/LevelFwd.h"
#include "level_kit/steps/StepRows.h"
#include "level_runtime/EngineRows.h"

namespace qm {

struct Level26ObjectSource {
    int object = 0;
    std::string where{};      // "main4", "a7", "iner1", or the mini-game's screen for a given object
    StepPickup pickup{};      // clip "" for an object handed over directly
    bool mediumOnly = false;  // a place of the Medium game only
};

const std::vector<Level26ObjectSource>& level26ObjectSources();

// The pick-up of the object at `where` ("" its first place); std::out_of_range when the table
// has none.
const StepPickup& level26Pickup(int object, const std::string& where = "");

// Close-ups 32 and 33 both take objects 19 and 21: each hands them back while the other still
// waits for them, so one fuse and one wire serve both (nothing when the bar already shows one).
// A tool that comes back says so in the message box, or it would reappear in the bag unexplained.
struct Level26HandBack {
    int panel = 0;
    int object = 0;
    VarTest when{};
    int message = 0;
};
const std::vector<Level26HandBack>& level26HandBacks();
// The step action of close-up N that hands its shared objects back.
LevelAction level26HandBack(int panel);

}  // namespace qm
