#pragma once
// Solving the current mini-puzzle for skips: the skip pop-up (two holder layouts, the puzzle
// offer and the mini-game offer), the charge, and the skip list that makes a paid puzzle free
// in its difficulty from then on.
#include "core/subsystems/EconomyServices.h"

namespace qm {

class Economy;

class PuzzleSkip {
public:
    explicit PuzzleSkip(Economy& economy) : e_(economy) {}

    void deductSkipPuzzleCoins(EconomyServices::Granted answer, int level, int puzzleNo);
    void deductSkipMiniCoins(EconomyServices::Granted answer, int level, int puzzleNo);
    void reduceSkip(EconomyServices::Granted answer);
    // The re-offer of the resume, with the remembered answer and puzzle.
    void updatePanel();
    void deductCoins();
    void mcSkipPuzzleAction(const std::string& pressed);
    void drop() { funSuccess = nullptr; }

    EconomyServices::Granted funSuccess;

private:
    void offer(EconomyServices::Granted answer, int puzzleNo, bool miniGame);
    void toStore();
    void answer(bool granted);

    Economy& e_;
};

}  // namespace qm
