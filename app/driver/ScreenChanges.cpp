#include "app/driver/ScreenChanges.h"

#include <algorithm>
#include <map>
#include <sstream>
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
std::string keyOf(const std::string& title, const std::string& line) {
    if (title == "press") return line.substr(0, line.find(' '));
    if (title == "see" || title == "texts") return line.substr(0, line.find(": "));
    if (title == "inventory") {
        const std::size_t at = line.find(": ");
        return at == std::string::npos ? line : line.substr(at + 2);
    }
    return line;
}

using Lines = std::vector<std::string>;

Lines linesOf(const ScreenView& view, const std::string& title) {
    const ScreenSection* s = view.section(title);
    if (!s) return {};
    Lines lines = s->lines;
    if (title == "texts" && !view.clockKey.empty())
        std::erase_if(lines, [&](const std::string& l) { return keyOf(title, l) == view.clockKey; });
    return lines;
}

// The titles of both screens in the order look prints them.
std::vector<std::string> titles(const ScreenView& before, const ScreenView& now) {
    static const std::vector<std::string> kOrder = {"see",  "press",    "texts",   "board",  "inventory",
                                                    "hint", "dialogue", "message", "sounds", ""};
    std::vector<std::string> out;
    for (const std::string& title : kOrder)
        if (now.section(title) || before.section(title)) out.push_back(title);
    return out;
}

// On a new screen what the old one showed went with it: only what the new one brings is told.
void lineChanges(std::ostream& out, const std::string& title, const Lines& was, const Lines& is, bool newScreen) {
    std::map<std::string, std::string> before, after;
    for (const std::string& l : was) before.emplace(keyOf(title, l), l);
    for (const std::string& l : is) after.emplace(keyOf(title, l), l);
    std::vector<std::string> told;
    for (const std::string& l : was)
        if (!after.contains(keyOf(title, l)) && (!newScreen || title == "inventory")) told.push_back("- " + l);
    for (const std::string& l : is) {
        auto it = before.find(keyOf(title, l));
        if (it == before.end()) told.push_back("+ " + l);
        // An object that moved along the bar is the same object in the bag, now in another
        // slot: told with its new slot, so what goes later is named where it was last told.
        else if (it->second != l)
            told.push_back("~ " + l);
    }
    if (told.empty()) return;
    if (title.empty()) {
        // The host's own lines read as they stand; only the new ones are news.
        for (const std::string& l : is)
            if (!before.contains(keyOf(title, l))) out << l << "\n";
        return;
    }
    out << title << ":\n";
    for (const std::string& l : told) out << "  " << l << "\n";
}

void wholeChanges(std::ostream& out, const std::string& title, const Lines& was, const Lines& is, bool inlined) {
    if (was == is) return;
    if (is.empty()) {
        out << title << ": none\n";
        return;
    }
    if (inlined) {
        for (const std::string& l : is) out << title << ": " << l << "\n";
        return;
    }
    out << title << ":\n";
    for (const std::string& l : is) out << "  " << l << "\n";
}

}  // namespace

std::string screenChanges(const ScreenView& before, const ScreenView& now) {
    std::ostringstream out;
    if (now.root != before.root && !now.root.empty()) out << "root: " << now.root << "\n";
    if (now.level != before.level) out << "level: " << (now.level.empty() ? "none" : now.level) << "\n";
    if (!now.wait.empty() && now.waitReason != before.waitReason) out << now.wait << "\n";
    const bool newScreen = now.root != before.root || now.level != before.level;
    for (const std::string& title : titles(before, now)) {
        const ScreenSection* section = now.section(title);
        if (!section) section = before.section(title);
        // While a lock holds the level's input its controls take no press; the wait line says
        // so, and what is offered is told again once input is back (Driver keeps the list).
        if (title == "press" && !now.wait.empty()) continue;
        if (toldByLine(title))
            lineChanges(out, title, linesOf(before, title), linesOf(now, title), newScreen);
        else if (toldWhole(title))
            wholeChanges(out, title, linesOf(before, title), linesOf(now, title), section->inlined);
    }
    return out.str();
}

std::string comparableScreen(const ScreenView& view) {
    std::ostringstream out;
    out << view.root << "\n" << view.level << "\n" << view.waitReason << "\n";
    for (const ScreenSection& s : view.sections) {
        if (!toldByLine(s.title) && !toldWhole(s.title)) continue;
        out << s.title << ":\n";
        for (const std::string& l : linesOf(view, s.title)) out << "  " << l << "\n";
    }
    return out.str();
}

}  // namespace qm::driver
