/*
 * Holds the rules of the five-stage pair puzzle, without display or timing. press lights a button
 * and returns the steps it causes, but never changes the stage itself: the caller must hand each
 * step to apply when it falls due. Stages and buttons count from 1, and a number out of range
 * throws std::out_of_range before it can index an array.
 */
#include "levels/level26/puzzles/ButtonPairPuzzle.h"

#include <stdexcept>
#include <string>

namespace qm {

namespace {

// The pair of each stage; the other three buttons of the stage are its traps.
constexpr std::array<ButtonPairPuzzle::Pair, ButtonPairPuzzle::kStages> kPairs{
    {{1, 5}, {1, 5}, {3, 5}, {1, 4}, {1, 3}}};

void checkButton(int button) {
    if (button < 1 || button > ButtonPairPuzzle::kButtons)
        throw std::out_of_range("button " + std::to_string(button) + " is not 1 to 5");
}

void checkStage(int stage) {
    if (stage < 1 || stage > ButtonPairPuzzle::kStages)
        throw std::out_of_range("stage " + std::to_string(stage) + " is not 1 to 5");
}

}  // namespace

ButtonPairPuzzle::Pair ButtonPairPuzzle::pair(int stage) {
    checkStage(stage);
    return kPairs[static_cast<std::size_t>(stage - 1)];
}

bool ButtonPairPuzzle::isTrap(int stage, int button) {
    checkButton(button);
    const Pair p = pair(stage);
    return button != p.first && button != p.second;
}

void ButtonPairPuzzle::restart() {
    solved_ = false;
    setUp(1);
}

void ButtonPairPuzzle::setUp(int stage) {
    checkStage(stage);
    stage_ = stage;
    lit_.fill(false);
}

bool ButtonPairPuzzle::lit(int button) const {
    checkButton(button);
    return lit_[static_cast<std::size_t>(button - 1)];
}

ButtonPairPuzzle::Press ButtonPairPuzzle::press(int button) {
    checkButton(button);
    Press result;
    if (solved_) {
        result.refused = true;
        return result;
    }
    lit_[static_cast<std::size_t>(button - 1)] = true;
    // Restart is listed before Advance. In stage 3, with 3 and 5 lit and the advance still
    // pending, pressing 1 returns Restart and then Advance to 4, so stage 4 is what remains.
    if (isTrap(stage_, button)) result.due.push_back({Step::Kind::Restart, 1});
    const Pair p = pair(stage_);
    if (lit(p.first) && lit(p.second)) {
        if (stage_ < kStages)
            result.due.push_back({Step::Kind::Advance, stage_ + 1});
        else
            result.solved = solved_ = true;
    }
    return result;
}

void ButtonPairPuzzle::apply(const Step& step) {
    // Drops steps still pending at the solve, such as the Restart of a trap pressed in stage 5
    // just before its pair was completed.
    if (solved_) return;
    setUp(step.kind == Step::Kind::Restart ? 1 : step.stage);
}

}  // namespace qm
