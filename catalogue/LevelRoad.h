#pragma once
// The least of the level road that a level needs to run: the game page loads a level module
// that comes with the application, attaches it (FileAfterloaded) and shows its "game"; when
// the level leaves the level holder MC1 (MainMenu), what it started ends and its module is
// unloaded; the language screen's continue hands an attached level the new language.
//
// It stands in front of the menus' catalogue and passes every other call through, so the
// level catalogue's own road (downloads, stored modules, the loading boards) replaces it
// without touching the callers.
//
// A module is unloaded on the loop's next turn after its level left MC1, never inside the
// level's own event: the press that led out of the level is still running level code then.
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "catalogue/CatalogueServices.h"
#include "catalogue/LevelButtons.h"
#include "platform/loop/EventLoop.h"
#include "platform/modules/BuiltInLevelModules.h"
#include "platform/modules/LevelModuleLoader.h"

namespace qm {

class CommonCode;
class DisplayObject;
class LevelContainer;
class LevelHost;
class RootHost;

class LevelRoad final : public CatalogueServices {
public:
    struct Config {
        std::shared_ptr<ClassSpace> sharedSpace;  // the libraries' space
        std::filesystem::path packageDir;          // where the built-in levels' art is
        std::string signingKeyHex;                  // for downloaded levels
        // The interface library's bridge (null until ZK_UI has arrived).
        std::function<std::shared_ptr<CommonCode>()> bridge;
        // Told when a level was attached (its space and engine) and when it left (nulls).
        std::function<void(const std::shared_ptr<ClassSpace>&, const std::shared_ptr<LevelContainer>&)> attached;
    };

    LevelRoad(RootHost& root, LevelHost& host, Config config, std::unique_ptr<CatalogueServices> menus);
    ~LevelRoad() override;
    LevelRoad(const LevelRoad&) = delete;
    LevelRoad& operator=(const LevelRoad&) = delete;

    // Loads level n now and attaches it; false when it can't be loaded here (not built in,
    // or the interface library has not arrived).
    bool loadLevel(int level);
    // FileAfterloaded: the loaded module's root into MC1, the level handed over and started.
    void FileAfterloaded();
    // The attached engine, or null.
    const std::shared_ptr<LevelContainer>& attachedLevel() const { return level_; }
    const LevelButtons& levelButtons() const { return buttons_; }
    bool moduleLoaded() const { return module_ != nullptr; }

    // ---- the menus' catalogue, passed through
    void FFun() override { menus_->FFun(); }
    void pfunn() override { menus_->pfunn(); }
    void onclicknews() override { menus_->onclicknews(); }
    void onclicksetting() override { menus_->onclicksetting(); }
    void onEarnFun2() override { menus_->onEarnFun2(); }
    void onEarnFun33() override { menus_->onEarnFun33(); }
    void onEarnFun22() override { menus_->onEarnFun22(); }
    void onEarnFun24() override { menus_->onEarnFun24(); }
    void promotionFun() override { menus_->promotionFun(); }
    void shareGameFun() override { menus_->shareGameFun(); }
    void Downloadlevelpopup() override { menus_->Downloadlevelpopup(); }
    void init_game_select() override { menus_->init_game_select(); }
    void game_selection(int chapter) override { menus_->game_selection(chapter); }
    void levelCompleted() override { menus_->levelCompleted(); }
    // The menus' continue, then the attached level takes the new language.
    void Titlecontinuefun1() override;
    void randomLevelFun() override { menus_->randomLevelFun(); }
    void updateCoins1() override { menus_->updateCoins1(); }
    void start() override { menus_->start(); }
    void addListener_Levelselection() override { menus_->addListener_Levelselection(); }
    void levelinitialState() override { menus_->levelinitialState(); }
    void SimpleDemo1() override { menus_->SimpleDemo1(); }
    // The menus' set-up of the chapter's buttons, then the loadable levels' buttons armed.
    void goTotalLevel() override;
    void FromccodeNplayagnfn() override { menus_->FromccodeNplayagnfn(); }
    void GameLoadfun1() override { menus_->GameLoadfun1(); }
    void EmailVek() override { menus_->EmailVek(); }
    void FbVek() override { menus_->FbVek(); }
    void InstaVek() override { menus_->InstaVek(); }
    void TweetVek() override { menus_->TweetVek(); }
    void WappFVek1() override { menus_->WappFVek1(); }
    void ContactFun1() override { menus_->ContactFun1(); }
    void gamenext() override { menus_->gamenext(); }
    void gameprev() override { menus_->gameprev(); }
    void gameprev1() override { menus_->gameprev1(); }
    void CreateStoreFun() override { menus_->CreateStoreFun(); }
    // Giving up the level while it loads: the load does not come.
    void LHomebtn_fun() override;
    // The menus' check, then a level that comes with the application is loaded once its
    // loading board has played.
    void CheckFileValidate() override;

    static constexpr double kLoadingBoardMs = 1000;

private:
    void levelLeft();
    void unload();

    RootHost& root_;
    LevelHost& host_;
    Config config_;
    std::unique_ptr<CatalogueServices> menus_;
    OwnerId owner_;
    BuiltInLevelModules builtIns_;
    LevelModuleLoader loader_;
    LevelButtons buttons_;
    TimerId pendingLoad_ = 0;
    std::unique_ptr<LevelModule> module_;
    std::shared_ptr<DisplayObject> root_clip_;
    std::shared_ptr<LevelContainer> level_;
};

}  // namespace qm
