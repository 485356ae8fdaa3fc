// Close-ups 9, 19 and 37: the reel lock of scene 1 and the dial locks of scenes 2 and 4, one
// shape for the three. The lock sits on one step label of the content clip; before its clue is
// seen a press on `hit` over the lock asks for it, afterwards `hit` goes and the hint button
// sits in the panel until the lock opens. The reels start afresh at every opening. The right
// code saves the lock's variable, and 250 ms later the content clip plays on to the prize.
#include "levels/level26/closeups/LockCloseUps.h"

#include <memory>
#include <utility>

#include "level_kit/closeups/CloseUpPanels.h"
#include "level_kit/closeups/PanelHintButton.h"
#include "level_runtime/Art.h"
#include "level_runtime/HintEngine.h"
#include "level_runtime/LevelContainer.h"
#include "levels/level26/Level26Script.h"
#include "levels/level26/closeups/Level26CloseUps.h"
#include "levels/level26/hints/Level26HintClips.h"
#include "levels/level26/hints/Level26Hints.h"
#include "levels/level26/objects/Level26ObjectTable.h"
#include "levels/level26/puzzles/PuzzleBoards.h"

namespace qm {

namespace {

ReelLockRows reels(int positions, std::vector<int> start, std::vector<int> code, std::string face,
                   bool pressClearsHints, double pressedLookMs) {
    ReelLockRows r;
    r.positions = positions;
    r.start = std::move(start);
    r.code = std::move(code);
    r.facePrefix = std::move(face);
    r.buttonPrefix = "s";
    r.pressClearsHints = pressClearsHints;
    r.pressedLookMs = pressedLookMs;
    r.clickSound = "woodclick";
    r.openSound = "locks";
    r.wrongMessage = 34;
    return r;
}

std::string lockName(int panel) {
    return "solvingn" + std::to_string(panel) + "f";
}

// The lock drawn as a board under it: what each reel or dial shows now.
void drawLock(const std::shared_ptr<DisplayObject>& lock, const Level26LockRow& row, bool clueSeen) {
    const ReelLockRows& r = row.reels;
    const bool dials = r.facePrefix == r.buttonPrefix;
    const std::string part = dials ? "dial" : "reel";
    std::vector<int> shows;
    for (int k = 1; k <= r.reels(); ++k)
        shows.push_back(art::currentFrame(art::at(lock, r.facePrefix + std::to_string(k))));
    const char* name = row.panel == 9    ? "The drawer's reel lock"
                       : row.panel == 19 ? "The cabinet's dial lock"
                                         : "The wooden box's dial lock";
    std::string heading = std::string(name) + " of " + std::to_string(r.reels()) + " " + part + "s, each 1 to " +
                          std::to_string(r.positions) + ": turn them to the code";
    heading += r.lockButton.empty() ? ", it opens by itself." : ", then try the code.";
    std::string board = boards::lock(heading, part, shows);
    if (clueSeen && !row.cluesFound.empty()) board += "\n" + row.cluesFound;
    boards::write(lock, board);
}

// The clue card n<N>.<card> shows while its flag (the saved variable of the card's name) is
// set and `when` holds; hidden otherwise.
void showClueCard(CloseUpPanels& panels, LevelContainer& level, int number, const std::string& card,
                  const VarTest& when) {
    art::visible(art::at(panels.container(number), card), level.var(card) >= 1 && when.holds(level));
}

// The lock's step: the hint button once the clue is seen, else `hit` asks for it; the reels
// armed until the code is right.
void armLock(CloseUpPanels& panels, LevelContainer& level, const Level26LockRow& row,
             const std::shared_ptr<ReelLockControls>& controls) {
    const int n = row.panel;
    auto steps = panels.stepClip(n);
    if (!steps) return;
    if (row.clueSeen.holds(level)) {
        art::visible(art::at(steps, "hit"), false);
        showPanelHintButton(panels, level, n);
    } else if (auto hit = art::at(steps, "hit"); hit && !row.clues.empty()) {
        // A lock whose code comes in parts says which part is still to be found.
        std::string missing;
        for (const Level26LockClue& clue : row.clues)
            if (!clue.seen.holds(level)) missing += (missing.empty() ? "" : "; ") + clue.where;
        if (!missing.empty())
            hit->setCaptions(std::make_shared<const std::vector<std::string>>(
                std::vector<std::string>{"The dial lock: part of its code is still missing: " + missing}));
    }
    auto lock = art::at(steps, lockName(n));
    if (!lock) return;
    if (auto* script = dynamic_cast<Level26Script*>(&level.script())) script->hints().clips().bind(lockName(n), lock);
    controls->arm(lock, [&panels, &level, &row] {
        const int n = row.panel;
        level.hints().GlowVisFalseFun();
        art::visible(art::at(panels.container(n), row.card), false);
        removePanelHintButton(panels, level, n);
        level.setVar(row.variable, row.openAt);
        // Input stays off from the right code to the prize's step; a panel or level left
        // meanwhile takes the lock with it.
        InputLockHandle input = level.lockInput(
            "the lock opens", Level26LockRow::kPlayOnMs + level.msToNextScript(panels.stepClip(n), row.stepLabel));
        panels.visit(n).after(Level26LockRow::kPlayOnMs, [&panels, &level, &row, input] {
            input->keep();
            auto steps = panels.stepClip(row.panel);
            steps->gotoAndPlay(row.stepLabel);
            level.lockUntilNextScript(steps);
        });
    });
    const bool clueSeen = row.clueSeen.holds(level);
    for (int k = 1; k <= row.reels.reels(); ++k) {
        // Each reel or dial says which it is; the board follows every turn (after the lock
        // has turned it: this listener comes after the lock's own).
        auto face = art::at(lock, row.reels.facePrefix + std::to_string(k));
        if (face) face->setCaptions(boards::numbered(face->captions(), k));
        art::onPress(art::at(lock, row.reels.buttonPrefix + std::to_string(k)), "lockBoard",
                     [weak = std::weak_ptr<DisplayObject>(lock), &row, clueSeen] {
                         if (auto l = weak.lock()) drawLock(l, row, clueSeen);
                     });
    }
    drawLock(lock, row, clueSeen);
}

// Close-up N around its lock: the steps before it (a tap that shows the lock), the lock, the
// prize.
PanelSpec lockPanel(CloseUpPanels& panels, LevelContainer& level, const Level26LockRow& row) {
    const int n = row.panel;
    auto controls = std::make_shared<ReelLockControls>(level, row.reels);
    PanelSpec p;
    p.number = n;
    p.stepClip = "mc" + std::to_string(n);
    p.needArea = "hit";
    p.needSparkle = false;
    p.soundCues = {row.soundCue};
    VarTest cardTest = row.clueSeen;
    cardTest.all.push_back(lt(row.variable, row.openAt));
    p.setUp = [&panels, &row, cardTest](LevelContainer& level) {
        showClueCard(panels, level, row.panel, row.card, cardTest);
    };
    StepRow lock{.done = VarTest{{ge(row.variable, row.openAt)}},
                 .waitsForObject = true,
                 .then = [&panels, &row, controls](LevelContainer& level) { armLock(panels, level, row, controls); }};
    if (row.stepLabel == "a2") {
        // The lock shows after a tap on the closed picture.
        p.steps.push_back(StepRow{.input = row.tapKeepsInput ? StepInput::Keep : StepInput::Release,
                                  .done = VarTest{{ge(row.variable, 1)}},
                                  .click = StepClick{"", row.variable, ""}});
    }
    p.steps.push_back(std::move(lock));
    StepRow prize;
    for (int object : row.prizes) prize.pickups.push_back(level26Pickup(object, "a" + std::to_string(n)));
    p.steps.push_back(std::move(prize));
    return p;
}

}  // namespace

const std::vector<Level26LockRow>& level26LockRows() {
    static const std::vector<Level26LockRow> rows = {
        {9,
         "puzzle9",
         1,
         "a1",
         {{ge("puzzle11a", 1), lt("puzzle9", 1)}},
         "slide1",
         "woodendraw",
         {2, 3, 4, 5},
         reels(9, {1, 1, 1, 1}, {4, 3, 2, 5}, "r", true, 120),
         false,
         {},
         "You have seen its code: it is chalked on the lid of the locked box."},
        {19,
         "puzzle19",
         2,
         "a2",
         {{ge("puzzle17a", 1), ge("puzzle18", 1), lt("puzzle19", 2)}},
         "slide3",
         "woodendraw",
         {19},
         reels(5, {1, 3, 1, 3, 1}, {4, 2, 3, 1, 5}, "s", false, 0),
         true,
         {{{{ge("puzzle17a", 1)}}, "the lamp's five lights, pressed once round until it glows red again"},
          {{{ge("puzzle18", 1)}}, "the notice board's note"}},
         "You have seen its code: the notice board's note gives the dials the lamp's colours in turn, and the "
         "lamp showed which number each colour stands for."},
        {37,
         "puzzle37",
         2,
         "a2",
         {{ge("puzzle36", 3), lt("puzzle37", 2)}},
         "slide6",
         "woodencub",
         {30},
         reels(4, {1, 2, 4, 2}, {2, 4, 1, 3}, "s", true, 0)},
    };
    return rows;
}

namespace {

constexpr int kPostbox = 28;

ReelLockRows postboxWheels() {
    ReelLockRows r;
    r.positions = 10;
    r.start = {5, 5, 5, 5, 5};
    r.code = {1, 8, 8, 1, 7};
    r.facePrefix = "s";
    r.buttonPrefix = "s";
    r.lockButton = "";
    r.testOnPress = true;
    r.pressClearsHints = true;
    r.clickSound = "metalclick";
    return r;
}

void drawPostbox(const std::shared_ptr<DisplayObject>& wheels) {
    std::vector<int> shows;
    for (int k = 1; k <= 5; ++k) shows.push_back(art::currentFrame(art::at(wheels, "s" + std::to_string(k))));
    boards::write(wheels, boards::lock("The postbox's lock of five wheels, each 1 to 10: turn them to the code, it "
                                       "opens by itself.",
                                       "wheel", shows));
}

void postboxOpened(CloseUpPanels& panels, LevelContainer& level) {
    // Input stays off until the postbox's next step, or comes back with the lock's clip gone.
    InputLockHandle input = level.lockInput(
        "the postbox opens", Level26LockRow::kPlayOnMs + level.msToNextScript(panels.stepClip(kPostbox), "a2"));
    level.hints().GlowVisFalseFun();
    art::visible(art::at(panels.container(kPostbox), "slide4"), false);
    removePanelHintButton(panels, level, kPostbox);
    level.setVar("puzzle28", 2);
    panels.visit(kPostbox).after(Level26LockRow::kPlayOnMs, [&panels, &level, input] {
        input->keep();
        auto steps = panels.stepClip(kPostbox);
        steps->gotoAndPlay("a2");
        level.lockUntilNextScript(steps);
    });
}

}  // namespace

LevelAction postboxLockStep(CloseUpPanels& panels) {
    std::shared_ptr<ReelLockControls> controls;
    return [&panels, controls](LevelContainer& level) mutable {
        auto wheels = art::at(panels.stepClip(kPostbox), "solvingn28f");
        if (!wheels || level.var("puzzle28") >= 2) return;
        if (!controls) controls = std::make_shared<ReelLockControls>(level, postboxWheels());
        controls->arm(wheels, [&panels, &level] { postboxOpened(panels, level); });
        for (int k = 1; k <= 5; ++k) {
            auto wheel = art::at(wheels, "s" + std::to_string(k));
            if (!wheel) continue;
            wheel->setCaptions(boards::numbered(wheel->captions(), k));
            // The board follows every turn, after the lock has turned the wheel.
            art::onPress(wheel, "postboxBoard", [weak = std::weak_ptr<DisplayObject>(wheels)] {
                if (auto w = weak.lock()) drawPostbox(w);
            });
        }
        drawPostbox(wheels);
    };
}

void addLockCloseUps(CloseUpPanels& panels, LevelContainer& level) {
    for (const Level26LockRow& row : level26LockRows()) panels.add(lockPanel(panels, level, row));
}

}  // namespace qm
