#include "app/driver/ScreenChanges.h"

#include <algorithm>
#include <cstdint>
#include <sstream>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace qm::driver {

namespace {

// Sections told line by line (each line keyed by what it is about) and sections told whole.
bool toldByLine(const std::string& title) {
    return title == "see" || title == "press" || title == "texts" || title == "inventory" || title.empty();
}
bool toldWhole(const std::string& title) {
    return title == "board" || title == "hint" || title == "dialogue" || title == "message";
}

// What a line is about: the control (press), the clip or field (see, texts), the object
// whatever its slot (inventory), the whole line (the host's own lines).
enum class KeyBy { Control, Field, Object, Line };

KeyBy keyByOf(std::string_view title) {
    if (title == "press") return KeyBy::Control;
    if (title == "see" || title == "texts") return KeyBy::Field;
    if (title == "inventory") return KeyBy::Object;
    return KeyBy::Line;
}

std::string_view keyOf(KeyBy by, std::string_view line) {
    switch (by) {
        case KeyBy::Control:
            return line.substr(0, line.find(' '));
        case KeyBy::Field:
            return line.substr(0, line.find(": "));
        case KeyBy::Object: {
            const std::size_t at = line.find(": ");
            return at == std::string_view::npos ? line : line.substr(at + 2);
        }
        case KeyBy::Line:
            break;
    }
    return line;
}

using Lines = std::vector<std::string_view>;

// Whether a texts line is about the object keyed `key`: a line's key begins it, so only a
// line that begins so is looked at further.
bool isAbout(std::string_view line, std::string_view key) {
    return line.starts_with(key) && keyOf(KeyBy::Field, line) == key;
}

// The lines of a section of the view (s, none when null) as they are compared, into `lines`:
// the level's clock is left out.
void linesOf(const ScreenView& view, const ScreenSection* s, Lines& lines) {
    lines.clear();
    if (!s) return;
    const bool clock = s->title == "texts" && !view.clockKey.empty();
    lines.reserve(s->lines.size());
    for (const std::string& l : s->lines)
        if (!clock || !isAbout(l, view.clockKey)) lines.push_back(l);
}

// The titles look prints, in its order, and how each is told.
enum class Told { ByLine, Whole, Not };
struct Title {
    std::string name;
    Told told;
};
const std::vector<Title>& titleOrder() {
    static const std::vector<Title> kOrder = {
        {"see", Told::ByLine},       {"press", Told::ByLine}, {"texts", Told::ByLine},   {"board", Told::Whole},
        {"inventory", Told::ByLine}, {"hint", Told::Whole},   {"dialogue", Told::Whole}, {"message", Told::Whole},
        {"sounds", Told::Not},       {"", Told::ByLine}};
    return kOrder;
}

void addLine(std::string& out, std::string_view a, std::string_view b = {}, std::string_view c = {}) {
    out.append(a).append(b).append(c).push_back('\n');
}

// The first line of each key among a section's lines, in a table kept from call to call: a
// screen with hundreds of texts changes a few, and what they are compared with is looked up
// without a node made a line.
class FirstByKey {
public:
    void fill(KeyBy by, const Lines& lines) {
        std::size_t size = 16;
        while (size < lines.size() * 2) size *= 2;
        // A slot is filled in this round when it carries the round's stamp: the table is
        // cleared by moving the stamp on, and made anew only to grow.
        if (slots_.size() < size || ++stamp_ == 0) {
            slots_.assign(size, Slot{});
            stamp_ = 1;
        }
        keys_.clear();
        for (const std::string_view l : lines) {
            const Key& key = keys_.emplace_back(Key::of(keyOf(by, l)));
            Slot& slot = slotOf(key);
            if (slot.stamp != stamp_) slot = {key.text, l, stamp_};
        }
    }
    // A key with its hash, worked out once for both tables.
    struct Key {
        std::string_view text;
        std::size_t hash;
        static Key of(std::string_view text) { return {text, std::hash<std::string_view>{}(text)}; }
    };
    // The key of each line filled, in their order.
    const Key& key(std::size_t line) const { return keys_[line]; }
    // The first line with that key, or null.
    const std::string_view* find(const Key& key) const {
        const Slot& slot = const_cast<FirstByKey*>(this)->slotOf(key);
        return slot.stamp == stamp_ ? &slot.line : nullptr;
    }

private:
    struct Slot {
        std::string_view key, line;
        std::uint32_t stamp = 0;
    };
    Slot& slotOf(const Key& key) {
        const std::size_t mask = slots_.size() - 1;
        for (std::size_t i = key.hash & mask;; i = (i + 1) & mask)
            if (slots_[i].stamp != stamp_ || slots_[i].key == key.text) return slots_[i];
    }
    std::vector<Slot> slots_;
    std::uint32_t stamp_ = 0;
    std::vector<Key> keys_;
};

// The host's own lines (the links opened, what was shared ...) read as they stand. Only the
// new ones are news, each under the heading it belongs to, and a link opened a second time is
// as much news as the first opening.
void hostLineChanges(std::string& out, const Lines& was, const Lines& is) {
    std::unordered_map<std::string_view, int> had;
    for (const std::string_view l : was) ++had[l];
    std::string_view heading;
    bool headed = false;
    for (const std::string_view l : is) {
        const bool item = l.starts_with("  ");
        if (!item) {
            heading = l;
            headed = false;
        }
        if (const auto it = had.find(l); it != had.end() && it->second > 0) {
            --it->second;
            continue;
        }
        if (item && !headed && !heading.empty()) addLine(out, heading);
        addLine(out, l);
        headed = true;
    }
}

// On a new screen what the old one showed went with it: only what the new one brings is told.
void lineChanges(std::string& out, const std::string& title, const Lines& was, const Lines& is, bool newScreen) {
    if (was == is) return;  // most sections of most screens
    if (title.empty()) {
        hostLineChanges(out, was, is);
        return;
    }
    // By key, the first line of each (the lines outlive the tables).
    thread_local FirstByKey before, after;
    const KeyBy by = keyByOf(title);
    before.fill(by, was);
    after.fill(by, is);
    std::vector<std::pair<const char*, std::string_view>> told;
    if (!newScreen || by == KeyBy::Object)
        for (std::size_t i = 0; i < was.size(); ++i)
            if (!after.find(before.key(i))) told.push_back({"- ", was[i]});
    for (std::size_t i = 0; i < is.size(); ++i) {
        const std::string_view* first = before.find(after.key(i));
        if (!first) told.push_back({"+ ", is[i]});
        // An object that moved along the bar is the same object in the bag, now in another
        // slot: told with its new slot, so what goes later is named where it was last told.
        else if (*first != is[i])
            told.push_back({"~ ", is[i]});
    }
    if (told.empty()) return;
    addLine(out, title, ":");
    for (const auto& [mark, l] : told) addLine(out, "  ", mark, l);
}

void wholeChanges(std::string& out, const std::string& title, const Lines& was, const Lines& is, bool inlined) {
    if (was == is) return;
    if (is.empty()) {
        addLine(out, title, ": none");
        return;
    }
    if (inlined) {
        for (const std::string_view l : is) addLine(out, title, ": ", l);
        return;
    }
    addLine(out, title, ":");
    for (const std::string_view l : is) addLine(out, "  ", l);
}

}  // namespace

std::string screenChanges(const ScreenView& before, const ScreenView& now) {
    std::string out;
    if (now.root != before.root && !now.root.empty()) addLine(out, "root: ", now.root);
    if (now.level != before.level) addLine(out, "level: ", now.level.empty() ? "none" : now.level);
    if (!now.wait.empty() && now.waitReason != before.waitReason) addLine(out, now.wait);
    const bool newScreen = now.root != before.root || now.level != before.level;
    thread_local Lines was, is;
    for (const Title& title : titleOrder()) {
        // The sounds are left to look.
        if (title.told == Told::Not) continue;
        const ScreenSection* had = before.section(title.name);
        const ScreenSection* has = now.section(title.name);
        const ScreenSection* section = has ? has : had;
        if (!section) continue;
        // While a lock holds the level's input its controls take no press; the wait line says
        // so, and what is offered is told again once input is back (Driver keeps the list).
        if (title.name == "press" && !now.wait.empty()) continue;
        // Most sections of most screens read as before, line for line, and are the same as
        // compared too: the clock, when they hold it, is left out of both alike.
        if (had && has && had->lines == has->lines && (title.name != "texts" || before.clockKey == now.clockKey))
            continue;
        linesOf(before, had, was);
        linesOf(now, has, is);
        if (title.told == Told::ByLine)
            lineChanges(out, title.name, was, is, newScreen);
        else
            wholeChanges(out, title.name, was, is, section->inlined);
    }
    return out;
}

std::string comparableScreen(const ScreenView& view) {
    std::ostringstream out;
    out << view.root << "\n" << view.level << "\n" << view.waitReason << "\n";
    Lines lines;
    for (const ScreenSection& s : view.sections) {
        if (!toldByLine(s.title) && !toldWhole(s.title)) continue;
        out << s.title << ":\n";
        linesOf(view, view.section(s.title), lines);
        for (const std::string_view l : lines) out << "  " << l << "\n";
    }
    return out.str();
}

}  // namespace qm::driver
