// Leaving a level: the way out that every exit takes (MainMenu), the detaching of the level,
// and panelfalse, which closes the pop-ups a level may have left open.
//
// MainMenu here is the application core's part of it, enough for the exit panel to leave a
// level: the level page's own work (loading board, module unloading, the store page's texts)
// comes with the level catalogue, which takes MainMenu over.
#include <functional>

#include "core/GameRoot.h"
#include "core/RootFrames.h"
#include "core/subsystems/EconomyServices.h"
#include "core/subsystems/OnlineServices.h"
#include "level_runtime/HostedLevel.h"

namespace qm {

namespace {
constexpr int kPopUpsFromFrame = root_frame::Maintitle;  // the pop-ups of "Maintitle" exist from then on
}  // namespace

void GameRoot::MainMenu() {
    context_.sound.stopAll();
    economy_->LanSet();
    LastEntryLevel = ssst;
    store(LastEntryLevel);
    if (levelAttached()) {
        if (auto level = hostedLevel()) {
            if (level->screenLabel() == "cong") {
                nextBtnClick = false;
                recordProgress(100);
            } else {
                level_progress();
                recordProgress(level->progressCount());
                logExitBand(level->progressPoints());
                context_.loop.clearTimer(level->clockId());
                level->removel();
            }
            storeData1(level->stateRecord());
            MainStorage();
        }
        detachLevel();
        online_->CheckNetBeforeSave();
    }
    store(bgsoundon);
    store(effctsound);
    if (currentFrame() == root_frame::GamePage) show("bgg");
    gamesound1();
    MainStorage();
    goTo("selectionLevel");
}

void GameRoot::detachLevel() {
    if (auto holder = find("MC1")) holder->removeChildren();
    // A level left while the pause dialog held it at 0.01 frames a second would leave the
    // menus frozen until the next activate; the menus always run at the normal rate.
    context_.lifecycle.setFrameRate(kFramesPerSecond);
}

void GameRoot::panelfalse() {
    // In this order. Pop-ups that another part builds are closed when they exist; the exit
    // panel, the link confirmation, the settings and the daily reward stay as they are.
    struct Row {
        std::function<std::shared_ptr<DisplayObject>()> find;
        bool toFirstFrame = false;
        bool fromPopUpFrame = false;
    };
    auto art = [this](const char* path) { return [this, path] { return find(path); }; };
    auto built = [](std::shared_ptr<DisplayObject>& member) { return [&member] { return member; }; };
    const Row rows[] = {
        {art("Rew_pop")},
        {built(mcVideoPuzzleContainer)},
        {built(mcWalkthrough)},
        {art("popupMc")},
        {art("popupMc1")},
        {built(mcSkiplevelContainer)},
        {built(mcSkipPuzzleContainer)},
        {built(mcHintPuzzleContainer)},
        {built(mcHintPuzzleContainer1)},
        {art("Emc1.mcEarnCoins")},
        {art("Emc1.mcEarnCoins.mcEarnCoins")},
        // The invite pop-up the store's tabs open goes with the store.
        {art("Invitepopup")},
        {art("rateuspanel")},
        {art("piggypop")},
        {art("adrewardpopup"), true, true},
        {art("ratemepanel"), true, true},
        {art("cantUse_Panel")},
        {art("loginpopup")},
        {art("mailpop")},
        {art("FullMc")},
        {art("RT_POP")},
    };
    for (const Row& row : rows) {
        if (row.fromPopUpFrame && currentFrame() < kPopUpsFromFrame) continue;
        auto popup = row.find();
        if (!popup) continue;
        popup->setVisible(false);
        if (row.toFirstFrame)
            if (Clip* c = popup->asClip()) c->gotoAndStop(1);
    }
}

}  // namespace qm
