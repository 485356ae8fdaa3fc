#pragma once
// GameRoot: the root clip of the main module and the one owner of the application. Its 19
// frames are the start-up steps (1 to 9) and the screens (10 to 19); moving to a label runs
// that frame's script at once. Its value fields are RootFields, grouped by the subsystem
// that owns them; the runtime objects (loaders, class spaces, the interface bridge, the
// version list, sound channels, the pop-ups built from library symbols) are members here.
//
// The chain, each step the script of one frame:
//   1 (onStartupFrame)           defaults, save files, lifecycle, the logo splash; waits for
//                                the splash's frame 120
//   2 "declaration"              version, level version list; 500 ms
//   3 "libraries"                ZK_UI requested, update check, reward feed; 50 ms
//   4 "ganalytics" .. 7 "coremob" the services of the other subsystems; 50 ms each
//   8 "preloader"                back key, panels, server time; DesignPanel, the one load
//                                start-up waits for; 10 ms after it arrives music and
//   9 "Maintitle"                pop-ups, store page, spend panels, video links; 100 ms, then
//   19 "LangBg" on the first run, else 10 "Title1" and 50 ms later 11 "Title".
//
// The frame number tells how far start-up has come, and other parts test it: 3 or more
// (pause and background act), 8 or more (the exit panel exists), 9 or more (the pop-ups
// exist), 10 or more (the title was reached), 14 (the game page).
//
// Made by the main module's class space (behaviours()), then placed on the stage, which
// shows frame 1.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/RootHost.h"
#include "core/analytics/AnalyticsCatalogue.h"
#include "core/mail/SupportMail.h"
#include "core/save/SaveFiles.h"
#include "core/startup/ModuleLoader.h"
#include "core/startup/StartupModuleLoader.h"
#include "core/state/RootFields.h"
#include "core/text/LevelVersionCheck.h"
#include "platform/device/Lifecycle.h"
#include "platform/display/Clip.h"
#include "platform/modules/BuiltInLevelModules.h"
#include "platform/net/Http.h"
#include "platform/net/UrlEncoding.h"
#include "platform/services/PushNotifications.h"
#include "platform/services/Reachability.h"
#include "platform/services/Services.h"
#include "platform/sound/SoundService.h"
#include "platform/symbols/ClassSpace.h"
#include "platform/symbols/SymbolBehaviour.h"

namespace qm {

class HostedLevel;
class RootLevelHost;
class CatalogueServices;
class EconomyServices;
class GameRoot;
class OnlineServices;
class Links;
class PrivateStorage;
class Settings;
class Stage;

// A class made by getClass("Scrollbar") is handed the stage in this field.
struct StageInstanceField {
    virtual ~StageInstanceField() = default;
    Stage* stageIns = nullptr;
};

class GameRoot final : public Clip, public RootFields, public SymbolBehaviour, public RootHost {
public:
    // The subsystems around the root, made for each GameRoot as it is made (the game's assembly
    // in app/game/ gives the game's own; the core only knows their interfaces).
    struct Subsystems {
        std::function<std::unique_ptr<EconomyServices>(GameRoot&)> economy;
        std::function<std::unique_ptr<OnlineServices>(GameRoot&)> online;
        // Made last: the menus and the level catalogue reach the level host and the others.
        std::function<std::unique_ptr<CatalogueServices>(GameRoot&)> catalogue;
    };

    // What the application starts GameRoot with. It must outlive GameRoot.
    struct Context {
        EventLoop& loop;
        PrivateStorage& storage;
        const Settings& settings;
        Services& services;
        Http& http;
        Links& links;
        SoundService& sound;
        Lifecycle& lifecycle;
        // The main module's own class space and the shared one the libraries load into
        // (its parent is the main module's).
        std::shared_ptr<ClassSpace> mainSpace;
        std::shared_ptr<ClassSpace> sharedSpace;
        // The application package: module M is the manifest packageDir/M.json.
        std::filesystem::path packageDir;
        std::string appVersion;
        // Whether the device offers its display and device-identity service.
        bool deviceServiceAvailable = true;
        // How long the package takes to hand over a module, by name (none: at once).
        std::function<double(const std::string& module)> moduleArrivalMs = nullptr;
        // The levels that come with the application (LevelRoad::Config::builtInLevels).
        BuiltInLevelRegistration builtInLevels = nullptr;
        Subsystems subsystems = {};
        // The settings panel's switch that points level downloads at the two test folders;
        // the game's assembly turns it on in debug builds only.
        bool levelSourceSwitch = false;
        // Where the player hears of what went wrong outside the game's screens (a damaged save
        // set aside); none: not told.
        std::function<void(const std::string&)> notice = nullptr;
    };

    // One root screen entered: the frame, its label ("" for frames without one) and when.
    struct ScreenEntry {
        int frame = 0;
        std::string label;
        double ms = 0;
    };

    static constexpr int kFrames = 19;
    static constexpr const char* kInterfaceLibrary = "ZK_UI";
    static constexpr const char* kPanelLibrary = "DesignPanel";
    static constexpr double kDeclarationDelayMs = 500;
    static constexpr double kStepDelayMs = 50;
    static constexpr double kLanguageDelayMs = 100;
    static constexpr double kTitleDelayMs = 50;

    // The classes the main module binds: GameRoot itself, the logo splash and the exit panel.
    static ClassSpace::Behaviours behaviours(Context& context);

    explicit GameRoot(Context& context);
    ~GameRoot() override;

    void onSymbolBuilt() override;

    // ---- the root screens
    const std::vector<ScreenEntry>& screenHistory() const { return screens_; }
    // Called as each root screen is entered, before its script runs.
    void setScreenListener(std::function<void(const ScreenEntry&)> listener) { screenListener_ = std::move(listener); }

    // ---- frame scripts
    void onStartupFrame();
    void onDeclarationFrame();
    void onLibrariesFrame();
    void onGanalyticsFrame();
    void onAdmobFrame();
    void onPromoteFrame();
    void onCoremobFrame();
    void onPreloaderFrame();
    void onMaintitleFrame();
    void onTitle1Frame();
    void onTitleFrame();
    void onGamePageFrame();
    void onSelectionLevelFrame();
    void onLangBgFrame();

    // ---- the chain
    // The logo splash reached its last frame.
    void splashEnded();
    void sndgraphicsLoaded(ModuleLoader& loader);
    void loadSwf();
    void graphicsLoaded();
    void gotoLanguage1();
    void inAppUpdates_successHandler(UpdateAvailability availability);
    void inAppUpdates_failedHandler(const std::string& message);

    // ---- symbols
    // A fresh instance of the class of that name: from the shared class space of the
    // libraries when it defines one, else from the main module. An unknown name throws
    // UnknownClassError to the caller. "Scrollbar" gets the stage in stageIns.
    std::shared_ptr<DisplayObject> getClass(const std::string& name) override;
    // The same over the new-game promotion's class space.
    std::shared_ptr<DisplayObject> getClassA(const std::string& name);

    // ---- the level version list (asked for once per run at "declaration")
    void levelVersionCheckFun() { levelVersions_.start(srcUrl); }
    const LevelVersionCheck& levelVersions() const { return levelVersions_; }

    // ---- pause, background and resume (core/RootLifecycle.cpp)
    static constexpr double kFramesPerSecond = 24;
    static constexpr double kPausedFramesPerSecond = 0.01;
    // The in-level pause button: the pause dialog popupMc1, the level frozen.
    void pauseGame();
    // The device going to the background (and an advert opening): the resume dialog popupMc
    // from "Maintitle" on, the level frozen.
    void deActivate() override;
    // Back from the background: the normal frame rate; the dialog and the freeze stay.
    void Activate();
    // A press on a dialog (or an advert's close): the level, or the menu music, resumes.
    void continueFun() override;
    void soundreset();
    void UrateusFun();
    // The attached level's progress report, at a play label.
    void level_progress();
    // A level is attached exactly while the level holder MC1 has a child.
    bool levelAttached() const override;
    // The attached level as the host sees it (MainRefMc.gamecontainer); null when none.
    std::shared_ptr<HostedLevel> hostedLevel() const override;
    // GameRoot as the host of the level it attaches (core/level_host/).
    RootLevelHost& levelHost() { return *levelHost_; }
    void stopLevelSounds() override;

    // ---- the back key and the exit panel (core/exit/)
    void buttonPressed(BackKeyEvent& event);
    // A level attached or detached: the exit panel's question, when it is up, asks again
    // about what its exit button now does.
    void levelChangedUnderExitPanel();
    void quitFun();
    void Enter_in();
    // Every way out of a level: progress, state record and save record written, the level
    // detached, the level page shown.
    void MainMenu();
    // Empties MC1, and brings the frame rate back to normal if a pause held it down.
    void detachLevel();
    // Hides the pop-ups a level may have left open.
    void panelfalse();

    // ---- sound (core/sound/)
    // An effect once at full volume on the effect channel, unless effects are off; a name no
    // library sound has plays nothing. Effects overlap: each runs to its end.
    void Playsound(const std::string& name) override;
    void ClickSound() override { Playsound("arrowsnd"); }
    void btnSoundFun() { Playsound("arrowsnd"); }
    void panelSoundFun() override { Playsound("panelpop"); }
    // Stops every sound, then loops "bgSnd" on the music channel while music is on.
    void gamesound1() override;
    // The settings panels' switches (frame 1 on, 2 off; the check box's frame 2 ticked), shown
    // in the in-level settings panel while a level is attached, else in the title's.
    void bgsoundcheck() override;
    void effectsoundcheck() override;
    void voicesoundcheck() override;
    void panelsoundcheck() override;
    // The same flags toggled, stored and written, with nothing shown.
    void bgsoundvarcheck();
    void effectsoundvarcheck();
    void voicesoundvarcheck();
    void panelsoundvarcheck();

    // ---- link confirmation (core/links/)
    // Shows askpanel for the request in UrlGet; yes opens it and empties UrlGet, no keeps it.
    void askFun() override;
    void onclickyes();
    void onclickno();

    // ---- the save files
    void MainStorage() override { saves_.mainStorage(*this); }
    void storeData1(const Value& levelState = Value()) { saves_.storeData1(*this, levelState, currentFrame()); }
    void WriteGameData() { saves_.writeGameData(*this, currentFrame()); }
    void retriveDatas1() override;
    void storeKey(std::string_view key) override;
    const SaveFiles::LoadReport& loadReport() const { return loadReport_; }

    // ---- support mail: subject and body for the current language
    void ContactDetails() override { SupportMail::contactDetails(*this, Language, version); }
    void composeSupportMail() override { SupportMail::compose(context_.links, *this, context_.settings); }

    // ---- the title and the root screens (core/title/)
    // The update badge shows while the feed's version1 is newer than CurrentVer, else while
    // an announced new game (newgameavailable "YES", not yet in CompletedLevels under newvar)
    // has its promotion module loaded (newgameswf) and get_now is false.
    static bool updateBadgeShows(const RootFields& fields);
    // The title's promotion badge is hidden once a promotion was applied here or in the cloud.
    static bool promotionBadgeShows(const RootFields& fields);
    // The title buttons' handlers and the level page's belong to the menus.
    CatalogueServices& catalogue() override { return *catalogue_; }
    SoundService& sound() override { return context_.sound; }
    void gotoScreen(std::string_view label) override { goTo(label); }
    std::shared_ptr<Clip> levelTimeline() const override;
    // The free spin wheel's icon and panel (the title set-up makes them), the level page's
    // panel (each visit makes a new one) and the language panel (each visit of "LangBg").
    std::shared_ptr<DisplayObject> spinlogfree;
    std::shared_ptr<DisplayObject> spinmcPanelfree;
    std::shared_ptr<DisplayObject> levePanel;
    std::shared_ptr<DisplayObject> languagePanel;

    // ---- trace hooks: every subsystem hands them progress texts; they have no effect
    void notify(const std::string&) {}
    void notify2(const std::string&) {}
    void notify3(const std::string&) {}
    void notify4(const std::string&) {}
    void notifycD(const std::string&) {}
    void notifyurl(const std::string&) {}
    void notifyIronsource(const std::string&) {}
    void notifyFCM(const std::string&) {}
    void notifyAdS1(const std::string&) {}
    void notifyAdS3(const std::string&) {}
    void notifySave1(const std::string&) {}
    void notifyLog(const std::string&) {}
    void notifyca(const std::string&) {}
    void notifyarabic(const std::string&) {}

    // ---- RootHost
    RootFields& fields() override { return *this; }
    EventLoop& loop() override { return context_.loop; }
    const Settings& settings() const override { return context_.settings; }
    Services& services() override { return context_.services; }
    Http& http() override { return context_.http; }
    Links& links() override { return context_.links; }
    PrivateStorage& storage() override { return context_.storage; }
    AnalyticsCatalogue& analytics() override { return analytics_; }
    EconomyServices& economy() override { return *economy_; }
    OnlineServices& online() override { return *online_; }
    int rootFrame() const override { return currentFrame(); }
    ReachabilityMonitor* cloudMonitor(bool firstCheck) override {
        return firstCheck ? CloudMonitor2.get() : CloudMonitor.get();
    }
    std::shared_ptr<DisplayObject> instance(std::string_view path) const override { return find(path); }

    // What GameRoot was started with (the subsystems' makers read it).
    Context& context() { return context_; }

    // ---- runtime objects
    // The class space the libraries load into (set at step 3) and the new-game promotion's
    // (set at step 8); null before.
    std::shared_ptr<ClassSpace> sndAD;
    ModuleLoadSettings sndlc;
    std::unique_ptr<ModuleLoader> sndloader;
    std::shared_ptr<ClassSpace> sndAD1;
    ModuleLoadSettings sndlc1;
    std::unique_ptr<ModuleLoader> sndloader1;
    // The panel libraries' loaders, one per module, kept so their classes stay loaded.
    std::vector<std::unique_ptr<ModuleLoader>> panelLoaders;
    // The interface library's bridge object, once ZK_UI has arrived.
    std::shared_ptr<DisplayObject> commonObj;

    // Tracking form and its senders, the country lookup's sender.
    FormFields variables;
    HttpRequest databaseloader;
    HttpRequest databaseloader1;
    HttpRequest geoLoader;
    // The network monitor (started at "admob") and the two cloud pre-check monitors.
    std::unique_ptr<ReachabilityMonitor> monitor;
    std::unique_ptr<ReachabilityMonitor> CloudMonitor;
    std::unique_ptr<ReachabilityMonitor> CloudMonitor2;
    // The push service description of "promote".
    PushSetup FCMservice;

    // Sound channels: menu music and the effect played last, with their volumes.
    SoundChannelId mySoundChanel = 0;
    double mySoundTransform = 1;
    SoundChannelId mySoundChanel1 = 0;
    double mySoundTransform1 = 1;

    // Built at "Maintitle": the spend pop-ups and the star track's slide.
    std::shared_ptr<DisplayObject> GliterMC;
    std::shared_ptr<DisplayObject> mcHintPuzzleContainer1;
    std::shared_ptr<DisplayObject> mcSkipPuzzleContainer;
    std::shared_ptr<DisplayObject> mcSkiplevelContainer;
    std::shared_ptr<DisplayObject> mcWalkthrough;
    std::shared_ptr<DisplayObject> mcVideoPuzzleContainer;
    std::shared_ptr<DisplayObject> mcHintPuzzleContainer;
    std::shared_ptr<DisplayObject> Slide;

private:
    // Frame rate 0.01 and the attached level marked paused; at a play label its clock and
    // input go, its progress counter is kept. Its state record is written.
    void freezeLevel(bool byPauseButton);
    // PROGRESS_COUNT[ssst] := count, copied into the save record.
    void recordProgress(std::int32_t count);
    // "Level <n> Exit Below <band>" for the current level; nothing above 100 points.
    void logExitBand(std::int32_t procount);
    // The exit panel's message: quit the game, or leave the level (naming the share left).
    void askExitQuestion();
    // Puts a language-framed clip of the art on the current Language.
    void languageFrame(std::string_view path);
    void bindFrame(int frame, void (GameRoot::*script)());
    void enterScreen(int frame);
    // A one-shot delay owned by GameRoot: the chain's timers end with it.
    void after(double ms, std::function<void()> fn);
    void goTo(std::string_view label) { gotoAndStop(label); }
    void hide(std::string_view path);
    void show(std::string_view path);
    void frameOf(std::string_view path, int frame);
    void onPress(std::string_view path, const std::string& key, std::function<void()> fn);
    // Step 9: one spend pop-up into its holder, hidden at frame 1.
    std::shared_ptr<DisplayObject> buildSpendPanel(const std::string& symbol, std::string_view holder);
    // The walkthrough and solution video links, both from the one links file.
    void fillVideoLinks();
    void setUpPush();
    std::unique_ptr<ModuleLoader> newLoader(const std::string& module) const;
    // The title's parts, shared by "Title1", "Title" and the level page.
    void onClick(std::string_view path, const std::string& key, std::function<void()> fn);
    void applyUpdateBadge();
    void applyPromotionBadge();
    void wireStoreButtons();
    void wireDownloadButton(std::string_view button);
    void showChapters();
    void showSwitch(std::string_view titleName, std::string_view levelName, bool ticked);

    Context& context_;
    OwnerId owner_;
    SaveFiles saves_;
    SaveFiles::LoadReport loadReport_;
    AnalyticsCatalogue analytics_;
    std::unique_ptr<EconomyServices> economy_;
    std::unique_ptr<OnlineServices> online_;
    std::unique_ptr<RootLevelHost> levelHost_;
    std::unique_ptr<CatalogueServices> catalogue_;
    StartupModuleLoader panelLibraries_;
    LevelVersionCheck levelVersions_;
    std::vector<Lifecycle::ListenerId> lifecycleListeners_;
    std::vector<ScreenEntry> screens_;
    std::function<void(const ScreenEntry&)> screenListener_;
};

}  // namespace qm
