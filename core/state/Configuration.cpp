/*
 * Fills RootFields from the build version, the settings and a few computed values, with one static
 * method for each start-up step. The methods keep no state and each writes its own set of fields,
 * so none depends on what another assigned. Within assignStartup the order does matter, since
 * ver_bit is built from CurrentVer. scrambleKey does the one text-to-number conversion, for
 * assignGanalytics.
 */
#include "core/state/Configuration.h"

#include <charconv>
#include <cmath>
#include <string>

#include "core/state/RootFields.h"
#include "platform/device/Settings.h"

namespace qm {

void Configuration::assignStartup(RootFields& f, const Settings& settings, std::string_view appVersion,
                                  double runningMs) {
    // The fixed values are the groups' start values (counts, words, markers, balances, prices);
    // what is assigned here comes from the build and the settings, or is computed in place.
    f.CurrentVer = std::string(appVersion);
    f.ver_bit = "Kv" + f.CurrentVer;  // as the version is written, no reformatting
    // Starting from a plain assignment keeps a repeated call from multiplying the earlier result:
    // 8, then 480, then 480000.
    f.numInterstitialAdsInterval = 8;
    f.numInterstitialAdsInterval *= 60;
    f.numInterstitialAdsInterval *= 1000;

    const LevelSource levels = settings.levelSource();
    f.srcUrl = levels.primary;
    f.new_srcUrl = levels.fallback;
    f.path = kPromotionCacheFolder;
    f.NewgamePath = settings.endpoint("newGamePromotion");
    f.NewgamePath1 = settings.endpoint("newGamePromotionFallback");
    // The release promotion's address carries the running milliseconds so no cache answers it.
    const double ms = std::isfinite(runningMs) && runningMs >= 0 ? std::floor(runningMs) : 0;
    // A running time of 1234.9 goes in as 1234; a negative or non-finite one goes in as 0.
    f.PromoFilePathFull = settings.endpoint("releasePromotion") + "?" + Value(ms).asText();
    f.Lead_ID = settings.serviceKey("leaderboardId");
}

void Configuration::assignDeclaration(RootFields& f, std::string_view appVersion) {
    f.version = std::string(appVersion);
}

void Configuration::assignLibraries(RootFields& f, const Settings& settings) {
    f.RewardPromoPath = settings.endpoint("rewardPromotion");
    f.RewardPromoPath1 = settings.endpoint("rewardPromotionFallback");
    f._appId = settings.serviceKey("storeAppId");
    f._urlStr = settings.endpoint("storePage");
}

void Configuration::assignGanalytics(RootFields& f, const Settings& settings) {
    f.exitPromoPath = settings.endpoint("exitPromotion");
    f.exitPromoPath1 = settings.endpoint("exitPromotionFallback");
    f._databaseUrl = settings.endpoint("realtimeDatabase");
    f._GameUrl = settings.endpoint("storePage");
    f.constanString = "PXR_";
    f.refferalBonus = 2;
    // A setting that does not parse ends up as 0, just like a setting of "0", so the field alone
    // cannot tell the two apart.
    f.key = scrambleKey(settings.referralScrambleKey()).value_or(0);
}

void Configuration::assignAdmob(RootFields& f, const Settings& settings) {
    f.databaseURL = settings.endpoint("trackProgress");
    f.databaseURL_level = settings.endpoint("trackLevel");
    f.databaseURL_login = settings.endpoint("trackLogin");
    f.databaseURL_install = settings.endpoint("trackInstall");
    f.game_Name = "quellmere";
    f.IRONSRC_APP_KEY = settings.serviceKey("advertAppKey");
}

std::optional<std::int32_t> Configuration::scrambleKey(std::string_view setting) {
    std::int32_t value = 0;
    const char* end = setting.data() + setting.size();
    auto [ptr, ec] = std::from_chars(setting.data(), end, value);
    // The whole text has to be the number: "12a" stops at the "a" and is refused, as are a leading
    // space or plus sign, and "3000000000" is out of range for 32 bits. "-7" is accepted.
    if (setting.empty() || ec != std::errc() || ptr != end) return std::nullopt;
    return value;
}

}  // namespace qm
