#include "app/driver/ScreenChanges.h"

#include <algorithm>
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
std::string_view keyOf(const std::string& title, std::string_view line) {
    if (title == "press") return line.substr(0, line.find(' '));
    if (title == "see" || title == "texts") return line.substr(0, line.find(": "));
    if (title == "inventory") {
        const std::size_t at = line.find(": ");
        return at == std::string_view::npos ? line : line.substr(at + 2);
    }
    return line;
}

using Lines = std::vector<std::string_view>;

// The lines of a section as they are compared: the level's clock is left out.
Lines linesOf(const ScreenView& view, const std::string& title) {
    Lines lines;
    const ScreenSection* s = view.section(title);
    if (!s) return lines;
    const bool clock = title == "texts" && !view.clockKey.empty();
    lines.reserve(s->lines.size());
    for (const std::string& l : s->lines)
        if (!clock || keyOf(title, l) != view.clockKey) lines.push_back(l);
    return lines;
}

// The titles look prints, in its order.
const std::vector<std::string>& titleOrder() {
    static const std::vector<std::string> kOrder = {"see",  "press",    "texts",   "board",  "inventory",
                                                    "hint", "dialogue", "message", "sounds", ""};
    return kOrder;
}

void addLine(std::string& out, std::string_view a, std::string_view b = {}, std::string_view c = {}) {
    out.append(a).append(b).append(c).push_back('\n');
}

// On a new screen what the old one showed went with it: only what the new one brings is told.
void lineChanges(std::string& out, const std::string& title, const Lines& was, const Lines& is, bool newScreen) {
    if (was == is) return;  // most sections of most screens
    // By key, the first line of each (the lines outlive the maps).
    std::unordered_map<std::string_view, std::string_view> before, after;
    before.reserve(was.size());
    after.reserve(is.size());
    for (const std::string_view l : was) before.emplace(keyOf(title, l), l);
    for (const std::string_view l : is) after.emplace(keyOf(title, l), l);
    std::vector<std::pair<const char*, std::string_view>> told;
    for (const std::string_view l : was)
        if (!after.contains(keyOf(title, l)) && (!newScreen || title == "inventory")) told.push_back({"- ", l});
    for (const std::string_view l : is) {
        auto it = before.find(keyOf(title, l));
        if (it == before.end()) told.push_back({"+ ", l});
        // An object that moved along the bar is the same object in the bag, now in another
        // slot: told with its new slot, so what goes later is named where it was last told.
        else if (it->second != l)
            told.push_back({"~ ", l});
    }
    if (told.empty()) return;
    if (title.empty()) {
        // The host's own lines read as they stand; only the new ones are news.
        for (const std::string_view l : is)
            if (!before.contains(keyOf(title, l))) addLine(out, l);
        return;
    }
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
    for (const std::string& title : titleOrder()) {
        const ScreenSection* section = now.section(title);
        if (!section) section = before.section(title);
        if (!section) continue;
        // While a lock holds the level's input its controls take no press; the wait line says
        // so, and what is offered is told again once input is back (Driver keeps the list).
        if (title == "press" && !now.wait.empty()) continue;
        if (!toldByLine(title) && !toldWhole(title)) continue;  // the sounds are left to look
        const Lines was = linesOf(before, title);
        const Lines is = linesOf(now, title);
        if (toldByLine(title))
            lineChanges(out, title, was, is, newScreen);
        else if (toldWhole(title))
            wholeChanges(out, title, was, is, section->inlined);
    }
    return out;
}

std::string comparableScreen(const ScreenView& view) {
    std::ostringstream out;
    out << view.root << "\n" << view.level << "\n" << view.waitReason << "\n";
    for (const ScreenSection& s : view.sections) {
        if (!toldByLine(s.title) && !toldWhole(s.title)) continue;
        out << s.title << ":\n";
        for (const std::string_view l : linesOf(view, s.title)) out << "  " << l << "\n";
    }
    return out.str();
}

}  // namespace qm::driver
