#pragma once
// What the rest of the game asks of the economy: the wallet's grants and its one display
// refresh, the spends a level asks for through its host, the store page and its openers, the
// rewarded advert, and the daily reward, star track, wheel and player-type panels of start-up
// and the title. GameRoot holds one (economy()); every call runs on the loop thread.
//
// Grants (for every reward of the game):
//   host.economy().HintGet1(1);                        // a reward that resumes a waiting spend
//   host.economy().addToBalance(Currency::Skips, 2);   // a reward that only adds and saves
// Both refuse an amount that is not a finite number (nothing changes, false / no effect).
#include <cstdint>
#include <functional>
#include <memory>

#include "level_runtime/HelpPrices.h"

namespace qm {

class DisplayObject;

// The four spendable currencies of the wallet.
enum class Currency { Hints, Skips, Videos, Keys };

class EconomyServices {
public:
    // A spend's answer to the level: true when the help is granted (charged or free), false
    // when the player closed the panel. Some ways out never answer (an offer swallowed after an
    // advert, a panel closed by a resume, a level left); the level treats that as a close.
    using Granted = std::function<void(bool granted)>;

    virtual ~EconomyServices() = default;

    // ================================================================ wallet and grants
    // n hints, skips, videos or keys added; then, while a level is attached, the spend that
    // waits for currency is resumed; every balance display refreshed; a cloud copy asked for;
    // the save record written. A non-finite n is refused and changes nothing.
    virtual void HintGet1(double n) = 0;
    virtual void funBuyCoinHint1(double n) = 0;  // the core of HintGet1
    virtual void SkipGet1(double n) = 0;
    virtual void VideoGet1(double n) = 0;
    virtual void EnergyGet1(double n) = 0;  // the same as VideoGet1
    virtual void KeyGet1(double n) = 0;
    // videos -= n, saved and shown; nothing resumed. A non-finite n, or one that would take
    // the videos below 0, is refused.
    virtual void funDetCoinHInt1(double n) = 0;
    // The plain sequence the other rewards follow (daily reward, level refund, wheel...): the
    // balance += n, copied into the record, every display refreshed, the record written; no
    // resume and no cloud copy. False (and nothing changed) for a non-finite n or a result
    // below 0.
    virtual bool addToBalance(Currency currency, double n) = 0;
    // The balance of one currency.
    virtual double balance(Currency currency) const = 0;
    // Refreshes the balance displays that exist, copies the balances and tcoin into the save
    // record and writes it.
    virtual void updateCoins() = 0;
    // The wallet draws its counters, saving nothing: the menus' four (where the screen shown
    // places them), a heads-up display's, a congratulation panel's.
    virtual void showMenuCounters() = 0;
    virtual void showHudCounters(DisplayObject& hud) = 0;
    virtual void showCongCounters(const std::shared_ptr<DisplayObject>& panel) = 0;
    // The one-time conversion of a legacy coin balance at start-up.
    virtual void hintchange() = 0;
    virtual void sharingFun() = 0;

    // ================================================================ spends of a level
    // The prices of help now (by the completed levels), on a puzzle screen or elsewhere: what
    // every charge takes and every price label shows.
    virtual SpendCosts prices(bool puzzleScreen) const = 0;
    virtual void initValue() = 0;
    virtual void deductHintPuzzleCoins(Granted answer, int level, int hintId, int kind) = 0;
    virtual void reduceHint(Granted answer, int level, int hintId, int kind) = 0;
    virtual void deductSkipPuzzleCoins(Granted answer, int level, int puzzleNo) = 0;
    virtual void deductSkipMiniCoins(Granted answer, int level, int puzzleNo) = 0;
    virtual void reduceSkip(Granted answer, int level, int puzzleNo) = 0;
    virtual void deductSkiplevelkeys(int level, Granted answer) = 0;
    virtual void walkthroughFun(int level) = 0;
    virtual void PuzzleVideoFun() = 0;
    virtual void gliteronofffun(int level) = 0;
    // The spent-amount label that flies off the heads-up display.
    virtual void TweencoinDecrese(int amount) = 0;
    // Resumes the spend that sent the player to the store page.
    virtual void checkYouHaveEnoughCoins() = 0;
    // The reward of one watched rewarded advert.
    virtual void doWatchVideoAction() = 0;
    // The attached level is leaving: every spend panel hidden, every stored answer dropped.
    virtual void levelDetached() = 0;

    // ================================================================ store page
    virtual void calEarnPage() = 0;
    // The store page on the tab gemsvalue selects (1 skips, 2 videos, 3 keys, else hints);
    // code is the spend waiting for the page (0: none), replaced by LevelID when that is set.
    virtual void earnCoins(int code) = 0;
    virtual void showCoinsPanel(bool shown) = 0;
    // Openers that end on a tab.
    virtual void visibleskippanell() = 0;
    virtual void visibleenergypanel() = 0;
    virtual void visiblekeypanell() = 0;
    // The page with no pending spend (LevelID 0).
    virtual void coinPanel() = 0;
    // A rewarded advert asked for by a level's hint panel.
    virtual void adsFun() = 0;
    // The store page's texts on the current language.
    virtual void LanSet() = 0;
    // A rewarded advert: shown when the advert service has one; its events come later.
    virtual void displayIncentivizedAd() = 0;

    // ================================================================ start-up and title
    virtual void DailyRewardCheck() = 0;
    // The daily reward's start-up check of the server's time (once per run).
    virtual void gettime() = 0;
    // The player-type choice, while none was chosen.
    virtual void playerfun() = 0;
    virtual void claimPanel() = 0;
    virtual void claimPanel1() = 0;
    // The locked-level panel's close button.
    virtual void closepanel() = 0;
    // The star track, made on first use.
    virtual void piggyfun() = 0;
    // The free spin wheel's refresh at every title entry: the icon (made once per run) into
    // spinpackfree, shown while a spin is left; the panel ready for spinmcfree.
    virtual void spinvisiblefree(const std::shared_ptr<DisplayObject>& icon,
                                 const std::shared_ptr<DisplayObject>& panel) = 0;
    // The wheel's draws over originalArrayfreeh / originalArrayfreem: a shuffle bag, so every
    // angle comes once in each round of draws.
    virtual std::function<double()> createRandomNumberGeneratorfreeh() = 0;
    virtual std::function<double()> createRandomNumberGeneratorfreem() = 0;
    // The daily-reward panel opened (or refreshed), its stamp renewed.
    virtual void DailyRewardFun() = 0;

    // ================================================================ after a level
    // The star-track teaser (its latch and the strip's place set by the caller), and whether
    // it shows.
    virtual void piggypopfun() = 0;
    virtual bool teaserShowing() const = 0;
    // The rating prompt.
    virtual void ratemepopfun() = 0;
    // The five-star panel is up.
    virtual bool ratingPanelShowing() const = 0;
    // The wheel opened for the spin a completion granted.
    virtual void showFreeWheel() = 0;
    // The locked-level panel wired for the frame the caller put it on (2 or 3).
    virtual void cantUsefun() = 0;

    // ================================================================ host services
    // The game's page in the store, and the rate buttons' way to it (with its click).
    virtual void rateusFun() = 0;
    virtual void Ratingfun1() = 0;
    // The five-star panel.
    virtual void rateuspanell() = 0;
    // The legacy coin converter's panel.
    virtual void convertor() = 0;
    // The special hint (10 hints) and the video hint (20 hints) of a scene; reduceHint1 the
    // free path. Only hint kind 20 is charged.
    virtual void deductnewHintPuzzleCoins(Granted answer, int level, int hintKind) = 0;
    virtual void deductnewvideohintCoins(Granted answer, int level, int hintKind) = 0;
    virtual void reduceHint1(Granted answer, int level, int hintKind) = 0;

    // ================================================================ what the menus set
    // The store page opened from the menus: the level it is for (0: none) and its tab.
    virtual void setLevelID(std::int32_t level) = 0;
    virtual void setGemsvalue(std::int32_t tab) = 0;
    // A level starts: glitter on where it was switched on; on the first level ever, on and
    // free, and saved so.
    virtual void glitterAtLevelStart(int level) = 0;
    // The star track's strip at a milestone; the free spins a finished level grants.
    virtual void setPlpanx(double x) = 0;
    virtual void setSpincountfree(std::int32_t spins) = 0;
};

}  // namespace qm
