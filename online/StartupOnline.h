#pragma once
// The online services as far as start-up needs them, through the device's outside services
// (offline ones by default, so every call finds no service or no network and the game goes
// on). Game services connect and report the leaderboard score; the promotion feeds are
// asked for; the referral rewards run (ReferralRewards); the new-release promotion waits to be
// asked for (NewReleasePromotion); the tracking reports go out and the country is looked up
// (TrackingRequests); the network monitor's reports are kept; the interstitial adverts run
// their stages (InterstitialAdverts); the rating service is set up. Sign-in and the
// leaderboard are GameSignIn's, the cloud copy of the save record CloudSave's.
//
// The exit and reward promotion modules are PromotionModules', the new-game promotion
// NewGamePromotionScreen's, the new-release promotion NewReleasePromotion's and the referral
// rewards ReferralRewards'.
#include <optional>
#include <string>

#include "core/subsystems/OnlineServices.h"
#include "online/CloudSave.h"
#include "online/GameSignIn.h"
#include "online/InterstitialAdverts.h"
#include "online/NewGamePromotionScreen.h"
#include "online/NewReleasePromotion.h"
#include "online/PromotionModules.h"
#include "online/ReferralRewards.h"
#include "online/TrackingRequests.h"

namespace qm {

class RootHost;

class StartupOnline final : public OnlineServices {
public:
    explicit StartupOnline(RootHost& host);
    ~StartupOnline() override;
    StartupOnline(const StartupOnline&) = delete;
    StartupOnline& operator=(const StartupOnline&) = delete;

    void CheckPlayGamesServices() override { signIn_.CheckPlayGamesServices(); }
    void CheckNetBeforeSave() override { cloud_.CheckNetBeforeSave(); }
    void login() override { signIn_.login(); }
    void signout() override { signIn_.signout(); }
    void loginpopup() override { signIn_.loginpopup(); }
    void signInTexts() override { signIn_.signInTexts(); }
    bool gamesSignedIn() const override { return signIn_.signedIn(); }
    void submitScore() override { signIn_.submitScore(); }
    void showLeaderBoard() override { signIn_.showLeaderBoard(); }
    void CheckSnapShots() override { cloud_.CheckSnapShots(); }
    void RewardpromotionHandler() override { promotions_.RewardpromotionHandler(); }
    void ExitpromotionHandler() override { promotions_.ExitpromotionHandler(); }
    void fillPromotionSlot(const std::shared_ptr<DisplayObject>& slot, PromotionPlace place) override {
        promotions_.fillSlot(slot, place);
    }
    void fillRewardPromotionSlot(const std::shared_ptr<DisplayObject>& slot) override {
        promotions_.fillRewardSlot(slot);
    }
    void newGamePromotion1() override { newGame_.newGamePromotion1(); }
    void newgamepromotionHandler() override {}
    void newGamePromotion() override { newGame_.newGamePromotion(); }
    std::shared_ptr<DisplayObject> newGameIcon() const override { return newGame_.icon(); }
    void PromoteGameFull() override { release_.PromoteGameFull(); }
    void ShowFullPromotion() override { release_.ShowFullPromotion(); }
    void gettingRefferalurl() override;
    void checkSharedReward(const std::optional<std::string>& id) override;
    void ShareFunForRefferal() override;
    void invitepopuptrue() override;
    void invitepopupfalse() override;
    void uniqplayerDatabaseRequest() override;
    void uniqplayerDatabaseRequest1() override;
    void DatabaseRequest(int level, int progress) override;
    void DatabaseRequest1(int level, const std::string& action) override;
    void findCountry() override;
    void onConnection(bool available) override;
    void InitAdIronSource() override;
    void TaskcompletedFun2() override;
    void TaskcompletedFun() override;
    void AdArea() override {}
    void NoAdArea() override {}
    void Application_Rater_init() override;

    void setRewardbtnclk(bool clicked) override;
    void setNumLastAdsSeenTime(double ms) override;

private:
    RootHost& host_;
    TrackingRequests tracking_;
    InterstitialAdverts interstitials_;
    GameSignIn signIn_;
    CloudSave cloud_;
    ReferralRewards referrals_;
    NewReleasePromotion release_;
    PromotionModules promotions_;
    NewGamePromotionScreen newGame_;
};

}  // namespace qm
