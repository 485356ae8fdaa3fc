#pragma once
// The congratulation screen: GameRoot's side of the level-complete panel (MfgameCong5) that a
// finished level places on its label "cong". The completion bookkeeping (shared_object) calls
// the steps below in its order (catalogue/CongratulationSteps.h); they fill the panel with the
// level's number in its chapter, the score, the play time and the balances, give the stars
// earned by play time with their animation, wire the buttons that lead on and set the
// promotion strip. The level reward panel and the pop-ups after the stars are LevelReward and
// PostLevelPopups, which this screen owns.
//
// The star animation (CongratulationStars.cpp) runs on the panel's star clip: steps bound to
// its labels "s1" to "s6" and "s8" light the small stars one by one with the sound "starfix"
// while the screen takes no input, then the big star of the count earned celebrates when it is
// a new top star for the level. The screen's input comes back whenever the panel leaves the
// stage, so a level left in the middle of the animation never leaves the game deaf.
//
// Installed by GameRoot:
//   auto screen = std::make_shared<CongratulationScreen>(root, levelHost, packageDir);
//   catalogue.setCongratulation(screen);
//   screen->offerPendingReward();   // at every entry of the title and the level page
#include <filesystem>
#include <memory>

#include "catalogue/CongratulationSteps.h"
#include "catalogue/congratulation/LevelReward.h"
#include "catalogue/congratulation/PostLevelPopups.h"
#include "core/text/LevelTextTableLoader.h"
#include "platform/loop/EventLoop.h"

namespace qm {

class Clip;
class DisplayObject;
class LevelHost;
class RootHost;

class CongratulationScreen final : public CongratulationSteps {
public:
    CongratulationScreen(RootHost& host, LevelHost& level, std::filesystem::path packageDir);
    ~CongratulationScreen() override;
    CongratulationScreen(const CongratulationScreen&) = delete;
    CongratulationScreen& operator=(const CongratulationScreen&) = delete;

    // ---- the steps of the completion bookkeeping
    void keyanimation(const Completion& c) override;
    void Pause_promo_init1(const Completion& c) override;
    void promouter(const Completion& c) override;
    void fillTimeAndBalances(const Completion& c) override;
    void preparePromo2(const Completion& c) override;
    void congsound(const Completion& c) override;
    void stopStarsAtFirst(const Completion& c) override;
    void congpanstop(const Completion& c) override;
    void starcountfun(const Completion& c) override;
    void Nxtadd(const Completion& c) override;
    void promotionStrip(const Completion& c) override;

    // ---- the panel's buttons
    void NextlevelFun();
    void Nplayagnfn();
    void heplayagnfn() { Nplayagnfn(); }
    void Home_btnCong();
    void RateCongFun();
    void newpromocongfun();

    // The title and the level page offer a refund still owed.
    void offerPendingReward() { reward_.offerPending(); }
    LevelReward& reward() { return reward_; }
    PostLevelPopups& popups() { return popups_; }
    // The pop-ups' own parts replace the stand-ins.
    void setPopupServices(std::unique_ptr<PopupServices> services) { popups_.setServices(std::move(services)); }

private:
    // The level-complete panel of the completion being shown (null when the level has none).
    std::shared_ptr<DisplayObject> panel() const { return panel_.lock(); }
    bool atCong(const Completion& c) const;
    void takePanel(const Completion& c);

    // ---- the star animation (CongratulationStars.cpp)
    void starnewfun();
    void starStep(int step);
    void starsSettled();
    void bindBigStars();
    void bigStarStep(int k);
    void bigStarSettled();
    void recordStarFlags();
    void input(bool on);

    RootHost& host_;
    LevelHost& level_;
    OwnerId owner_;
    LevelTextTableLoader textTables_;
    PostLevelPopups popups_;
    LevelReward reward_;
    std::weak_ptr<DisplayObject> panel_;
    int level_number_ = 0;  // the completed level
    bool skipped_ = false;
    int playSeconds_ = 0;
};

}  // namespace qm
