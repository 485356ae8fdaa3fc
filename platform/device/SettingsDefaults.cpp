// The built-in layer of the settings: every setting the game knows, so that a missing or
// broken settings file still leaves each one with a value of the right type. Addresses are
// placeholders on a reserved domain that resolves nowhere, so a build without a real
// deployment takes the game's offline paths. Keys are empty here on purpose: the program
// itself carries no key, only the settings files do.
#include <nlohmann/json.hpp>

#include "platform/device/Settings.h"

namespace qm {

const nlohmann::json& builtInSettings() {
    static const nlohmann::json defaults = nlohmann::json::parse(R"({
  "levelSource": {
    "primary": "https://levels.example.invalid/quellmere/",
    "fallback": "https://www.example.invalid/quellmere/levels/",
    "test1": "https://levels-test1.example.invalid/quellmere/",
    "test2": "https://levels-test2.example.invalid/quellmere/"
  },
  "endpoints": {
    "appVersionFeed": "https://www.example.invalid/quellmere/AppVersion.xml",
    "serverTime": "https://www.example.invalid/quellmere/time.php",
    "promotionFeeds": "https://www.example.invalid/quellmere/promotion/",
    "newGamePromotion": "https://promo.example.invalid/quellmere/NewGame",
    "newGamePromotionFallback": "https://www.example.invalid/quellmere/promotion/NewGame",
    "releasePromotion": "https://promo.example.invalid/quellmere/NewRelease",
    "rewardPromotion": "https://promo.example.invalid/quellmere/Reward",
    "rewardPromotionFallback": "https://www.example.invalid/quellmere/promotion/Reward",
    "exitPromotion": "https://promo.example.invalid/quellmere/Exit",
    "exitPromotionFallback": "https://www.example.invalid/quellmere/promotion/Exit",
    "realtimeDatabase": "https://database.example.invalid/quellmere",
    "trackProgress": "https://track.example.invalid/quellmere/progress.php",
    "trackLevel": "https://track.example.invalid/quellmere/level.php",
    "trackLogin": "https://track.example.invalid/quellmere/login.php",
    "trackInstall": "https://track.example.invalid/quellmere/install.php",
    "storePage": "https://store.example.invalid/apps/quellmere",
    "videoHost": "video.example.invalid",
    "referralLink": "https://store.example.invalid/apps/quellmere?referrer=",
    "developerPage": "https://store.example.invalid/developer/quellmere-studio",
    "geolocation": "https://geo.example.invalid/json",
    "reachabilityProbe": "https://www.example.invalid/",
    "supportMailbox": "support@example.invalid",
    "supportMailCopy": "team@example.invalid",
    "socialPage": "https://social.example.invalid/quellmere",
    "photoProfile": "https://photos.example.invalid/quellmere",
    "messageProfile": "https://messages.example.invalid/quellmere",
    "chatLink": "https://chat.example.invalid/send?phone=10000000000",
    "channelLink": "https://chat.example.invalid/channel/quellmere"
  },
  "serviceKeys": {
    "storeAppId": "",
    "leaderboardId": "",
    "advertAppKey": ""
  },
  "moduleSigningKey": "",
  "referralScrambleKey": ""
})");
    return defaults;
}

}  // namespace qm
