#pragma once
// The close-up panel mechanism of a level: the close view of a scene hotspot mov<N> is frame
// N (label "a<N>") of gameMc.panell, opened by the hotspot (phitfun) or chained from another
// panel, set up by its rows (panelln<N>fun2), advanced by the steps of its StepClip and closed
// by closezoom or by a step that ends its panel itself. The rows are PanelRows.h.
//
//   CloseUpPanels panels(level, sceneRanges);  // the level's SceneRangeRows
//   panels.add(spec);                        // one PanelSpec a panel
//   panels.armHotspot(movClip);              // the scene refresh: a press opens panel N
//   panels.moviefun();                       // every scene entry: set-up of the frame shown
//   panels.chainOpen(12);                    // from a step: panel 12 over the open one
//   panels.closezoom();                      // the close button `but`, or code
//
// Nothing of a panel is saved: opening, set-up and closing write nothing to the level's
// record; the steps' progress variables rebuild a panel's look each time it opens, and every
// opening replays its steps from "a1", each jumping on while its variable shows it done.
//
// Timing relies on the display layer's three timeline rules: a jump to a label runs its step
// at once; binding a step to the label the StepClip stands on runs it once at the next redraw
// (a set-up run twice binds twice and the step still runs once); playing on from the label
// the clip stands on runs nothing again. The steps run on the kit's step runner; input stays
// locked from a self-starting step's wait to the step its animation reaches.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "level_kit/closeups/PanelRows.h"
#include "level_kit/steps/StepRunner.h"
#include "level_kit/visits/ScreenVisit.h"
#include "platform/display/Event.h"
#include "platform/loop/EventLoop.h"

namespace qm {

class Clip;
class DisplayObject;
class LevelContainer;

class CloseUpPanels final : public StepViews {
public:
    CloseUpPanels(LevelContainer& level, std::vector<SceneRangeRow> ranges);

    // A panel's rows; a second spec for the same number replaces the first.
    void add(PanelSpec spec);
    const PanelSpec* spec(int number) const;
    // Every close forgets the inventory item pressed last (the level objects' CFrameL = 0).
    void setLastItemClear(std::function<void()> clear) { clearLastItem_ = std::move(clear); }
    // Told the panel number at the start of every set-up whose panel frame shows, with rows or
    // without (a level binding what it reads of the panel's fresh clips).
    void setSetUpWatcher(std::function<void(int)> watcher) { setUpWatcher_ = std::move(watcher); }

    // ---- opening
    // The press handler of a hotspot mov<N> (N from its name).
    void phitfun(Event& event);
    // Opening of panel N as a hotspot press does it.
    void open(int number);
    // A press on the hotspot opens its panel; arming again replaces the handler.
    void armHotspot(const std::shared_ptr<DisplayObject>& hotspot);
    void paneltweenend();
    // Panel M over the open one: shown at "a<M>", close button bound, set-up run; its first
    // step runs at the next redraw.
    void chainOpen(int number);
    // The scene refresh's automatic opening of a panel (panel 1): shown at "a<N>", close
    // button bound, set-up run; no sound.
    void openByCode(int number);
    // openByCode after ms, on a visit of the scene that asks for it: a scene or screen entry,
    // a hotspot opening or the level's leaving drops it first, and it does nothing when it
    // falls due off that scene; a second call replaces a pending one. A panel already on the screen by
    // then (a resumed chain that the scene entry set going) is left to run: the opening would
    // only cut its animation short.
    void openLater(int number, double ms);
    void dropPendingOpen();
    bool openPending() const { return opening_.pending() != 0; }

    // ---- set-up
    // The set-up dispatch: the set-up of the frame the panel clip stands on, when it lies in
    // the current scene's set-up range.
    void moviefun();
    // panelln<N>fun2.
    void setUp(int number);

    // ---- closing
    void closezoom();
    void panelcomplete();
    // A step ends its panel itself: hidden on its frame, the scene refreshed.
    void selfEnd();

    // ---- state
    std::shared_ptr<Clip> panelClip() const;
    // The frame the panel clip stands on (0 without one); and whether it shows.
    int frame() const;
    bool showing() const;
    // The StepClip of panel N while its frame shows (null otherwise).
    std::shared_ptr<Clip> stepClip(int number) const override;
    // The container n<N> while its frame shows.
    std::shared_ptr<DisplayObject> container(int number) const;
    std::shared_ptr<DisplayObject> pathRoot(int number) const override { return container(number); }
    const StepSheet* sheet(int number) const override { return spec(number); }
    const SceneRangeRow* rangeOf(const std::string& scene) const;

    // ---- the close-up's own delays
    // The visit of close-up N: it lasts while N's step clip (its container, for a panel without
    // one) is the one shown, so its delays end with a close, a chained panel or the level's
    // leaving; asked while another close-up's visit lasts, a fresh one begins.
    ScreenVisit& visit(int number);

private:
    void showOn(int number);
    void bindClose();

    LevelContainer& level_;
    std::vector<SceneRangeRow> ranges_;
    std::map<int, PanelSpec> specs_;
    std::function<void()> clearLastItem_;
    std::function<void(int)> setUpWatcher_;
    StepRunner steps_;
    ScreenVisit visit_;
    ScreenVisit opening_;
};

}  // namespace qm
