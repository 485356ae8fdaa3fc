#include "app/driver/LevelView.h"

#include <algorithm>
#include <cmath>
#include <typeinfo>
#include <unordered_map>

#include "app/driver/ScreenPrinter.h"
#include "level_runtime/Art.h"
#include "level_runtime/Dialogue.h"
#include "level_runtime/HintEngine.h"
#include "level_runtime/LevelContainer.h"
#include "level_runtime/LevelObjects.h"
#include "platform/display/TextField.h"

namespace qm::driver {

namespace {

// The object as a level, when it is one. Whether a clip is a level is a matter of its class,
// asked of the type system once a class: the screen looks for the level many times a command.
LevelContainer* asLevel(DisplayObject& o) {
    Clip* clip = o.asClip();
    if (!clip) return nullptr;
    // By the class's type record: a class its module and the game both know may have one in
    // each, and each is asked once.
    thread_local std::unordered_map<const std::type_info*, bool> levelClasses;
    const std::type_info* type = &typeid(*clip);
    auto known = levelClasses.find(type);
    if (known == levelClasses.end()) known = levelClasses.emplace(type, dynamic_cast<LevelContainer*>(clip)).first;
    return known->second ? static_cast<LevelContainer*>(clip) : nullptr;
}

// The first shown level in display-list order. Nothing below a hidden object is shown, so the
// search passes hidden branches over.
LevelContainer* firstShownLevel(DisplayObject& o) {
    for (const auto& child : o.children()) {
        if (!child->visible()) continue;
        if (LevelContainer* level = asLevel(*child); level && level->gameMc) return level;
        if (LevelContainer* inner = firstShownLevel(*child)) return inner;
    }
    return nullptr;
}

LevelContainer* playingLevel(Stage& stage) {
    return stage.visible() ? firstShownLevel(stage) : nullptr;
}

// A carried object as the bar lists it, added to the end of line: its number and, where the
// level names it, its name. The bag is listed after every command.
void appendObjectLine(std::string& line, LevelContainer& level, const HeldObject& held) {
    line += std::to_string(held.id);
    if (!held.nameKey.empty())
        if (const std::string name = level.levelText(held.nameKey); !name.empty()) {
            line += ' ';
            appendQuoted(line, name);
        }
}

std::string objectLine(LevelContainer& level, const HeldObject& held) {
    std::string line;
    appendObjectLine(line, level, held);
    return line;
}

// The text of a shown field, which the lines then tell.
std::string fieldText(const std::shared_ptr<DisplayObject>& root, std::string_view path,
                      std::vector<const DisplayObject*>& told) {
    auto* field = dynamic_cast<TextField*>(art::at(root, path).get());
    if (!field || !effectivelyVisible(*field)) return {};
    told.push_back(field);
    return field->text();
}

// The control a player would press where the mark is drawn. A glow sits on its spot without
// taking input, so the stage's hit test finds what lies under it; a mark that takes the hit
// itself points at the topmost control drawn at its centre.
std::string controlUnder(Stage& stage, const DisplayObject& mark, const PathIndex& names,
                         const std::vector<DisplayObject*>& controls) {
    const Rect b = mark.getBounds();
    const double x = b.x + b.width / 2, y = b.y + b.height / 2;
    DisplayObject* hit = stage.objectUnderPoint(x, y);
    const bool markTakesHit = hit && mark.contains(hit);
    DisplayObject* found = nullptr;
    for (DisplayObject* c : controls) {
        const Rect cb = c->getBounds();
        const bool under = markTakesHit ? x >= cb.x && x < cb.x + cb.width && y >= cb.y && y < cb.y + cb.height
                                        : hit && c->contains(hit);
        if (under) found = c;  // the innermost or topmost: later in display order
    }
    if (!found) return mark.parent() ? names.shortName(*mark.parent()) : names.shortName(mark);
    std::string name = names.shortName(*found);
    if (!found->caption().empty()) name += " " + quotedText(std::string(found->caption()));
    return name;
}

// What a press at a point inside `o` would reach once the level takes input again: as the
// stage's hit test, but through parents whose children are switched off for the while (the
// hint's hand holds the level while its path shows, and the path must name where it ends).
DisplayObject* reachedOnceInputIsBack(DisplayObject& o, Point local, const DisplayObject& mark) {
    if (!o.visible()) return nullptr;
    const auto& kids = o.children();
    for (std::size_t i = kids.size(); i-- > 0;) {
        DisplayObject& child = *kids[i];
        Matrix m = child.localMatrix();
        if (!m.invertible()) continue;
        if (child.contains(&mark)) continue;  // the hint's own overlay
        if (DisplayObject* r = reachedOnceInputIsBack(child, m.inverted().apply(local), mark)) return r;
    }
    if (o.mouseEnabled() && o.box() && o.box()->contains(local.x, local.y)) return &o;
    return nullptr;
}

// Where the end of a drag path is drawn: the control there, or, for a drop zone that takes no
// press of its own (a radiator's neck), the zone itself rather than the whole level around it.
std::string dropZoneUnder(Stage& stage, const DisplayObject& mark, const PathIndex& names,
                          const std::vector<DisplayObject*>& controls) {
    const Rect b = mark.getBounds();
    const double x = b.x + b.width / 2, y = b.y + b.height / 2;
    DisplayObject* hit = stage.objectUnderPoint(x, y);
    if (LevelContainer* level = playingLevel(stage); level && hit && hit->contains(level->gameMc.get())) {
        // The level is held: look under the mark as the player will once it lets go.
        Matrix m = level->gameMc->globalMatrix();
        if (m.invertible())
            if (DisplayObject* under = reachedOnceInputIsBack(*level->gameMc, m.inverted().apply({x, y}), mark))
                hit = under;
    }
    DisplayObject* control = nullptr;
    for (DisplayObject* c : controls)
        if (hit && c->contains(hit)) control = c;
    const bool onlyTheLevel = !control || control->name() == "gameMc";
    if (hit && onlyTheLevel && !mark.contains(hit) && hit->name() != "gameMc" && !hit->name().empty()) {
        std::string name = names.shortName(*hit);
        if (!hit->caption().empty()) name += " " + quotedText(std::string(hit->caption()));
        return name;
    }
    return controlUnder(stage, mark, names, controls);
}

void textsUnder(const DisplayObject& o, std::vector<std::string>& out, std::vector<const DisplayObject*>& told) {
    if (!o.visible()) return;
    if (auto* t = dynamic_cast<const TextField*>(&o); t && !t->text().empty()) {
        out.push_back(quotedText(t->text()));
        told.push_back(t);
    }
    for (std::size_t i = 0; i < o.numChildren(); ++i) textsUnder(*o.getChildAt(i), out, told);
}

}  // namespace

namespace {

// The bar's slots are looked up in their container, found once for all of them.
std::string slotLine(LevelContainer& level, const HeldObject& held, const PathIndex& names,
                     const std::shared_ptr<DisplayObject>& slots) {
    const std::string slot = "i" + std::to_string(held.slot);
    DisplayObject* item = slots ? slots->getChildByName(slot).get() : nullptr;
    std::string line = item ? names.shortName(*item) : "mcContainer." + slot;
    line += ": ";
    appendObjectLine(line, level, held);
    return line;
}

// Seconds left as a player reads them: tenths, rounded up, so a lock that still holds never
// reads 0.0 s.
std::string secondsLeft(double ms) {
    const long tenths = std::max(1L, static_cast<long>(std::ceil(ms / 100 - 1e-9)));
    return std::to_string(tenths / 10) + "." + std::to_string(tenths % 10) + " s";
}

std::string waitLine(const LevelContainer::InputWait& wait) {
    std::string line = "wait: ";
    if (!wait.reason.empty()) line += wait.reason;
    if (wait.msLeft) line += (wait.reason.empty() ? "" : ", ") + secondsLeft(*wait.msLeft);
    if (wait.reason.empty() && !wait.msLeft) line += "input is off";
    return line;
}

}  // namespace

std::string levelWait(Stage& stage) {
    LevelContainer* level = playingLevel(stage);
    if (!level) return {};
    const std::optional<LevelContainer::InputWait> wait = level->inputWait();
    return wait ? waitLine(*wait) : std::string();
}

std::optional<std::string> carriedObject(Stage& stage, const DisplayObject& item) {
    LevelContainer* level = playingLevel(stage);
    LevelObjects* objects = level ? level->objects() : nullptr;
    if (!objects) return std::nullopt;
    for (const HeldObject& held : objects->carried())
        if (art::at(level->gameMc, "mcContent.mcContainer.i" + std::to_string(held.slot)).get() == &item)
            return objectLine(*level, held);
    return std::nullopt;
}

bool stillCarried(Stage& stage, const std::string& object) {
    LevelContainer* level = playingLevel(stage);
    LevelObjects* objects = level ? level->objects() : nullptr;
    if (!objects) return false;
    for (const HeldObject& held : objects->carried())
        if (objectLine(*level, held) == object) return true;
    return false;
}

std::string innerWindowShown(Stage& stage) {
    LevelContainer* level = playingLevel(stage);
    if (!level) return {};
    auto panel = std::dynamic_pointer_cast<Clip>(art::at(level->gameMc, "panell"));
    if (!panel || !effectivelyVisible(*panel) || !panel->currentLabel().starts_with("iner")) return {};
    return panel->currentLabel();
}

LevelLook levelLook(Stage& stage, const PathIndex& names) {
    return levelLook(stage, names, pressableObjects(stage));
}

LevelLook levelLook(Stage& stage, const PathIndex& names, const std::vector<DisplayObject*>& controls) {
    LevelLook look;
    LevelContainer* level = playingLevel(stage);
    if (!level) return look;
    const std::string label = level->gameMc->currentLabel();
    const std::string frame = "frame " + std::to_string(level->gameMc->currentFrame());
    look.screen = label.empty() ? frame : label + " (" + frame + ")";
    if (const std::optional<LevelContainer::InputWait> wait = level->inputWait()) {
        look.wait = waitLine(*wait);
        look.waitReason = wait->reason.empty() ? "-" : wait->reason;
    }
    if (level->panels().mcGamePlayUI) look.clock = level->panels().mcGamePlayUI->find("timeText").get();

    const std::shared_ptr<DisplayObject> slots = art::at(level->gameMc, "mcContent.mcContainer");
    auto slotName = [&](const HeldObject& held) { return slotLine(*level, held, names, slots); };
    std::vector<HeldObject> carried;
    if (LevelObjects* objects = level->objects()) carried = objects->carried();
    if (!carried.empty()) {
        ScreenSection inventory{"inventory", {}, false};
        for (const HeldObject& held : carried) inventory.lines.push_back(slotName(held));
        look.sections.push_back(std::move(inventory));
    }

    const HintDisplay hint = level->hints().display();
    std::vector<std::string> hintLines;
    for (const DisplayObject* glow : hint.glows)
        if (effectivelyVisible(*glow)) hintLines.push_back("a glow on " + controlUnder(stage, *glow, names, controls));
    if (hint.pointer && effectivelyVisible(*hint.pointer))
        hintLines.push_back("a hand pointing at " + controlUnder(stage, *hint.pointer, names, controls));
    if (hint.offBar != 0)
        hintLines.push_back(std::string("a glow on the bar's arrow: the object lies ") +
                            (hint.offBar < 0 ? "back towards its first slot" : "further along it") + ", out of view");
    if (hint.slot > 0) {
        HeldObject held{hint.slot, 0, {}};
        for (const HeldObject& h : carried)
            if (h.slot == hint.slot) held = h;
        std::string from = held.id > 0 ? slotName(held) : "mcContainer.i" + std::to_string(hint.slot);
        if (hint.pathFrom) from = names.shortName(*hint.pathFrom);
        hintLines.push_back(hint.pathTo
                                ? "a path from " + from + " to " + dropZoneUnder(stage, *hint.pathTo, names, controls)
                                : "a glow on slot " + from);
    }
    if (hint.textBox && effectivelyVisible(*hint.textBox)) textsUnder(*hint.textBox, hintLines, look.told);
    if (!hint.screen.empty()) hintLines.push_back("the hint took you to screen " + hint.screen);
    if (!hintLines.empty()) look.sections.push_back({"hint", std::move(hintLines), false});

    auto gameMc = std::static_pointer_cast<DisplayObject>(level->gameMc);
    if (level->dialogue().showing()) {
        const std::string text = fieldText(gameMc, "stxt.lang_box.Txtbox1", look.told);
        const std::string speaker = fieldText(gameMc, "stxt.lang_box.Txtbox2", look.told);
        if (!text.empty() || !speaker.empty())
            look.sections.push_back(
                {"dialogue", {(speaker.empty() ? std::string() : speaker + ": ") + quotedText(text)}, false});
    }
    if (auto box = art::at(gameMc, "Mtxt"); box && effectivelyVisible(*box))
        if (std::string message = fieldText(box, "lang_box.Txtbox1", look.told); !message.empty())
            look.sections.push_back({"message", {quotedText(message)}, true});
    return look;
}

}  // namespace qm::driver
