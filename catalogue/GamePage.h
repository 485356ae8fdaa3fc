#pragma once
// The game page: from the player's choice of level n to level n running, and its end.
//
//   CheckFileValidate   level 1 or 26: the loading board plays, and at its end the module
//                       comes from the application package (Llod);
//                       a stored QM_<n>: loaded from storage (jusDisplay), the slow-load
//                       notice after 30 s;
//                       else: downloaded first (DownloadFile), stored, then loaded.
//   load completion     the module kept; the next level fetched behind it; attached
//                       (FileAfterloaded) only while the game page still shows.
//   FileAfterloaded     the level's root into MC1, handed its host, bridge and language, then
//                       displayToStartGame, which starts it at most once per attach.
//   failure             the error panel: its retry repeats the load, or the download from
//                       the primary folder; a bundle that does not verify counts as a failed
//                       download and its stored file is deleted.
//   leaving             MC1 emptied (MainMenu): everything the level started ends, and its
//                       module is unloaded on the loop's next turn, never inside the level's
//                       own event.
//
// The on-demand download and the next-level fetch are separate downloads, each with its own
// fallback; one file is never fetched twice at once (opening a level whose fetch runs takes
// the fetch over as its own download).
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "catalogue/ModuleDownload.h"
#include "platform/loop/EventLoop.h"
#include "platform/modules/BuiltInLevelModules.h"
#include "platform/modules/LevelModuleLoader.h"

namespace qm {

class Clip;
class CommonCode;
class DisplayObject;
class HostedLevel;
class LevelHost;
class LevelModuleStore;
class RootHost;

class GamePage {
public:
    struct Config {
        std::shared_ptr<ClassSpace> sharedSpace;  // the libraries' space
        std::string signingKeyHex;                // for downloaded levels
        // The interface library's bridge (null until ZK_UI has arrived).
        std::function<std::shared_ptr<CommonCode>()> bridge;
        // Told when a level was attached (its space and engine) and when it left (nulls).
        std::function<void(const std::shared_ptr<ClassSpace>&, const std::shared_ptr<HostedLevel>&)> attached;
        // The level's text table asked for again (a retry).
        std::function<void(int level)> requestTextTable;
        // How long reading a stored module takes, by level (none: the next turn).
        std::function<double(int level)> storageLoadMs;
    };

    GamePage(RootHost& root, LevelHost& host, LevelModuleStore& store, BuiltInLevelModules& builtIns, Config config);
    ~GamePage();
    GamePage(const GamePage&) = delete;
    GamePage& operator=(const GamePage&) = delete;

    // ---- the entry script's steps
    void CheckFileValidate();
    // The game page's home button while a level loads.
    void LHomebtn_fun();

    // ---- the steps, each as the road names it
    void onLoadingBoardEnd();
    void Llod();
    void jusDisplay();
    void DownloadFile();
    void CheckNextlevelValidate();
    void FileAfterloaded();
    void displayToStartGame();

    // ---- what the road shows
    const std::shared_ptr<HostedLevel>& attachedLevel() const { return level_; }
    // MainRefMc: the loaded module's root clip (also when it was not attached).
    const std::shared_ptr<DisplayObject>& MainRefMc() const { return rootClip_; }
    bool moduleLoaded() const { return module_ != nullptr; }
    const ModuleDownload& onDemand() const { return onDemand_; }
    const ModuleDownload& nextLevel() const { return nextLevel_; }
    bool errorShown() const { return errorShown_; }
    bool isBuiltIn(int level) const { return loader_.isBuiltIn(level); }

    static constexpr double kSlowLoadMs = 30000;
    static constexpr double kHomeDelayMs = 500;

private:
    enum class Retry { None, Packaged, Storage, Download };
    void loaded(LevelModuleLoad load, int level, int visit);
    void failed(Retry how);
    void retry();
    void showProgress(std::uint64_t loaded, std::uint64_t total, bool showBars);
    void levelLeft();
    void unload();
    void cancelLoads();
    bool onGamePage() const;

    RootHost& root_;
    LevelHost& host_;
    LevelModuleStore& store_;
    Config config_;
    OwnerId owner_;
    LevelModuleLoader loader_;
    ModuleDownload onDemand_;
    ModuleDownload nextLevel_;
    int visit_ = 0;  // one for each entry of the game page; a load of an older one is stale
    TimerId loadTimer_ = 0;
    TimerId slowTimer_ = 0;
    Retry retry_ = Retry::None;
    bool errorShown_ = false;
    bool startedThisAttach_ = false;
    std::unique_ptr<LevelModule> module_;
    std::shared_ptr<DisplayObject> rootClip_;
    std::shared_ptr<DisplayObject> container_;
    std::shared_ptr<HostedLevel> level_;
};

}  // namespace qm
