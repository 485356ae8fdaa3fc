/*
 * Compiles the hint places a level writes as text into two vectors that run in step: the rows the
 * engine walks, and a readable description of each. For each row, compile has parseHint turn the
 * hint text into both halves, then adds the place, the number and a test made from the row's When
 * and the place's guard. A hint text that parseHint does not accept throws, so the caller gets a
 * whole table or none. infoOf finds a description by the row's index, which holds only while both
 * vectors keep the same order.
 */
#include "level_kit/hints/HintTable.h"

#include <cctype>
#include <functional>
#include <memory>
#include <set>
#include <string_view>

#include "level_runtime/Art.h"
#include "level_runtime/LevelContainer.h"

namespace qm {

namespace {

constexpr std::string_view kHideFirst = "\xE2\x80\xA0";  // †

// Commas part words as blanks do. Every level start reads a few hundred hints.
bool parts(char c) {
    // Plain comparisons need no cast: a byte of a UTF-8 letter may be a negative char, which
    // isspace must not be given.
    return c == ' ' || c == ',' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

// A run of separators counts as one, so "InventoryHint 25, drag 15" gives InventoryHint, 25, drag
// and 15. Empty or blank text gives an empty vector.
std::vector<std::string> words(std::string_view text) {
    std::vector<std::string> out;
    std::size_t at = 0;
    while (at < text.size()) {
        while (at < text.size() && parts(text[at])) ++at;
        const std::size_t start = at;
        while (at < text.size() && !parts(text[at])) ++at;
        // Text that ends in separators leaves `at` equal to `start` on the last round, and no
        // empty word is added.
        if (at > start) out.emplace_back(text.substr(start, at - start));
    }
    return out;
}

// At most seven digits keeps the value at 9999999 or below, so stoi cannot overflow. Signs and
// points are refused, while leading zeros pass: "007" reads as 7.
int wholeNumber(const std::string& w, const std::string& where, const std::string& hint) {
    if (w.empty() || w.size() > 7 || w.find_first_not_of("0123456789") != std::string::npos)
        throw HintTableError(where + ": '" + w + "' is not a number in \"" + hint + "\"");
    return std::stoi(w);
}

struct ParsedHint {
    HintRow row;
    HintRowInfo info;
};

// Reads from the end first: one trailing mark is cut from a copy, the rest is split, and the first
// word picks the branch that checks the word count and fills both halves. `text` stays whole so
// that errors quote the hint as it was written.
ParsedHint parseHint(const HintPlaceText& place, const std::string& text, const std::string& where,
                     const std::vector<HintMark>& marks) {
    ParsedHint p;
    HintRow& row = p.row;
    HintRowInfo& info = p.info;
    std::string hint = text;
    auto endsWith = [&hint](std::string_view tail) {
        return hint.size() >= tail.size() && hint.compare(hint.size() - tail.size(), tail.size(), tail) == 0;
    };
    bool before = false;
    if (endsWith(kHideFirst)) {
        // The size is in bytes: † takes three in UTF-8, and all three must go or the last word
        // would keep a stray tail.
        hint.resize(hint.size() - kHideFirst.size());
        row.hidePanelFirst = true;
        before = true;
    } else {
        // The first mark that fits wins and only one is cut, so where one mark ends with another
        // the longer must be listed first. An empty mark would fit every text and is skipped.
        for (const HintMark& mark : marks) {
            if (mark.mark.empty() || !endsWith(mark.mark)) continue;
            hint.resize(hint.size() - mark.mark.size());
            row.hidePanelFirst = true;
            row.sceneFirst = mark.sceneFirst;
            before = true;
            break;
        }
    }
    const std::vector<std::string> w = words(hint);
    // This throws on every call although it returns void. The code after a check counts on that:
    // w[0] is read right after the test for an empty list.
    auto fail = [&](const std::string& why) -> void {
        throw HintTableError(where + ": " + why + " in \"" + text + "\"");
    };
    auto expect = [&](std::size_t n) {
        if (w.size() != n) fail("unexpected words");
    };
    if (w.empty()) fail("no hint");
    const std::string& kind = w[0];
    if (kind == "InventoryHint") {
        info.kind = HintKindName::Inventory;
        row.hint.kind = 1;
        // `next` is the index of the first word after the object: 2 after a number, 3 after
        // "(drawer key)", which splits into two words. The later checks also use 3 to tell that
        // the hint names no object.
        std::size_t next = 1;
        if (w.size() >= 3 && w[1] == "(drawer" && w[2] == "key)") {
            next = 3;  // the object still lies in the drawer: the hint names none
        } else {
            if (w.size() < 2) fail("an object expected");
            info.value = wholeNumber(w[1], where, text);
            row.hint.invDisNo = info.value;
            next = 2;
        }
        if (w.size() == next) {
            if (next == 3) fail("the drawer key is shown along a drag path");
            row.hint.invDrag = false;
            row.groupAfter = true;
        } else {
            // Two words more are a drag path, four a path and a key. "InventoryHint (drawer key),
            // drag 50, key 1400" has seven words and `next` is 3, so 7 = 3 + 4 passes.
            if (w.size() != next + 2 && w.size() != next + 4) fail("unexpected words");
            if (w[next] != "drag") fail("'drag' expected");
            info.drag = wholeNumber(w[next + 1], where, text);
            row.hint.invDrag = true;
            row.hint.dragId = info.drag;
            if (w.size() == next + 4) {
                // Without an object the kind's key would be whatever object an earlier hint named.
                if (next != 3) fail("a key of its own only where the hint names no object");
                if (w[next + 2] != "key") fail("'key' expected");
                info.key = wholeNumber(w[next + 3], where, text);
                row.hint.zoomID = info.key;
                row.hint.multipleDrag = true;
            }
        }
    } else if (kind == "SceneHint") {
        if (w.size() != 2 && w.size() != 3) fail("unexpected words");
        // "SceneHint 5" goes to the place's scene, "SceneHint main2, 19" to the one named.
        info.scene = w.size() == 3 ? w[1] : place.scene;
        if (info.scene.empty()) fail("a SceneHint where the place names no scene");
        // Without this, "SceneHint 5, 19" would take 5 for a scene label. The cast is needed
        // because isalpha is undefined for negative values other than EOF.
        if (w.size() == 3 && !std::isalpha(static_cast<unsigned char>(info.scene[0]))) fail("a scene label expected");
        info.kind = HintKindName::Scene;
        info.value = wholeNumber(w.back(), where, text);
        row.hint.kind = 2;
        row.hint.HID = info.value;
        row.hint.backGoLabel = info.scene;
    } else if (kind == "SpotHint") {
        expect(2);
        info.kind = HintKindName::Spot;
        info.value = wholeNumber(w[1], where, text);
        info.free = info.value == HintEngine::kFreeSpot;
        row.hint.kind = 3;
        row.hint.DummyNo = info.value;
    } else if (kind == "SceneSpotHint") {
        expect(4);
        if (w[2] != "key") fail("'key' expected");
        info.kind = HintKindName::SceneSpot;
        info.value = wholeNumber(w[1], where, text);
        row.hint.kind = 6;
        row.hint.DummyNo = info.value;
        row.hint.zoomID = wholeNumber(w[3], where, text);
    } else if (kind == "TextHint") {
        expect(2);
        info.kind = HintKindName::Text;
        info.value = wholeNumber(w[1], where, text);
        row.hint.kind = 4;
        row.hint.hintId = info.value;
    } else if (kind == "LeavePanelHint") {
        expect(1);
        if (before) fail("the way out shows on the close-up itself");
        info.kind = HintKindName::LeavePanel;
        info.free = true;
        row.action = HintRow::Action::LeavePanel;
    } else if (kind == "shows" && w.size() == 2 && w[1] == "handmc") {
        if (before) fail("the bag pointer shows on the close-up itself");
        info.kind = HintKindName::BagPointer;
        info.free = true;
        // This row carries a function of its own. The clip is looked up each time the function
        // runs, so the table holds no pointer into the art.
        row.action = HintRow::Action::Custom;
        row.custom = [](LevelContainer& level) {
            auto hand = art::at(level.gameMc, "handmc");
            // It stands over the bag it points at: the press is the bag's.
            art::noInput(hand, true);
            art::visible(hand, true);
        };
    } else {
        fail("unknown hint '" + kind + "'");
    }
    return p;
}

}  // namespace

HintTable HintTable::compile(const std::vector<HintPlaceText>& places, const HintWords& words,
                             const std::vector<HintMark>& marks) {
    HintTable table;
    std::set<std::string> seen;
    for (const HintPlaceText& place : places) {
        if (place.place.empty()) throw HintTableError("a hint place without a name");
        if (!seen.insert(place.place).second) throw HintTableError(place.place + ": listed twice");
        // Parsed once for each place and shared by the tests of all its rows. It stays null when
        // the place has no guard, and the test then asks the When alone.
        std::shared_ptr<const HintCondition> guard;
        if (!place.guard.empty())
            guard = std::make_shared<HintCondition>(HintCondition::parse(place.guard, words, place.place + " guard"));
        int number = 0;
        for (const HintRowText& text : place.rows) {
            ++number;
            const std::string where = place.place + " row " + std::to_string(number);
            ParsedHint parsed = parseHint(place, text.hint, where, marks);
            parsed.info.place = place.place;
            parsed.info.number = number;
            parsed.info.when = HintCondition::parse(text.when, words, where);
            parsed.row.place = place.place;
            // Copied before info is moved into the table below. The test shares ownership of its
            // conditions, so it does not depend on where the row or its info ends up when the
            // vectors grow.
            auto when = std::make_shared<const HintCondition>(parsed.info.when);
            parsed.row.test = [when, guard](const LevelContainer& level) {
                return (!guard || guard->holds(level)) && when->holds(level);
            };
            // These two pushes must stay paired, since infoOf uses a row's index in one vector to
            // read the other.
            table.rows_.push_back(std::move(parsed.row));
            table.info_.push_back(std::move(parsed.info));
        }
    }
    return table;
}

const HintRowInfo* HintTable::infoOf(const HintRow* row) const {
    // std::less orders pointers even when they belong to different arrays, where a bare < promises
    // nothing. A copy of a row lies outside the range and gives null, while a pointer to the third
    // row gives index 2.
    const std::less<const HintRow*> before;
    if (!row || rows_.empty() || before(row, rows_.data()) || !before(row, rows_.data() + rows_.size())) return nullptr;
    return &info_[static_cast<std::size_t>(row - rows_.data())];
}

}  // namespace qm
