/*
 * Slides a drawer of six items in and out and lets the player drop one on a target in the open
 * close-up. hiddenboxfun starts a slide, whose end runs hiddenboxstop to arm the items; a press on
 * one then runs numberpuzi, which hands the drag to listeners on gameMc until numberpuziup settles
 * it. The saved item variables decide which items show, and the one named by completionItem stops
 * further openings. dragged_ and the home position link the steps of one drag.
 */
#include "level_runtime/SecretDrawer.h"

#include "level_runtime/Art.h"
#include "level_runtime/HintEngine.h"
#include "level_runtime/LevelContainer.h"
#include "level_runtime/LevelSoundChannels.h"
#include "level_runtime/LevelTexts.h"

namespace qm {

namespace {
// Builds the name of an item's saved variable: item 3 uses "puzzle73". A value of 1 or more means
// the item has been used.
std::string itemVar(int k) {
    return "puzzle7" + std::to_string(k);
}

GlowFilter drawerGlow() {
    GlowFilter glow;
    glow.color = 0xFFFFFF;
    glow.alpha = 1;
    glow.blurX = 20;
    glow.blurY = 20;
    glow.inner = true;
    return glow;
}
}  // namespace

SecretDrawer::SecretDrawer(LevelContainer& level) : level_(level) {}

std::shared_ptr<DisplayObject> SecretDrawer::drawer() const {
    return art::at(level_.gameMc, "hiddenbox");
}

std::shared_ptr<DisplayObject> SecretDrawer::item(int k) const {
    return art::at(drawer(), "i" + std::to_string(k));
}

bool SecretDrawer::gateHolds() const {
    return level_.rows().drawer.gate.holds(level_);
}

bool SecretDrawer::targetShows() const {
    Clip* panel = art::clip(art::at(level_.gameMc, "panell"));
    return panel && panel->currentLabel() == level_.rows().drawer.targetPanel;
}

// With completionItem at 0 this stays false, so using items never stops the drawer from opening.
bool SecretDrawer::completionUsed() const {
    const int k = level_.rows().drawer.completionItem;
    return k > 0 && level_.var(itemVar(k)) >= 1;
}

void SecretDrawer::clearHighlights() {
    for (int k = 1; k <= 6; ++k)
        if (auto i = item(k)) i->setFilters({});
}

// ---------------------------------------------------------------- the bag

void SecretDrawer::hiddenboxfun() {
    const DrawerRows& rows = level_.rows().drawer;
    if (level_.detached() || !rows.present) return;
    const bool gate = gateHolds();
    const bool target = targetShows();
    // One refusal at most is shown, and the gate's comes before the panel's.
    if (!gate)
        level_.texts().MFuntxt(rows.gateRefusal);
    else if (!target)
        level_.texts().MFuntxt(rows.panelRefusal);

    for (int k = 1; k <= 6; ++k) art::visible(item(k), gate);
    art::visible(art::at(drawer(), "depth"), gate);
    // The loop above has just shown all six items, so the used ones must be hidden again after it.
    if (gate)
        for (int k = 1; k <= 6; ++k)
            if (level_.var(itemVar(k)) >= 1) art::visible(item(k), false);

    auto bag = art::at(level_.panels().mcGamePlayUI, "bag");
    if (Clip* clip = art::clip(bag)) clip->gotoAndPlay(2);
    // The timer holds its own pointer to the bag, so the rewind does not depend on this call's
    // locals.
    level_.after(kBagPressMs, [bag] { art::frame(bag, 1); });

    auto box = drawer();
    if (!box) return;
    // Both tests read where the drawer stood at the press: a press opens or closes, not both.
    const double x = box->x();
    // At the closed position, x = -750, this is the test that can pass; at the open position, x =
    // 810, it is the one below. A drawer stopped on the way goes by the sign of its x: -300 may
    // open, 200 closes.
    if (x <= 0 && !completionUsed() && gate && target && rows.slideInTest.holds(level_)) {
        art::visible(art::at(level_.gameMc, "handmc"), false);
        TweenOptions options;
        options.onComplete = [this] { hiddenboxstop(); };
        level_.tweenLocked(box, kOpenMs, TweenTo{.x = kOpenX}, options, "the secret drawer slides open");
        level_.hints().GlowVisFalseFun();
    }
    if (x >= 0) slideClosed();
}

void SecretDrawer::slideClosed() {
    auto box = drawer();
    if (!box) return;
    TweenOptions options;
    options.onComplete = [this] { hiddenboxstop(); };
    level_.tweenLocked(box, kCloseMs, TweenTo{.x = kClosedX}, options, "the secret drawer slides shut");
    level_.hints().GlowVisFalseFun();
}

// Runs at the end of both slides. Items are first shown and armed, then the used ones are hidden,
// so reversing the two loops would bring used items back.
void SecretDrawer::hiddenboxstop() {
    if (!completionUsed() && gateHolds()) {
        for (int k = 1; k <= 6; ++k) {
            auto i = item(k);
            if (!i) continue;
            i->setVisible(true);
            level_.listen(i, EventType::PointerDown, "numberpuzi",
                          [this, weak = std::weak_ptr<DisplayObject>(i)](Event&) {
                              if (auto pressed = weak.lock()) numberpuzi(pressed);
                          });
        }
    }
    for (int k = 1; k <= 6; ++k)
        if (level_.var(itemVar(k)) >= 1) art::visible(item(k), false);
}

// ---------------------------------------------------------------- dragging an item

void SecretDrawer::numberpuzi(const std::shared_ptr<DisplayObject>& pressed) {
    if (level_.detached() || !pressed) return;
    clearHighlights();
    pressed->setFilters({drawerGlow()});
    dragged_ = pressed;
    // Home is recorded before startDrag begins to move the item, since sendHome puts it back at
    // exactly this point.
    homeX_ = pressed->x();
    homeY_ = pressed->y();
    pressed->startDrag();
    // Raises the item above its siblings, so the other items do not cover it while it is dragged.
    if (DisplayObject* parent = pressed->parent()) parent->moveToTop(pressed.get());
    auto& gameMc = level_.gameMc;
    level_.listen(gameMc, EventType::PointerUp, "numberpuziup", [this](Event&) { numberpuziup(); });
    level_.listen(gameMc, EventType::PointerMove, "puz41_moveFuni", [this](Event&) { puz41_moveFuni(); });
    level_.listen(gameMc, EventType::EnterFrame, "numberenteri", [this](Event&) { numberenteri(); });
}

bool SecretDrawer::overGuard(const DisplayObject& dragged) const {
    for (int k = 1; k <= 4; ++k) {
        auto zone = art::at(level_.panels().mcGamePlayUI, "hit" + std::to_string(k));
        if (zone && zone->hitTestObject(dragged)) return true;
    }
    return false;
}

void SecretDrawer::sendHome() {
    if (auto dragged = dragged_.lock()) {
        dragged->setX(homeX_);
        dragged->setY(homeY_);
    }
    clearHighlights();
}

void SecretDrawer::puz41_moveFuni() {
    auto dragged = dragged_.lock();
    if (dragged && overGuard(*dragged)) dragged->stopDrag();
}

// Removes its own listener before sending the item home, so this happens once per drag. dragged_
// stays set until the release, where numberpuziup finishes the drag.
void SecretDrawer::numberenteri() {
    auto dragged = dragged_.lock();
    if (!dragged || !overGuard(*dragged)) return;
    level_.unlisten(level_.gameMc, EventType::EnterFrame, "numberenteri");
    dragged->stopDrag();
    sendHome();
}

void SecretDrawer::endDragListeners() {
    level_.unlisten(level_.gameMc, EventType::PointerUp, "numberpuziup");
    level_.unlisten(level_.gameMc, EventType::EnterFrame, "numberenteri");
}

void SecretDrawer::numberpuziup() {
    auto dragged = dragged_.lock();
    if (dragged) dragged->stopDrag();
    const DrawerRows& rows = level_.rows().drawer;
    auto panel = art::at(level_.gameMc, "panell");
    auto target = art::at(panel, rows.dropTarget);
    if (targetShows() && target) {
        for (int k = 1; k <= 6; ++k) {
            auto candidate = item(k);
            // Overlap is tested where the item was dropped, so sendHome has to wait until after
            // this loop. If items 2 and 5 both overlap the target while 5 is dragged, item 2 is
            // used, unless releaseTriesDraggedOnly rejects it on the next line.
            if (!candidate || level_.var(itemVar(k)) >= 1 || !candidate->hitTestObject(*target)) continue;
            if (rows.releaseTriesDraggedOnly && candidate != dragged) continue;
            candidate->setVisible(false);
            level_.enablefalse(rows.tryReason);
            level_.setVar(itemVar(k), 1);
            // The sound list may be shorter than six or have empty entries; such items are used
            // silently.
            if (static_cast<std::size_t>(k - 1) < rows.itemSounds.size() && !rows.itemSounds[k - 1].empty())
                level_.sounds().playsoundk(rows.itemSounds[k - 1]);
            // The path is a template whose first "<k>" becomes the item number: "anim<k>.mc" with
            // item 4 gives "anim4.mc". A path without the mark serves all items alike.
            std::string path = rows.itemAnimation;
            if (auto at = path.find("<k>"); at != std::string::npos) path.replace(at, 3, std::to_string(k));
            // The panel's animation is level content; its end releases the input lock, and so
            // does its clip stopping short of it or leaving the screen.
            auto animation = art::at(panel, path);
            if (Clip* clip = art::clip(animation); clip && clip->hasLabel("a1")) {
                clip->gotoAndPlay("a1");
                if (level_.inputWait()) level_.lockWhilePlaying(animation, rows.tryReason);
            }
            // The item's variable is already 1 here, so completionUsed is true by the time the
            // completion sets are applied.
            if (k == rows.completionItem) applySets(level_, rows.completionSets);
            break;
        }
    }
    // Reached on a hit and on a miss alike, so each release drops these listeners, returns the
    // item and clears dragged_.
    endDragListeners();
    sendHome();
    dragged_.reset();
}

}  // namespace qm
