#pragma once
// Glitter: bought once per level for 5 hints, then switched on and off at will; while on, the
// level shows a sparkle on every hotspot of the scene showing. The first level ever opened
// has it paid and on from the start.
#include <string>

namespace qm {

class Economy;

class Glitter {
public:
    explicit Glitter(Economy& economy) : e_(economy) {}

    void gliteronofffun(int level);
    void deductGliterCoins();
    void GliterMCAction(const std::string& pressed);
    void deductCoinsGliter();
    void gotoGliterON();
    void gotoGliterOFF();

private:
    void showOnLevel(bool on);

    Economy& e_;
};

}  // namespace qm
