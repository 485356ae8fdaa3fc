/*
 * Runs the blue and green press puzzle of close-up 38 on its art. arm ties the two buttons to
 * press, which lets alternationPress judge each press on the level's shared counters and then
 * updates the marks, blocks, gauges and text board. A press out of turn goes through restart; the
 * press that completes both colours goes to finish, which a granted skip calls as well. The class
 * keeps no state of its own and looks up the board afresh on each call. puzzle38 at 3 marks the
 * end: from then on press and finish do nothing.
 */
#include "levels/level26/puzzles/AlternationPuzzle.h"

#include <memory>
#include <string>

#include "level_kit/closeups/CloseUpPanels.h"
#include "level_runtime/Art.h"
#include "level_runtime/HintEngine.h"
#include "level_runtime/LevelContainer.h"
#include "level_runtime/PuzzleHelp.h"
#include "levels/level26/Level26Script.h"

namespace qm {

namespace {

using Counters = Level26Scenes::AlternationCounters;

// arm adds the button listeners under these keys and finish must name the same keys to take them
// off again.
constexpr const char* kBlueKey = "onClick382";
constexpr const char* kGreenKey = "onClick381";

CloseUpPanels& panelsOf(LevelContainer& level) {
    return Level26Script::of(level).panels();
}
Counters& countersOf(LevelContainer& level) {
    return Level26Script::of(level).scenes().closeUp38();
}

// Looked up on every call rather than kept. It can come back empty, so arm, press and restart test
// it before they touch the art.
std::shared_ptr<DisplayObject> board(LevelContainer& level) {
    return art::at(panelsOf(level).stepClip(AlternationPuzzle::kPanel), "puzz38");
}

std::string nth(const char* prefix, int k) {
    return prefix + std::to_string(k);
}

// The puzzle drawn as a text board: the presses taken and whose turn it is.
void drawBoard(LevelContainer& level) {
    const Counters& c = countersOf(level);
    const int each = AlternationPuzzle::kPresses;
    std::string out = "The row of wooden blocks: press blue and green in turn, blue first, " + std::to_string(each) +
                      " of each; a press out of turn starts it again.\n[blue: " + std::to_string(c.r) + " of " +
                      std::to_string(each) + " pressed] [green: " + std::to_string(c.t) + " of " +
                      std::to_string(each) + " pressed]\n";
    // Equal counts mean that each blue press has had its green one, so blue is due. With r at 2
    // and t at 1, green is due.
    if (alternationSolved(c))
        out += "Solved: the blocks slide away.";
    else
        out += c.r == c.t ? "Next: the blue block." : "Next: the green block.";
    auto field = art::at(board(level), "board");
    art::noInput(field);
    art::text(field, out);
}

// The marks unset, both gauges at their start.
void clearMarks(const std::shared_ptr<DisplayObject>& puzzle) {
    for (int k = 1; k <= AlternationPuzzle::kPresses; ++k) {
        art::frame(art::at(puzzle, nth("b", k)), 1);
        art::frame(art::at(puzzle, nth("g", k)), 1);
    }
    art::frame(art::at(puzzle, "blue"), 1);
    art::frame(art::at(puzzle, "green"), 1);
}

// The hint button and the help panel of the close-up, in and out.
void showHelp(LevelContainer& level) {
    auto holder = art::at(panelsOf(level).container(AlternationPuzzle::kPanel), "hintUI2");
    if (holder && level.panels().hintUI) {
        // The level has one hint button, which is moved into this close-up's holder here and taken
        // out again by takeHelpOut.
        holder->addChild(level.panels().hintUI);
        level.panels().hintUI->setVisible(true);
        level.listen(level.panels().hintUI, EventType::PointerDown, "BghintFun",
                     [&level](Event&) { level.hints().BghintFun(); });
    }
    level.hints().help().place("n38.solveUI2");
}

void takeHelpOut(LevelContainer& level) {
    level.hints().help().remove();
    auto holder = art::at(panelsOf(level).container(AlternationPuzzle::kPanel), "hintUI2");
    // The hint button is taken out only while it still sits in this holder; if it has been placed
    // elsewhere, it and its listener there are left alone.
    if (level.panels().hintUI && holder && level.panels().hintUI->parent() == holder.get()) {
        level.unlisten(level.panels().hintUI, EventType::PointerDown, "BghintFun");
        holder->removeChild(level.panels().hintUI.get());
    }
}

// Solved by the buttons or by the skip: the prize step plays 250 ms later. The input lock is
// the wait's own, so input comes back however the wait ends.
bool finish(LevelContainer& level) {
    CloseUpPanels& panels = panelsOf(level);
    auto steps = panels.stepClip(AlternationPuzzle::kPanel);
    // The second test makes finish work once: a skip granted after the buttons solved the puzzle
    // gets false here and changes nothing.
    if (!steps || level.var("puzzle38") >= 3) return false;
    auto puzzle = art::at(steps, "puzz38");
    if (auto blue = art::at(puzzle, "but2")) blue->removeEventListener(EventType::PointerDown, kBlueKey);
    if (auto green = art::at(puzzle, "but1")) green->removeEventListener(EventType::PointerDown, kGreenKey);
    takeHelpOut(level);
    // The lock is given a length that covers the 250 ms wait plus the time the clip needs to reach
    // its script at "a3".
    InputLockHandle lock =
        level.lockInput("the puzzle opens", AlternationPuzzle::kPlayOnMs + level.msToNextScript(steps, "a3"));
    level.hints().GlowVisFalseFun();
    art::visible(art::at(panels.container(AlternationPuzzle::kPanel), "slide5"), false);
    // Set before the wait starts, not at its end, so a press or a skip that comes in during the
    // 250 ms is already turned away.
    level.setVar("puzzle38", 3);
    // The callback holds its own copy of the lock handle, which ties the lock to the wait even
    // after finish has returned.
    panels.visit(AlternationPuzzle::kPanel).after(AlternationPuzzle::kPlayOnMs, [&panels, &level, lock] {
        // The prize step gives input back.
        lock->keep();
        auto prize = panels.stepClip(AlternationPuzzle::kPanel);
        prize->gotoAndPlay("a3");
        level.lockUntilNextScript(prize);
    });
    return true;
}

}  // namespace

// Blue always leads, so r is either equal to t or one more. Blue, green, green shows the rule:
// after two presses r and t are both 1, the second green finds them equal, and the counters go
// back to their start. No upper limit is tested here; press stops at the solved state through
// puzzle38.
bool alternationPress(Counters& c, AlternationButton button) {
    const bool inTurn = button == AlternationButton::Blue ? c.r == c.t : c.r != c.t;
    if (!inTurn) {
        c = Counters{};
        return false;
    }
    if (button == AlternationButton::Blue) {
        ++c.k;
        ++c.r;
    } else {
        ++c.l;
        ++c.t;
    }
    return true;
}

// Because blue leads, this first becomes true on the third green press.
bool alternationSolved(const Counters& c) {
    return c.r == AlternationPuzzle::kPresses && c.t == AlternationPuzzle::kPresses;
}

void AlternationPuzzle::arm(LevelContainer& level) {
    auto puzzle = board(level);
    if (!puzzle) return;
    showHelp(level);
    art::stop(puzzle);
    // Only the marks and gauges are put back here; the counters and the blocks' visibility are
    // left as they are.
    clearMarks(puzzle);
    if (auto blue = art::at(puzzle, "but2"))
        blue->addEventListener(EventType::PointerDown, kBlueKey,
                               [&level](Event&) { press(level, AlternationButton::Blue); });
    if (auto green = art::at(puzzle, "but1"))
        green->addEventListener(EventType::PointerDown, kGreenKey,
                                [&level](Event&) { press(level, AlternationButton::Green); });
    drawBoard(level);
}

void AlternationPuzzle::press(LevelContainer& level, AlternationButton button) {
    auto puzzle = board(level);
    if (!puzzle || level.detached() || level.var("puzzle38") >= 3) return;
    Counters& c = countersOf(level);
    const bool blue = button == AlternationButton::Blue;
    // Read before alternationPress, which moves k or l on. With k at 2, a blue press hides q2,
    // sets b2 and then puts the blue gauge on frame 3.
    const int mark = blue ? c.k : c.l;
    if (!alternationPress(c, button)) {
        // alternationPress has already reset the counters; restart brings the marks, blocks and
        // text back in line with them.
        restart(level);
        return;
    }
    art::visible(art::at(puzzle, nth(blue ? "q" : "a", mark)), false);
    art::frame(art::at(puzzle, nth(blue ? "b" : "g", mark)), 2);
    art::frame(art::at(puzzle, blue ? "blue" : "green"), blue ? c.k : c.l);
    // Drawn before finish, so the solved text is on show during the wait for the prize step.
    drawBoard(level);
    if (alternationSolved(c)) finish(level);
}

void AlternationPuzzle::restart(LevelContainer& level) {
    // The counters are reset even when the board is not on show; only the drawing below needs it.
    countersOf(level) = Counters{};
    auto puzzle = board(level);
    if (!puzzle) return;
    clearMarks(puzzle);
    for (int k = 1; k <= kPresses; ++k) {
        art::visible(art::at(puzzle, nth("q", k)), true);
        art::visible(art::at(puzzle, nth("a", k)), true);
    }
    drawBoard(level);
}

// This only asks. The puzzle changes when the skip is granted and the row in skipRows runs.
void AlternationPuzzle::askSkip(LevelContainer& level) {
    Level26Script::of(level).puzzleFrame().yes_skip();
}

std::vector<PuzzleSkipRow> AlternationPuzzle::skipRows() {
    // A skip answered after the puzzle was solved or its close-up left finds nothing to do:
    // the skip's own input lock must not stay.
    return {{"a38", [](LevelContainer& level) {
                 if (!finish(level)) level.enabletrue();
             }}};
}

}  // namespace qm
