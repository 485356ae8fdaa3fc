#pragma once
// The hint a level's hint engine asks to be paid: the hint spend panel, the charge, which
// hints become free (those bought on a puzzle close-up, "zoom51" to "zoom55") and the answer
// to the level.
#include "core/subsystems/EconomyServices.h"

namespace qm {

class Economy;

class HintCharge {
public:
    explicit HintCharge(Economy& economy) : e_(economy) {}

    void deductHintPuzzleCoins(EconomyServices::Granted answer, int level, int hintId, int kind);
    // A free hint without panel: answered true at once.
    void reduceHint(EconomyServices::Granted answer);
    // The last hint offered again with the remembered answer, id and kind.
    void HintupdatePanel();
    void HintdeductCoins();
    void mcHintPuzzleAction(const std::string& pressed);
    void WatchHintAd();
    // The level is gone: its answer with it.
    void drop() { HintfunSuccess = nullptr; }

    EconomyServices::Granted HintfunSuccess;

private:
    void answer(bool granted);

    Economy& e_;
};

}  // namespace qm
