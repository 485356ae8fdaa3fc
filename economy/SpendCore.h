#pragma once
// What every spend shares: the prices by progress band (initValue, over the one price
// function the level's labels show), the resume of the spend that sent the player to the
// store page (checkYouHaveEnoughCoins), the payout of a rewarded advert to the spend panel
// that asked for it (doWatchVideoAction), and the spent-amount label of the heads-up display.
//
// Pending spend codes: selectedState is the spend in progress, LevelID the one kept while the
// player is in the store page (it wins when it is not 0).
namespace qm {

class Economy;

class SpendCore {
public:
    // The codes the resume acts on, beside the named constants of EconomyFields.
    static constexpr int kResumeHint = 2;
    static constexpr int kResumePuzzleSkip = 3;
    static constexpr int kResumeLevelSkip = 4;
    static constexpr int kLevelSkipOffer = 10;
    static constexpr int kLevelSkipStore = 18;
    static constexpr int kSpecialHintStore = 53;

    explicit SpendCore(Economy& economy) : e_(economy) {}

    void initValue();
    void checkYouHaveEnoughCoins();
    void doWatchVideoAction();
    void TweencoinDecrese(int amount);
    void OncompleteFun();

private:
    // One unit for the spend panel that asked for the advert: videoseen, the balance, the
    // record, the displays and the resume.
    void payPanel(int currency);

    Economy& e_;
};

}  // namespace qm
