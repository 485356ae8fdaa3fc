// Pick-up members, the flight of a picked-up object into slot 1 and the end of every pick-up.
#include "level_objects/PickupFlight.h"

#include <climits>
#include <stdexcept>

#include "level_objects/LevelObjectLayer.h"
#include "level_runtime/Art.h"
#include "level_runtime/HintEngine.h"
#include "level_runtime/LevelContainer.h"
#include "level_runtime/LevelSoundChannels.h"
#include "level_runtime/PlayClock.h"
#include "level_runtime/TaskBoard.h"

namespace qm {

namespace {
// Carries one picked-up object from its scene clip to a bar slot as a chain of timed callbacks.
// Arming stores a binding, a tap reads it and starts the flight, and hold, wait and fly each start
// the next stage until the landing writes the slot and the variable. The stages share CCnum, obj1
// and flying_; since flying_ turns away a second start, those values stay those of the running
// flight. The record is held at the start and released at the landing, so both ends must be
// reached. The end rows run after that, with flying_ already cleared.
bool quietMember(int member) {
    return member == 5 || member == 15;
}
}  // namespace

PickupFlight::PickupFlight(LevelObjectLayer& layer) : layer_(layer) {}

LevelContainer& PickupFlight::level() const {
    return layer_.level();
}

// Maps members 1..12 to places 0..11 and member 15 to place 12, which fills the 13 bindings; 13
// and 14 throw like any other number outside the set.
int PickupFlight::index(int member) {
    if (member >= 1 && member <= 12) return member - 1;
    if (member == 15) return 12;
    throw std::invalid_argument("pick-up member " + std::to_string(member) + " does not exist (1..12 and 15 do)");
}

// ---------------------------------------------------------------- members

void PickupFlight::object_takenfun(int member, const std::shared_ptr<DisplayObject>& clip, int id,
                                   const std::string& variable, int value) {
    Binding& b = members_[static_cast<std::size_t>(index(member))];
    // The binding is replaced even when clip is null: its weak handle is then empty, and a tap on
    // this member returns without doing anything.
    b = Binding{clip, id, variable, value};
    if (quietMember(member)) level().setFlag("collected1", true);
    if (!clip) return;
    clip->setButtonMode(true);
    level().listen(clip, EventType::PointerDown, "object_takenfunfalse" + std::to_string(member),
                   [this, member](Event& e) { tap(member, e.stageX, e.stageY); });
}

void PickupFlight::tap(int member, double stageX, double stageY) {
    LevelContainer& l = level();
    // A copy, so arming this member again during the calls below cannot change the values in use
    // here.
    const Binding b = members_[static_cast<std::size_t>(index(member))];
    auto clip = b.clip.lock();
    if (!clip) return;
    // A full bar takes no 35th object: the object stays where it is, still armed.
    if (layer_.bar().full() || flying_) return;
    if (!quietMember(member)) {
        if (auto sparkle = l.panels().GlowObjMc) {
            l.gameMc->addChild(sparkle);
            // The tap comes in stage coordinates, while the sparkle is now a child of gameMc and
            // is placed in that clip's own space.
            const Point p = l.gameMc->globalToLocal({stageX, stageY});
            sparkle->setX(p.x);
            sparkle->setY(p.y);
            sparkle->setVisible(true);
            l.after(kSparkleMs, [sparkle] { sparkle->setVisible(false); });
        }
    }
    if (member >= 1 && member <= 4) l.sounds().playsound("Minventory");
    l.hints().GlowVisFalseFun();
    clip->setVisible(false);
    clickFunction(b.id, b.variable, b.value);
    l.unlisten(clip, EventType::PointerDown, "object_takenfunfalse" + std::to_string(member));
}

// ---------------------------------------------------------------- the flight

std::shared_ptr<DisplayObject> PickupFlight::copy() const {
    return level().panels()._tween;
}

// Both branches take ms and pass next on, so the stages after it don't depend on whether the art
// has a flying copy.
void PickupFlight::fly(double ms, double x, double y, std::function<void()> next) {
    LevelContainer& l = level();
    if (auto c = copy()) {
        TweenOptions options;
        options.onComplete = std::move(next);
        l.tween(c, ms, TweenTo{.x = x, .y = y}, std::move(options));
    } else {
        l.after(ms, std::move(next));
    }
}

void PickupFlight::showName(int id) {
    const std::string key = layer_.objectNameKey(id);
    if (!key.empty()) level().LanguageFunobjectname(key);
}

void PickupFlight::clickFunction(int id, const std::string& variable, int value) {
    LevelContainer& l = level();
    InventoryBar& bar = layer_.bar();
    // One flight at a time (its state is one object and one value), never into a full bar,
    // and only of an object the bar can show.
    if (flying_ || bar.full() || id < 1 || id >= l.rows().LastFNo) return;
    flying_ = true;
    // What the tap or the step before it wrote reaches the record with the landing.
    l.holdRecord();
    // The lock is announced for the whole flight: 100 + 400 + 200 = 700 ms.
    l.enablefalse(kFlightLock, kHoldMs + kWaitMs + kFlyMs);
    art::visible(art::at(l.gameMc, "ss"), true);
    CCnum = id;
    // A value of 4 lands as 5; INT_MAX stays as it is, because adding one would overflow a signed
    // int.
    obj1 = value < INT_MAX ? value + 1 : value;
    auto start = art::at(l.gameMc, "p_mc");
    const double sx = start ? start->x() : 0, sy = start ? start->y() : 0;
    if (auto c = copy()) {
        c->setVisible(true);
        art::frame(c, id);
        c->setX(sx);
        c->setY(sy);
        l.gameMc->addChild(c);  // on top of the level
    }
    l.clock().NewClickFun();
    if (auto box = l.panels().tweenbox) {
        if (auto c = copy()) {
            // The name box goes into the copy's invboxm holder, or straight into the copy when the
            // art has none, and so travels with it.
            auto holder = art::at(c, "invboxm");
            (holder ? holder : c)->addChild(box);
        }
        box->setVisible(true);
    }
    showName(id);
    if (bar.checkEmpyplace1() != 0) bar.Goreverse();
    if (auto s = bar.strip()) {
        s->setX(0);
        s->setY(0);
    }
    auto track = art::at(l.gameMc, "_mcScrollbar.track");
    if (auto thumb = art::at(l.gameMc, "_mcScrollbar.thumb")) thumb->setX(track ? track->x() : 0);
    // Asked for only after Goreverse has had its turn, so the answer reflects the bar as shifted.
    // The number is then passed by value through each stage to the landing.
    const int slot = bar.checkEmpyplace();
    l.sounds().playsound("Mobjnappear");
    // The target is the copy's own starting point, so this tween moves nothing and serves as the
    // 100 ms hold.
    fly(kHoldMs, sx, sy, [this, slot, variable] { holdEnd(slot, variable); });
}

void PickupFlight::holdEnd(int slot, const std::string& variable) {
    LevelContainer& l = level();
    // The hold ended on a frame after its time: what is left is told from now.
    l.explainLock(kFlightLock, kWaitMs + kFlyMs);
    showName(CCnum);
    l.after(kWaitMs, [this, slot, variable] {
        LevelContainer& lv = level();
        lv.sounds().playsound("Mitemcollect");
        art::visible(lv.panels().tweenbox, false);
        auto end = art::at(lv.gameMc, "pobjMc");
        fly(kFlyMs, end ? end->x() : 0, end ? end->y() : 0, [this, slot, variable] { land(slot, CCnum, variable); });
    });
    layer_.Groupinerfun();
}

void PickupFlight::land(int slot, int id, const std::string& variable) {
    LevelContainer& l = level();
    InventoryBar& bar = layer_.bar();
    bar.occupy(slot, id);
    // The slot's saved entry: object 34 landing in slot 1 is stored under "inven1" as true, true,
    // 34, "i34".
    Value landed = Value::array();
    landed.push(Value(true));
    landed.push(Value(true));
    landed.push(Value(static_cast<std::int32_t>(id)));
    landed.push(Value("i" + std::to_string(id)));
    l.store("inven" + std::to_string(slot), landed);
    // A flight started with an empty variable name fills the slot but sets no value.
    if (!variable.empty()) l.setVar(variable, obj1);
    art::visible(copy(), false);
    l.store("saved", Value("saved"));
    bar.SetFrame();
    bar.GroupObjFun();
    // Cleared before the end rows run, so a flight that one of their steps starts is not turned
    // away as a second one.
    flying_ = false;
    l.releaseRecord();
    OncompleteFunction1();
}

void PickupFlight::OncompleteFunction1() {
    LevelContainer& l = level();
    InventoryBar& bar = layer_.bar();
    // Input is freed before the rows are applied; as the lock is a single switch, freeing it
    // afterwards would also undo a lock set by a row's step.
    l.enabletrue();
    art::visible(art::at(l.gameMc, "ss"), false);
    l.clock().NProgresscheck();
    bar.GroupObjFun();
    bar.Groupinerfun();
    for (const PickupEndRow& row : layer_.rows().pickupEnds) {
        if (!row.panel.empty()) {
            // Looked up anew for each row, because an earlier row may have closed the window or
            // changed its label.
            Clip* panel = art::clip(art::at(l.gameMc, "panell"));
            if (!panel || panel->currentLabel() != row.panel) continue;
        }
        if (!row.test.holds(l)) continue;
        Clip* step = row.clip.empty() ? nullptr : art::clip(art::at(l.gameMc, row.clip));
        // A row that names a step clip is skipped whole, its sets included, when that clip is
        // missing or stands at another label.
        if (!row.clip.empty() && (!step || step->currentLabel() != row.clipAt)) continue;
        applySets(l, row.sets);
        // Without the target label the clip stays put, yet the row's sets are already made and its
        // remaining actions still run.
        if (step && step->hasLabel(row.clipTo)) step->gotoAndStop(row.clipTo);
        if (row.closeWindow) l.script().closezoom();
        if (row.taskBanner) l.tasks().taskappearfun();
        if (row.removeObject != 0) bar.visiblefalse(row.removeObject);
    }
    l.clock().NewClickFun();
}

}  // namespace qm
