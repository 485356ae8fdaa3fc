#pragma once
// The level road: the menus' catalogue as the core reaches it. It brings together the parts
// of the road from the title into a level and back:
//   StartupCatalogue       the title's and the level page's side buttons
//   LevelModuleStore       QM_<n> files, their stamps and every way they are deleted
//   GamePage               loading, downloading, attaching and starting a level
//   CompletionBookkeeping  shared_object and the spend counters, up to the congratulation
//   CongratulationScreen   the level-complete panel and the level reward, which it installs
//   LevelPage              the chapter's level buttons, pages and scroller
//   LanguageScreen         the language screen's buttons and continue
//   DownloadManager        levels fetched and deleted ahead of time, one or a group at once
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "catalogue/CompletionBookkeeping.h"
#include "catalogue/GamePage.h"
#include "catalogue/LanguageScreen.h"
#include "catalogue/LevelModuleStore.h"
#include "catalogue/LevelPage.h"
#include "catalogue/StartupCatalogue.h"
#include "catalogue/downloads/DownloadManager.h"
#include "core/subsystems/CatalogueServices.h"
#include "platform/modules/BuiltInLevelModules.h"

namespace qm {

class CommonCode;
class CongratulationScreen;
class HostedLevel;
class LevelHost;
class RootHost;

class LevelRoad final : public CatalogueServices {
public:
    struct Config {
        std::shared_ptr<ClassSpace> sharedSpace;  // the libraries' space
        std::filesystem::path packageDir;         // the built-in levels' art, the text tables
        std::string signingKeyHex;                // for downloaded levels
        // The interface library's bridge (null until ZK_UI has arrived).
        std::function<std::shared_ptr<CommonCode>()> bridge;
        // Told when a level was attached (its space and engine) and when it left (nulls).
        std::function<void(const std::shared_ptr<ClassSpace>&, const std::shared_ptr<HostedLevel>&)> attached;
        // The level version list's value for level n (nullopt: none).
        std::function<std::optional<double>(int)> listedVersion;
        // GameRoot's MainMenu.
        std::function<void()> mainMenu;
        // How long reading a stored module takes (none: the next turn).
        std::function<double(int level)> storageLoadMs;
        // Registers the levels that come with the application (level 1): the program's own
        // library files of the package, or code a test links in.
        BuiltInLevelRegistration builtInLevels;
    };

    LevelRoad(RootHost& root, LevelHost& host, Config config, std::unique_ptr<StartupCatalogue> menus);
    ~LevelRoad() override;
    LevelRoad(const LevelRoad&) = delete;
    LevelRoad& operator=(const LevelRoad&) = delete;

    GamePage& gamePage() { return *gamePage_; }
    const GamePage& gamePage() const { return *gamePage_; }
    LevelModuleStore& store() { return store_; }
    LevelPage& levelPage() { return levelPage_; }
    LanguageScreen& languageScreen() { return languageScreen_; }
    CompletionBookkeeping& bookkeeping() { return bookkeeping_; }
    StartupCatalogue& menus() { return *menus_; }
    CongratulationScreen& congratulation() { return *congratulation_; }
    DownloadManager& downloads() { return downloads_; }
    // The attached engine, or null.
    const std::shared_ptr<HostedLevel>& attachedLevel() const { return gamePage_->attachedLevel(); }
    // Registers a level that comes with the application (level 26 once its module exists).
    void addBuiltIn(const LevelModuleEntry& entry, const std::filesystem::path& manifest) {
        builtIns_.add(entry, manifest);
    }

    // ---- the menus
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
    void Downloadlevelpopup() override { downloads_.Downloadlevelpopup(); }
    void titleShown() override { menus_->titleShown(); }
    void onConnection(bool available) override { downloads_.onConnection(available); }
    void init_game_select() override { menus_->init_game_select(); }
    void game_selection(int chapter) override { menus_->game_selection(chapter); }
    void levelCompleted() override { menus_->levelCompleted(); }
    void randomLevelFun() override { menus_->randomLevelFun(); }
    void updateCoins1() override { menus_->updateCoins1(); }
    void addListener_Levelselection() override { menus_->addListener_Levelselection(); }
    void SimpleDemo1() override { menus_->SimpleDemo1(); }
    void FromccodeNplayagnfn() override;
    void GameLoadfun1() override { menus_->GameLoadfun1(); }
    void EmailVek() override { menus_->EmailVek(); }
    void FbVek() override { menus_->FbVek(); }
    void InstaVek() override { menus_->InstaVek(); }
    void TweetVek() override { menus_->TweetVek(); }
    void WappFVek1() override { menus_->WappFVek1(); }
    void ContactFun1() override { menus_->ContactFun1(); }
    void ContactFun() override { menus_->ContactFun(); }
    void gamenext() override { menus_->gamenext(); }
    void gameprev() override { menus_->gameprev(); }
    void gameprev1() override { menus_->gameprev1(); }
    void CreateStoreFun() override { menus_->CreateStoreFun(); }

    // ---- the level page
    void start() override { levelPage_.start(); }
    void levelinitialState() override { downloads_.levelinitialState(); }
    void goTotalLevel() override { levelPage_.goTotalLevel(); }
    void levelCheck_fun2() override { levelPage_.levelCheck_fun2(); }
    void LoadCheck2() override { levelPage_.LoadCheck2(); }

    // ---- the language screen
    void setUpLanguagePanel(const std::shared_ptr<DisplayObject>& panel) override { languageScreen_.setUp(panel); }
    void Titlecontinuefun1() override;

    // ---- the game page
    void CheckFileValidate() override { gamePage_->CheckFileValidate(); }
    void LHomebtn_fun() override { gamePage_->LHomebtn_fun(); }
    void displayToStartGame() override { gamePage_->displayToStartGame(); }

    // ---- completion
    void shared_object(int level, double score) override { bookkeeping_.shared_object(level, score); }
    void setCongratulation(std::shared_ptr<CongratulationSteps> steps) override {
        bookkeeping_.setCongratulation(std::move(steps));
    }
    void CalculateCoinsSpent(int n) override { bookkeeping_.CalculateCoinsSpent(n); }
    void CalculateCoinsSpentSkip(int n) override { bookkeeping_.CalculateCoinsSpentSkip(n); }
    void SttarCountFun() override { bookkeeping_.SttarCountFun(); }
    void offerPendingReward() override;
    void MainMenu() override {
        if (config_.mainMenu) config_.mainMenu();
    }
    void GameLoadfun() override;

    void setLevelComplete(bool complete) override;
    void setSt1(std::int32_t level) override;
    void setNewgameswf(bool loaded) override;
    void setAdloaded(bool loaded) override;
    void setLevelRewardPromo(bool shown) override;

private:
    RootHost& root_;
    LevelHost& host_;
    Config config_;
    std::unique_ptr<StartupCatalogue> menus_;
    BuiltInLevelModules builtIns_;
    LevelModuleStore store_;
    LevelPage levelPage_;
    LanguageScreen languageScreen_;
    DownloadManager downloads_;
    std::unique_ptr<GamePage> gamePage_;
    CompletionBookkeeping bookkeeping_;
    std::shared_ptr<CongratulationScreen> congratulation_;
};

}  // namespace qm
