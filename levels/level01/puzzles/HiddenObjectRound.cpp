/*
 * Reads and writes nothing but the saved integers, so a second round over the same variables gives
 * the same answers. A press is asked about first, the landing then writes that find's value, and
 * the completion check turns six landed finds into a waiting reward.
 */
#include "levels/level01/puzzles/HiddenObjectRound.h"

namespace qm {

const std::array<HogFind, 6>& hogFinds() {
    // Flight targets are the places of the list icons in zm3's space; find 2's object sits
    // inside its cover, so it flies to the icon itself.
    static const std::array<HogFind, 6> finds = {{
        {1, "q1", "i1", "puzzle61", 1, std::array<double, 2>{97.7, -983.2}},
        {2, "q2", "i2", "puzzle62", 2, std::nullopt},
        {3, "q3", "i3", "puzzle63", 1, std::array<double, 2>{97.95, -664.15}},
        {4, "q4", "i4", "puzzle64", 1, std::array<double, 2>{84.65, -264.1}},
        {5, "q5", "i5", "puzzle65", 1, std::array<double, 2>{78.9, -314.6}},
        {6, "q6", "i6", "puzzle66", 1, std::array<double, 2>{89.85, -150.85}},
    }};
    return finds;
}

const HogFind* HiddenObjectRound::row(int find) const {
    for (const HogFind& f : hogFinds())
        if (f.number == find) return &f;
    return nullptr;
}

// Needs the row's own foundValue: puzzle62 at 1 means only that the cover is open, so find 2
// counts from 2 on. A number without a row is not found.
bool HiddenObjectRound::found(int find) const {
    const HogFind* f = row(find);
    return f && vars_.get(f->variable) >= f->foundValue;
}

bool HiddenObjectRound::allFound() const {
    for (const HogFind& f : hogFinds())
        if (!found(f.number)) return false;
    return true;
}

bool HiddenObjectRound::opened() const {
    return vars_.get("puzzle62") >= 1;
}

bool HiddenObjectRound::pressFind(int find) const {
    if (!row(find) || found(find)) return false;
    return find != kCoveredFind || opened();
}

bool HiddenObjectRound::pressCover() const {
    return !opened();
}

void HiddenObjectRound::coverOpened() {
    // Only a closed cover moves to 1; an end reported later must not take a found 2 back to 1.
    if (vars_.get("puzzle62") == 0) vars_.set("puzzle62", 1);
}

void HiddenObjectRound::landed(int find) {
    if (const HogFind* f = row(find)) vars_.set(f->variable, f->foundValue);
}

bool HiddenObjectRound::checkCompletion() {
    if (!allFound()) return false;
    // Written whatever HidPuzvar held before, so this belongs ahead of collect(): run after it,
    // the 2 would become 1 again.
    vars_.set("HidPuzvar", 1);
    vars_.set("puzzle60", 1);
    return true;
}

void HiddenObjectRound::skippedAway() {
    // With no reward waiting (0) or one already collected (2), puzzle60 stays as it is.
    if (reward() == 1) vars_.set("puzzle60", 1);
}

void HiddenObjectRound::collect() {
    vars_.set("HidPuzvar", 2);
}

bool HiddenObjectRound::finished() const {
    return vars_.get("puzzle60") >= 1;
}

int HiddenObjectRound::reward() const {
    return vars_.get("HidPuzvar");
}

}  // namespace qm
