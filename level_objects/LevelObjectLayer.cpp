// The layer that ties the object parts together and answers the engine's contract.
#include "level_objects/LevelObjectLayer.h"

#include <algorithm>
#include <stdexcept>

#include "level_runtime/Art.h"
#include "level_runtime/LevelContainer.h"
#include "level_runtime/PlayClock.h"

namespace qm {

// The parts receive a reference to a layer still under construction, so their constructors may
// store it but must not reach other parts through it. ItemDrag does just that.
LevelObjectLayer::LevelObjectLayer(LevelContainer& level, const ObjectRows& rows)
    : level_(level),
      rows_(rows),
      bar_(std::make_unique<InventoryBar>(*this)),
      pickups_(std::make_unique<PickupFlight>(*this)),
      drag_(std::make_unique<ItemDrag>(*this)),
      drops_(std::make_unique<DropWalk>(*this)),
      trigger_(std::make_unique<ClickTrigger>(*this)) {}

// Defined where the part types are complete, which unique_ptr needs to delete them.
LevelObjectLayer::~LevelObjectLayer() = default;

LevelObjectLayer* LevelObjectLayer::in(LevelContainer& level) {
    // Gives null when the level has no objects or they are of another class, so callers must test
    // the result; of() throws instead.
    return dynamic_cast<LevelObjectLayer*>(level.objects());
}

LevelObjectLayer& LevelObjectLayer::of(LevelContainer& level) {
    LevelObjectLayer* layer = in(level);
    if (!layer) throw std::logic_error("level " + std::to_string(level.rows().level) + " has no object layer");
    return *layer;
}

void LevelObjectLayer::hideinventary() {
    bar_->hideinventary();
}
void LevelObjectLayer::downFun(Event& event) {
    drag_->downFun(event);
}
void LevelObjectLayer::upFun(Event&) {
    // The event is not passed on: a release works on the item kept in globalMc by the press, not
    // on whatever lies under the pointer.
    drag_->upFun();
}
void LevelObjectLayer::upFun1(Event&) {
    drag_->upFun1();
}
void LevelObjectLayer::removeInput() {
    bar_->disarmInput();
}
void LevelObjectLayer::restoreInput() {
    bar_->armInput();
}
void LevelObjectLayer::update(double position) {
    bar_->update(position);
}
void LevelObjectLayer::clickFunction(int id, const std::string& variable, int value) {
    pickups_->clickFunction(id, variable, value);
}
void LevelObjectLayer::visiblefalse(int id) {
    bar_->visiblefalse(id);
}
void LevelObjectLayer::visibletrue(int id) {
    bar_->visibletrue(id);
}
void LevelObjectLayer::GetLastBox() {
    // Joins the two parts: the drag knows which object's window opened last, and the bar finds the
    // slot showing it.
    bar_->GetLastBox(drag_->clickBoxFNo);
}
void LevelObjectLayer::GroupObjFun() {
    bar_->GroupObjFun();
}
void LevelObjectLayer::Groupinerfun() {
    bar_->Groupinerfun();
}

void LevelObjectLayer::object_takenfun(int member, const std::shared_ptr<DisplayObject>& clip, int id,
                                       const std::string& variable, int value) {
    pickups_->object_takenfun(member, clip, id, variable, value);
}

void LevelObjectLayer::Click_Movefun(const std::shared_ptr<DisplayObject>& anim,
                                     const std::shared_ptr<DisplayObject>& press, const std::string& variable,
                                     const std::string& label, const std::string& sound, int value) {
    trigger_->Click_Movefun(anim, press, variable, label, sound, value);
}

void LevelObjectLayer::savesharedobj(const std::string& variable, int value) {
    // The value is stored as given, unlike in ItemDrag::success, which adds one. It is set before
    // the progress check here too.
    level_.setVar(variable, value);
    level_.clock().NProgresscheck();
}

std::string LevelObjectLayer::objectNameKey(int id) const {
    // An id without a row gives an empty key, which press tests before asking for a text. With
    // prefix "p_" and number 12 the key is "p_object_12".
    auto it = rows_.names.find(id);
    if (it == rows_.names.end()) return {};
    return level_.rows().textPrefix + "object_" + std::to_string(it->second);
}

std::vector<HeldObject> LevelObjectLayer::carried() const {
    std::vector<HeldObject> out;
    // A slot counts only if it is flagged as placed and its item shows an object. The list is in
    // slot order, and an object shown in two slots appears twice.
    for (int n = 1; n <= InventoryBar::kSlots; ++n)
        if (bar_->placed(n))
            if (const int id = bar_->objectIn(n); id > 0) out.push_back({n, id, objectNameKey(id)});
    return out;
}

std::optional<HeldObject> LevelObjectLayer::inCloseUp() const {
    // ItemDrag never resets clickBoxFNo, so a positive id alone does not mean that the window is
    // open; the panel's visibility and label decide.
    const int id = drag_->clickBoxFNo;
    if (id <= 0 || !level_.gameMc) return std::nullopt;
    // The panel shows the object's window while it stands on that window's label; the same
    // panel shows the scenes' close-ups on other labels.
    const Clip* panel = art::clip(art::at(level_.gameMc, "panell"));
    if (!panel || !panel->visible()) return std::nullopt;
    const std::string label = panel->currentLabel();
    // The row's condition is not tested here, unlike in innerWindowOf, so an open window is still
    // recognised if its condition stops holding meanwhile.
    const bool its = std::any_of(rows_.innerWindows.begin(), rows_.innerWindows.end(),
                                 [&](const InnerWindowEntry& e) { return e.object == id && e.window == label; });
    if (!its) return std::nullopt;
    // Slot 0 remains if no placed slot shows the object. The search stops at the first match, so
    // slots 2 and 5 give 2, where invdis would pick 5.
    HeldObject held{0, id, objectNameKey(id)};
    for (int n = 1; n <= InventoryBar::kSlots && !held.slot; ++n)
        if (bar_->placed(n) && bar_->objectIn(n) == id) held.slot = n;
    return held;
}

std::string LevelObjectLayer::innerWindowOf(int id) const {
    // The first row that fits the object and whose condition holds wins, so the order of the rows
    // matters. An empty result makes press start a drag instead.
    for (const InnerWindowEntry& e : rows_.innerWindows)
        if (e.object == id && e.when.holds(level_)) return e.window;
    return {};
}

}  // namespace qm
