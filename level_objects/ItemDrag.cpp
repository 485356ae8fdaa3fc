// The press on an inventory object, its drag with the HUD zones, its release and the success
// step of a matched drop row.
#include "level_objects/ItemDrag.h"

#include <algorithm>
#include <charconv>
#include <climits>

#include "level_objects/LevelObjectLayer.h"
#include "level_runtime/Art.h"
#include "level_runtime/HintEngine.h"
#include "level_runtime/LevelContainer.h"
#include "level_runtime/LevelSoundChannels.h"
#include "level_runtime/PlayClock.h"

namespace qm {

namespace {

// The slot of an item clip by its instance name "i<n>"; 0 for any other name.
int slotOf(const DisplayObject* item) {
    if (!item) return 0;
    const std::string& name = item->name();
    // A lone "i" is too short to hold a number, so the parse below always has at least one
    // character to read.
    if (name.size() < 2 || name[0] != 'i') return 0;
    int n = 0;
    auto [ptr, ec] = std::from_chars(name.data() + 1, name.data() + name.size(), n);
    // The digits must run to the end of the name and stay within 1..34: "i12" gives 12, while
    // "i3x", "i0" and "i35" give 0.
    if (ec != std::errc() || ptr != name.data() + name.size() || n < 1 || n > InventoryBar::kSlots) return 0;
    return n;
}

}  // namespace

ItemDrag::ItemDrag(LevelObjectLayer& layer) : layer_(layer) {}

LevelContainer& ItemDrag::level() const {
    return layer_.level();
}

// ---------------------------------------------------------------- press

void ItemDrag::downFun(Event& event) {
    const int n = slotOf(event.currentTarget);
    if (n == 0) return;
    // The item is fetched again from the bar by its slot, which gives press a shared_ptr it can
    // keep in globalMc.
    press(layer_.bar().item(n));
}

void ItemDrag::press(const std::shared_ptr<DisplayObject>& item) {
    LevelContainer& l = level();
    InventoryBar& bar = layer_.bar();
    const ObjectRows& rows = layer_.rows();
    const int n = slotOf(item.get());
    // A null item also gives slot 0, so the code below may use item without another test.
    if (n == 0 || l.detached()) return;
    l.hints().GlowVisFalseFun();
    l.setReomvFin(false);
    art::visible(art::at(l.panels().mcGamePlayUI, "txtobject_mc.txtObject"), true);
    if (rows.everyPressStopsEffects) l.sounds().stopEffects();
    for (int k = 1; k <= l.lists().inventaryitemcount; ++k) art::frame(bar.cell(k), 1);
    // From here on the drag is found through globalMc: hitchecksfun, endDrag and both release
    // methods read it instead of taking the item as an argument. The clicked flag is what lets a
    // release do its work.
    bar.globalMc = item;
    clicked = true;
    num = lastobj1 = n;
    // Raising the item changes only the drawing order in the strip; its slot is still known from
    // its name.
    if (auto strip = bar.strip(); strip && item->parent() == strip.get()) strip->moveToTop(item.get());

    const int frame = art::currentFrame(item);
    const int empty = l.rows().LastFNo;
    if (frame != empty) {
        art::visible(art::at(l.panels().mcGamePlayUI, "txtobject_mc"), true);
        std::string name;
        // An object without a names row has an empty key, so its label and plate are shown with
        // empty text. Langvalue is read straight after the lookup that fills it.
        if (const std::string key = layer_.objectNameKey(frame); !key.empty()) {
            l.LanguageFunobjectname(key);
            name = l.levelLanguage().Langvalue;
        }
        art::text(art::at(l.panels().mcGamePlayUI, "txtobject_mc.txtObject"), name);
        art::frame(art::at(bar.cell(n), "txt_mc"), 2);
        art::visible(bar.labelPlate(n), true);
        art::text(bar.labelText(n), name);
    }
    // Kept past the press because upFun hands this id to the drop walk.
    CFrameL = frame;
    layer_.glow.color = 0xFFFF00;
    auto oc = art::at(item, "oc");
    art::frame(oc, 2);
    if (oc) oc->setFilters({layer_.glow});
    art::frame(l.panels().Invbox, CFrameL);
    art::frame(bar.cell(num), 1);

    // An object with a window returns inside this block, before startDrag, so dragging_ stays
    // false and no per-frame test is armed.
    if (const std::string window = layer_.innerWindowOf(frame); !window.empty()) {
        if (!rows.everyPressStopsEffects) l.sounds().stopEffects();
        if (rows.windowPressClearsSelection) {
            for (int k = 1; k <= InventoryBar::kSlots; ++k) art::frame(bar.cell(k), 1);
            art::frame(l.panels().Invbox, empty);
        }
        // On a gameMc label starting with "iner" no window is opened, and clickBoxFNo, the last
        // frame and the last object keep their earlier values.
        if (!l.gameMc->currentLabel().starts_with("iner")) openWindow(item, frame, window);
        bar.GroupObjFun();
        bar.Groupinerfun();
        return;
    }

    // The object follows the finger from where it was grabbed.
    item->startDrag(false);
    // Tells endDrag that a stopDrag is due.
    dragging_ = true;
    armChecks();
    l.hints().GlowVisFalseFun();
    art::frame(oc, 2);
    // Objects listed here lose the glow set earlier in the press, but their highlight stays on
    // frame 2.
    const bool noGlow =
        std::find(rows.dragWithoutGlow.begin(), rows.dragWithoutGlow.end(), frame) != rows.dragWithoutGlow.end();
    if (oc) oc->setFilters(noGlow ? std::vector<GlowFilter>{} : std::vector<GlowFilter>{layer_.glow});
}

void ItemDrag::openWindow(const std::shared_ptr<DisplayObject>& item, int id, const std::string& window) {
    LevelContainer& l = level();
    // With clicked off, the release that follows returns at once, so no drop row is tried for an
    // object that opened its window.
    clicked = false;
    clickBoxFNo = id;
    l.setLastFrame(l.gameMc->currentLabel());
    l.setLastobj(item->name());
    art::alpha(art::at(l.panels().mcGamePlayUI, "s_hint"), 0.5);
    auto panel = art::at(l.gameMc, "panell");
    art::visible(panel, true);
    art::label(panel, window);
    // The release skips its own clearLabels here, so the name over the slot is cleared by this
    // timer after half a second.
    l.after(500, [this] { clearLabels(); });
    if (auto mc = art::at(panel, "mc")) mc->setFilters({});
    runWindowHandler(window);
}

void ItemDrag::runWindowHandler(const std::string& window) {
    level().runHandler(window + "Handler");
}

// ---------------------------------------------------------------- drag

void ItemDrag::armChecks() {
    LevelContainer& l = level();
    // The name given here is the key disarmChecks uses to remove the listener, so the two must
    // stay the same.
    l.listen(l.gameMc, EventType::EnterFrame, "hitchecksfun", [this](Event&) { hitchecksfun(); });
}

void ItemDrag::disarmChecks() {
    LevelContainer& l = level();
    l.unlisten(l.gameMc, EventType::EnterFrame, "hitchecksfun");
}

void ItemDrag::hitchecksfun() {
    LevelContainer& l = level();
    auto item = layer_.bar().globalMc;
    if (!item) {
        disarmChecks();
        return;
    }
    auto hud = l.panels().mcGamePlayUI;
    bool over = false;
    for (const char* zone : {"hit1", "hit2", "hit3"}) over = over || DropWalk::overlaps(art::at(hud, zone), item);
    over = over || DropWalk::overlaps(art::at(hud, "hit4"), art::at(item, "mj"));
    if (!over) return;
    // The test is removed first so that it acts once per drag, and the drag is ended before the
    // item is placed so that it no longer follows the pointer. Clearing clicked makes the later
    // release skip the drop walk.
    disarmChecks();
    l.hints().armHudHintButton();
    endDrag();
    clicked = false;
    sendHome(item, num);
    if (auto oc = art::at(item, "oc")) oc->setFilters({});
    const auto& show = layer_.rows().cancelShowsText;
    if (std::find(show.begin(), show.end(), art::currentFrame(item)) != show.end())
        art::visible(art::at(item, "txt"), true);
}

void ItemDrag::endDrag() {
    // Calling this without a running drag does nothing, so the release methods need not know
    // whether one was started.
    if (dragging_) {
        if (auto item = layer_.bar().globalMc) item->stopDrag();
    }
    dragging_ = false;
}

void ItemDrag::sendHome(const std::shared_ptr<DisplayObject>& item, int slot) {
    // Slot 0 is what slotOf gives for a missing or foreign item; no home position is looked up for
    // it.
    if (!item || slot < 1) return;
    item->setX(layer_.bar().homeX(slot));
    item->setY(layer_.bar().homeY(slot));
}

void ItemDrag::clearLabels() {
    InventoryBar& bar = layer_.bar();
    for (int k = 1; k <= InventoryBar::kSlots; ++k) {
        art::text(bar.labelText(k), "");
        art::visible(bar.labelPlate(k), false);
    }
}

// ---------------------------------------------------------------- release

void ItemDrag::upFun() {
    // Off after a HUD zone ended the drag, after a window opened, or when nothing was pressed.
    if (!clicked) return;
    LevelContainer& l = level();
    InventoryBar& bar = layer_.bar();
    clearLabels();
    art::visible(art::at(l.panels().mcGamePlayUI, "txtobject_mc"), false);
    auto item = bar.globalMc;
    // Taken from the item's name and not from num, because a matched row can move num to another
    // slot through invdis.
    const int n = slotOf(item.get());
    hmc = item;
    if (auto oc = art::at(item, "oc")) {
        art::frame(oc, 1);
        oc->setFilters({});
    }
    endDrag();
    clicked = false;
    disarmChecks();
    l.hints().armHudHintButton();
    // The walk comes before sendHome so that the item is still where it was let go; by then the
    // drag, the flag and the per-frame test are already off.
    if (item) layer_.drops().walk(item, CFrameL);
    sendHome(item, n);
    bar.GroupObjFun();
    bar.Groupinerfun();
}

void ItemDrag::upFun1() {
    if (!clicked) return;
    // The finger left the screen with the object: it goes back to its slot rather than stay
    // wherever it was let go, off its place in the bar.
    LevelContainer& l = level();
    auto item = layer_.bar().globalMc;
    endDrag();
    clicked = false;
    disarmChecks();
    l.hints().armHudHintButton();
    sendHome(item, slotOf(item.get()));
    if (auto oc = art::at(item, "oc")) {
        art::frame(oc, 1);
        oc->setFilters({});
    }
    clearLabels();
    art::visible(art::at(l.panels().mcGamePlayUI, "txtobject_mc"), false);
}

// ---------------------------------------------------------------- drop success

void ItemDrag::invdis(int id) {
    InventoryBar& bar = layer_.bar();
    // The loop runs on after a match, so the last one wins: with id 7 in slots 2 and 5, num
    // becomes 5.
    for (int n = 1; n <= level().lists().inventaryitemcount && n <= InventoryBar::kSlots; ++n)
        if (bar.objectIn(n) == id) num = n;
}

void ItemDrag::success(int id, const std::string& variable, const std::shared_ptr<DisplayObject>& target,
                       const std::string& label, const std::string& sound, int value) {
    LevelContainer& l = level();
    InventoryBar& bar = layer_.bar();
    l.enablefalse("the object is used");
    invdis(id);
    l.hints().GlowVisFalseFun();
    // Empties the last slot showing the object; visiblefalse below then takes out the first one
    // left, if any. With id 7 in slots 2 and 5, slot 5 is emptied here and slot 2 later. With a
    // single copy in slot 3 of 4, visiblefalse finds nothing and rearrange closes the gap.
    bar.empty(num);
    if (!sound.empty()) l.sounds().playsoundk(sound);
    // The new value is built from the argument, so 2 is stored as 3. INT_MAX is stored unchanged,
    // since adding one would overflow. It is set before NProgresscheck so that the check runs with
    // the raised value in place.
    l.setVar(variable, value < INT_MAX ? value + 1 : value);
    // False when target is no clip or lacks the label. The last line uses it again, so the wait
    // for the target's next script is asked for only if the target was started.
    const bool plays = art::clip(target) && art::clip(target)->hasLabel(label);
    if (plays) art::clip(target)->gotoAndPlay(label);
    l.clock().NProgresscheck();
    art::frame(l.panels().Invbox, l.rows().LastFNo);
    bar.visiblefalse(id);
    bar.rearrange();
    bar.GroupObjFun();
    bar.Groupinerfun();
    l.enablefalse("the object is used");
    if (plays) l.lockUntilNextScript(target);
}

}  // namespace qm
