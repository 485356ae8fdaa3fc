#include "app/driver/ScreenPrinter.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <sstream>

#include "app/driver/LevelView.h"
#include "app/driver/ObjectPaths.h"
#include "app/driver/ScreenLines.h"
#include "app/driver/StageListing.h"
#include "level_runtime/LanguageRules.h"
#include "platform/display/Clip.h"
#include "platform/display/TextField.h"

namespace qm::driver {

bool listensForPress(const DisplayObject& o) {
    return o.hasEventListener(EventType::PointerDown) || o.hasEventListener(EventType::PointerUp) ||
           o.hasEventListener(EventType::Click);
}

namespace {

std::string frameText(Clip& clip) {
    std::string label = clip.currentLabel();
    std::string frame = "frame " + std::to_string(clip.currentFrame());
    return label.empty() ? frame : label + " (" + frame + ")";
}

// Two decimals at most, written as a stream writes a number (six significant digits), without a
// stream made for each line: the sounds are listed after every command.
std::string number(double v) {
    char text[32];
    const int length = std::snprintf(text, sizeof text, "%g", std::round(v * 100) / 100);
    return std::string(text, static_cast<std::size_t>(std::max(length, 0)));
}

// Whether a press that lands on hit reaches a listener on its way up.
bool pressIsTaken(const DisplayObject* hit) {
    for (const DisplayObject* o = hit; o; o = o->parent())
        if (listensForPress(*o)) return true;
    return false;
}

}  // namespace

void appendQuoted(std::string& out, std::string_view text) {
    out.reserve(out.size() + text.size() + 2);
    out += '"';
    // Runs of plain characters are copied whole.
    std::size_t from = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c != '\n' && c != '\r' && c != '"') continue;
        out.append(text, from, i - from);
        out += c == '"' ? "\\\"" : "\\n";
        from = i + 1;
    }
    out.append(text, from, std::string::npos);
    out += '"';
}

std::string quotedText(const std::string& text) {
    std::string out;
    appendQuoted(out, text);
    return out;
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
bool mayBeControl(const DisplayObject& o) {
    return o.buttonMode() || listensForPress(o);
}

bool takenAsControl(DisplayObject& o, DisplayObject* hit) {
    if (!hit || !o.contains(hit) || !pressIsTaken(hit)) return false;
    // A container that listens only to tell its children's presses apart by their names (the
    // level's timeline, the dialogue box, a puzzle's help panel) is no control of its own: the
    // art gives it no caption, and a press at its aim point lands on one of its children (a
    // backdrop where nothing else lies there).
    return hit == &o || o.buttonMode() || !o.caption().empty();
}

namespace {

// Whether o, shown, may be a control at all, and where a tap on it aims.
std::optional<Point> shownCandidateAim(DisplayObject& o) {
    if (!mayBeControl(o)) return std::nullopt;
    return aimPoint(o);
}

std::optional<Point> candidateAim(DisplayObject& o) {
    if (!effectivelyVisible(o)) return std::nullopt;
    return shownCandidateAim(o);
}

}  // namespace

bool pressableNow(Stage& stage, DisplayObject& o) {
    const std::optional<Point> aim = candidateAim(o);
    return aim && takenAsControl(o, stage.objectUnderPoint(aim->x, aim->y));
}

std::vector<DisplayObject*> pressableObjects(Stage& stage) {
    return pressableAmong(stage, shownObjects(stage));
}

std::vector<DisplayObject*> pressableAmong(Stage& stage, const std::vector<DisplayObject*>& shown) {
    // Every candidate's aim point goes through one walk of the hit test together.
    std::vector<DisplayObject*> candidates;
    std::vector<Point> aims;
    for (DisplayObject* o : shown) {
        if (const std::optional<Point> aim = shownCandidateAim(*o)) {
            candidates.push_back(o);
            aims.push_back(*aim);
        }
    }
    const std::vector<DisplayObject*> hits = stage.objectsUnderPoints(aims);
    std::vector<DisplayObject*> out;
    for (std::size_t i = 0; i < candidates.size(); ++i)
        if (takenAsControl(*candidates[i], hits[i])) out.push_back(candidates[i]);
    return out;
}

namespace {

// A clip shows a state when its frames carry different captions (open or shut, lit, page 3
// of 5). A language frame is no state a player needs to hear about.
bool showsAState(DisplayObject& o) {
    Clip* clip = o.asClip();
    const auto& captions = o.captions();
    if (!clip || !captions || captions->size() < 2) return false;
    const std::string label = clip->currentLabel();
    if (std::find(kLanguages.begin(), kLanguages.end(), label) != kLanguages.end()) return false;
    return std::any_of(captions->begin(), captions->end(),
                       [&](const std::string& c) { return c != captions->front(); });
}

// Faded out to nothing, itself or through what holds it (an outline on the search strip
// waiting for its find): the window draws none of it, so it is not told either.
bool whollyClear(const DisplayObject& o) {
    for (const DisplayObject* p = &o; p; p = p->parent())
        if (!(p->alpha() > 0)) return true;
    return false;
}

std::vector<std::string> boardLines(const std::string& text) {
    std::vector<std::string> lines;
    std::string line;
    for (char c : text) {
        if (c == '\n' || c == '\r') {
            lines.push_back(line);
            line.clear();
        } else {
            line += c;
        }
    }
    if (!line.empty()) lines.push_back(line);
    return lines;
}

}  // namespace

const ScreenSection* ScreenView::section(const std::string& title) const {
    for (const ScreenSection& s : sections)
        if (s.title == title) return &s;
    return nullptr;
}

std::string wholeMs(double ms) {
    std::ostringstream out;
    out << std::llround(ms);
    return out.str();
}

namespace {

// The strings and lists of a screen no longer needed, which the new screen's lines are written
// into: a screen is made after every command and most of its lines are as long as the last
// one's, so their room serves again instead of each line of each screen being allocated.
class SpareLines {
public:
    explicit SpareLines(ScreenView* spare) {
        strings_.clear();
        lists_.clear();
        taken_ = 0;
        if (!spare) return;
        for (ScreenSection& section : spare->sections) {
            for (std::string& line : section.lines) strings_.push_back(std::move(line));
            section.lines.clear();
            lists_.push_back(std::move(section.lines));
        }
        sections_ = std::move(spare->sections);
        sections_.clear();
    }
    // A line with that text.
    std::string line(std::string_view text) {
        if (taken_ == strings_.size()) return std::string(text);
        std::string& line = strings_[taken_++];
        line.assign(text);
        return std::move(line);
    }
    // An empty list to collect lines in.
    std::vector<std::string> list() {
        if (lists_.empty()) return {};
        std::vector<std::string> list = std::move(lists_.back());
        lists_.pop_back();
        return list;
    }
    // An empty list of sections.
    std::vector<ScreenSection> sections() { return std::move(sections_); }

private:
    // Kept from screen to screen, with their room.
    static thread_local std::vector<std::string> strings_;
    static thread_local std::vector<std::vector<std::string>> lists_;
    std::size_t taken_ = 0;
    std::vector<ScreenSection> sections_;
};

thread_local std::vector<std::string> SpareLines::strings_;
thread_local std::vector<std::vector<std::string>> SpareLines::lists_;

}  // namespace

ScreenView viewScreen(const ScreenSources& s) {
    ScreenView view;
    SpareLines spare(s.spare);
    view.sections = spare.sections();
    Stage& stage = *s.stage;
    std::optional<PathIndex> ownNames;
    const PathIndex& names = s.names ? *s.names : ownNames.emplace(stage);
    view.ms = stage.loop().now();
    if (s.root)
        if (Clip* rootClip = s.root->asClip()) view.root = frameText(*rootClip);

    std::optional<StageListing> ownListing;
    StageListing& listing = s.listing ? *s.listing : ownListing.emplace(stage);
    listing.update();
    std::optional<ScreenLines> ownLines;
    ScreenLines& lines = s.lines ? *s.lines : ownLines.emplace();
    lines.beginScreen();
    using Form = ScreenLines::Form;
    const std::vector<DisplayObject*>& controls = listing.controls();
    // The level's dialogue, message and hint texts are told once, in the level's own lines.
    LevelLook level = levelLook(stage, names, controls);
    view.level = level.screen;
    view.wait = level.wait;
    view.waitReason = level.waitReason;
    auto toldByLevel = [&](const DisplayObject* o) {
        return std::find(level.told.begin(), level.told.end(), o) != level.told.end();
    };
    std::vector<std::string> see = spare.list(), texts = spare.list();
    std::vector<std::pair<std::string, std::vector<std::string>>> boards;
    // What lies wholly off the stage (a drawer parked beside it) is not on the screen: it is
    // not told, as the window does not draw it.
    const Rect onScreen{0, 0, stage.stageWidth(), stage.stageHeight()};
    auto offScreen = [&onScreen](const Rect& b) {
        return b.x > onScreen.x + onScreen.width || b.y > onScreen.y + onScreen.height || b.x + b.width < onScreen.x ||
               b.y + b.height < onScreen.y;
    };
    for (const StageListing::Entry& e : listing.entries()) {
        // Only a text or a caption is told.
        if (!e.text && !e.captioned) continue;
        DisplayObject* o = e.object;
        if (o == s.root || offScreen(e.bounds) || whollyClear(*o)) continue;
        if (TextField* t = e.text; t && !t->text().empty()) {
            if (t->name() == "board")
                boards.push_back({names.shortName(*o), boardLines(t->text())});
            else if (!toldByLevel(t))
                texts.push_back(spare.line(lines.line(*o, Form::Said, names.shortName(*o), t->text())));
            if (t == level.clock) view.clockKey = names.shortName(*o);
            continue;
        }
        const std::string_view caption = o->caption();
        if (caption.empty() || e.control || o->name() == "gameMc") continue;
        // What the art shows: a state under see, any other caption a player reads under texts.
        // A button that can't be pressed now (covered, or nothing listens) says nothing.
        if (o->buttonMode() || listensForPress(*o)) continue;
        (showsAState(*o) ? see : texts).push_back(spare.line(lines.line(*o, Form::Said, names.shortName(*o), caption)));
    }
    auto add = [&](const char* title, std::vector<std::string> told) {
        if (!told.empty()) view.sections.push_back({title, std::move(told), false});
    };
    add("see", std::move(see));

    std::vector<std::string> presses = spare.list();
    for (DisplayObject* o : controls) {
        if (const std::string_view caption = o->caption(); !caption.empty())
            presses.push_back(spare.line(lines.line(*o, Form::Captioned, names.shortName(*o), caption)));
        else if (Clip* c = o->asClip(); c && !c->labels().empty())
            presses.push_back(spare.line(lines.line(*o, Form::Labelled, names.shortName(*o), c->currentLabel())));
        else if (auto* t = dynamic_cast<TextField*>(o))
            presses.push_back(spare.line(lines.line(*o, Form::TextControl, names.shortName(*o), t->text())));
        else
            presses.push_back(names.shortName(*o));
    }
    add("press", std::move(presses));
    add("texts", std::move(texts));
    std::vector<std::string> board;
    for (auto& [name, lines] : boards) {
        // One board a screen as a rule; should two show, each goes under its name.
        if (boards.size() > 1) board.push_back(name + ":");
        for (const std::string& l : lines) board.push_back((boards.size() > 1 ? "  " : "") + l);
    }
    add("board", std::move(board));
    for (ScreenSection& section : level.sections) view.sections.push_back(std::move(section));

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
        add("sounds", std::move(sounds));
    }
    if (s.extraLines)
        if (std::vector<std::string> extra = s.extraLines(); !extra.empty())
            view.sections.push_back({"", std::move(extra), false});
    return view;
}

std::string printView(const ScreenView& view) {
    std::ostringstream out;
    out << "screen at " << wholeMs(view.ms) << " ms\n";
    if (!view.root.empty()) out << "root: " << view.root << "\n";
    if (!view.level.empty()) out << "level: " << view.level << "\n";
    if (!view.wait.empty()) out << view.wait << "\n";
    for (const ScreenSection& section : view.sections) {
        if (section.title.empty()) {
            for (const std::string& l : section.lines) out << l << "\n";
        } else if (section.inlined) {
            for (const std::string& l : section.lines) out << section.title << ": " << l << "\n";
        } else {
            out << section.title << ":\n";
            for (const std::string& l : section.lines) out << "  " << l << "\n";
        }
    }
    return out.str();
}

std::string printScreen(const ScreenSources& s) {
    return printView(viewScreen(s));
}

}  // namespace qm::driver
