// Step 9, "Maintitle": login tracking and the app-open event, the hidden pop-ups, the store
// page, the seven spend pop-ups and the video link tables; then the language screen or the
// title.
#include <chrono>

#include "core/GameRoot.h"
#include "core/subsystems/EconomyServices.h"
#include "core/subsystems/OnlineServices.h"

namespace qm {

void GameRoot::onMaintitleFrame() {
    notifycD("Maintitle");
    online_->uniqplayerDatabaseRequest1();
    online_->NoAdArea();
    analytics_.logPlayerEntryEvent();

    frameOf("adrewardpopup", 1);
    hide("adrewardpopup");
    hide("playerpopup");
    // A returning player who has neither chosen a player type nor ever opened a level; on
    // the first run the language screen offers it instead.
    if (LangPanelSaw && !playertype && !adsshow) economy_->playerfun();

    _pmouseOver = false;
    Slide = getClass("slide");
    GGNo = 1;
    economy_->claimPanel();
    economy_->claimPanel1();
    ExtraGet = false;
    economy_->calEarnPage();
    LevelID1 = 0;
    stateNo1 = 0;
    gemsvalue = 0;
    clickFinG = false;
    videoseen = false;
    hide("ratemepanel");
    frameOf("ratemepanel", 1);

    GliterMC = buildSpendPanel("Gliter_mc", "Gmc_gliter");
    isEnoughCoinAvaiable_Gliter = false;
    mcHintPuzzleContainer1 = buildSpendPanel("mcHintPuzzleContainer_mc1", "Hmc2");
    HpuzzNo1 = 0;
    isHintEnoughCoinAvaiable = false;
    isHintEnoughCoinAvaiable1 = false;
    BZoomID1 = 0;
    mcSkipPuzzleContainer = buildSpendPanel("mcSkipPuzzleContainer_mc", "Smc1");
    isEnoughCoinAvaiable = false;
    SpuzzNo = 0;
    mcSkiplevelContainer = buildSpendPanel("levelskip_mc", "Lskip");
    isLevelEnoughCoinAvaiable = false;
    mcWalkthrough = buildSpendPanel("mcWalkthrough_mc", "Wmc1");
    isEnoughCoinAvaiable_Walkthrough = false;
    fillVideoLinks();
    mcVideoPuzzleContainer = buildSpendPanel("mcVideoPuzzleContainer_mc", "Vmc1");
    isEnoughCoinAvaiable1 = false;
    mcHintPuzzleContainer = buildSpendPanel("mcHintPuzzleContainer_mc", "Hmc1");
    hintCHeck = false;
    HpuzzNo = 0;
    BZoomID = 0;

    TIME = 5;
    const double nowMs = static_cast<double>(
        std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::system_clock::now().time_since_epoch())
            .count());
    CurrentDayDate = Value::date(nowMs);
    setlangvar = false;
    setanimvar = false;
    onetime = false;

    gotoLanguage1();
}

std::shared_ptr<DisplayObject> GameRoot::buildSpendPanel(const std::string& symbol, std::string_view holder) {
    std::shared_ptr<DisplayObject> panel = getClass(symbol);
    if (auto h = find(holder)) h->addChild(panel);
    panel->setVisible(false);
    if (Clip* c = panel->asClip()) c->gotoAndStop(1);
    return panel;
}

}  // namespace qm
