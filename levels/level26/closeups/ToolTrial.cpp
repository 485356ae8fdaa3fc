/*
 * Settles every trial of a tool on close-up 11's box from saved variables, so a clip that starts
 * again reaches its result without repeating its failure message. armBox binds the labels, the
 * clip's own frame scripts then run the trial, and toolEnd decides it: tools 1 to 5 end on the
 * fail panel, tool 6 moves the box to "a2".
 */
#include "levels/level26/closeups/ToolTrial.h"

#include <string>

#include "level_kit/closeups/CloseUpPanels.h"
#include "level_runtime/Art.h"
#include "level_runtime/LevelContainer.h"
#include "level_runtime/LevelSoundChannels.h"
#include "level_runtime/LevelTexts.h"
#include "level_runtime/SecretDrawer.h"
#include "levels/level26/closeups/ToolFinds.h"

namespace qm {

namespace {

constexpr int kPanel = 11;

// Tool 6 gives "puzzle76". From 1 on, "a1" jumps straight to the result; for the failing tools, 2
// means the failure has been shown.
std::string toolVar(int k) {
    return "puzzle7" + std::to_string(k);
}

// The drawer rests out of view at a negative x and shows at a positive one.
bool drawerInView(LevelContainer& level) {
    auto drawer = art::at(level.gameMc, "hiddenbox");
    return drawer && drawer->x() >= 0;
}

void toolEnd(CloseUpPanels& panels, LevelContainer& level, int k, Clip& tool) {
    tool.stop();
    if (k != ToolTrial::kOpeningTool) {
        level.enabletrue();
        if (level.var(toolVar(k)) >= 2) return;
        level.setVar(toolVar(k), 2);
        level.texts().showFailPanel(k);
        return;
    }
    if (drawerInView(level))
        level.drawer().slideClosed();
    else
        level.enabletrue();
    if (level.var(toolVar(k)) < 1) return;
    ToolFinds::captionBag(level);
    // Saved before the box moves to "a2". The value 1 keeps the magnet in view, since openBox
    // hides it only from 2.
    level.setVar("puzzle11", 1);
    if (auto box = panels.stepClip(kPanel)) box->gotoAndStop("a2");
}

void bindTool(CloseUpPanels& panels, LevelContainer& level, int k, const std::shared_ptr<Clip>& tool) {
    tool->gotoAndStop(1);
    // The scripts are stored on this same clip, so they capture a plain pointer: a shared_ptr
    // would make the clip own itself and never be freed.
    Clip* clip = tool.get();
    if (tool->hasLabel("a1"))
        tool->addFrameScript("a1", [&level, k, clip] {
            clip->stop();
            if (level.var(toolVar(k)) >= 1 && clip->hasLabel("a2")) clip->gotoAndStop("a2");
        });
    if (tool->hasLabel("s1"))
        tool->addFrameScript("s1", [&level, k] { level.sounds().playsoundk("h" + std::to_string(k)); });
    if (tool->hasLabel("a2"))
        tool->addFrameScript("a2", [&panels, &level, k, clip] { toolEnd(panels, level, k, *clip); });
}

}  // namespace

void ToolTrial::armBox(CloseUpPanels& panels, LevelContainer& level) {
    auto box = panels.stepClip(kPanel);
    if (!box) return;
    // The pointer only points: a press goes through it to the bag beneath.
    auto hand = art::at(level.gameMc, "handmc");
    art::noInput(hand, true);
    art::visible(hand, false);
    if (!drawerInView(level) && level.var(toolVar(kOpeningTool)) < 1 && level.var("HidPuzvar") >= 1)
        art::visible(hand, true);
    // A child that is absent or is no Clip is skipped, which also keeps the static cast below
    // valid.
    for (int k = 1; k <= kTools; ++k) {
        auto tool = art::at(box, "h" + std::to_string(k));
        if (art::clip(tool)) bindTool(panels, level, k, std::static_pointer_cast<Clip>(tool));
    }
}

void ToolTrial::openBox(CloseUpPanels& panels, LevelContainer& level) {
    if (level.var("puzzle11") < 2) return;
    auto magnet = art::at(panels.stepClip(kPanel), "magnet");
    art::visible(magnet, false);
    art::alpha(magnet, 0);
}

}  // namespace qm
