#pragma once
// The animated pictures of a level's scenes at play: one state machine for every spot, driven
// by the level's rows (SpotRows.h).
//
//   SceneSpots spots(level, specs);  // the level's SpotSpecs
//   spots.refresh();                 // the scene refresh: the spots of the scene gameMc shows
//                                    // stop and get their rests and cues bound
//   spots.run("door");               // a step of the level that sets a spot going itself
//
// A rest bound to the label its clip stands on runs once at the next redraw, so every refresh
// puts each spot where its variables say without replaying an animation. Nothing of a spot is
// kept here: its variables are the level's saved integers.
//
// Input. An animation a spot starts (a tap's step, a flight) locks input with a lock that
// belongs to the clip: the rest the animation reaches releases it, and so does the clip
// leaving the stage (the scene left meanwhile), so no way out of an animation leaves the level
// locked.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "level_kit/spots/SpotRows.h"

namespace qm {

class Clip;
class LevelContainer;

class SceneSpots {
public:
    SceneSpots(LevelContainer& level, std::vector<SpotSpec> specs);

    // The spots of the scene gameMc stands on: stopped, preset, rests and cues bound. Nothing
    // on any other label.
    void refresh();
    // Spot `name` bound and its rest at the label its clip stands on run at once (nothing when
    // its scene is not showing or an animation of it is under way).
    void run(std::string_view name);

    const SpotSpec* spec(std::string_view name) const;
    std::shared_ptr<Clip> clipOf(const SpotSpec& spec) const;
    const std::vector<SpotSpec>& specs() const { return specs_; }

private:
    void bind(std::size_t spot);
    void rest(std::size_t spot, int k);
    void cue(std::size_t spot, int k);
    void armTap(std::size_t spot, int k, const SpotTap& tap);
    void tapped(std::size_t spot, int k);
    void disarmTaps(std::size_t spot, const std::shared_ptr<Clip>& clip);
    void startAnimation(const std::shared_ptr<Clip>& clip, const std::string& from, bool movesAtOnce = false);

    LevelContainer& level_;
    std::vector<SpotSpec> specs_;
};

}  // namespace qm
