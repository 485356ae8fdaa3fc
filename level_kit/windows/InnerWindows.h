#pragma once
// A level's inner windows at play: the set-up iner<k>Handler that the inventory press runs
// right after it showed window k on gameMc.panell, and the steps of the window's content clip
// panell.mc by their rows (InnerWindowRows.h).
//
//   InnerWindows windows(level, specs);  // the level's InnerWindowSpecs
//   windows.setChainOpen(...);           // a close-up panel over the window (a step's link)
//   h.push_back(windows.handlers())      // iner1Handler, iner2Handler, ... one a window
//
// Nothing of a window is saved: every opening replays its steps from "a1", each jumping on
// while its variable shows it done. The window closes by its closeBtn (the engine's
// navigation), by the level's end-of-pick-up rows once finished, or when a linked close-up
// opens over it.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "level_kit/steps/StepRunner.h"
#include "level_kit/windows/InnerWindowRows.h"
#include "level_runtime/LevelScript.h"

namespace qm {

class Clip;
class DisplayObject;
class LevelContainer;

class InnerWindows final : public StepViews {
public:
    InnerWindows(LevelContainer& level, std::vector<InnerWindowSpec> specs);

    void setChainOpen(std::function<void(int panel)> open) { steps_.setChainOpen(std::move(open)); }

    // iner<k>Handler: the content stops on frame 1, its labels are bound and the spec's
    // set-up action runs; the first step runs at the next redraw.
    void setUp(int k);
    // Window k shown again by code (back from the maze): panel clip on "iner<k>", set-up run.
    void reopen(int k);
    // The set-up handlers by name, for the level's handler table.
    LabelHandlers handlers();

    // The window panell shows (0 none) and its content clip.
    int showing() const;
    std::shared_ptr<Clip> content() const;
    const InnerWindowSpec* spec(int k) const;

    // The content of window k while it shows, where its steps and their paths are.
    std::shared_ptr<Clip> stepClip(int k) const override;
    std::shared_ptr<DisplayObject> pathRoot(int k) const override;
    const StepSheet* sheet(int k) const override { return spec(k); }

private:
    LevelContainer& level_;
    std::map<int, InnerWindowSpec> specs_;
    StepRunner steps_;
};

}  // namespace qm
