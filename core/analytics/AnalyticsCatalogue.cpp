/*
 * Sends the game's analytics events and composes the texts that go with them. The loggers pass a
 * fixed or built event name, a parameter key, a value and an optional content type to send, which
 * fills the event and hands it to service_; only logPlayerEntryEvent fills its own. The functions
 * in analytics_text are plain string builders that touch neither the catalogue nor the service.
 * Callers join the two halves: GameRoot::logExitBand asks levelExit for a text and passes it to
 * log_LEVEL_EVENT only when there is one.
 */
#include "core/analytics/AnalyticsCatalogue.h"

#include <optional>
#include <string>

namespace qm {

namespace {

using analytics::kContentType;
using analytics::kItemId;
using analytics::kLevelName;

// An optional that holds nothing, for the loggers whose event carries a single parameter: send
// then leaves the content type key out altogether.
const std::optional<std::string> kNoContentType;

}  // namespace

// The carrier picks the key the value is filed under, kItemId or kLevelName for the loggers here,
// so swapping it moves the text to another parameter while the event name stays the same. Neither
// name nor value is checked; an empty text goes out as it is. A literal given as contentType
// becomes a temporary optional that lives until the call returns.
void AnalyticsCatalogue::send(const std::string& name, const char* carrier, const std::string& value,
                              const std::optional<std::string>& contentType) {
    AnalyticsEvent event;
    event.name = name;
    event.parameters.emplace_back(carrier, value);
    // This asks whether a content type was given, not whether its string has any characters. It is
    // added second, after the carrier.
    if (contentType) event.parameters.emplace_back(kContentType, *contentType);
    service_.logEvent(event);
}

// ---- level and play

void AnalyticsCatalogue::log_LEVEL_EVENT(const std::string& text, int level) {
    // The number is part of the event name, so levels 7 and 8 report as two separate events. The
    // same string goes out again as the content type, which keeps the two in step.
    const std::string name = "LEVEL_" + std::to_string(level) + "_ANALYSTICS";
    send(name, kItemId, text, name);
}
void AnalyticsCatalogue::logLevelStartEvent(const std::string& text) {
    // The text is filed under kLevelName here, while log_LEVEL_EVENT files its text under kItemId;
    // a report has to read the matching key.
    send("LEVEL_START", kLevelName, text, "LEVEL_STARTED");
}
void AnalyticsCatalogue::logLevelEndEvent(const std::string& text) {
    send("LEVEL_END", kLevelName, text, "LEVEL_ENDED");
}
void AnalyticsCatalogue::logSpendCoinsEvent(const std::string& spent, const std::string& level) {
    // Both arguments are texts and are joined unchecked: spent "50" and level "12" give
    // "50_in_L12".
    send("COINS_SPENT", kItemId, spent + "_in_L" + level, kNoContentType);
}
void AnalyticsCatalogue::logPuzzleSkipEvent(const std::string& text) {
    send("PUZZLE_SKIP", kLevelName, text, "PUZZLE_SKIP");
}
void AnalyticsCatalogue::logHintcoinUsedEvent(const std::string& kind) {
    send("HINT_CASH", kItemId, kind, "HINT_CASH");
}
void AnalyticsCatalogue::logLeveldownload(const std::string& text) {
    send("LEVEL_DOWNLOAD", kItemId, text, "LEVEL_DOWNLOAD");
}
void AnalyticsCatalogue::logLevelbulkdownload(const std::string& text) {
    send("LEVEL_BULK_DOWNLOAD", kItemId, text, "LEVEL_BULK_DOWNLOAD");
}
void AnalyticsCatalogue::logGameULOserver(const std::string& text) {
    send("ULO_GAME_SERVER", kLevelName, text, "ULO_GAME_SERVER");
}
void AnalyticsCatalogue::logGameCLOUDserver(const std::string& text) {
    send("CLOUD_SERVER", kLevelName, text, "CLOUD_SERVER");
}

// ---- economy, settings and menus

void AnalyticsCatalogue::logGliterGlowClicked(const std::string& text) {
    send("CLICK_GLITTER", kLevelName, text, "CLICK_GLITTER");
}
void AnalyticsCatalogue::logGliterGlowYES(const std::string& text) {
    send("PURCHASE_YES_GLITTER", kLevelName, text, "PURCHASE_YES_GLITTER");
}
void AnalyticsCatalogue::logGliterGlowNO(const std::string& text) {
    send("PURCHASE_NO_GLITTER", kLevelName, text, "PURCHASE_NO_GLITTER");
}
void AnalyticsCatalogue::logGliterGlowOFF(const std::string& text) {
    send("CLICK_GLITTER_OFF", kLevelName, text, "CLICK_GLITTER_OFF");
}
void AnalyticsCatalogue::logDailyRewardAdEvent(const std::string& text) {
    send("Daily_RewardAd", kItemId, text, "Daily_RewardAd");
}
void AnalyticsCatalogue::logDailyRewardFreeClose(const std::string& text) {
    send("DailyRewardFreeClose", kItemId, text, "DailyRewardFreeClose");
}
void AnalyticsCatalogue::logPlayerTypeEvent(const std::string& type) {
    send("PLAYER_TYPE", kItemId, type, "PLAYER_TYPE");
}
void AnalyticsCatalogue::logRatingEvent(const std::string& text) {
    // Name and content type are separate strings in the three rating loggers (RATE goes with
    // RATING_EVENT), so one cannot be derived from the other.
    send("RATE", kItemId, text, "RATING_EVENT");
}
void AnalyticsCatalogue::logRatingYesEvent(const std::string& text) {
    send("RATE_YES", kItemId, text, "RATING_EVENT_YES");
}
void AnalyticsCatalogue::logRatingNoEvent(const std::string& text) {
    send("RATE_NO", kItemId, text, "RATING_EVENT_NO");
}
void AnalyticsCatalogue::logSettingEvent(const std::string& text) {
    send("INSTASETTINGS", kLevelName, text, "INSTASETTINGS");
}
void AnalyticsCatalogue::logLanguageEvent(const std::string& language) {
    send("LANGUAGE", kItemId, language, "LANGUAGE SELECTED");
}
void AnalyticsCatalogue::logMoreGameNewsEvent(const std::string& title) {
    send("MOREGAME_NEWS", kItemId, title, "MOREGAME_NEWS_EVENT");
}
void AnalyticsCatalogue::logMoreGamesEvent(const std::string& text) {
    send("MORE_GAMES", kItemId, text, "MORE_GAMES");
}
void AnalyticsCatalogue::logMoreGameTitlePage(const std::string& text) {
    send("TITLE_MOREGAMES", kItemId, text, kNoContentType);
}

// ---- application, referral and promotion

void AnalyticsCatalogue::logPlayerEntryEvent() {
    // Filled by hand because it uses its own key, kValue, with a fixed text and no content type.
    // The name comes from the kAppOpen constant rather than from a literal.
    AnalyticsEvent event;
    event.name = analytics::kAppOpen;
    event.parameters.emplace_back(analytics::kValue, "Player Entry");
    service_.logEvent(event);
}
void AnalyticsCatalogue::logGameversion(const std::string& text) {
    send("GAME_VERSION", kItemId, text, "GAME_VERSION");
}
void AnalyticsCatalogue::loginvitefrends() {
    // There is no caller text to report, so the event name doubles as the value; the event only
    // says that the thing happened.
    send("INVITE_FRENDS", kItemId, "INVITE_FRENDS", "INVITE_FRENDS");
}
void AnalyticsCatalogue::logsharecomplete() {
    send("SHARE_COMPLETE", kItemId, "SHARE_COMPLETE", "SHARE_COMPLETE");
}
void AnalyticsCatalogue::logreferalrewardclaim() {
    send("REFERRAL_REWARD_CLAIMED", kItemId, "REFERRAL_REWARD_CLAIMED", "REFERRAL_REWARD_CLAIMED");
}
void AnalyticsCatalogue::logGameoffline_promo(const std::string& title) {
    send("OFFLINE_PROMO", kLevelName, title, "OFFLINE_PROMO");
}
void AnalyticsCatalogue::logGamecongrate_promo(const std::string& title) {
    send("CONG_PROMO", kLevelName, title, "CONG_PROMO");
}
void AnalyticsCatalogue::logGamepause_promo(const std::string& title) {
    send("PAUSE_PROMO", kLevelName, title, "PAUSE_PROMO");
}
void AnalyticsCatalogue::logGamedeactivate_promo(const std::string& title) {
    send("DEACTIVATE_PROMO", kLevelName, title, "DEACTIVATE_PROMO");
}
void AnalyticsCatalogue::logGameExit_promo(const std::string& title) {
    send("EXIT_PROMO", kLevelName, title, "EXIT_PROMO");
}

// ---- adverts

void AnalyticsCatalogue::logFull_IRON_VideoRequestEvent() {
    // The three strings differ in more than their endings, so a shared constant for them would
    // change what is sent.
    send("IRON_INTERSTITIALS_REQ", kItemId, "IRON_INTERSTITIAL_AD_REQ", "IRON_NTERSTITIAL_AD_REQUEST");
}
void AnalyticsCatalogue::logFull_iron_VideoSuccessEvent() {
    send("IRON_INTERSTITIALS_SUCCESS", kItemId, "IRON_INTERSTITIALS_SUCCESS", "IRON_INTERSTITIAL_AD_SUCCESS");
}
void AnalyticsCatalogue::logFull_ironsource_VideoRequestFailed() {
    send("IRON_INTERSTITIALS_FAIL", kItemId, "IRON_INTERSTITIAL_AD_FAIL", "IRON_INTERSTITIAL_AD_FAILED");
}
void AnalyticsCatalogue::logFull_IRON_RewardedVideoRequest() {
    send("IRON_REWARDED_REQUEST", kItemId, "IRON_REWARDED_REQUEST", "IRON_REWARDED_REQUEST");
}
void AnalyticsCatalogue::logFull_IRON_RewardedVideoSuccess() {
    send("IRON_REWARDED_SUCCESS", kItemId, "IRON_REWARDED_SUCCESS", "IRON_REWARDED_SUCCESS");
}
void AnalyticsCatalogue::logFull_IRON_RewardedVideofailed() {
    send("IRON_REWARDED_FAILED", kItemId, "IRON_REWARDED_FAILED", "IRON_REWARDED_FAILED");
}
void AnalyticsCatalogue::logRewardVideoOpenedEvent(const std::string& place) {
    send("REWARDED_AD_OPEN", kItemId, place, "REWARD_AD_OPEN");
}

// ---- loggers no screen calls yet

void AnalyticsCatalogue::logRewardAdRewardEvent(const std::string& text) {
    send("REWARDED_AD", kItemId, text, "REWARDED_AD");
}
void AnalyticsCatalogue::logRewardKeyOpenedEvent(const std::string& text) {
    send("REWARDED_AD_KEY", kItemId, text, "REWARDED_AD_KEY");
}
void AnalyticsCatalogue::logRewardVideoSuccessEvent() {
    // The name has a hyphen before SUCCESS and the content type an underscore; they are not
    // interchangeable.
    send("REWARDED_AD-SUCCESS", kItemId, "REWARD_AD", "REWARD_AD_SUCCESS");
}
void AnalyticsCatalogue::logRewardKeySuccessEvent() {
    send("REWARDED_AD_KEY-SUCCESS", kItemId, "REWARD_AD", "REWARDED_AD_KEY-SUCCESS");
}
void AnalyticsCatalogue::logRewardVideoRequestEvent() {
    send("REWARDED_AD-REQUEST", kItemId, "REWARDED_AD", "REWARDED_AD_REQUEST");
}
void AnalyticsCatalogue::logFullVideoSuccessEvent() {
    send("INTERSTITIAL_AD-SUCCESS", kItemId, "INTERSTITIAL_AD", "INTERSTITIAL_AD_SUCCESS");
}
void AnalyticsCatalogue::logFullVideoRequestEvent() {
    send("INTERSTITIAL_AD-REQUEST", kItemId, "INTERSTITIAL_AD", "INTERSTITIAL_AD_REQUEST");
}
void AnalyticsCatalogue::logFullVideoRequestFailed() {
    send("INTERSTITIAL_AD-FAIL", kItemId, "INTERSTITIAL_AD", "INTERSTITIAL_AD_FAILED");
}
void AnalyticsCatalogue::LogRIPopPresentedEventOpened(const std::string& text) {
    send("REWINS_AD_REWARD", kItemId, text, "REWINS_AD_REWARD");
}
void AnalyticsCatalogue::LogRIPopPresentedEvent() {
    send("RI_PRESENTED", kItemId, "RI_SHOWN", kNoContentType);
}
void AnalyticsCatalogue::LogRIPopRewarded() {
    send("RI_REWARDED", kItemId, "RI_REWARD", kNoContentType);
}
void AnalyticsCatalogue::LogRIPopSkippedEvent() {
    send("RI_SKIPPED", kItemId, "RI_SKIPPED", kNoContentType);
}
void AnalyticsCatalogue::logGiftOpenEvent() {
    send("GIFT", kItemId, "GIFT", "GIFTBOX OPENED");
}
void AnalyticsCatalogue::logNewReleaseEvent(const std::string& text) {
    send("NEW_RELEASE", kItemId, text, "NEW_RELEASE");
}
void AnalyticsCatalogue::logMoreGamesCong(const std::string& text) {
    send("MORE_GAMES_CONG", kItemId, text, "MORE_GAMES_CONG");
}

// ---- texts

namespace analytics_text {

namespace {
// Shared start of the texts that write "Level 4" with a capital and a space. The builders further
// down that use "Level4" or "level4" spell it out themselves and must not be moved onto this
// helper.
std::string level(int n) {
    return "Level " + std::to_string(n);
}
}  // namespace

std::string levelStarted(int n) {
    return level(n) + " Started";
}
std::string levelCoinsSpent(int n, int spent) {
    return level(n) + " Coins Spent " + std::to_string(spent);
}
std::string levelCompleted(int n) {
    return level(n) + " Completed";
}

// Sorts progress points into bands of ten. The order of the tests matters, since each one narrows
// the range that the next line has to deal with.
std::optional<std::string> exitBand(int procount) {
    // Has to come before the test for more than 90, which would otherwise also take 101 and
    // upwards.
    if (procount > 100) return std::nullopt;
    // Zero and negative points land here too, so the division below sees only 11 to 90.
    if (procount <= 10) return "1-10%";
    if (procount > 90) return "91-1000%";  // as the dashboards have always received it
    // Integer division drops the remainder, and taking 1 off first keeps a round number in the
    // band it closes. 37 gives 36 / 10 = 3, so 31 and "31-40%"; 40 gives 39 / 10 = 3 and the same
    // band, while 41 starts "41-50%".
    const int lower = (procount - 1) / 10 * 10 + 1;
    return std::to_string(lower) + "-" + std::to_string(lower + 9) + "%";
}

// levelExit(4, 37) gives "Level 4 Exit Below 31-40%".
std::optional<std::string> levelExit(int n, int procount) {
    std::optional<std::string> band = exitBand(procount);
    // The missing band is passed on as a missing text, so GameRoot::logExitBand sends no event for
    // more than 100 points.
    if (!band) return std::nullopt;
    return level(n) + " Exit Below " + *band;
}

std::string levelPuzzleSkipped(int n, int puzzle) {
    return level(n) + " Puzzle " + std::to_string(puzzle) + " Skiped";
}
std::string levelSolvingSkipped(int n) {
    return level(n) + " Solving Skippped";
}
std::string levelPuzzleVideo(int n, int puzzle) {
    return level(n) + " Puzzle " + std::to_string(puzzle) + " Video";
}
std::string levelPuzzleHint(int n, int puzzle) {
    return level(n) + " Puzzle " + std::to_string(puzzle) + " Hint";
}
std::string levelHint(int n) {
    return level(n) + " Hint";
}
std::string levelPlay(int n) {
    return "Level" + std::to_string(n) + " play";
}
std::string levelEnd(int n) {
    // No space before the number, unlike levelCompleted: level 3 gives "Level3 Completed" here and
    // "Level 3 Completed" there, two different values in a report.
    return "Level" + std::to_string(n) + " Completed";
}
std::string puzzleSkip(int n, int puzzle) {
    // All lower case: level 3 and puzzle 2 give "level3 puzzle2".
    return "level" + std::to_string(n) + " puzzle" + std::to_string(puzzle);
}
std::string levelDownload(int n) {
    return "level_download :" + std::to_string(n);
}
std::string levelBulkDownload(int group) {
    return "level_bulk_download :" + std::to_string(group);
}
std::string gameVersion(const std::string& version) {
    return version + ":Quellmere";
}

// No separator stands between a flag and the next label: true, false, true gives "Free_Hint,
// trueFree_Skip, falseFree_Key, true".
std::string dailyRewardClosed(bool hint, bool skip, bool key) {
    // Returns a std::string, not a literal, because + cannot join two string literals.
    auto word = [](bool b) { return std::string(b ? "true" : "false"); };
    return "Free_Hint, " + word(hint) + "Free_Skip, " + word(skip) + "Free_Key, " + word(key);
}

}  // namespace analytics_text

}  // namespace qm
