// The inventory bar: its slots, their order in the record, the inner-window marks, the name
// labels and the scrolling of the strip.
#include "level_objects/InventoryBar.h"

#include <algorithm>

#include <cmath>

#include "level_objects/LevelObjectLayer.h"
#include "level_runtime/Art.h"
#include "level_runtime/HintEngine.h"
#include "level_runtime/LevelContainer.h"
#include "level_runtime/LevelSoundChannels.h"
#include "level_runtime/PlayClock.h"
#include "platform/display/Stage.h"

namespace qm {

namespace {
std::string slotName(int slot) {
    return "i" + std::to_string(slot);
}

// The object at the first of the paths that finds one.
template <std::size_t N>
std::shared_ptr<DisplayObject> firstFound(const std::array<ArtPath, N>& paths,
                                          const std::shared_ptr<DisplayObject>& root) {
    for (const ArtPath& p : paths)
        if (auto o = p.from(root)) return o;
    return nullptr;
}
}  // namespace

InventoryBar::InventoryBar(LevelObjectLayer& layer) : layer_(layer) {}

LevelContainer& InventoryBar::level() const {
    return layer_.level();
}
int InventoryBar::lastFrame() const {
    return level().rows().LastFNo;
}

// ---------------------------------------------------------------- slots

std::vector<InventoryBar::SlotArt> InventoryBar::makeSlotArt() {
    std::vector<SlotArt> slots(kSlots + 1);
    for (int n = 1; n <= kSlots; ++n) {
        const std::string item = slotName(n), cell = "cell" + std::to_string(n);
        SlotArt& a = slots[static_cast<std::size_t>(n)];
        a.item = ArtPath(item);
        a.highlight = ArtPath(item + ".oc");
        a.cell = ArtPath(cell);
        a.mark = ArtPath(cell + ".mc");
        a.text = {ArtPath(cell + ".txt_mc.txt_mc1.txtObject"), ArtPath(cell + ".txt_mc.txtObject"),
                  ArtPath(cell + ".txt_mc.txtmc")};
        a.plate = {ArtPath(cell + ".txt_mc.txt_mc1.txtmc"), ArtPath(cell + ".txt_mc.txtmc")};
    }
    return slots;
}

const InventoryBar::SlotArt* InventoryBar::artOf(int slot) const {
    return slot >= 1 && slot <= kSlots ? &slots_[static_cast<std::size_t>(slot)] : nullptr;
}

std::shared_ptr<DisplayObject> InventoryBar::strip() const {
    return strip_.from(level().gameMc);
}

std::shared_ptr<DisplayObject> InventoryBar::item(int slot) const {
    const SlotArt* a = artOf(slot);
    return a ? a->item.from(strip()) : nullptr;
}

std::shared_ptr<DisplayObject> InventoryBar::cell(int slot) const {
    const SlotArt* a = artOf(slot);
    return a ? a->cell.from(level().panels().invUI_mc) : nullptr;
}

std::shared_ptr<DisplayObject> InventoryBar::labelText(int slot) const {
    const SlotArt* a = artOf(slot);
    return a ? firstFound(a->text, level().panels().invUI_mc) : nullptr;
}

std::shared_ptr<DisplayObject> InventoryBar::labelPlate(int slot) const {
    const SlotArt* a = artOf(slot);
    return a ? firstFound(a->plate, level().panels().invUI_mc) : nullptr;
}

int InventoryBar::objectOn(DisplayObject* item) const {
    const Clip* c = item ? item->asClip() : nullptr;
    const int frame = c ? c->currentFrame() : 0;
    return frame >= 1 && frame < lastFrame() ? frame : 0;
}

bool InventoryBar::placed(int slot) const {
    return slot >= 1 && slot <= kSlots && placed_[static_cast<std::size_t>(slot)];
}

void InventoryBar::setPlaced(int slot, bool placed) {
    if (slot >= 1 && slot <= kSlots) placed_[static_cast<std::size_t>(slot)] = placed;
}

int InventoryBar::objectIn(int slot) const {
    const SlotArt* a = artOf(slot);
    return a ? objectOn(a->item.in(strip_.in(level().gameMc.get()))) : 0;
}

std::vector<int> InventoryBar::held() const {
    std::vector<int> ids;
    for (int n = 1; n <= kSlots; ++n)
        if (placed(n)) ids.push_back(objectIn(n));
    return ids;
}

double InventoryBar::homeX(int slot) const {
    return slot >= 1 && static_cast<std::size_t>(slot) < posX_.size() ? posX_[static_cast<std::size_t>(slot)]
                                                                      : kItemX0 + kStep * slot;
}

double InventoryBar::homeY(int slot) const {
    return slot >= 1 && static_cast<std::size_t>(slot) < posY_.size() ? posY_[static_cast<std::size_t>(slot)] : kItemY;
}

void InventoryBar::occupy(int slot, int id, bool shown) {
    auto it = item(slot);
    art::frame(it, id);
    art::visible(it, shown);
    art::frame(cell(slot), 1);
    setPlaced(slot, true);
}

void InventoryBar::empty(int slot) {
    auto it = item(slot);
    art::frame(it, lastFrame());
    art::visible(it, false);
    art::frame(cell(slot), 1);
    setPlaced(slot, false);
}

void InventoryBar::plainHighlight(int slot) {
    const SlotArt* a = artOf(slot);
    auto oc = a ? a->highlight.from(strip()) : nullptr;
    if (!oc) return;
    oc->setFilters({});
    art::frame(oc, 1);
}

int InventoryBar::checkEmpyplace() const {
    for (int n = 1; n <= kSlots; ++n)
        if (!placed(n)) return n;
    return 0;
}

int InventoryBar::checkEmpyplace1() const {
    for (int n = 1; n <= kSlots; ++n)
        if (placed(n)) return n;
    return 0;
}

// ---------------------------------------------------------------- build

void InventoryBar::hideinventary() {
    LevelContainer& l = level();
    posX_.assign(1, 0);
    posY_.assign(1, 0);
    if (auto s = strip()) {
        s->setX(0);
        s->setY(0);
    }
    const bool saved = l.hasSaved();
    // The order was checked when the record was restored; ids the bar cannot show are
    // passed over here all the same, so a slot never stands on a frame that isn't an object.
    const Value order = l.lists().invFrameHint;
    for (int n = 1; n <= kSlots; ++n) {
        empty(n);
        if (!saved) {
            l.store("inven" + std::to_string(n), Value::array());
            continue;
        }
        const auto index = static_cast<std::size_t>(n - 1);
        if (!order.isArray() || index >= order.size()) continue;
        const Value id = order.at(index);
        if (id.isNumeric() && id.asInt() >= 1 && id.asInt() < lastFrame()) occupy(n, id.asInt());
    }
    for (int n = 1; n <= kSlots; ++n) {
        auto it = item(n);
        if (it) it->setMouseChildren(false);
        if (auto c = cell(n)) {
            c->setX(kCellX0 + kStep * n);
            c->setY(kCellY);
            art::stop(c);
        }
        const double x = kItemX0 + kStep * n;
        if (it) {
            it->setX(x);
            it->setY(kItemY);
        }
        if (auto oc = artOf(n)->highlight.from(strip())) oc->setFilters({});
        posX_.push_back(x);
        posY_.push_back(kItemY);
        if (it) l.listen(it, EventType::PointerOut, "mouseOut", [this](Event&) { mouseOut(); });
    }
    // The HUD's drop-cancel zones are only ever tested by their boxes during a drag; they lie
    // over the HUD's own buttons and must not take the taps meant for them.
    for (const char* zone : {"hit1", "hit2", "hit3", "hit4"})
        art::noInput(art::at(l.panels().mcGamePlayUI, zone), true);
    armInput();
    GroupObjFun();
    Groupinerfun();
}

void InventoryBar::armInput() {
    LevelContainer& l = level();
    for (int n = 1; n <= l.lists().inventaryitemcount && n <= kSlots; ++n)
        l.listen(item(n), EventType::PointerDown, "downFun", [this](Event& e) { layer_.downFun(e); });
    l.listen(l.gameMc, EventType::PointerUp, "upFun", [this](Event& e) { layer_.upFun(e); });
    l.listen(l.gameMc, EventType::PointerLeaveStage, "upFun1", [this](Event& e) { layer_.upFun1(e); });
    // The runtime tells only the stage that the pointer left it, so the level listens there
    // as well. One level plays at a time: the next level's bar takes the same key over, and
    // until then a listener left by a level that is gone checks that its bar is still there.
    if (Stage* stage = l.gameMc ? l.gameMc->stage() : nullptr)
        stage->addEventListener(EventType::PointerLeaveStage, "level.upFun1",
                                [this, alive = std::weak_ptr<int>(life_)](Event& e) {
                                    if (alive.lock() && !level().detached()) layer_.upFun1(e);
                                });
}

void InventoryBar::disarmInput() {
    LevelContainer& l = level();
    for (int n = 1; n <= kSlots; ++n) l.unlisten(item(n), EventType::PointerDown, "downFun");
    l.unlisten(l.gameMc, EventType::PointerUp, "upFun");
    l.unlisten(l.gameMc, EventType::PointerLeaveStage, "upFun1");
}

// ---------------------------------------------------------------- hand over, take away

void InventoryBar::visibletrue(int id) {
    if (id < 1 || id >= lastFrame()) return;
    for (int n = 1; n <= kSlots; ++n) {
        auto it = item(n);
        if (it && it->visible() && objectIn(n) == id) return;
    }
    // A full bar takes nothing more: there is no slot 35 to write to.
    const int k = checkEmpyplace();
    if (k == 0) return;
    occupy(k, id);
    rearrange();
}

void InventoryBar::visiblefalse(int id) {
    if (id < 1) return;
    for (int n = 1; n <= kSlots; ++n) {
        if (objectIn(n) != id) continue;
        empty(n);
        rearrange();
        return;
    }
}

void InventoryBar::rearrange() {
    int g = checkEmpyplace();
    while (g != 0 && g < kSlots && placed(g + 1)) {
        occupy(g, objectIn(g + 1), true);
        empty(g + 1);
        ++g;
    }
    restore();
    GroupObjFun();
    Groupinerfun();
    level().clock().NewClickFun();
}

void InventoryBar::restore() {
    GroupObjFun();
    SetFrame();
    for (int n = 1; n <= kSlots; ++n)
        if (!placed(n)) level().store("inven" + std::to_string(n), Value::array());
}

void InventoryBar::SetFrame() {
    Value order = Value::array();
    for (int id : held()) order.push(Value(static_cast<std::int32_t>(id)));
    level().setInvFrameHint(order);
}

void InventoryBar::Goreverse() {
    LevelContainer& l = level();
    if (placed(kSlots)) return;  // nowhere to move the last object to; the flight checks first
    for (int n = kSlots - 1; n >= 1; --n) {
        if (!placed(n)) continue;
        auto from = item(n);
        const bool shown = from && from->visible();
        occupy(n + 1, objectIn(n), shown);
        // The hidden item is the one whose object an open window uses: keep naming it.
        if (!shown) l.setLastobj(slotName(n + 1));
        plainHighlight(n + 1);
        l.clock().NewClickFun();
        empty(n);
    }
}

void InventoryBar::GetLastBox(int clickBoxFNo) {
    for (int n = 1; n <= kSlots; ++n) {
        if (objectIn(n) != clickBoxFNo || clickBoxFNo == 0) continue;
        globalMc = item(n);
        level().setLastobj(slotName(n));
        return;
    }
}

// ---------------------------------------------------------------- marks and labels

void InventoryBar::Groupinerfun() {
    const DisplayObject* items = strip_.in(level().gameMc.get());
    const DisplayObject* cells = level().panels().invUI_mc.get();
    for (int n = 1; n <= kSlots; ++n) {
        const SlotArt& a = slots_[static_cast<std::size_t>(n)];
        const int id = objectOn(a.item.in(items));
        const bool mark = id != 0 && !layer_.innerWindowOf(id).empty();
        if (DisplayObject* m = a.mark.in(cells)) m->setVisible(mark);
    }
    captionSlots();
}

void InventoryBar::captionSlots() {
    const std::vector<SlotCaptionRow>& rows = layer_.rows().slotCaptions;
    if (rows.empty()) return;
    // Every slot carries the same captions, one per object, as the art gives them; they are
    // made again only when a row starts or stops holding.
    std::vector<bool> holding;
    for (const SlotCaptionRow& row : rows) holding.push_back(row.when.holds(level()));
    if (!artCaptions_) {
        auto first = item(1);
        if (!first) return;
        artCaptions_ = first->captions() ? first->captions() : std::make_shared<const std::vector<std::string>>();
    }
    if (!slotCaptions_ || holding != holding_) {
        auto captions = std::make_shared<std::vector<std::string>>(*artCaptions_);
        std::vector<int> told;
        for (std::size_t r = 0; r < rows.size(); ++r) {
            const int id = rows[r].object;
            if (!holding[r] || id < 1 || std::find(told.begin(), told.end(), id) != told.end()) continue;
            told.push_back(id);
            if (captions->size() < static_cast<std::size_t>(id)) captions->resize(static_cast<std::size_t>(id));
            (*captions)[static_cast<std::size_t>(id - 1)] = rows[r].caption;
        }
        slotCaptions_ = std::move(captions);
        holding_ = std::move(holding);
    }
    for (int n = 1; n <= kSlots; ++n)
        if (auto it = item(n); it && it->captions() != slotCaptions_) it->setCaptions(slotCaptions_);
}

void InventoryBar::mouseOut() {
    art::visible(art::at(level().panels().mcGamePlayUI, "txtobject_mc"), false);
    for (int n = 1; n <= kSlots; ++n) art::frame(art::at(cell(n), "txt_mc"), 1);
}

// ---------------------------------------------------------------- scrolling

void InventoryBar::update(double position) {
    LevelContainer& l = level();
    if (l.progress().pausevar || !std::isfinite(position)) return;
    auto s = strip();
    if (!s) return;
    // The slots are laid out along x, so the bar scrolls the strip sideways, from its first
    // slot at the left (0) to its last slot at the bar's right end (1).
    const Rect content = s->contentBounds();
    const double hidden = std::max(0.0, content.x + content.width - kViewWidth);
    const double r = std::floor(hidden * position + 0.5);
    l.sounds().playsound("Marrowsnd");
    TweenOptions options;
    options.ease = Ease::ExpoOut;
    options.onComplete = [this] { OncompleteFunctionend(); };
    l.tween(s, kScrollMs, TweenTo{.x = -r}, std::move(options));
}

void InventoryBar::OncompleteFunctionend() {
    if (level().navigation().reomvFin) level().hints().InventoryDisplay();
}

}  // namespace qm
