/*
 * Keeps the rules of the ten finds. Progress is read from and written to the shared SavedInts,
 * while the strip's round, the armed rounds and the cut last for one visit, so enter must run
 * first on each entry. A find then passes through pressFind, landed and checkRound, which moves
 * the strip on or sets the reward waiting.
 */
#include "levels/level26/puzzles/HiddenObjectRounds.h"

namespace qm {

namespace {

// row(4, 2) gives clip q4, icon i4, marker k4 and variable puzzle64.
HiddenObjectRounds::Find row(int n, int round) {
    const std::string k = std::to_string(n);
    return {n, round, "q" + k, "i" + k, "k" + k, "puzzle" + std::to_string(60 + n)};
}

}  // namespace

const std::array<HiddenObjectRounds::Find, HiddenObjectRounds::kFinds>& HiddenObjectRounds::finds() {
    static const std::array<Find, kFinds> finds = {
        row(1, 1), row(2, 1), row(3, 1), row(4, 2), row(5, 2), row(6, 2), row(7, 3), row(8, 3), row(9, 3), row(10, 3),
    };
    return finds;
}

// Gives null for a number outside 1 to 10, which the callers treat as not armed and not found.
const HiddenObjectRounds::Find* HiddenObjectRounds::find(int number) {
    if (number < 1 || number > kFinds) return nullptr;
    return &finds()[static_cast<std::size_t>(number - 1)];
}

void HiddenObjectRounds::arm(int round) {
    strip_ = round;
    // Indexed by the round number itself, so slot 0 stays unused. Earlier rounds keep their flag
    // until the next enter.
    armed_[static_cast<std::size_t>(round)] = true;
}

void HiddenObjectRounds::enter() {
    armed_ = {};
    cut_ = Cut::Whole;
    // With one round done, only round 2 is armed on entry. A negative count is treated as none
    // done.
    const int done = roundsDone();
    if (done >= kRounds)
        strip_ = 1;
    else
        arm(done < 0 ? 1 : done + 1);
}

bool HiddenObjectRounds::armed(int number) const {
    const Find* f = find(number);
    return f && armed_[static_cast<std::size_t>(f->round)];
}

bool HiddenObjectRounds::found(int number) const {
    const Find* f = find(number);
    return f && vars_.get(f->variable) >= 1;
}

bool HiddenObjectRounds::roundFound(int round) const {
    for (const Find& f : finds())
        if (f.round == round && !found(f.number)) return false;
    return true;
}

bool HiddenObjectRounds::pressFind(int number) const {
    return armed(number) && !found(number);
}

void HiddenObjectRounds::landed(int number) {
    if (const Find* f = find(number)) vars_.set(f->variable, 1);
}

HiddenObjectRounds::Check HiddenObjectRounds::checkRound() {
    // A flight that lands after a granted skip finds the rounds over: no second progress
    // step, and the rounds done stay at three.
    if (reward() >= 1 || !roundFound(strip_)) return Check::Nothing;
    if (strip_ < kRounds) {
        // strip_ is the round just completed: finishing round 1 saves 1 and then arms round 2.
        vars_.set("scountf1", strip_);
        arm(strip_ + 1);
        return Check::NextRound;
    }
    vars_.set("scountf1", kRounds);
    vars_.set("HidPuzvar2", 1);
    return Check::Reward;
}

bool HiddenObjectRounds::pressCut() {
    // A second tap during the cut is refused, because the state is then Cutting and no longer
    // Whole.
    if (strip_ != 2 || cut_ != Cut::Whole) return false;
    cut_ = Cut::Cutting;
    return true;
}

void HiddenObjectRounds::cutDone() {
    cut_ = Cut::Made;
}

bool HiddenObjectRounds::skip() {
    // Keeps a collected reward at 2 from being set back to 1.
    if (reward() >= 1) return false;
    vars_.set("scountf1", kRounds);
    vars_.set("HidPuzvar2", 1);
    return true;
}

bool HiddenObjectRounds::collect() {
    if (reward() < 1) return false;
    vars_.set("HidPuzvar2", 2);
    return true;
}

}  // namespace qm
