// Step 4, "ganalytics": daily reward, the legacy coin conversion, game services, the exit
// promotion, referrals and the realtime database.
#include "core/GameRoot.h"
#include "core/state/Configuration.h"
#include "core/subsystems/EconomyServices.h"
#include "core/subsystems/OnlineServices.h"

namespace qm {

void GameRoot::onGanalyticsFrame() {
    notifycD("ganalytics");
    economy_->DailyRewardCheck();
    // Sets panelvis to 1 when it converts; the notice follows on the way to the title.
    economy_->hintchange();

    isSignInFailed = true;
    isConnectedToGames = false;
    isAutoCheck = false;
    LoadAndSave = false;
    MailSignIn = false;
    isSaving = false;
    isLoading = false;
    online_->CheckPlayGamesServices();
    CloudCoinCount = 0;
    CloudGemCount = 0;
    CloudLevelCount = 0;
    Cloudpromoint = 0;
    CloudSkipCount = 0;
    CloudHintCount = 0;
    CloudKeyCount = 0;
    CloudOrLocal = 0;

    // Addresses of the exit promotion and the database, the store link, the referral prefix,
    // bonus and scramble key: all from the settings.
    Configuration::assignGanalytics(*this, context_.settings);
    GameID.clear();
    promoLoaded = false;
    online_->ExitpromotionHandler();
    Exitpromo_load_error = false;

    // DeviceId was set by the first step; without one the own id is the prefix alone.
    encrptString = constanString + DeviceId;
    hide("refferalRewrdPopUp");

    RealtimeDatabase* database = context_.services.database.get();
    if (database && database->isSupported()) {
        database->connect(_databaseUrl);
        if (!callOnlyOnce) online_->gettingRefferalurl();
        online_->checkSharedReward(encrptString);
    }

    Tempvalue = 0;
    hide("Invitepopup");
    onPress("Invitepopup.invitebtn", "ShareFunForRefferal", [this] { online_->ShareFunForRefferal(); });
    onPress("Invitepopup.closebtn", "invitepopupfalse", [this] { online_->invitepopupfalse(); });

    frameOf("saveMc.mc", 1);
    after(kStepDelayMs, [this] { goTo("admob"); });
}

}  // namespace qm
