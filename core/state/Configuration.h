#pragma once
// The configuration constants: fields assigned once by the start-up step that names them and
// not changed afterwards (except the released-level count, the level folder, the four
// recomputed prices and the balances, whose owners change them). Fixed values are the field
// groups' start values; this assigns what comes from outside the code:
//   - the version, from the build;
//   - endpoint addresses, service identifiers, the advert key and the referral scramble key,
//     from the settings (never constants in code);
//   - values computed in place (numInterstitialAdsInterval, ver_bit).
//
//   step 1  onStartupFrame     assignStartup      (RootFields::resetToDefaults calls it)
//   step 2  onDeclarationFrame assignDeclaration  version
//   step 3  onLibrariesFrame   assignLibraries    RewardPromoPath, RewardPromoPath1, _appId, _urlStr
//   step 4  onGanalyticsFrame  assignGanalytics   exitPromoPath, exitPromoPath1, _databaseUrl,
//                                                 _GameUrl, constanString, refferalBonus, key
//   step 5  onAdmobFrame       assignAdmob        databaseURL, databaseURL_level, databaseURL_login,
//                                                 databaseURL_install, game_Name, IRONSRC_APP_KEY
#include <cstdint>
#include <optional>
#include <string_view>

namespace qm {

class Settings;
struct RootFields;

class Configuration {
public:
    // Level counts, version words, capability markers, start balances, prices, the interstitial
    // gap (8 x 60 x 1000 ms), CurrentVer and ver_bit, srcUrl, new_srcUrl, the promotion
    // addresses (PromoFilePathFull with "?" and runningMs appended), path and Lead_ID.
    static void assignStartup(RootFields& fields, const Settings& settings, std::string_view appVersion,
                              double runningMs);
    static void assignDeclaration(RootFields& fields, std::string_view appVersion);
    static void assignLibraries(RootFields& fields, const Settings& settings);
    static void assignGanalytics(RootFields& fields, const Settings& settings);
    static void assignAdmob(RootFields& fields, const Settings& settings);

    // The referral scramble key setting as the integer the referral code works with; nullopt
    // when the setting is not a whole number (the field then stays 0).
    static std::optional<std::int32_t> scrambleKey(std::string_view setting);

    // The folder name in private storage where the release promotion module is cached.
    static constexpr const char* kPromotionCacheFolder = "promotion";
};

}  // namespace qm
