#include "levels/level01/closeups/DialLocks.h"

#include "level_objects/LevelObjectLayer.h"
#include "level_runtime/Art.h"
#include "level_runtime/LevelContainer.h"
#include "levels/level01/closeups/CloseUpActions.h"
#include "level_kit/closeups/CloseUpPanels.h"
#include "levels/level01/puzzles/Level1Boards.h"

namespace qm {

const DialLockRow& panel15Lock() {
    static const DialLockRow row{15, 10, "puzzle15", {5, 2, 3, 1, 4, 4, 6, 2, 5, 3}, "puzzle14", "puzzle14a", 1,
                                 "cupboard", "the cupboard"};
    return row;
}

const DialLockRow& panel25Lock() {
    static const DialLockRow row{25, 4, "puzzle25", {2, 3, 5, 7}, "puzzle24", "puzzle24", 4, "drawer", "the desk drawer"};
    return row;
}

namespace {

std::shared_ptr<DisplayObject> dial(const std::shared_ptr<Clip>& steps, int k) { return art::at(steps, "a" + std::to_string(k)); }

// Each dial says which it is and what it shows; the board draws them all in a row.
void showDials(const std::shared_ptr<Clip>& steps, const DialLockRow& row) {
    std::vector<int> shown;
    int faces = 1;
    for (int k = 1; k <= row.dials; ++k) {
        Clip* c = art::clip(dial(steps, k));
        shown.push_back(c ? c->currentFrame() : 1);
        if (c) faces = c->totalFrames();
    }
    level1_boards::show(steps, level1_boards::dials(row.what, shown, faces));
}

void nameDials(const std::shared_ptr<Clip>& steps, const DialLockRow& row) {
    for (int k = 1; k <= row.dials; ++k) {
        auto d = dial(steps, k);
        Clip* c = art::clip(d);
        if (!c) continue;
        auto captions = std::make_shared<std::vector<std::string>>();
        for (int face = 1; face <= c->totalFrames(); ++face)
            captions->push_back("Turn dial " + std::to_string(k) + " of " + row.what + ": it shows " + std::to_string(face));
        d->setCaptions(captions);
    }
}

}  // namespace

void DialLocks::arm(CloseUpPanels& panels, LevelContainer& level, const DialLockRow& row) {
    auto steps = panels.stepClip(row.panel);
    if (!steps) return;
    if (level.var(row.hintClue) >= row.hintAt) {
        art::visible(art::at(steps, "objtext"), false);
        closeups::showHintButton(panels, level, row.panel);
    }
    if (level.var(row.variable) >= 2) return;
    closeups::promptWithoutMarker(panels, level, row.panel);
    LevelObjectLayer* objects = closeups::objectsOf(level);
    if (!objects) return;
    objects->openLock({steps, row.dials, row.variable, row.answer, row.clue, "a2", "a", row.sound,
                                          level.var(row.variable), "", "a", art::at(steps, "lock1")});
    nameDials(steps, row);
    // Drawn after the lock turned the dial, as the dial's own press comes first.
    for (int k = 1; k <= row.dials; ++k)
        if (auto d = dial(steps, k))
            level.listen(d, EventType::PointerDown, "board", [weak = std::weak_ptr<Clip>(steps), &row](Event&) {
                if (auto s = weak.lock()) showDials(s, row);
            });
    showDials(steps, row);
}

PanelSpec DialLocks::panel(CloseUpPanels& panels, const DialLockRow& row, const std::string& slide,
                           const std::string& tapSound, int prize, std::function<void(LevelContainer&)> onPrize) {
    const int n = row.panel;
    const std::string stepClip = "mc" + std::to_string(n) + ".mc" + std::to_string(n) + "a";
    PanelSpec p;
    p.number = n;
    p.decoration = false;
    p.stepClip = stepClip;
    p.setUp = [&panels, n, slide, variable = row.variable](LevelContainer& level) {
        closeups::applySlideRule(panels, level, n, slide, variable);
    };
    p.steps = {
        StepRow{.done = VarTest{{ge(row.variable, 1)}},
                  .then = [&panels, n, variable = row.variable, tapSound](LevelContainer& level) {
                      closeups::armTapOnPicture(panels, level, n, variable, tapSound);
                  }},
        StepRow{.done = VarTest{{ge(row.variable, 2)}},
                  .then = [&panels, &row](LevelContainer& level) { DialLocks::arm(panels, level, row); }},
        StepRow{.pickups = {{stepClip + ".obj" + std::to_string(prize), prize, row.variable, 3, 1}},
                  .enter =
                      [&panels, n, slide, onPrize = std::move(onPrize)](LevelContainer& level) {
                          closeups::removeHintButton(panels, level, n);
                          if (onPrize) onPrize(level);
                          closeups::hideSlide(panels, n, slide);
                      }},
    };
    return p;
}

}  // namespace qm
