#pragma once
// Ending the running level at once for 10 skips, from the skip-level button of the in-level
// settings panel: the panel always asks first; the answer true lets the caller end the level.
#include "core/subsystems/EconomyServices.h"

namespace qm {

class Economy;

class LevelSkip {
public:
    explicit LevelSkip(Economy& economy) : e_(economy) {}

    void deductSkiplevelkeys(int level, EconomyServices::Granted answer);
    // The re-offer of the resume, with the remembered answer.
    void updatelevelPanel();
    void mcSkiplevelAction(const std::string& pressed);
    void LeveldeductCoins();
    void drop() { funSuccesslevel = nullptr; }

    EconomyServices::Granted funSuccesslevel;

private:
    void answer(bool granted);

    Economy& e_;
};

}  // namespace qm
