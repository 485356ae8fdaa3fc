#pragma once
// A level's inner windows at play: the set-up iner<k>Handler that the inventory press runs
// right after it showed window k on gameMc.panell, and the steps of the window's content clip
// panell.mc by their rows (InnerWindowRows.h).
//
//   InnerWindows windows(level, specs);    // the level's InnerWindowSpecs
//   windows.setPickupArming(...);   // the level's pick-up slots
//   windows.setClickArming(...);    // the level's click trigger (Click_Movefun)
//   windows.setHandBack(...);       // an object back into the bar without a flight
//   windows.setChainOpen(...);      // a close-up panel over the window (WindowPanelLink)
//   h.push_back(windows.handlers()) // iner1Handler, iner2Handler, ... one a window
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

#include "level_runtime/LevelScript.h"
#include "level_kit/windows/InnerWindowRows.h"
#include "platform/loop/EventLoop.h"

namespace qm {

class Clip;
class DisplayObject;
class LevelContainer;

class InnerWindows {
public:
    using PickupArming = std::function<void(int slot, const std::shared_ptr<DisplayObject>& clip, int object,
                                            const std::string& variable, int value)>;
    using ClickArming = std::function<void(const std::shared_ptr<DisplayObject>& anim,
                                           const std::shared_ptr<DisplayObject>& press, const std::string& variable,
                                           const std::string& label, const std::string& sound, int value)>;

    InnerWindows(LevelContainer& level, std::vector<InnerWindowSpec> specs);

    void setPickupArming(PickupArming arming) { pickup_ = std::move(arming); }
    void setClickArming(ClickArming arming) { click_ = std::move(arming); }
    void setHandBack(std::function<void(int object)> handBack) { handBack_ = std::move(handBack); }
    void setChainOpen(std::function<void(int panel)> open) { chainOpen_ = std::move(open); }

    // iner<k>Handler: the content stops on frame 1 and its labels are bound; the first step
    // runs at the next redraw.
    void setUp(int k);
    // Window k shown again by code (back from the maze): panel clip on "iner<k>", set-up run.
    void reopen(int k);
    // The set-up handlers by name, for the level's handler table.
    LabelHandlers handlers();

    // The window panell shows (0 none) and its content clip.
    int showing() const;
    std::shared_ptr<Clip> content() const;
    const InnerWindowSpec* spec(int k) const;

private:
    void runStep(int k, int j);
    void startAutoPlay(int k, int j, const StepAutoPlay& play);
    void openLinkedPanel(int panel);

    LevelContainer& level_;
    std::map<int, InnerWindowSpec> specs_;
    PickupArming pickup_;
    ClickArming click_;
    std::function<void(int)> handBack_;
    std::function<void(int)> chainOpen_;
    TimerId wait_ = 0;
};

}  // namespace qm
