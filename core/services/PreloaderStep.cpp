// Step 8, "preloader": the back key, the exit and daily-reward panels, the server time, the
// new-game feed, and the panel library that start-up waits for.
#include "core/GameRoot.h"
#include "core/subsystems/EconomyServices.h"
#include "core/subsystems/OnlineServices.h"

namespace qm {

void GameRoot::onPreloaderFrame() {
    notifycD("preloader");
    online_->NoAdArea();
    // From now on the back key opens and closes the exit panel; before, the device's own
    // action stands.
    lifecycleListeners_.push_back(context_.lifecycle.onBackKey([this](BackKeyEvent& e) { buttonPressed(e); }));

    hide("exit_panel");
    frameOf("exit_panel.mv2.mc", 1);
    hide("dailyreward");
    frameOf("dailyreward", 1);
    RewardCountHint = 1;
    RewardCountSkip = 1;
    RewardCountKey = 1;
    if (!reward_called) {
        reward_called = true;
        economy_->gettime();
    }
    FullPromotionVersion.clear();
    online_->newGamePromotion1();
    idvalue = 0;
    promo_load_error = false;

    EFFNO = -1;
    loadSwf();

    // The new-game promotion's class space and loader, ready before any feed can answer.
    sndAD1 = context_.mainSpace;
    sndlc1 = ModuleLoadSettings{sndAD1};
    sndloader1 = newLoader("");

    onPress("cantUse_Panel.closeBtn", "closepanel", [this] { economy_->closepanel(); });
    hide("cantUse_Panel");
}

}  // namespace qm
