#pragma once
// The two dearer hints of a scene a level may ask for through its host: the special hint (10
// hints, with a confirm step unless the player said not to ask again) and the video hint (20
// hints, charged at once). Both remember the scene as paid in one list, after which either is
// free for that scene. They share the second hint panel. The level's answer is true when the
// hint may show and false when the player closes the panel; an offer that ends otherwise (the
// store page opened for an empty balance, an offer swallowed after an advert) never answers.
#include <string>

#include "core/subsystems/EconomyServices.h"

namespace qm {

class Economy;

class SpecialHints {
public:
    static constexpr int kChargedKind = 20;

    explicit SpecialHints(Economy& economy) : e_(economy) {}

    void deductnewHintPuzzleCoins(EconomyServices::Granted answer, int level, int hintKind);
    void deductnewvideohintCoins(EconomyServices::Granted answer, int level, int hintKind);
    void reduceHint1(EconomyServices::Granted answer);
    // The special hint offered again with the remembered answer and kind.
    void HintupdatePanel1();
    void mcHintPuzzle1Action1(const std::string& pressed);
    void HintdeductCoins1();
    void HintdeductCoins2();
    // The level is gone: its answer with it.
    void drop() { HintfunSuccess1 = nullptr; }

    EconomyServices::Granted HintfunSuccess1;

private:
    // The offer's shared start: the answer and kind kept, the panel shown, the scene number
    // from the level's label (main1 to main<lastScene>). False when the scene is paid: then
    // the level has been answered.
    bool begin(EconomyServices::Granted answer, int hintKind, int lastScene);
    std::string sceneKey() const;
    void charge(int price);
    void answer(bool granted);
    void arm();

    Economy& e_;
};

}  // namespace qm
