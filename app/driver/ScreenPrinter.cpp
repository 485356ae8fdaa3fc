#include "app/driver/ScreenPrinter.h"

#include <algorithm>
#include <cmath>
#include <sstream>

#include "app/driver/LevelView.h"
#include "app/driver/ObjectPaths.h"
#include "platform/display/Clip.h"
#include "platform/display/TextField.h"

namespace qm::driver {

namespace {

bool listensForPress(const DisplayObject& o) {
    return o.hasEventListener(EventType::PointerDown) || o.hasEventListener(EventType::PointerUp) ||
           o.hasEventListener(EventType::Click);
}

std::string frameText(Clip& clip) {
    std::string label = clip.currentLabel();
    std::string frame = "frame " + std::to_string(clip.currentFrame());
    return label.empty() ? frame : label + " (" + frame + ")";
}

std::string number(double v) {
    std::ostringstream out;
    out << std::round(v * 100) / 100;
    return out.str();
}

// Whether a press that lands on hit reaches a listener on its way up.
bool pressIsTaken(const DisplayObject* hit) {
    for (const DisplayObject* o = hit; o; o = o->parent())
        if (listensForPress(*o)) return true;
    return false;
}

}  // namespace

std::string quotedText(const std::string& text) {
    std::string out = "\"";
    for (char c : text) {
        if (c == '\n' || c == '\r') out += "\\n";
        else if (c == '"') out += "\\\"";
        else out += c;
    }
    return out + "\"";
}

std::optional<Point> aimPoint(const DisplayObject& o) {
    const Rect b = o.getBounds();
    const double left = std::max(b.x, 0.0), top = std::max(b.y, 0.0);
    const double right = std::min(b.x + b.width, Stage::kWidth), bottom = std::min(b.y + b.height, Stage::kHeight);
    if (b.width <= 0 || b.height <= 0 || right <= left || bottom <= top) return std::nullopt;
    return Point{(left + right) / 2, (top + bottom) / 2};
}

// A control is what the game listens on for presses, or what the art draws as a button
// (buttonMode) whose presses a parent tells apart by name (the dialogue's buttons, the spend
// panels', the scene's close-up hotspots). It counts when a tap at its aim point, through the
// stage's own hit test, lands on it or inside it and the press meets a listener on the way up:
// on the hit object, on one between it and the control, on the control or above it.
bool pressableNow(Stage& stage, DisplayObject& o) {
    if (!(listensForPress(o) || o.buttonMode()) || !effectivelyVisible(o)) return false;
    const std::optional<Point> aim = aimPoint(o);
    if (!aim) return false;
    DisplayObject* hit = stage.objectUnderPoint(aim->x, aim->y);
    if (!hit || !o.contains(hit) || !pressIsTaken(hit)) return false;
    // A container that listens only to tell its children's presses apart by their names (the
    // level's timeline, the dialogue box, a puzzle's help panel) is no control of its own: the
    // art gives it no caption, and a press at its aim point lands on one of its children (a
    // backdrop where nothing else lies there).
    return hit == &o || o.buttonMode() || !o.caption().empty();
}

std::vector<DisplayObject*> pressableObjects(Stage& stage) {
    std::vector<DisplayObject*> out;
    for (DisplayObject* o : objectsOnStage(stage))
        if (pressableNow(stage, *o)) out.push_back(o);
    return out;
}

std::string printScreen(const ScreenSources& s) {
    std::ostringstream out;
    Stage& stage = *s.stage;
    PathIndex names(stage);
    out << "screen at " << number(stage.loop().now()) << " ms\n";
    if (s.root) {
        if (Clip* rootClip = s.root->asClip()) out << "root: " << frameText(*rootClip) << "\n";
    }

    const std::vector<DisplayObject*> controls = pressableObjects(stage);
    // The level's dialogue, message and hint texts are told once, in the level's own lines.
    const LevelLook level = levelLook(stage, names);
    auto toldByLevel = [&](const DisplayObject* o) {
        return std::find(level.told.begin(), level.told.end(), o) != level.told.end();
    };
    std::vector<std::string> clips, texts;
    for (DisplayObject* o : objectsOnStage(stage)) {
        if (o == s.root || !effectivelyVisible(*o)) continue;
        if (Clip* c = o->asClip(); c && !c->labels().empty())
            clips.push_back(names.shortName(*o) + ": " + frameText(*c));
        if (auto* t = dynamic_cast<TextField*>(o); t && !t->text().empty()) {
            if (!toldByLevel(t)) texts.push_back(names.shortName(*o) + ": " + quotedText(t->text()));
        }
        // What the art says for a player to read. A control's caption stands with it under
        // press; a button that can't be pressed now (covered, or nothing listens) says nothing.
        else if (!o->caption().empty() && !o->buttonMode() && !listensForPress(*o))
            texts.push_back(names.shortName(*o) + ": " + quotedText(std::string(o->caption())));
    }
    auto section = [&](const char* title, const std::vector<std::string>& lines) {
        if (lines.empty()) return;
        out << title << ":\n";
        for (const std::string& l : lines) out << "  " << l << "\n";
    };
    section("clips", clips);

    std::vector<std::string> presses;
    for (DisplayObject* o : controls) {
        std::string line = names.shortName(*o);
        if (!o->caption().empty()) line += " " + quotedText(std::string(o->caption()));
        else if (Clip* c = o->asClip(); c && !c->labels().empty()) line += " [" + c->currentLabel() + "]";
        else if (auto* t = dynamic_cast<TextField*>(o)) line += " [" + quotedText(t->text()) + "]";
        presses.push_back(line);
    }
    section("press", presses);
    section("texts", texts);
    for (const std::string& l : level.lines) out << l << "\n";

    if (s.sound) {
        std::vector<std::string> sounds;
        for (const SoundPlay& p : s.sound->playing()) {
            std::string line = p.name;
            std::vector<std::string> notes;
            if (p.looped) notes.push_back("looped");
            if (p.volume != 1.0) notes.push_back("volume " + number(p.volume));
            if (!notes.empty()) {
                line += " (";
                for (std::size_t i = 0; i < notes.size(); ++i) line += (i ? ", " : "") + notes[i];
                line += ")";
            }
            sounds.push_back(line);
        }
        section("sounds", sounds);
    }
    if (s.extraLines)
        for (const std::string& l : s.extraLines()) out << l << "\n";
    return out.str();
}

}  // namespace qm::driver
