#pragma once
// What the core asks of the menus and the level catalogue: the title's buttons, the chapter
// cards, the language screen's continue, the level page's set-up and buttons, and the game
// page's steps before a level loads. The root screens call these from their entry scripts;
// the handlers of presses take no argument (the press itself is never read).
#include <cstdint>
#include <memory>

namespace qm {

class CongratulationSteps;
class DisplayObject;

class CatalogueServices {
public:
    virtual ~CatalogueServices() = default;

    // ---- title buttons
    virtual void FFun() = 0;                // an empty player name becomes "Player0001"
    virtual void pfunn() = 0;               // the star track
    virtual void onclicknews() = 0;         // the news panel
    virtual void onclicksetting() = 0;      // the settings panel
    virtual void onEarnFun2() = 0;          // the store page on hints
    virtual void onEarnFun33() = 0;         // ... skips
    virtual void onEarnFun22() = 0;         // ... videos
    virtual void onEarnFun24() = 0;         // ... keys
    virtual void promotionFun() = 0;        // the maker's page, after the link confirmation
    virtual void shareGameFun() = 0;        // the share sheet
    virtual void Downloadlevelpopup() = 0;  // the level download pop-up
    // The end of every title set-up ("Title1" once a run, "Title" at each return): the update
    // notice asks the app version feed when its panel is new, and a visit of the language
    // screen from the settings panel comes back to that panel.
    virtual void titleShown() {}
    // The network monitor's report, after isNetworkFailed was set from it: the downloads
    // stop or start again.
    virtual void onConnection(bool available) { (void)available; }

    // ---- chapter cards
    virtual void init_game_select() = 0;
    // The card of chapter 1 or 2 was pressed.
    virtual void game_selection(int chapter) = 0;
    // The completed-level count of each chapter on its card, the last chosen card lit.
    virtual void levelCompleted() = 0;

    // ---- language screen
    // The language panel made for this visit of "LangBg", before it is shown.
    virtual void setUpLanguagePanel(const std::shared_ptr<DisplayObject>& panel) { (void)panel; }
    virtual void Titlecontinuefun1() = 0;

    // ---- level page
    virtual void randomLevelFun() = 0;
    virtual void updateCoins1() = 0;
    virtual void start() = 0;
    virtual void addListener_Levelselection() = 0;
    virtual void levelinitialState() = 0;
    virtual void SimpleDemo1() = 0;
    virtual void goTotalLevel() = 0;
    virtual void FromccodeNplayagnfn() = 0;
    virtual void GameLoadfun1() = 0;
    // The chapter's level buttons redrawn, and the level chosen (st1) started from the page.
    virtual void levelCheck_fun2() {}
    virtual void LoadCheck2() {}
    virtual void EmailVek() = 0;
    virtual void FbVek() = 0;
    virtual void InstaVek() = 0;
    virtual void TweetVek() = 0;
    virtual void WappFVek1() = 0;
    virtual void ContactFun1() = 0;
    // The contact mail notice (mailpop), with its click.
    virtual void ContactFun() = 0;

    // ---- game page
    virtual void gamenext() = 0;
    virtual void gameprev() = 0;
    virtual void gameprev1() = 0;
    virtual void CreateStoreFun() = 0;
    virtual void LHomebtn_fun() = 0;
    virtual void CheckFileValidate() = 0;
    // The attached level to "game", once per attach (also the advert's close calls it).
    virtual void displayToStartGame() {}

    // ---- completion bookkeeping (the level's report and the help spent on it)
    // The level's completion report: the bookkeeping in its order, handing over to the
    // congratulation screen's steps at their places (catalogue/CongratulationSteps.h).
    virtual void shared_object(int level, double score) { (void)level, (void)score; }
    // The congratulation screen installs its steps here; null takes them out again.
    virtual void setCongratulation(std::shared_ptr<CongratulationSteps> steps) { (void)steps; }
    // SpentCount[ssst] += n and SpentCountskip[ssst] += n, copied into the record.
    virtual void CalculateCoinsSpent(int n) { (void)n; }
    virtual void CalculateCoinsSpentSkip(int n) { (void)n; }
    // totalstarcount recounted from the star flags.
    virtual void SttarCountFun() {}
    // A first-completion refund still owed is offered (on the title and the level page).
    virtual void offerPendingReward() {}

    // ---- the ways out and on that the congratulation screen takes
    // Every way out of a level (GameRoot::MainMenu).
    virtual void MainMenu() {}
    // Click, then GameLoadfun1.
    virtual void GameLoadfun() {}

    // ---- what the economy and the online services set
    // A level skipped counts as completed; the locked level the selection opens.
    virtual void setLevelComplete(bool complete) = 0;
    virtual void setSt1(std::int32_t level) = 0;
    // The new-game promotion's module is loaded; an interstitial is ready; the congratulation's
    // promotion is taken.
    virtual void setNewgameswf(bool loaded) = 0;
    virtual void setAdloaded(bool loaded) = 0;
    virtual void setLevelRewardPromo(bool shown) = 0;
};

}  // namespace qm
