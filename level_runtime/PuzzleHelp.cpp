/*
 * Attaches one shared help panel to a puzzle's close-up and turns a press on it into an action
 * taken from the level's rows. place adds the panel and its listener, and remove takes both away
 * again. A press goes through solvefun, which finds the button's name, to press, which picks the
 * row by the open close-up's label and the row's test.
 */
#include "level_runtime/PuzzleHelp.h"

#include "level_runtime/Art.h"
#include "level_runtime/HintEngine.h"
#include "level_runtime/LevelContainer.h"
#include "level_runtime/LevelSoundChannels.h"

namespace qm {

PuzzleHelp::PuzzleHelp(LevelContainer& level) : level_(level) {}

void PuzzleHelp::place(const std::string& holder) {
    auto at = art::at(art::at(level_.gameMc, "panell"), holder);
    if (!at || !level_.panels().solveUI1) return;
    at->addChild(level_.panels().solveUI1);
    level_.listen(level_.panels().solveUI1, EventType::PointerDown, "solvefun", [this](Event& e) { solvefun(e); });
}

void PuzzleHelp::remove() {
    if (!level_.panels().solveUI1) return;
    level_.unlisten(level_.panels().solveUI1, EventType::PointerDown, "solvefun");
    level_.panels().solveUI1->removeFromParent();
}

void PuzzleHelp::solvefun(Event& event) {
    if (level_.detached()) return;
    // The button pressed, or the panel itself; the skip button's price label belongs to it.
    std::string button;
    // There is no break, so the outermost match wins. A press on a label inside n3 climbs to n3,
    // and a press on the bare panel leaves the name empty.
    for (DisplayObject* o = event.target; o && o != level_.panels().solveUI1.get(); o = o->parent())
        if (o->name() == "n1" || o->name() == "n2" || o->name() == "n3") button = o->name();
    press(button);
}

void PuzzleHelp::press(const std::string& button) {
    level_.hints().GlowVisFalseFun();
    const HelpRows& help = level_.rows().help;
    if (!help.pressSound.empty()) level_.sounds().playsoundk(help.pressSound);
    Clip* panel = art::clip(art::at(level_.gameMc, "panell"));
    const std::string open = panel ? panel->currentLabel() : std::string();
    for (const HelpRow& row : help.rows) {
        if (row.panel != open || !row.test.holds(level_)) continue;
        if (button == "n1" && row.hintId > 0) {
            HintEngine& hints = level_.hints();
            hints.ComeId = row.hintKind;
            hints.hintId = row.hintId;
            hints.showHint();
        } else if (button == "n2" && row.restart) {
            row.restart(level_);
        } else if (button == "n3" && row.skipVideoId > 0) {
            level_.setPuzzleNumber(row.skipVideoId);
            if (row.skip) row.skip(level_);
        }
        // Ends the search even when this row offers nothing for the button: with hintId 0, n1
        // shows no hint and later rows are not tried.
        return;
    }
}

}  // namespace qm
