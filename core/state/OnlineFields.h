#pragma once
// Online services and promotion: game services and the cloud copy, analytics and tracking,
// adverts, referrals, push, the promotion modules and the addresses they come from. The
// addresses and keys are settings (Configuration assigns them at the step that names them);
// loaders, monitors and the push service are runtime objects on GameRoot.
#include <cstdint>
#include <string>

#include "platform/values/Value.h"

namespace qm {

struct OnlineFields {
    // ---- promotion
    bool pause_promo = false;
    bool deactivate_promo = false;
    bool congrate_promo = false;
    bool Exit_promo = false;
    bool promoLoaded = false;
    bool RewardpromoLoaded = false;
    bool Exitpromo_load_error = false;
    bool Rewardpromo_load_error = false;
    bool promo_load_error = false;
    std::int32_t promocategory = 1;
    std::int32_t ExitPromotion_version = 1;
    std::int32_t RewardPromotion_version = 1;
    std::int32_t Rewardnewrelease_promo_count = 1;  // written only
    std::int32_t Recomanded_promo_count = 1;
    std::int32_t Trending_promo_count = 1;
    std::int32_t newrelease_promo_count = 1;  // written only
    std::int32_t Latest_promo_count = 1;
    std::int32_t FullPromotion = 0;
    std::string CurChangeFull = "1";
    Value PromoDataFull = Value::bytes();
    double LastClickPromFull = 0;
    std::int32_t PromNumFullSD = 0;
    std::int32_t SessionCheckFull = 0;
    std::int32_t promoshowed = 0;
    double lastVer = 0;
    std::string ChangeIdNewCheck;
    std::string FullPromotionVersion;
    // The new-game feed's last answer (not saved): the campaign switch, its id, the starts to
    // wait after a reminder and the promoted title's store id.
    std::string newGamelaunch;
    std::string ChangeIdNewgame;
    std::int32_t MaxsessionIdNewgame = 0;
    std::string PromoStoreID;
    std::string GameID;
    bool dont_showN = false;
    bool get_now = false;
    std::int32_t remind_me = 0;
    bool remindLater = false;
    bool onetime = false;
    // Where the promotion modules come from (settings) and where the release module is kept.
    // Note: `path` shares its name with DisplayObject::path(); inside GameRoot write
    // OnlineFields::path.
    std::string path;
    std::string NewgamePath;
    std::string NewgamePath1;
    std::string PromoFilePathFull;
    std::string RewardPromoPath;
    std::string RewardPromoPath1;
    std::string exitPromoPath;
    std::string exitPromoPath1;

    // ---- game services and the cloud copy
    bool isConnectedToGames = false;
    bool isSignInFailed = false;
    bool isAutoCheck = false;
    bool isSaving = false;
    bool isLoading = false;
    bool LoadAndSave = false;
    bool MailSignIn = false;
    bool CloudCheck1 = false;
    std::int32_t CloudOrLocal = 0;
    double CloudCoinCount = 0;
    double CloudGemCount = 0;
    double CloudLevelCount = 0;
    double Cloudpromoint = 0;
    double CloudSkipCount = 0;
    double CloudHintCount = 0;
    double CloudKeyCount = 0;
    std::string Lead_ID;    // the leaderboard (a setting)
    bool logcheck = false;  // the score went up once after a sign-in in this run
    bool sync_var = false;  // the choice between the cloud and the local record was shown
    // The automatic first cloud check has set out in this run. Not saved: CloudCheck1 is
    // cleared by the title and the signed-in report comes once per set-up, so without it a
    // start could check twice.
    bool firstCloudCheckStarted = false;
    Value sharedobj4;  // the cloud record of the last open, once it passed the checks

    // ---- analytics, tracking, country
    bool UniqueDatabaseVar = false;
    std::string databaseURL;          // progress tracking script
    std::string databaseURL_level;    // level action
    std::string databaseURL_login;    // login
    std::string databaseURL_install;  // install
    std::string game_Name;            // "quellmere" from "admob"
    std::string country_Name;         // "Null" from "admob" until the lookup answers
    std::string _databaseUrl;         // the realtime database

    // ---- adverts
    std::int32_t numInterstitialAdsInterval = 0;  // 480000 ms from the first frame
    // When the last interstitial was asked to show or the last rewarded video closed, on the
    // loop's steady clock (milliseconds since the game started), not the wall clock: setting
    // the device's clock must neither open nor close the 8 minutes between task adverts. 0 =
    // none yet in this run (no advert can show at the very start: the service starts at
    // "admob", seconds in).
    double numLastAdsSeenTime = 0;
    bool _isTaskCompletionStage = false;
    bool consent_showed = false;  // restored only
    bool rewardbtnclk = false;
    std::string IRONSRC_APP_KEY;  // the ad network's key (a setting)

    // ---- referrals
    std::string _appId;    // the store's identifier of the game
    std::string _urlStr;   // the game's store page
    std::string _GameUrl;  // the store page the referral link is built on
    std::string constanString;
    std::string encrptString;  // "PXR_" + DeviceId
    std::string RefferalId;
    std::int32_t key = 0;  // the referral scramble key (a setting, three digits)
    std::int32_t refferalBonus = 0;
    std::int32_t Tempvalue = 0;
    bool isShareRefferal = false;
    bool callOnlyOnce = false;

    // ---- push, starts, network
    bool isNotificationDenied = false;
    std::uint32_t SessionNumber = 0;
    // The starts as game services count them: raised with SessionNumber, but never set back by
    // the new-game promotion, so a silent sign-in is reported at the first set-up of every
    // start but the first after installation, whatever the promotion did with its counter.
    std::uint32_t SignInSessionNumber = 0;
    bool isNetworkFailed = false;
};

}  // namespace qm
