#include "app/window/WindowNotes.h"

#include "app/driver/ObjectPaths.h"
#include "app/driver/ScreenPrinter.h"
#include "level_runtime/Art.h"
#include "level_runtime/HintEngine.h"
#include "level_runtime/LevelContainer.h"
#include "level_runtime/LevelObjects.h"
#include "platform/display/TextField.h"

namespace qm::app {

namespace {

// The level being played, and the puzzle boards shown: the fields `look` prints under
// board, laid out in columns.
LevelContainer* playingLevel(Stage& stage, WindowNotes& notes) {
    LevelContainer* playing = nullptr;
    for (DisplayObject* o : driver::objectsOnStage(stage)) {
        if (auto* level = dynamic_cast<LevelContainer*>(o);
            !playing && level && level->gameMc && driver::effectivelyVisible(*level))
            playing = level;
        if (o->name() == "board" && dynamic_cast<const TextField*>(o) && driver::effectivelyVisible(*o))
            notes.columns.push_back(o);
    }
    return playing;
}

// The control a press at the mark's centre reaches: the glow itself takes no input, so what
// lies under it is what the hint means. None: the mark itself.
const DisplayObject* controlUnder(Stage& stage, const DisplayObject& mark,
                                  const std::vector<DisplayObject*>& controls) {
    const Rect b = mark.getBounds();
    const double x = b.x + b.width / 2, y = b.y + b.height / 2;
    DisplayObject* hit = stage.objectUnderPoint(x, y);
    const bool markTakesHit = hit && mark.contains(hit);
    const DisplayObject* found = nullptr;
    for (DisplayObject* c : controls) {
        const Rect cb = c->getBounds();
        const bool under = markTakesHit ? cb.contains(x, y) : hit && c->contains(hit);
        if (under) found = c;  // the innermost or topmost: later in display order
    }
    return found ? found : &mark;
}

// Where a drag path ends: the drop zone itself where it takes no press of its own.
const DisplayObject* dropZoneUnder(Stage& stage, const DisplayObject& mark,
                                   const std::vector<DisplayObject*>& controls) {
    const Rect b = mark.getBounds();
    DisplayObject* hit = stage.objectUnderPoint(b.x + b.width / 2, b.y + b.height / 2);
    const DisplayObject* control = nullptr;
    for (DisplayObject* c : controls)
        if (hit && c->contains(hit)) control = c;
    if (hit && (!control || control->name() == "gameMc") && !mark.contains(hit) && hit->name() != "gameMc" &&
        !hit->name().empty())
        return hit;
    return controlUnder(stage, mark, controls);
}

// The game's mark is not drawn where the window marks the control itself: the mark, and the
// holder it alone sits in.
void replace(WindowNotes& notes, const DisplayObject& mark) {
    const DisplayObject* o = &mark;
    while (o->parent() && o->parent()->numChildren() == 1 && o->parent()->name() != "gameMc") o = o->parent();
    notes.replaced.push_back(o);
}

// What the level opens over its scenes: its puzzle screens and cut-scenes, the close-up, the
// finds' window and the dialogues.
bool overTheScene(const std::string& name) {
    for (const char* prefix : {"zm", "puz", "mini", "cutscene"})
        if (name.starts_with(prefix)) return true;
    return name == "butt" || name == "panell" || name == "hiddenbox" || name == "stxt" || name == "atxt";
}

// A scene's or a puzzle screen's title is placed after all of those, yet it is the scene's:
// what opens over the scene covers it as it covers the scene.
void lowerTitles(const DisplayObject& timeline, WindowNotes& notes) {
    const DisplayObject* over = nullptr;
    for (const auto& child : timeline.children()) {
        // Only what shows covers: an empty holder covers nothing.
        if (!over && overTheScene(child->name()) && driver::effectivelyVisible(*child) && child->alpha() > 0 &&
            !shownBounds(*child).isEmpty())
            over = child.get();
        // The congratulation's title, "screen_cong", is its screen's and stays over everything.
        const std::string& name = child->name();
        if (over && (name.starts_with("screen_main") || name.starts_with("screen_zoom")))
            notes.beneath.push_back({child.get(), over});
    }
}

}  // namespace

WindowNotes levelNotes(Stage& stage) {
    WindowNotes notes;
    LevelContainer* level = playingLevel(stage, notes);
    if (!level) return notes;
    if (level->gameMc) lowerTitles(*level->gameMc, notes);
    std::vector<HeldObject> carried;
    if (LevelObjects* objects = level->objects()) carried = objects->carried();
    auto slotItem = [&](int slot) { return art::at(level->gameMc, "mcContent.mcContainer.i" + std::to_string(slot)); };
    for (const HeldObject& held : carried) {
        if (held.nameKey.empty()) continue;
        const std::string name = level->levelText(held.nameKey);
        if (auto item = slotItem(held.slot); item && !name.empty()) notes.names.push_back({item.get(), name});
    }

    // An object's own close-up says whose it is, in the words of its slot.
    if (LevelObjects* objects = level->objects())
        if (const std::optional<HeldObject> shown = objects->inCloseUp(); shown && !shown->nameKey.empty())
            if (auto panel = art::at(level->gameMc, "panell"); panel && driver::effectivelyVisible(*panel))
                if (const std::string name = level->levelText(shown->nameKey); !name.empty())
                    notes.names.push_back({panel.get(), name});

    const HintDisplay hint = level->hints().display();
    const std::vector<DisplayObject*> controls = driver::pressableObjects(stage);
    for (const DisplayObject* glow : hint.glows)
        if (driver::effectivelyVisible(*glow)) {
            notes.marks.push_back(controlUnder(stage, *glow, controls));
            if (notes.marks.back() != glow) replace(notes, *glow);
        }
    if (hint.pointer && driver::effectivelyVisible(*hint.pointer)) {
        notes.marks.push_back(controlUnder(stage, *hint.pointer, controls));
        if (notes.marks.back() != hint.pointer) replace(notes, *hint.pointer);
    }
    if (hint.slot > 0) {
        const DisplayObject* from = hint.pathFrom;
        std::shared_ptr<DisplayObject> item = slotItem(hint.slot);
        if (!from) from = item.get();
        if (from && hint.pathTo)
            notes.paths.push_back({from, dropZoneUnder(stage, *hint.pathTo, controls)});
        else if (from)
            notes.marks.push_back(from);
    }
    return notes;
}

}  // namespace qm::app
