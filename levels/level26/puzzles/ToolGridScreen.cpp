/*
 * Puts the plot game on its clip by tying ToolGridPuzzle's states to frame labels. zoom6Handler()
 * starts the puzzle afresh and binds a step to each stage label; stageStep() then binds the tool
 * and the nine plots of that stage. A press changes the puzzle first and then plays a clip, whose
 * frame scripts read the puzzle to decide whether to stop or go on. Input is locked while a clip
 * moves, and lockOwner_ names the clip that may unlock it. The last stage leads through puzzfun5()
 * to the reward.
 */
#include "levels/level26/puzzles/ToolGridScreen.h"

#include <cctype>
#include <utility>
#include <vector>

#include "level_objects/InventoryBar.h"
#include "level_objects/LevelObjectLayer.h"
#include "level_runtime/Art.h"
#include "level_runtime/HintEngine.h"
#include "level_runtime/LevelContainer.h"
#include "level_runtime/LevelSoundChannels.h"
#include "level_runtime/LevelTexts.h"
#include "level_runtime/PlayClock.h"

namespace qm {

namespace {

constexpr int kRewardObject = 35;
constexpr int kTakenObjects[] = {33, 10};

std::string stageLabel(int s) {
    return "a" + std::to_string(s);
}

// What each stage does to the plots, and with what.
constexpr const char* kWork[] = {"clear the ground", "sow the seeds", "hoe the rows", "water the plots"};
// Both tables are read with the stage number minus 1, so they need one entry for each of the
// puzzle's stages, in the same order.
constexpr const char* kTool[] = {"the axe and spade", "the bag of seeds", "the hoe", "the watering can"};

// The plot's own captions with its number: "Plot 3: overgrown plot".
DisplayObject::Captions numberedPlot(const DisplayObject::Captions& captions, int k) {
    auto out = std::make_shared<std::vector<std::string>>();
    if (!captions) return out;
    for (std::string c : *captions) {
        // Captions that already carry a number are left as they are, because stageStep() passes a
        // plot's captions through here again in each stage: "Overgrown plot" becomes "Plot 3:
        // overgrown plot" once and does not gain a second prefix.
        if (c.rfind("Plot ", 0) != 0) {
            if (!c.empty()) c[0] = static_cast<char>(std::tolower(static_cast<unsigned char>(c[0])));
            c = "Plot " + std::to_string(k) + ": " + c;
        }
        out->push_back(c);
    }
    return out;
}

}  // namespace

ToolGridScreen::ToolGridScreen(LevelContainer& level, GameButtons buttons)
    : level_(level),
      buttons_(std::move(buttons)),
      reward_(level, {"HidPuzvar", "colfun1", "taptocollect", false, "main1", [&level] {
                          // Without an object layer in the level the bar is left unchanged.
                          if (auto* layer = LevelObjectLayer::in(level)) {
                              layer->bar().visibletrue(kRewardObject);
                              for (int id : kTakenObjects) layer->bar().visiblefalse(id);
                          }
                      }}) {}

std::shared_ptr<DisplayObject> ToolGridScreen::at(const std::string& path) const {
    return art::at(puz1(), path);
}

// The owner is "tool" or a plot's name such as "n3"; release() has to be given the same word to
// end the lock.
void ToolGridScreen::lock(const std::string& owner) {
    lock_ = level_.lockInput("the tools move");
    lockOwner_ = owner;
}

// Ends the lock whoever owns it, for steps that hand input back in any case, such as a new stage
// or a skip.
void ToolGridScreen::unlock() {
    lock_.reset();
    lockOwner_.clear();
    level_.enabletrue();
}

void ToolGridScreen::release(const std::string& owner) {
    // A step bound while its clip stands on it runs once more at the next redraw; that run
    // must not end another clip's animation.
    if (lock_ && lockOwner_ == owner) unlock();
}

void ToolGridScreen::zoom6Handler() {
    auto clip = std::dynamic_pointer_cast<Clip>(art::at(level_.gameMc, "puz1"));
    puz1_ = clip;
    lock_.reset();
    if (!clip) return;
    clip->addEventListener(EventType::RemovedFromStage, "toolGridClosed", [this](Event&) {
        lock_.reset();
        reward_.closed();
    });
    art::visible(at("hidenpanel"), false);
    clip->gotoAndStop(1);
    // Must come before the scripts are bound and run: a state left from an earlier visit, such as
    // Taking or Working, would make toolRest() and plotReady() return without binding their
    // buttons.
    puzzle_.restart();
    buttons_.arm(level_, clip, kPuzzleNumber);
    setpuzz51();
    if (level_.var("HidPuzvar") < 1) level_.texts().MFuntxt(kFirstVisitMessage);
    reward_.bind(clip);
    if (level_.var("HidPuzvar") >= 1) reward_.show();
}

// Binds the stage steps to "a1" to "a4" and the end of the closing animation to "a5". Moving the
// clip to one of these labels is what starts a stage; a label the clip lacks is passed over.
void ToolGridScreen::setpuzz51() {
    auto clip = puz1();
    if (!clip) return;
    clip->stop();
    for (int s = 1; s <= ToolGridPuzzle::kStages; ++s)
        if (clip->hasLabel(stageLabel(s))) clip->addFrameScript(stageLabel(s), [this, s] { stageStep(s); });
    if (clip->hasLabel("a5")) clip->addFrameScript("a5", [this] { puzzfun5(); });
}

void ToolGridScreen::stageStep(int s) {
    auto clip = puz1();
    if (!clip) return;
    clip->stop();
    unlock();
    auto tool = std::dynamic_pointer_cast<Clip>(at(stageLabel(s)));
    if (tool) {
        // The script is kept by the clip itself, so it holds a weak pointer; a shared one would
        // make the clip keep itself alive.
        tool->addFrameScript("a1", [this, weak = std::weak_ptr<Clip>(tool)] {
            if (auto t = weak.lock()) toolRest(t);
        });
        tool->addFrameScript("a2", [this, weak = std::weak_ptr<Clip>(tool)] {
            if (auto t = weak.lock()) toolInHand(t);
        });
        tool->gotoAndStop(1);
        // Called directly as well as from the script, so the button is ready without waiting for
        // the next redraw.
        toolRest(tool);
    }
    const ToolGridPuzzle::StageRow& row = ToolGridPuzzle::stage(s);
    for (int k = 1; k <= ToolGridPuzzle::kPlots; ++k) {
        auto plot = std::dynamic_pointer_cast<Clip>(at("n" + std::to_string(k)));
        if (!plot) continue;
        std::weak_ptr<Clip> weak = plot;
        plot->addFrameScript("a1", [this, weak, k] {
            if (auto p = weak.lock()) plotReady(p, k);
        });
        plot->addFrameScript("a2", [this, weak, k] {
            if (auto p = weak.lock()) plotWorked(p, k);
        });
        // The first cue goes to "p1" and the second to "p2". A stage with a single sound, such as
        // the seeds, binds only "p1".
        for (std::size_t cue = 0; cue < row.cues.size(); ++cue) {
            const std::string label = "p" + std::to_string(cue + 1);
            if (plot->hasLabel(label))
                plot->addFrameScript(label, [this, sound = row.cues[cue]] { level_.sounds().playsoundk(sound); });
        }
        plot->setCaptions(numberedPlot(plot->captions(), k));
        // Each stage starts its plots from their first frame, as the puzzle has set them all back
        // to Ready.
        plot->gotoAndStop(1);
        plotReady(plot, k);
    }
    drawBoard();
}

void ToolGridScreen::toolRest(const std::shared_ptr<Clip>& tool) {
    // A step bound while the tool stands at rest runs once more at the next redraw; by then
    // the tool may be on its way up, and the pick-up goes on.
    if (puzzle_.tool() == ToolGridPuzzle::Tool::Taking) return;
    tool->stop();
    release("tool");
    auto t1 = tool->find("t1");
    if (t1) t1->setButtonMode(true);
    art::onPress(t1, "toolPress", [this, weak = std::weak_ptr<Clip>(tool)] {
        if (auto t = weak.lock()) toolPress(t);
    });
}

// Takes the tool or puts it back, with the same call to play from "a1". When it is being taken,
// toolRest() returns early and the clip runs on to "a2"; when it is put back, the puzzle says
// AtRest and toolRest() stops the clip at once and frees input.
void ToolGridScreen::toolPress(const std::shared_ptr<Clip>& tool) {
    const ToolGridPuzzle::Tool before = puzzle_.tool();
    // No change means that the tool is still being picked up or the stages are over; locking here
    // would leave no animation to end the lock.
    if (puzzle_.pressTool() == before) return;
    lock("tool");
    level_.hints().GlowVisFalseFun();
    tool->gotoAndPlay("a1");
    drawBoard();
}

void ToolGridScreen::toolInHand(const std::shared_ptr<Clip>& tool) {
    tool->stop();
    puzzle_.toolInHand();
    release("tool");
    drawBoard();
}

void ToolGridScreen::plotReady(const std::shared_ptr<Clip>& plot, int k) {
    // The work animation starts on "a1", so this step also runs at its beginning; returning lets
    // it play on. After an undo the plot is Ready, so it stops here and input comes back.
    if (puzzle_.plot(k) == ToolGridPuzzle::Plot::Working) return;
    plot->stop();
    release("n" + std::to_string(k));
    auto t1 = plot->find("t1");
    if (t1) t1->setButtonMode(true);
    if (t1)
        t1->setCaptions(std::make_shared<std::vector<std::string>>(std::vector<std::string>{
            "Work plot " + std::to_string(k) + ": " + kWork[puzzle_.currentStage() - 1] + " with the tool in hand"}));
    art::onPress(t1, "plotPress", [this, weak = std::weak_ptr<Clip>(plot), k] {
        if (auto p = weak.lock()) plotPress(p, k);
    });
}

void ToolGridScreen::plotPress(const std::shared_ptr<Clip>& plot, int k) {
    // Without the tool in hand a plot does nothing at all.
    if (puzzle_.pressPlot(k) == ToolGridPuzzle::PlotPress::Ignored) return;
    // Locked under the plot's own name before it plays, so that the plot's step at "a1" or "a2"
    // can release it.
    lock("n" + std::to_string(k));
    showToolItem(k, false);
    level_.hints().GlowVisFalseFun();
    plot->gotoAndPlay("a1");
    drawBoard();
}

void ToolGridScreen::showToolItem(int k, bool shown) {
    const int s = puzzle_.currentStage();
    const std::string part = ToolGridPuzzle::hiddenPart(s, k);
    // Builds the item's path under the clip: stage 1 gives "a1", the whole tool; stage 2 with plot
    // 5 gives "a2.s5"; stage 3 gives "a3.s1" for each plot.
    art::visible(at(stageLabel(s) + (part.empty() ? "" : "." + part)), shown);
}

void ToolGridScreen::plotWorked(const std::shared_ptr<Clip>& plot, int k) {
    plot->stop();
    // Read before puzzle_.plotWorked(), which may move on to the next stage; the tool shown again
    // or hidden below is the one of the stage just worked.
    const int s = puzzle_.currentStage();
    // A second run of this step finds the plot no longer Working and is dropped here.
    if (puzzle_.plot(k) != ToolGridPuzzle::Plot::Working) return;
    release("n" + std::to_string(k));
    if (ToolGridPuzzle::stage(s).showsAgain) showToolItem(k, true);
    auto tool = at(stageLabel(s));
    const ToolGridPuzzle::Worked worked = puzzle_.plotWorked(k);
    drawBoard();
    switch (worked) {
        case ToolGridPuzzle::Worked::NotDone:
            return;
        case ToolGridPuzzle::Worked::NextStage:
            // Reaching the next label runs stageStep() for it, which resets the plots and binds
            // the new tool. The old tool was looked up beforehand, so it can still be hidden after
            // the frame has changed.
            if (auto clip = puz1()) clip->gotoAndStop(stageLabel(s + 1));
            art::visible(tool, false);
            if (s == 3) art::visible(art::at(tool, "s1"), false);
            return;
        case ToolGridPuzzle::Worked::Closing:
            level_.sounds().playsoundk("load");
            art::visible(tool, false);
            art::visible(art::at(tool, "s1"), false);
            // Input stays free while the closing animation plays.
            if (auto clip = puz1()) clip->play();
            return;
    }
}

void ToolGridScreen::puzzfun5() {
    auto clip = puz1();
    if (!clip) return;
    clip->stop();
    unlock();
    // Moves the phase to Solved before drawBoard(), whose text differs between Closing and Solved.
    puzzle_.closingDone();
    drawBoard();
    rewardDue();
}

void ToolGridScreen::markSolved() {
    // Solved again after the reward was due (the grid stays live under the panel), or skipped
    // then: no second progress step, and a collected reward stays collected.
    if (level_.var("HidPuzvar") < 1) {
        level_.setVar("HidPuzvar", 1);
        level_.clock().NProgresscheck();
    }
}

// Both ways of finishing, the closing animation and a skip, end here; HidPuzvar is set before the
// reward is shown.
void ToolGridScreen::rewardDue() {
    markSolved();
    reward_.show();
}

void ToolGridScreen::skipGranted() {
    if (!puz1()) {
        // The grid was left meanwhile: solved, its reward shows there at the next visit.
        level_.enabletrue();
        markSolved();
        return;
    }
    // Collected already: the reward's animation hands it over and gives input back at its end.
    if (reward_.handingOver()) return;
    unlock();
    // From now on tool and plot presses are ignored, since both need Phase::Stage. An animation
    // still running may reach its end, but it can no longer advance a stage.
    puzzle_.solve();
    drawBoard();
    rewardDue();
}

// Writes the text board from the puzzle's state. No redraw listener does this here, so a method
// that changes the puzzle has to call it afterwards.
void ToolGridScreen::drawBoard() {
    auto board = at("board");
    if (!board) return;
    using P = ToolGridPuzzle;
    std::string out;
    if (puzzle_.phase() != P::Phase::Stage) {
        out = puzzle_.phase() == P::Phase::Solved ? "The garden plots: all four stages are done, the garden grows."
                                                  : "The garden plots: the last stage is done, the garden grows.";
    } else {
        const int s = puzzle_.currentStage();
        out = "The garden plots, stage " + std::to_string(s) + " of 4: " + kWork[s - 1] + ". Take " + kTool[s - 1] +
              ", then work each of the nine plots.\n";
        out += std::string("Tool: ") + kTool[s - 1] +
               (puzzle_.tool() == P::Tool::InHand   ? ", in hand."
                : puzzle_.tool() == P::Tool::Taking ? ", being picked up."
                                                    : ", on the ground.");
        for (int k = 1; k <= P::kPlots; ++k) {
            const P::Plot state = puzzle_.plot(k);
            // A line break before plots 1, 4 and 7 sets the nine out as three rows of three.
            out += (k % 3 == 1 ? "\n" : " ");
            out += "[plot " + std::to_string(k) +
                   (state == P::Plot::Worked    ? ": done]"
                    : state == P::Plot::Working ? ": working]"
                                                : ": to do]");
        }
    }
    art::noInput(board);
    art::text(board, out);
}

}  // namespace qm
