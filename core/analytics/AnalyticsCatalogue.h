#pragma once
// The game's analytics events, one logger per event. Every screen, panel and level reports
// through these and nothing else, so an event's name and texts are written down once, here,
// letter for letter as the dashboards expect them (misspellings included: the reports built
// on them key on those exact names).
//
// A logger builds its event and hands it to the analytics service before it returns;
// nothing is kept, counted, queued or retried, and without the service the event is lost.
#include <optional>
#include <string>

#include "platform/services/Analytics.h"

namespace qm {

class AnalyticsCatalogue {
public:
    explicit AnalyticsCatalogue(Analytics& service) : service_(service) {}

    // ---- level and play
    // "LEVEL_<level>_ANALYSTICS": ITEM_ID = text, CONTENT_TYPE = the name.
    void log_LEVEL_EVENT(const std::string& text, int level);
    void logLevelStartEvent(const std::string& text);
    void logLevelEndEvent(const std::string& text);
    // ITEM_ID = spent + "_in_L" + level, nothing else.
    void logSpendCoinsEvent(const std::string& spent, const std::string& level);
    void logPuzzleSkipEvent(const std::string& text);
    void logHintcoinUsedEvent(const std::string& kind);
    void logLeveldownload(const std::string& text);
    void logLevelbulkdownload(const std::string& text);
    void logGameULOserver(const std::string& text);
    void logGameCLOUDserver(const std::string& text);

    // ---- economy, settings and menus
    void logGliterGlowClicked(const std::string& text);
    void logGliterGlowYES(const std::string& text);
    void logGliterGlowNO(const std::string& text);
    void logGliterGlowOFF(const std::string& text);
    void logDailyRewardAdEvent(const std::string& text);
    void logDailyRewardFreeClose(const std::string& text);
    void logPlayerTypeEvent(const std::string& type);
    void logRatingEvent(const std::string& text);
    void logRatingYesEvent(const std::string& text);
    void logRatingNoEvent(const std::string& text);
    void logSettingEvent(const std::string& text);
    void logLanguageEvent(const std::string& language);
    void logMoreGameNewsEvent(const std::string& title);
    void logMoreGamesEvent(const std::string& text);
    void logMoreGameTitlePage(const std::string& text);

    // ---- application, referral and promotion
    void logPlayerEntryEvent();
    void logGameversion(const std::string& text);
    void loginvitefrends();
    void logsharecomplete();
    void logreferalrewardclaim();
    void logGameoffline_promo(const std::string& title);
    void logGamecongrate_promo(const std::string& title);
    void logGamepause_promo(const std::string& title);
    void logGamedeactivate_promo(const std::string& title);
    void logGameExit_promo(const std::string& title);

    // ---- adverts
    void logFull_IRON_VideoRequestEvent();
    void logFull_iron_VideoSuccessEvent();
    void logFull_ironsource_VideoRequestFailed();
    void logFull_IRON_RewardedVideoRequest();
    void logFull_IRON_RewardedVideoSuccess();
    void logFull_IRON_RewardedVideofailed();
    void logRewardVideoOpenedEvent(const std::string& place);

    // ---- loggers no screen calls yet; they send exactly this when called
    void logRewardAdRewardEvent(const std::string& text);
    void logRewardKeyOpenedEvent(const std::string& text);
    void logRewardVideoSuccessEvent();
    void logRewardKeySuccessEvent();
    void logRewardVideoRequestEvent();
    void logFullVideoSuccessEvent();
    void logFullVideoRequestEvent();
    void logFullVideoRequestFailed();
    void LogRIPopPresentedEventOpened(const std::string& text);
    void LogRIPopPresentedEvent();
    void LogRIPopRewarded();
    void LogRIPopSkippedEvent();
    void logGiftOpenEvent();
    void logNewReleaseEvent(const std::string& text);
    void logMoreGamesCong(const std::string& text);
    // Sends nothing: the login is reported by the tracking request instead.
    void logLoginEvent() {}

private:
    // carrier = value, then CONTENT_TYPE = contentType when it is given.
    void send(const std::string& name, const char* carrier, const std::string& value,
              const std::optional<std::string>& contentType);

    Analytics& service_;
};

// The texts callers pass, composed in one place. n is the level number.
namespace analytics_text {

std::string levelStarted(int n);                // "Level <n> Started"
std::string levelCoinsSpent(int n, int spent);  // "Level <n> Coins Spent <k>"
std::string levelCompleted(int n);              // "Level <n> Completed"
// "Level <n> Exit Below <band>", or nothing above 100 points of progress.
std::optional<std::string> levelExit(int n, int procount);
// The band of a level left with this many progress points; nothing above 100.
std::optional<std::string> exitBand(int procount);
std::string levelPuzzleSkipped(int n, int puzzle);    // "Level <n> Puzzle <k> Skiped"
std::string levelSolvingSkipped(int n);               // "Level <n> Solving Skippped"
std::string levelPuzzleVideo(int n, int puzzle);      // "Level <n> Puzzle <k> Video"
std::string levelPuzzleHint(int n, int puzzle);       // "Level <n> Puzzle <k> Hint"
std::string levelHint(int n);                         // "Level <n> Hint"
std::string levelPlay(int n);                         // "Level<n> play"
std::string levelEnd(int n);                          // "Level<n> Completed"
std::string puzzleSkip(int n, int puzzle);            // "level<n> puzzle<k>"
std::string levelDownload(int n);                     // "level_download :<n>"
std::string levelBulkDownload(int group);             // "level_bulk_download :<g>"
std::string gameVersion(const std::string& version);  // "<version>:Quellmere"
// "Free_Hint, <h>Free_Skip, <s>Free_Key, <k>"
std::string dailyRewardClosed(bool hint, bool skip, bool key);

}  // namespace analytics_text

}  // namespace qm
