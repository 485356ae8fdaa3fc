/*
 * Sets up the close-up on which the drawer's items are tried, and decides what happens at the
 * labels of their clips. Arming the panel resets the item clips and binds their labels; 'a1' then
 * either waits or jumps to the end, and 'a2' finishes the trial. The two ends share no state of
 * their own: they read the level's variables and the drawer's completion item afresh when they
 * run.
 */
#include "level_kit/drawer/DrawerTrial.h"

#include <memory>

#include "level_kit/closeups/CloseUpPanels.h"
#include "level_kit/steps/StepRows.h"
#include "level_runtime/Art.h"
#include "level_runtime/LevelContainer.h"
#include "level_runtime/LevelSoundChannels.h"
#include "level_runtime/SecretDrawer.h"

namespace qm {

namespace {

// The drawer stands in view (it rests out of view at a negative x).
bool drawerInView(const LevelContainer& level) {
    auto drawer = art::at(level.gameMc, "hiddenbox");
    return drawer && drawer->x() >= 0;
}

// The name with "<k>" replaced by the item's number.
std::string forItem(std::string name, int item) {
    // Only the first '<k>' is replaced, and a name without one comes back unchanged: 'item<k>'
    // with 3 gives 'item3'.
    if (auto at = name.find("<k>"); at != std::string::npos) name.replace(at, 3, std::to_string(item));
    return name;
}

int rightItem(const LevelContainer& level) {
    return level.rows().drawer.completionItem;
}

bool triedBefore(const LevelContainer& level, int k) {
    return level.var("puzzle7" + std::to_string(k)) >= 1;
}

void start(CloseUpPanels& panels, LevelContainer& level, const DrawerTrialRows& rows, int k, Clip& clip) {
    clip.stop();
    if (rows.startReleasesInput) level.enabletrue();
    // The right item goes by rightDone alone; its tried-variable is not asked. With completion
    // item 3, clip 3 tests rightDone and clip 5 tests puzzle75.
    const bool done =
        k == rightItem(level) ? rows.rightDone.holds(level) : rows.triedShowTheirEnd && triedBefore(level, k);
    if (done && clip.hasLabel("a2")) {
        clip.gotoAndStop("a2");
        // Leaves before the waiting action, which is meant for clips that stay at their start.
        return;
    }
    if (rows.waiting) rows.waiting(panels, level, k);
}

void end(CloseUpPanels& panels, LevelContainer& level, const DrawerTrialRows& rows, int k, Clip& clip) {
    clip.stop();
    if (k != rightItem(level)) {
        level.enabletrue();
        if (rows.wrongEnd) rows.wrongEnd(panels, level, k);
        return;
    }
    // When the drawer slides, input is not given back here; the other branch does that itself
    // because nothing slides.
    if (rows.rightSlidesFromAnywhere || drawerInView(level))
        level.drawer().slideClosed();
    else
        level.enabletrue();
    if (rows.rightEnd) rows.rightEnd(panels, level, k);
}

}  // namespace

void DrawerTrial::arm(CloseUpPanels& panels, LevelContainer& level, const DrawerTrialRows& rows) {
    // The pointer only points: a press goes through it to the bag beneath.
    auto hand = art::at(level.gameMc, "handmc");
    art::noInput(hand, true);
    // Hidden first, so the pointer stays hidden when the drawer is missing or one of the tests
    // below fails.
    art::visible(hand, false);
    auto drawer = art::at(level.gameMc, "hiddenbox");
    if (drawer && drawer->x() <= 0 && !level.drawer().completionUsed() && level.drawer().gateHolds())
        art::visible(hand, true);
    auto steps = panels.stepClip(stepLabelNumber(level.rows().drawer.targetPanel));
    if (!steps) return;
    for (int k = 1; k <= kItems; ++k) {
        auto found = art::at(steps, forItem(rows.itemClip, k));
        Clip* clip = art::clip(found);
        if (!clip) continue;
        clip->gotoAndStop(1);
        // The scripts hold plain pointers and so keep neither panels, level nor clip alive.
        CloseUpPanels* p = &panels;
        LevelContainer* l = &level;
        const DrawerTrialRows* r = &rows;
        if (clip->hasLabel("a1")) clip->addFrameScript("a1", [p, l, r, k, clip] { start(*p, *l, *r, k, *clip); });
        if (clip->hasLabel("s1"))
            clip->addFrameScript("s1", [l, r, k] { l->sounds().playsoundk(forItem(r->itemSound, k)); });
        if (clip->hasLabel("a2")) clip->addFrameScript("a2", [p, l, r, k, clip] { end(*p, *l, *r, k, *clip); });
    }
}

}  // namespace qm
