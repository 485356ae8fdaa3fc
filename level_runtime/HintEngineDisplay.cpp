// Showing a hint: by kind, the hotspot and spot glows, the way out, the inventory scan with
// its arrow or slot glow, and the hand along a drag path.
#include <algorithm>

#include "level_runtime/Art.h"
#include "level_runtime/HintEngine.h"
#include "level_runtime/LevelContainer.h"
#include "level_runtime/LevelSoundChannels.h"
#include "level_runtime/PlayClock.h"

namespace qm {

namespace {
std::string numbered(const char* stem, int n) {
    return stem + std::to_string(n);
}
}  // namespace

bool HintEngine::onSceneScreen() const {
    const auto& screens = level_.rows().hints.sceneScreens;
    return std::find(screens.begin(), screens.end(), level_.gameMc->currentLabel()) != screens.end();
}

// An empty drawerHandPanel means the level has no such drawer step. Otherwise this holds only
// while panell stands on that label and the level's own test agrees, so display(),
// InventoryDisplay() and GlowInventory() can give different answers as the panel changes.
bool HintEngine::drawerHandHolds() const {
    const HintRows& rows = level_.rows().hints;
    if (rows.drawerHandPanel.empty()) return false;
    Clip* panel = art::clip(art::at(level_.gameMc, "panell"));
    return panel && panel->currentLabel() == rows.drawerHandPanel && rows.drawerHandTest.holds(level_);
}

// Puts out whatever slot is lit: a highlight is a cell playing on from frame 2, so callers run
// this before lighting another.
void HintEngine::cellsToFirstFrame() {
    for (int n = 1; n <= level_.lists().inventaryitemcount; ++n)
        art::frame(art::at(level_.panels().invUI_mc, numbered("cell", n)), 1);
}

// Works out what the hint shows from the clips as they stand and changes none of them. Without a
// timeline the result is the default, empty one.
HintDisplay HintEngine::display() const {
    HintDisplay shown;
    auto& gameMc = level_.gameMc;
    if (!gameMc) return shown;
    auto showing = [](const std::shared_ptr<DisplayObject>& o) { return o && o->visible() && o->parent(); };
    // A glow's frame 1 is lit, frame 2 put out (tweenanimation).
    for (const auto& glow : {level_.panels().hintGlow, level_.panels().hintGlow2})
        if (showing(glow) && art::currentFrame(glow) == 1) shown.glows.push_back(glow.get());
    if (auto hand = art::at(gameMc, "handmc"); showing(hand)) shown.pointer = hand.get();
    auto inventory = art::at(gameMc, "InvenHintpath_mc");
    // Frame 7 is the bar's arrow: the object is out of view, before the first slot in view
    // (kMLL 1) or after the last.
    if (GolwDISINV && showing(inventory) && art::currentFrame(inventory) == 7 && level_.navigation().reomvFin) {
        shown.offBar = kMLL == 1 ? -1 : 1;
        // The arrow is reported through offBar, so its glow is taken out of the list and not
        // reported a second time.
        shown.glows.erase(std::remove(shown.glows.begin(), shown.glows.end(), level_.panels().hintGlow2.get()),
                          shown.glows.end());
    } else if (GolwDISINV && showing(inventory) && art::currentFrame(inventory) != 7 && GetFinNo > 0) {
        // While the object waits in the secret drawer the hand runs from the drawer to the
        // place it goes; the bar's first slot, where the hand starts, holds something else
        // and is not lit.
        const bool fromDrawer = drawerHandHolds();
        if (!fromDrawer) shown.slot = GetFinNo;
        // The path is reported only while the hand is under way: GlowInventory() sets reomvFin1
        // and shows the start clip, and TYROncompleteFunction() hides that clip again.
        if (auto start = handStart_.lock(); reomvFin1 && start && start->visible()) {
            shown.pathTo = art::at(inventory, "mcHintVis1").get();
            if (fromDrawer) {
                shown.slot = GetFinNo;
                shown.pathFrom = art::at(gameMc, level_.rows().hints.drawerHandObject).get();
                // If the panel has no drop target, pathTo keeps the overlay's mcHintVis1 set
                // above.
                if (auto target = art::at(art::at(gameMc, "panell"), level_.rows().drawer.dropTarget))
                    shown.pathTo = target.get();
            }
        }
    }
    if (auto box = art::at(gameMc, "mcHintContainer"); box && box->visible()) shown.textBox = box.get();
    // The screen is reported only if the hint itself moved the timeline there, the timeline is
    // still on that label, and the lit glow sits inside this overlay. A player who has since gone
    // elsewhere gets no screen.
    if (auto scene = art::at(gameMc, "BGHintpath_mc");
        !movedTo_.empty() && showing(scene) && gameMc->currentLabel() == movedTo_ &&
        showing(level_.panels().hintGlow) && art::currentFrame(level_.panels().hintGlow) == 1 &&
        scene->contains(level_.panels().hintGlow.get()))
        shown.screen = movedTo_;
    return shown;
}

void HintEngine::showHint() {
    LevelSoundChannels& sounds = level_.sounds();
    // ComeId picks the kind of hint. Cases 3 and 6 differ only in the opening sound, and any value
    // not listed falls to the inventory hint.
    switch (ComeId) {
        case 0:
            sounds.playsound("Marrowsnd");
            sceneHint(true);
            break;
        case 2:
        case 20:
            sounds.playsound("Marrowsnd");
            sceneHint(false);
            break;
        case 3:
            DummyHandVis();
            break;
        case 6:
            sounds.playsound("Marrowsnd");
            DummyHandVis();
            break;
        case 4:
        case 9:
            sounds.playsound("Marrowsnd");
            textHint();
            break;
        default:
            sounds.playsound("Marrowsnd");
            InventoryDisplay();
            break;
    }
}

// The two variants differ in when updatecheckFun() runs: with variantZero before the timeline
// moves, and only on a scene screen; otherwise after the glow is placed, on whatever screen.
void HintEngine::sceneHint(bool variantZero) {
    auto& gameMc = level_.gameMc;
    auto panel = art::at(gameMc, "panell");
    // An item hidden while its inner window was open comes back; none recorded, none shown.
    if (!variantZero && gameMc->currentFrame() >= kReshowFromFrame && !level_.navigation().lastobj.empty())
        art::visible(art::at(gameMc, "mcContent.mcContainer." + level_.navigation().lastobj), true);
    if (onSceneScreen()) {
        art::visible(panel, false);
        art::frame(panel, 1);
        art::alpha(art::at(level_.panels().mcGamePlayUI, "s_hint"), 1);
        if (variantZero) level_.script().updatecheckFun();
    }
    // Cleared first, so that it names a screen only when this hint changed the label. If the
    // timeline is already at backGoLabel it stays empty, though gotoAndStop still runs.
    movedTo_.clear();
    if (gameMc->hasLabel(backGoLabel)) {
        if (gameMc->currentLabel() != backGoLabel) movedTo_ = backGoLabel;
        gameMc->gotoAndStop(backGoLabel);
    }
    BGHintGlow();
    if (!variantZero) level_.script().updatecheckFun();
    level_.clock().NewClickFun();
}

// The hints share one glow clip, which is put under the given place; nothing happens if either is
// missing.
void HintEngine::glowInto(const std::shared_ptr<DisplayObject>& place) {
    if (!level_.panels().hintGlow || !place) return;
    level_.panels().hintGlow->setVisible(true);
    place->addChild(level_.panels().hintGlow);
    tweenanimation(level_.panels().hintGlow, 2);
}

void HintEngine::BGHintGlow() {
    auto overlay = art::at(level_.gameMc, "BGHintpath_mc");
    if (!overlay) return;
    overlay->setVisible(true);
    art::noInput(overlay, true);
    // The frame is set before mcHintVis is looked up, so the glow goes into the spot belonging to
    // frame HID.
    art::frame(overlay, level_.navigation().HID);
    auto spot = art::at(overlay, "mcHintVis");
    glowInto(spot);
    art::visible(spot, true);
    // The row's count decides how often the sound is started; 0 leaves the glow silent.
    for (int i = 0; i < level_.rows().hints.hotspotGlowSounds; ++i) level_.sounds().playsound("Mglowsnd1");
}

void HintEngine::DummyHandVis() {
    auto overlay = art::at(level_.gameMc, "FreeZoomHintpath_mc");
    if (!overlay) return;
    overlay->setVisible(true);
    art::noInput(overlay, true);
    art::frame(overlay, DummyNo);
    glowInto(art::at(overlay, "mcHintVis"));
    level_.sounds().playsound("Mglowsnd1");
}

void HintEngine::DownVisible() {
    auto overlay = art::at(level_.gameMc, "DownHintpath_mc");
    if (!overlay) return;
    overlay->setVisible(true);
    art::noInput(overlay, true);
    // This overlay has no frame to choose and no inner spot: the glow goes straight into it.
    glowInto(overlay);
    level_.sounds().playsound("Mglowsnd1");
}

// ---------------------------------------------------------------- inventory

void HintEngine::InventoryDisplay() {
    auto& gameMc = level_.gameMc;
    auto overlay = art::at(gameMc, "InvenHintpath_mc");
    GetFin = false;
    if (drawerHandHolds()) {
        // The object still waits in the secret drawer: the hand starts from the first slot.
        GetFin = true;
        GetFinNo = 1;
        FHitHHno = 1;
    } else {
        auto items = art::at(gameMc, "mcContent.mcContainer");
        auto content = art::at(gameMc, "mcContent");
        // The wanted object is the item whose current frame equals invDisNo, and Hhit1 to Hhit4
        // are the zones in view. Later matches overwrite earlier ones: an object touching Hhit2
        // and Hhit3 leaves FHitHHno at 3, and checkhitNo ends as the highest item touching Hhit1.
        for (int n = 1; n <= level_.lists().inventaryitemcount; ++n) {
            auto item = art::at(items, numbered("i", n));
            if (!item) continue;
            const bool holds = art::currentFrame(item) == invDisNo;
            if (holds) HitHHno = n;
            if (auto first = art::at(content, "Hhit1"); first && first->hitTestObject(*item)) checkhitNo = n;
            for (int k = 1; k <= 4; ++k) {
                auto zone = art::at(content, numbered("Hhit", k));
                if (holds && zone && zone->hitTestObject(*item)) {
                    GetFin = true;
                    GetFinNo = n;
                    FHitHHno = k;
                }
            }
        }
    }
    if (!GetFin) {
        // Compares the item at the first zone with the object's own number. With checkhitNo 5 and
        // HitHHno 2 the object lies before the view and kMLL is 1; with 3 and 8 it lies after and
        // kMLL is 0.
        kMLL = checkhitNo > HitHHno ? 1 : 0;
        art::frame(overlay, 7);
    } else {
        art::visible(overlay, true);
        // The overlay's frame carries the result onward: InvenHintVis() and display() take 7 as
        // out of view and other frames as found.
        art::frame(overlay, 8);
    }
    InvenHintVis();
}

void HintEngine::InvenHintVis() {
    auto overlay = art::at(level_.gameMc, "InvenHintpath_mc");
    if (!overlay) return;
    overlay->setVisible(true);
    art::noInput(overlay, true);
    art::noInput(art::at(overlay, "mcHintVis"));
    art::noInput(art::at(overlay, "mcHintVis1"));
    GolwDISINV = true;
    if (art::currentFrame(overlay) == 7) {
        // Out of view: the arrow towards it glows until the next scroll of the bar looks again.
        level_.setReomvFin(true);
        auto side = art::at(overlay, kMLL == 1 ? "mcHintVis" : "mcHintVis1");
        if (side && level_.panels().hintGlow2) side->addChild(level_.panels().hintGlow2);
        level_.sounds().playsound("Mglowsnd1");
        tweenanimation(level_.panels().hintGlow2, 2);
        return;
    }
    level_.setReomvFin(false);
    // With invDrag set the overlay leaves frame 8 for dragId, whose clips give GlowInventory() the
    // hand's start and target. Without it only the slot lights up and the target spot is hidden.
    if (invDrag) {
        art::frame(overlay, dragId);
        GlowInventory();
        return;
    }
    art::visible(art::at(overlay, "mcHintVis1"), false);
    for (int k = 1; k <= 4; ++k) art::noInput(art::at(level_.gameMc, "mcContent." + numbered("Hhit", k)));
    cellsToFirstFrame();
    if (Clip* cell = art::clip(art::at(level_.panels().invUI_mc, numbered("cell", GetFinNo)))) cell->gotoAndPlay(2);
    level_.sounds().playsound("Mglowsnd1");
}

void HintEngine::GlowInventory() {
    auto overlay = art::at(level_.gameMc, "InvenHintpath_mc");
    // The hand starts at the zone where the object was found: FHitHHno 3 takes ImcHintVis3.
    auto start = art::at(overlay, numbered("ImcHintVis", FHitHHno));
    auto target = art::at(overlay, "mcHintVis1");
    reomvFin1 = true;
    if (!start) return;
    art::noInput(start, true);
    // The tween moves the start clip itself, so its resting place is kept here for
    // TYROncompleteFunction() to restore; otherwise the next hand would start where this one
    // ended.
    IMX = start->x();
    IMY = start->y();
    handStart_ = start;
    // No new hint while the hand moves.
    disarmHudHintButton();
    if (level_.panels().Hand_mc1) start->addChild(level_.panels().Hand_mc1);
    cellsToFirstFrame();
    if (!drawerHandHolds())
        if (Clip* cell = art::clip(art::at(level_.panels().invUI_mc, numbered("cell", GetFinNo)))) cell->gotoAndPlay(2);
    start->setVisible(true);
    level_.sounds().playsound("Mglowsnd2");
    TweenTo to;
    if (target) {
        to.x = target->x();
        to.y = target->y();
    } else {
        // With no target the clip is sent to its own x, so the hand stays put but the completion
        // still runs.
        to.x = start->x();
    }
    // The callback holds a bare this. The token is tested first, so that level_ is not touched
    // once the engine is gone.
    std::weak_ptr<int> life = life_;
    TweenOptions options;
    options.ease = Ease::QuadOut;
    options.onComplete = [this, life] {
        if (!life.expired() && !level_.detached()) TYROncompleteFunction();
    };
    level_.tweenLocked(start, kHandMs, to, options, "the hint's hand shows the way");
}

void HintEngine::TYROncompleteFunction() {
    cellsToFirstFrame();
    auto start = handStart_.lock();
    // The clip is put back only if the bar has not switched to the arrow meanwhile and the clip
    // still exists; handStart_ does not keep it alive.
    if (!level_.navigation().reomvFin && reomvFin1 && start) {
        art::frame(art::at(level_.panels().invUI_mc, numbered("cell", GetFinNo)), 1);
        start->setVisible(false);
        art::visible(art::at(level_.gameMc, "mcContent.mcContainer." + numbered("i", GetFinNo) + ".mj"), false);
        start->setX(IMX);
        start->setY(IMY);
    }
    // From here on the steps run whatever the test above gave, so input and the hint button come
    // back even if the start clip has gone. Clearing invDrag makes the next inventory hint light
    // the slot without the hand, unless it is set again.
    invDrag = false;
    level_.enabletrue();
    armHudHintButton();
}

}  // namespace qm
