#pragma once
// What the core asks of the online services: game services, the cloud copy, promotions,
// referrals, tracking, the country, the network monitor, adverts and the rating service.
// Every call is fire-and-forget: it starts what it starts and returns; answers come later
// through the loop, and a missing service or network simply means no answer.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

namespace qm {

class DisplayObject;

// The panels whose promotion slot shows the exit promotion module.
enum class PromotionPlace { PauseDialog, ExitPanel, Congratulation, RewardPanel };

class OnlineServices {
public:
    virtual ~OnlineServices() = default;

    // ---- game services and the cloud copy
    virtual void CheckPlayGamesServices() = 0;
    // Starts the upload of the save record to the cloud when game services are connected.
    virtual void CheckNetBeforeSave() = 0;
    // The sign-in of the settings button and of the sign-in prompt's button.
    virtual void login() = 0;
    // The settings' account switch while signed in: sign out, then sign in again.
    virtual void signout() = 0;
    // The sign-in prompt, shown with its texts in the language; and its texts alone.
    virtual void loginpopup() = 0;
    virtual void signInTexts() = 0;
    // Game services are supported and the player is signed in now.
    virtual bool gamesSignedIn() const = 0;
    // The count of completed levels to the leaderboard (and into the record).
    virtual void submitScore() = 0;
    // The leaderboard screen, or the sign-in prompt while signed out.
    virtual void showLeaderBoard() = 0;
    // The settings' cloud button: both records side by side for the player to choose.
    virtual void CheckSnapShots() = 0;

    // ---- promotions
    virtual void RewardpromotionHandler() = 0;
    virtual void ExitpromotionHandler() = 0;
    virtual void newGamePromotion1() = 0;
    virtual void newgamepromotionHandler() = 0;
    // After the player left a level through the exit panel: a pop-up shown and never
    // answered counts as put off; then the new-game feed is asked for again.
    virtual void newGamePromotion() = 0;
    // The new-release promotion: asks for its feed and loads its panel; shows the loaded panel.
    virtual void PromoteGameFull() = 0;
    virtual void ShowFullPromotion() = 0;
    // A panel's exit promotion slot (promo_mc), filled anew each time the panel opens: the
    // loaded exit module where the place allows it, else the offline button.
    virtual void fillPromotionSlot(const std::shared_ptr<DisplayObject>& slot, PromotionPlace place) = 0;
    // The reward promotion slot (promo_mc1) of the key-reward and daily-reward panels.
    virtual void fillRewardPromotionSlot(const std::shared_ptr<DisplayObject>& slot) = 0;
    // The new game's icon, one object for the whole game (a bar that shows it takes it from
    // any other); null until the new-game module has made one.
    virtual std::shared_ptr<DisplayObject> newGameIcon() const = 0;

    // ---- referrals
    virtual void gettingRefferalurl() = 0;
    virtual void checkSharedReward(const std::optional<std::string>& id) = 0;
    virtual void ShareFunForRefferal() = 0;
    // The invite buttons of the store page: the invite pop-up with the hints a friend earns.
    virtual void invitepopuptrue() = 0;
    virtual void invitepopupfalse() = 0;

    // ---- tracking, country, network
    // The install report (once per installation, from the title set-up); nothing without a
    // device id.
    virtual void uniqplayerDatabaseRequest() = 0;
    virtual void uniqplayerDatabaseRequest1() = 0;
    // The progress report of a level: its number and its progress points.
    virtual void DatabaseRequest(int level, int progress) = 0;
    // The level action report: "started" when a level is attached, "completed" at its end.
    virtual void DatabaseRequest1(int level, const std::string& action) = 0;
    virtual void findCountry() = 0;
    // The network monitor's status.
    virtual void onConnection(bool available) = 0;

    // ---- adverts and rating
    virtual void InitAdIronSource() = 0;
    // The interstitial of a level start: shown when one is ready and a level was loaded
    // before; asked for when none is ready.
    virtual void TaskcompletedFun2() = 0;
    // The advert break after a task: the attached level's funActionTaskCompleted runs exactly
    // once afterwards, at once when no advert is due, else when the advert's stage ends.
    virtual void TaskcompletedFun() = 0;
    // Where a banner would be shown or hidden; this game has no banner.
    virtual void AdArea() = 0;
    virtual void NoAdArea() = 0;
    virtual void Application_Rater_init() = 0;

    // ---- what the economy sets
    // A rewarded advert was asked for by a button; when the last advert closed (loop time).
    virtual void setRewardbtnclk(bool clicked) = 0;
    virtual void setNumLastAdsSeenTime(double ms) = 0;
};

}  // namespace qm
