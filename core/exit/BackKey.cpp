// The device's back key and the exit panel's two buttons. From "preloader" on the key never
// leaves a screen and never ends the game by itself: it only hides the link confirmation and
// opens or closes the exit panel. Opening it does not pause a level; its clock counts on.
#include <optional>

#include "core/GameRoot.h"
#include "core/exit/ExitMessage.h"
#include "core/subsystems/OnlineServices.h"
#include "level_runtime/HostedLevel.h"
#include "platform/display/TextField.h"

namespace qm {

void GameRoot::buttonPressed(BackKeyEvent& event) {
    // Whatever happens, the device's own action (leaving the game) is kept from happening.
    event.preventDefault();
    hide("askpanel");
    ClickSound();
    auto panel = find("exit_panel");
    if (!panel) return;
    if (panel->visible()) {
        panel->setVisible(false);
        return;
    }

    askExitQuestion();

    // Every opening inside a level is counted under the level's progress band.
    if (auto level = hostedLevel()) logExitBand(level->progressPoints());

    // The question comes over whatever is up, a pop-up made on top of the root since included
    // (under one it could be neither seen nor answered); only the link confirmation its
    // promotion slot asks comes over it.
    if (DisplayObject* parent = panel->parent()) {
        parent->addChild(panel);
        if (auto ask = find("askpanel"); ask && ask->parent() == parent) parent->addChild(ask);
    }
    panel->setVisible(true);
    languageFrame("exit_panel.mv2.yes.txt");
    languageFrame("exit_panel.mv2.exitss.txt");
    languageFrame("exit_panel.mv2.CbtnClose.txt");
    online_->fillPromotionSlot(find("exit_panel.promo_mc"), PromotionPlace::ExitPanel);
}

void GameRoot::askExitQuestion() {
    auto level = hostedLevel();
    const ExitMessage message =
        level ? ExitMessage::choose(true, isPlayLabel(level->screenLabel()), level->progressBarText())
              : ExitMessage::choose(levelAttached(), false, "");
    frameOf("exit_panel.mv2.mc", message.frame);
    if (message.frame == ExitMessage::kLeaveLevelWithShareLeft)
        if (auto text = findAs<TextField>("exit_panel.mv2.mc.mc.progress_text")) text->setText(message.shareLeft);
    languageFrame("exit_panel.mv2.mc.mc");
}

void GameRoot::levelChangedUnderExitPanel() {
    // The exit button answers for what is there when it is pressed: a level that arrived
    // under the question (the back key pressed while it loaded) is left, not the game quit,
    // so the question asks that now.
    auto panel = find("exit_panel");
    if (panel && panel->visible()) askExitQuestion();
}

void GameRoot::Enter_in() {
    ClickSound();
    hide("exit_panel");
}

void GameRoot::quitFun() {
    if (!levelAttached()) {
        // Outside a level the exit button ends the game at once; the save record was written
        // at the last change of saved state.
        context_.lifecycle.requestQuit();
        return;
    }
    hide("exit_panel");
    std::optional<std::int32_t> procount;
    if (auto level = hostedLevel()) {
        level->setPaused(true);
        procount = level->progressPoints();
    }
    store(effctsound);
    store(bgsoundon);
    MainMenu();
    panelfalse();
    online_->newGamePromotion();
    hide("mailpop1");
    // The star track's slide goes back out of its panel, and the panel and the free spin
    // wheel close, so the level page shows clean.
    if (auto piggy = find("piggy"); piggy && piggy->visible()) {
        if (Slide && Slide->parent() && Slide->parent()->name() == "SwapMc") Slide->removeFromParent();
        piggy->setVisible(false);
    }
    hide("spinmcfree");
    if (procount) logExitBand(*procount);
}

void GameRoot::logExitBand(std::int32_t procount) {
    if (auto text = analytics_text::levelExit(ssst, procount)) analytics_.log_LEVEL_EVENT(*text, ssst);
}

}  // namespace qm
