#include "levels/level26/puzzles/Level26Games.h"

#include "level_runtime/Art.h"
#include "level_runtime/LevelContainer.h"
#include "levels/level26/Level26Script.h"

namespace qm {

namespace {

// A game screen takes the whole view: no HUD, inventory, task banner or close-up.
void hidePlayBars(LevelContainer& level) {
    art::visible(level.panels().mcGamePlayUI, false);
    for (const char* name : {"mcContent", "_mcScrollbar", "taskcompl"})
        art::visible(art::at(level.gameMc, name), false);
    auto panel = art::at(level.gameMc, "panell");
    art::visible(panel, false);
    art::frame(panel, 1);
}

}  // namespace

std::vector<PuzzleSkipRow> Level26Games::skipRows() {
    return {
        // The search's and the grid's results are the level's variables: a skip granted after
        // the player has left them still counts, and the reward waits for the next visit.
        {"zoom3", [](LevelContainer& level) { Level26Script::of(level).games().hog().skipGranted(); }, true},
        {"zoom6", [](LevelContainer& level) { Level26Script::of(level).games().grid().skipGranted(); }, true},
        {"zoom7", [](LevelContainer& level) { Level26Script::of(level).games().jump().skipGranted(); }},
    };
}

Level26Games::Level26Games(LevelContainer& level, PuzzleFrame& frame)
    : level_(level),
      frame_(frame),
      hog_(level, buttons()),
      jump_(level, buttons(), [&level] { Level26Script::of(level).door1(); }),
      grid_(level, buttons()) {}

GameButtons Level26Games::buttons() {
    return {[this] { frame_.add_skipfun(); }, [this] { frame_.identyFun1(); }};
}

void Level26Games::enter(const std::string& label) {
    if (label != "zoom3" && label != "zoom6" && label != "zoom7") return;
    hidePlayBars(level_);
    if (label == "zoom3")
        hog_.zoom3Handler();
    else if (label == "zoom6")
        grid_.zoom6Handler();
    else
        jump_.zoom7Handler();
}

}  // namespace qm
