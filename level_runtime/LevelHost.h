#pragma once
// LevelHost: everything a level (through parentContainer) and the interface library (through
// the bridge's rootAccess) use of GameRoot, as a few roles that the engine asks for one at a
// time. GameRoot implements every role; the level runtime and the level modules see only these,
// so they build without the core, and a test host gives only the roles its tests look at.
//
//  - LevelArt: the loop and tweens, the symbols, the attached level;
//  - LevelSounds: the sound channels, the host's clicks and the settings' sound switches;
//  - LevelCharges: the paid helps, their prices, the balances and paid-once lists they read;
//  - LevelMenus: the menus, the store and the screens the in-level buttons lead to;
//  - LevelLinks: the outside links (support, social pages, sharing, rating, the walkthrough site);
//  - LevelReports: the level's state record, its progress and completion reports;
//  - LevelSession: the fields of the level being played (the runtime's own, the language, the
//    text table, the field markers).
//
// Capability probes: a level asks hasProperty("isVersionNumber") and the like; GameRoot
// answers true for all four markers, a test host may answer false to run the other branch.
//
// Every operation is called on the loop thread and runs to completion; callbacks are called
// later or at once, but always once (or never, where said: a host may leave an advert break
// unanswered, and the level must cope).
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "level_runtime/HelpPrices.h"
#include "level_runtime/LevelRuntimeFields.h"
#include "platform/loop/EventLoop.h"
#include "platform/sound/SoundService.h"
#include "platform/values/Value.h"

namespace qm {

class DisplayObject;
class HostedLevel;
class Tweener;

class LevelArt {
public:
    virtual ~LevelArt() = default;
    // The loop and the tweens the level starts (always under the level's own owner id).
    virtual EventLoop& loop() = 0;
    virtual Tweener& tweener() = 0;
    // A fresh instance of an interface symbol: from ZK_UI (the shared space), else the main
    // module. An unknown name throws UnknownClassError to the caller.
    virtual std::shared_ptr<DisplayObject> getClass(const std::string& name) = 0;
    // A fresh instance from the attached level module's class space when it defines the
    // class, else from the main module.
    virtual std::shared_ptr<DisplayObject> getClass1(const std::string& name) = 0;
    // The attached level (MainRefMc.gamecontainer), or null with none attached.
    virtual HostedLevel* attachedLevel() = 0;
};

class LevelSounds {
public:
    virtual ~LevelSounds() = default;
    // An interface sound by its exact class name (ZK_UI, else main); levelSound: a sound class
    // of the attached level's module (its music MsoundBg<k>, its effects "<name>_<level>").
    // Many effects a level names have no sound: a name no space defines plays nothing and
    // answers 0 (no channel), without throwing.
    virtual SoundChannelId playSound(const std::string& className, const SoundOptions& options, bool levelSound) = 0;
    virtual void stopSound(SoundChannelId channel) = 0;
    virtual void setSoundVolume(SoundChannelId channel, double volume) = 0;
    virtual void stopAllSounds() = 0;
    // The host's own click ("arrowsnd", silent while effects are off).
    virtual void ClickSound() = 0;
    virtual void btnSoundFun() = 0;
    virtual void Playsound(const std::string& name) = 0;
    // The switches and the settings panel's toggles of them.
    virtual bool bgsoundon() const = 0;
    virtual bool effctsound() const = 0;
    virtual bool voicesound() const = 0;
    virtual void effectsoundvarcheck() = 0;
    virtual void voicesoundvarcheck() = 0;
    virtual void bgsoundvarcheck() = 0;
    virtual void panelsoundvarcheck() = 0;
};

class LevelCharges {
public:
    // A charge's answer: true when the help is granted, false when the player closed the panel.
    using Granted = std::function<void(bool granted)>;

    virtual ~LevelCharges() = default;
    // Paid hint of the given kind (HintKind) under key zoomID; answers through `answer`.
    virtual void deductHintPuzzleCoins(Granted answer, int level, int zoomID, int kind) = 0;
    virtual void deductSkipPuzzleCoins(Granted answer) = 0;
    virtual void reduceSkip(Granted answer) = 0;
    // The dearer hints of a scene: the special hint (10 hints) and the video hint (20 hints),
    // paid once per scene for both; reduceHint1 the free path. Only hint kind 20 is charged.
    // A host without them never answers.
    virtual void deductnewHintPuzzleCoins(Granted answer, int level, int hintKind) {
        (void)answer, (void)level, (void)hintKind;
    }
    virtual void deductnewvideohintCoins(Granted answer, int level, int hintKind) {
        (void)answer, (void)level, (void)hintKind;
    }
    virtual void reduceHint1(Granted answer, int level, int hintKind) { (void)answer, (void)level, (void)hintKind; }
    // The level-skip offer; answers once through `answer`.
    virtual void deductSkiplevelkeys(int unused, Granted answer) = 0;
    // The legacy coin balance, which the level's counters show and raise to 0 when negative.
    virtual double TotalHintCount() const = 0;
    virtual void setTotalHintCount(double value) = 0;
    // Paid-once lists (hints by key, skips by level and puzzle), per mode.
    virtual Value ZSarrShownHint(bool hard) const = 0;
    virtual Value SSKarrShownHint(bool hard) const = 0;
    // The wallet's counters (hints, skips, videos) drawn on a heads-up display.
    virtual void showWalletCounters(DisplayObject& hud) = 0;
    // The prices of help now, on a puzzle screen or elsewhere.
    virtual SpendCosts prices(bool puzzleScreen) const = 0;
    // The glitter help: the level's (set by the host for each level before it attaches it),
    // the levels it is on for and paid for, its price.
    virtual bool glitter_on() const = 0;
    virtual Value arrGliterEnabled() const = 0;
    virtual Value arrGlitercoindeducted() const = 0;
    virtual std::int32_t REQUIRED_GLITER_COINS() const = 0;
    virtual bool dontshow_hintvar2() const = 0;
};

class LevelMenus {
public:
    virtual ~LevelMenus() = default;
    virtual void MainMenu() = 0;
    virtual void pauseGame() = 0;
    // The mode test, the title page's buttons and overlay.
    virtual bool isChanged(bool hard, bool medium) = 0;
    virtual void levelplaycontxy() = 0;
    virtual void outerfalse() = 0;
    // Arms the title overlay of the attached level (after a language change).
    virtual void eneryadded() = 0;
    // The store and its tabs, the coin panel.
    virtual void EarnPanelFun() = 0;
    virtual void onEarnFun22() = 0;
    virtual void onEarnFun24() = 0;
    virtual void onEarnFun33() = 0;
    virtual void coinPanel() = 0;
    virtual void walkthroughFun(int level) = 0;
    virtual void gliteronofffun(int level) = 0;
    virtual void PuzzleVideoFun() = 0;
    virtual void langfun() = 0;
    virtual void mmodecheck() = 0;
    virtual void hmodecheck() = 0;
};

class LevelLinks {
public:
    virtual ~LevelLinks() = default;
    virtual void shareGameFun() = 0;
    virtual void rateusFun() = 0;
    virtual void sharingFun() = 0;
    virtual void support1() = 0;
    virtual void support2() = 0;
    virtual void support3() = 0;
    virtual void support4() = 0;
    virtual void support5() = 0;
    virtual void FbVek() = 0;
    virtual void InstaVek() = 0;
    virtual void TweetVek() = 0;
    virtual void WappFVek() = 0;
    virtual void WappFVek1() = 0;
    virtual void EmailVek() = 0;
    virtual void ContactFun2() = 0;
    // Opens an address in the browser (the outside walkthrough site of the bridge's
    // funFeedBack family; the address is a setting the host holds).
    virtual void openWalkthroughSite() = 0;
};

class LevelReports {
public:
    virtual ~LevelReports() = default;
    // Game<n>: the record object of level n as the host holds it (one shared map); the host
    // makes it (empty for a level without saved state) before it attaches the level.
    virtual Value Game(int level) = 0;
    // The record becomes the attached level's Game<n> and its band file is written.
    virtual void storeData1(const Value& record) = 0;
    virtual void level_progress() = 0;
    // The advert break after a task: calls the attached level's funActionTaskCompleted once,
    // at once or when the advert closes.
    virtual void TaskcompletedFun() = 0;
    virtual void shared_object(int level, double score) = 0;
    virtual void ClearShar() = 0;
    virtual void cloudFun(int level) = 0;
};

class LevelSession {
public:
    virtual ~LevelSession() = default;
    // The fields the level runtime owns (walkNO, Hardmode, the panel cache, ...).
    virtual LevelRuntimeFields& levelFields() = 0;
    // Presence of a host field ("isVersionNumber", "databaseprogress", "isTaskCompletedshow",
    // "glitter_on", "hidden_<name>", "Glitter").
    virtual bool hasProperty(std::string_view name) const = 0;
    // The level being played.
    virtual std::int32_t ssst() const = 0;
    virtual void setDynamicgame5(bool branch) = 0;
    virtual const std::string& Language() const = 0;
    virtual std::int32_t strlanguageno() const = 0;
    virtual const std::string& Langstr() const = 0;
    // The parsed text table of the level being played: key -> row of 27 texts (column 0 the key).
    virtual Value csvData() const = 0;
};

// The host as the engine holds it: the roles, each asked for on its own. Not an interface of
// its own: a host is whatever gives the roles (GameRoot's adapter gives all seven, a test host
// the ones its tests need and a shared null role for the others).
class LevelHost {
public:
    LevelHost(LevelArt& art, LevelSounds& sounds, LevelCharges& charges, LevelMenus& menus, LevelLinks& links,
              LevelReports& reports, LevelSession& session)
        : art_(art),
          sounds_(sounds),
          charges_(charges),
          menus_(menus),
          links_(links),
          reports_(reports),
          session_(session) {}
    // One object that plays every role. It must be constructed before the host is (a class
    // that is both lists LevelHost after its roles).
    template <class AllRoles>
    explicit LevelHost(AllRoles& all) : LevelHost(all, all, all, all, all, all, all) {}
    LevelHost(const LevelHost&) = delete;
    LevelHost& operator=(const LevelHost&) = delete;

    LevelArt& art() const { return art_; }
    LevelSounds& sounds() const { return sounds_; }
    LevelCharges& charges() const { return charges_; }
    LevelMenus& menus() const { return menus_; }
    LevelLinks& links() const { return links_; }
    LevelReports& reports() const { return reports_; }
    LevelSession& session() const { return session_; }

private:
    LevelArt& art_;
    LevelSounds& sounds_;
    LevelCharges& charges_;
    LevelMenus& menus_;
    LevelLinks& links_;
    LevelReports& reports_;
    LevelSession& session_;
};

}  // namespace qm
