// Steps 1 to 3 of the start-up chain, the logo splash's end, the panel libraries and the
// branch to the language screen or the title.
#include "core/GameRoot.h"
#include "core/save/SaveRecord.h"
#include "core/state/Configuration.h"
#include "core/subsystems/EconomyServices.h"
#include "core/subsystems/OnlineServices.h"
#include "level_runtime/library/InterfaceLibrary.h"
#include "platform/net/Http.h"

namespace qm {

void GameRoot::onStartupFrame() {
    // The stage is always the full 1920 x 1080 landscape screen here, so there is no quality
    // or scaling to choose. The debug controls of the art are not part of a player's build.
    resetToDefaults(context_.settings, context_.appVersion, context_.loop.now());
    loadReport_ = saves_.startupRead(*this, [this] { economy_->updateCoins(); });
    stop();

    lifecycleListeners_.push_back(context_.lifecycle.onDeactivate([this] { deActivate(); }));
    lifecycleListeners_.push_back(context_.lifecycle.onActivate([this] { Activate(); }));

    hide("popupMc");
    hide("popupMc1");
    if (auto resume = find("popupMc"))
        resume->addEventListener(EventType::PointerDown, "continueFun", [this](Event&) { continueFun(); });
    onPress("popupMc1.continu", "continueFun", [this] { continueFun(); });

    if (auto splash = find("VEK"))
        if (Clip* c = splash->asClip()) c->gotoAndPlay(2);

    DeviceId.clear();
    RefferalId.clear();
    if (context_.deviceServiceAvailable) {
        context_.lifecycle.enterImmersive(true);
        DeviceId = context_.lifecycle.deviceId();
    }

    // The effect channel and its volume (nothing plays on it yet).
    mySoundChanel1 = 0;
    mySoundTransform1 = 1;
}

void GameRoot::splashEnded() {
    context_.sound.stopAll();
    goTo("declaration");
}

void GameRoot::onDeclarationFrame() {
    notifycD("declaration");
    Configuration::assignDeclaration(*this, context_.appVersion);
    hide("askpanel");
    videoB1 = false;
    // The list starts empty and is asked for; a stored module older than its listed
    // version is deleted when it arrives.
    levelVersionCheckFun();
    after(kDeclarationDelayMs, [this] { gotoAndStop(3); });
}

void GameRoot::onLibrariesFrame() {
    notifycD("libraries");
    sndAD = context_.sharedSpace;
    sndlc = ModuleLoadSettings{sndAD};
    sndloader = newLoader(kInterfaceLibrary);
    sndloader->load(
        kInterfaceLibrary, sndlc, [this](ModuleLoader& loader) { sndgraphicsLoaded(loader); }, nullptr,
        interfaceLibraryBehaviours());

    Langdata = Value::array();
    csvData = Value::object();
    idToSearch.clear();

    arrSwfUrl = Value::array({Value(kPanelLibrary)});

    Configuration::assignLibraries(*this, context_.settings);

    // The store's in-app update check; the chain does not wait for it.
    if (AppUpdates* updates = context_.services.appUpdates.get(); updates && updates->isSupported()) {
        updates->checked.listen("inAppUpdates_successHandler",
                                [this](const UpdateAvailability& a) { inAppUpdates_successHandler(a); });
        updates->checkFailed.listen("inAppUpdates_failedHandler",
                                    [this](const std::string& m) { inAppUpdates_failedHandler(m); });
        updates->checkForUpdate();
    }

    RewardpromoLoaded = false;
    online_->RewardpromotionHandler();
    Rewardpromo_load_error = false;

    hide("LoaderAnim");
    hide("settingPanels");
    after(kStepDelayMs, [this] { goTo("ganalytics"); });
}

void GameRoot::sndgraphicsLoaded(ModuleLoader& loader) {
    // The libraries share one class space; the bridge is the library root's CommonCode. The
    // chain never waits for this: a level needs it only when it is attached.
    sndAD = context_.sharedSpace;
    if (auto content = loader.content()) commonObj = content->find("commonObj");
}

void GameRoot::inAppUpdates_successHandler(UpdateAvailability availability) {
    if (availability != UpdateAvailability::Available) return;
    if (AppUpdates* updates = context_.services.appUpdates.get()) updates->startUpdate();
}

void GameRoot::inAppUpdates_failedHandler(const std::string& message) {
    notify(message);
}

void GameRoot::loadSwf() {
    panelLibraries_.loadSwf();
}
void GameRoot::graphicsLoaded() {
    panelLibraries_.graphicsLoaded();
}

void GameRoot::gotoLanguage1() {
    after(kLanguageDelayMs, [this] {
        if (!LangPanelSaw) {
            online_->newgamepromotionHandler();
            goTo("LangBg");
            return;
        }
        // The legacy coin conversion of "ganalytics" (this run or an earlier one) is told once.
        if (panelvis >= 1 && panelvis < 2) {
            panelvis = 2;
            store(panelvis);
            show("updatepop");
        }
        online_->newgamepromotionHandler();
        goTo("Title1");
    });
}

}  // namespace qm
