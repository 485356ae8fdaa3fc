/*
 * Brings the current level's module onto the game page, starts it, and lets go of it when it
 * leaves the stage. CheckFileValidate picks the source: packaged, stored or downloaded. A download
 * is written to the store and then read back like any stored module, so every module arrives in
 * loaded(), which hands it to FileAfterloaded to attach and displayToStartGame to start. Load
 * timers carry the visit number they were set under, so a module meant for an abandoned visit is
 * not attached. Errors end in failed(), and retry_ remembers which path retry() takes.
 */
#include "catalogue/GamePage.h"

#include <cmath>
#include "catalogue/RootArt.h"

#include "catalogue/LevelModuleStore.h"
#include "core/RootFrames.h"
#include "core/RootHost.h"
#include "core/analytics/AnalyticsCatalogue.h"
#include "core/state/LevelLists.h"
#include "core/state/RootFields.h"
#include "core/subsystems/EconomyServices.h"
#include "core/subsystems/OnlineServices.h"
#include "core/text/LevelModuleName.h"
#include "level_runtime/Art.h"
#include "level_runtime/HostedLevel.h"
#include "platform/display/Clip.h"
#include "platform/sound/SoundService.h"
#include "platform/storage/PrivateStorage.h"

namespace qm {

namespace {

constexpr int kPercent = 100;

}  // namespace

// loader_ reads config_, not the moved-from parameter, so config_ has to be declared before
// loader_ in the class: members are initialised in declaration order. owner_ tags this page's
// timers so the destructor can cancel them together.
GamePage::GamePage(RootHost& root, LevelHost& host, LevelModuleStore& store, BuiltInLevelModules& builtIns,
                   Config config)
    : root_(root),
      host_(host),
      store_(store),
      config_(std::move(config)),
      owner_(root.loop().newOwner()),
      loader_(LevelModuleHost{&root.loop(), config_.sharedSpace, [&root] { root.stopLevelSounds(); }, &levelModuleName},
              builtIns, config_.signingKeyHex),
      onDemand_(root.http()),
      nextLevel_(root.http()) {}

// Timers, downloads and the stage listener all capture this page, so they are cut off before the
// members go. The listener is removed ahead of the level's release, so a clip that leaves the
// stage later cannot call levelLeft on a destroyed page.
GamePage::~GamePage() {
    root_.loop().cancelOwner(owner_);
    onDemand_.cancel();
    nextLevel_.cancel();
    if (rootClip_) rootClip_->removeEventListener(EventType::RemovedFromStage, "levelLeft");
    if (level_) level_->release();
}

bool GamePage::onGamePage() const {
    return root_.rootFrame() == root_frame::GamePage;
}

// Stops the pending load and the slow-load notice only; running downloads are left to the caller.
// An id of 0 stands for no timer.
void GamePage::cancelLoads() {
    root_.loop().clearTimer(loadTimer_);
    root_.loop().clearTimer(slowTimer_);
    loadTimer_ = 0;
    slowTimer_ = 0;
}

// ---- choosing the module's source

void GamePage::CheckFileValidate() {
    RootFields& f = root_.fields();
    f.adsshow = true;
    root_.store(f.adsshow);
    // Makes results of earlier entries stale: a load set under visit 3 finds visit_ at 4 and is
    // not attached.
    ++visit_;
    cancelLoads();
    errorShown_ = false;
    retry_ = Retry::None;
    // A new loader at every entry: a module loaded for an earlier visit and never attached goes.
    if (!level_) unload();
    const int n = f.ssst;
    if (!isLevelNumber(n)) {
        failed(Retry::None);
        return;
    }
    // Checked before the store, so a packaged level is neither read from storage nor downloaded.
    if (store_.packaged(n)) {
        // No download bars for a level that comes with the application: the board plays
        // from its frame 2, and its last frame loads the module (onLoadingBoardEnd).
        setShown(root_, "LoaderBar3", false);
        if (Clip* board = clipAt(root_, "board1")) {
            board->setVisible(true);
            board->addFrameScript(board->totalFrames(), [this] { onLoadingBoardEnd(); });
            board->gotoAndPlay(2);
        } else {
            // With no board there is no last frame to trigger the load, so it starts directly.
            Llod();
        }
        setShown(root_, "LHomebtn", false);
        return;
    }
    // Here strUrl is the full path in the storage folder; for a packaged level Llod sets the bare
    // file name.
    if (store_.stored(n)) {
        f.strUrl = (root_.storage().root() / LevelModuleStore::fileName(n)).string();
        jusDisplay();
        return;
    }
    // The level is being fetched behind the one before: that fetch becomes this download.
    if (nextLevel_.running() && nextLevel_.level() == n) nextLevel_.cancel();
    DownloadFile();
}

// Level and page are read again because the player may have gone elsewhere while the board was
// playing.
void GamePage::onLoadingBoardEnd() {
    if (Clip* board = clipAt(root_, "board1")) board->stop();
    const int n = root_.fields().ssst;
    if (store_.packaged(n) && onGamePage()) Llod();
}

// ---- the three ways a module arrives

void GamePage::Llod() {
    const int n = root_.fields().ssst;
    const int visit = visit_;
    root_.fields().strUrl = LevelModuleStore::fileName(n);
    retry_ = Retry::Packaged;
    root_.loop().clearTimer(loadTimer_);
    // The zero delay takes the load out of the caller's stack: Llod can run inside the board's own
    // frame script, and loaded() rewinds that board. Level and visit are captured by value, since
    // both fields may have changed by the time it fires.
    loadTimer_ = root_.loop().setTimeout(
        0,
        [this, n, visit] {
            loadTimer_ = 0;
            loaded(loader_.load(n), n, visit);
        },
        owner_);
}

// Loads a module from storage, after the configured delay if there is one. The "weak" notice has
// its own timer, which loaded() clears, so it appears only when the load is still pending after
// kSlowLoadMs.
void GamePage::jusDisplay() {
    const int n = root_.fields().ssst;
    const int visit = visit_;
    retry_ = Retry::Storage;
    root_.loop().clearTimer(slowTimer_);
    slowTimer_ = root_.loop().setTimeout(
        kSlowLoadMs,
        [this] {
            slowTimer_ = 0;
            if (onGamePage()) setShown(root_, "weak", true);
        },
        owner_);
    const double ms = config_.storageLoadMs ? config_.storageLoadMs(n) : 0;
    root_.loop().clearTimer(loadTimer_);
    loadTimer_ = root_.loop().setTimeout(
        ms,
        [this, n, visit] {
            loadTimer_ = 0;
            const auto bytes = store_.read(n);
            // The file is read only when the timer fires and may have vanished since it was
            // checked. Passing a failed load to loaded() gives this case the same clean-up and
            // error display as a refused module.
            if (!bytes) {
                loaded(LevelModuleLoad{nullptr, {ModuleError::Truncated, "the stored module is gone"}}, n, visit);
                return;
            }
            // Equal figures give 100 percent; the bars move to that frame without being made
            // visible.
            showProgress(bytes->size(), bytes->size(), false);
            loaded(loader_.load(n, *bytes), n, visit);
        },
        owner_);
}

// Fetches the current level and writes it to the store; playing it is left to jusDisplay. From
// then on an error is a storage error, so retry_ changes from Download to Storage.
void GamePage::DownloadFile() {
    RootFields& f = root_.fields();
    const int n = f.ssst;
    retry_ = Retry::Download;
    frameOf(root_, "board", 1);
    setShown(root_, "LoaderBar3", false);
    onDemand_.start(
        n, f.srcUrl, f.new_srcUrl,
        [this, n](ModuleDownload::Result result) {
            if (!result.ok) {
                root_.loop().clearTimer(slowTimer_);
                store_.DeleteFile(n);
                failed(Retry::Download);
                return;
            }
            const std::string text = "Level" + std::to_string(n);
            // Logged before the write, so a download that cannot be stored still counts for the
            // server it came from.
            if (result.fromFallback)
                root_.analytics().logGameCLOUDserver(text);
            else
                root_.analytics().logGameULOserver(text);
            if (!store_.store(n, result.bytes)) {
                // Full storage or the like: nothing half-written is kept.
                store_.DeleteFile(n);
                failed(Retry::Download);
                return;
            }
            root_.fields().strUrl = (root_.storage().root() / LevelModuleStore::fileName(n)).string();
            jusDisplay();
        },
        [this](std::uint64_t loaded, std::uint64_t total) { showProgress(loaded, total, true); });
}

void GamePage::showProgress(std::uint64_t loaded, std::uint64_t total, bool showBars) {
    if (showBars) {
        setShown(root_, "board", true);
        setShown(root_, "LoaderBar3", true);
        setShown(root_, "loadTxt", true);
    }
    // A total of 0 is replaced by 1 to avoid dividing by zero. With 512 of 2048 bytes the result
    // is 25, so both clips go to frame 25; below 1 percent they stay on frame 1, the first a
    // timeline has.
    const double whole = total == 0 ? 1 : static_cast<double>(total);
    const int percent = static_cast<int>(std::floor(static_cast<double>(loaded) / whole * kPercent));
    frameOf(root_, "LoaderBar3", percent < 1 ? 1 : percent);
    frameOf(root_, "board", percent < 1 ? 1 : percent);
}

// Packaged and stored loads both end here. A failure from an earlier visit is dropped before
// anything is deleted or shown; a success from one still lets the next level be fetched, but its
// module is unloaded.
void GamePage::loaded(LevelModuleLoad load, int level, int visit) {
    root_.loop().clearTimer(slowTimer_);
    slowTimer_ = 0;
    if (!load.ok()) {
        if (visit != visit_) return;
        // A stored bundle that is refused counts as a failed download: it goes.
        if (!store_.packaged(level)) store_.DeleteFile(level);
        failed(retry_);
        return;
    }
    // module_ owns the loaded module and rootClip_ is its top clip; the two are set together and
    // given up together.
    module_ = std::move(load.module);
    rootClip_ = module_->root();
    frameOf(root_, "LoaderBar3", 1);
    setShown(root_, "LoaderBar3", false);
    frameOf(root_, "board", 1);
    if (Clip* board = clipAt(root_, "board1")) {
        board->setVisible(false);
        board->gotoAndStop(1);
    }
    CheckNextlevelValidate();
    // All three must hold: the same visit, the game page still showing, and the same level
    // selected.
    if (visit == visit_ && onGamePage() && root_.fields().ssst == level) {
        FileAfterloaded();
    } else {
        // The player left before the module came: it is not attached, and it goes.
        rootClip_.reset();
        unload();
    }
}

void GamePage::CheckNextlevelValidate() {
    RootFields& f = root_.fields();
    const int next = f.ssst + 1;
    // Playing level 7 fetches level 8. Nothing is fetched ahead after level 25 or after the last
    // level, nor when no level is selected (0 + 1 = 1), nor when the module is already at hand.
    if (next == 1 || next == 26 || next > kCatalogueLevels || store_.packaged(next) || store_.stored(next)) return;
    // The same module is not fetched twice at once.
    if (onDemand_.running() && onDemand_.level() == next) return;
    nextLevel_.start(next, f.srcUrl, f.new_srcUrl, [this, next](ModuleDownload::Result result) {
        // A failure stays silent because the player is not waiting for this level; entering it
        // later finds no stored file and downloads it.
        if (result.ok && store_.store(next, result.bytes)) return;
        store_.DeleteFile(next);
    });
}

// ---- failure and retry

void GamePage::failed(Retry how) {
    retry_ = how;
    errorShown_ = true;
    setShown(root_, "txtInfo1", true);
    setShown(root_, "refresBtn", true);
    setShown(root_, "LHomebtn", true);
    setShown(root_, "loadTxt", false);
    auto button = root_.instance("refresBtn");
    if (!button || how == Retry::None) return;
    // The listener names matter: retry() and LHomebtn_fun remove the listeners by them.
    button->addEventListener(EventType::PointerDown, "refFun", [this](Event&) { retry(); });
    if (auto home = root_.instance("LHomebtn"))
        home->addEventListener(EventType::PointerDown, "LHomebtn_fun", [this](Event&) { LHomebtn_fun(); });
}

void GamePage::retry() {
    // One retry per error.
    if (auto button = root_.instance("refresBtn")) button->removeEventListener(EventType::PointerDown, "refFun");
    root_.ClickSound();
    const int n = root_.fields().ssst;
    // Optional hook, called with the level number on every retry, before the load starts again.
    if (config_.requestTextTable) config_.requestTextTable(n);
    setShown(root_, "txtInfo1", false);
    setShown(root_, "refresBtn", false);
    setShown(root_, "LHomebtn", false);
    setShown(root_, "loadTxt", true);
    errorShown_ = false;
    switch (retry_) {
        case Retry::Packaged:
            Llod();
            break;
        // The refused or vanished file is gone: the retry fetches it again.
        case Retry::Storage:
            if (store_.stored(n))
                jusDisplay();
            else
                DownloadFile();
            break;
        case Retry::Download:
            DownloadFile();
            break;
        case Retry::None:
            break;
    }
}

// ---- attaching and starting

void GamePage::FileAfterloaded() {
    RootFields& f = root_.fields();
    const int n = f.ssst;
    // Progress 1 marks the level as started; the completion bookkeeping reports 100 through the
    // same call.
    root_.online().DatabaseRequest(n, 1);
    root_.online().DatabaseRequest1(n, "started");
    root_.economy().glitterAtLevelStart(n);
    f.initial_level_loaded = true;
    addLevelOnce(f.RarrWaitingRemove, n);
    addLevelOnce(f.LevelOpenedArr, n);
    f.lastEntryNo = n;
    root_.store(f.initial_level_loaded);
    root_.store(f.RarrWaitingRemove);
    root_.store(f.LevelOpenedArr);
    root_.store(f.lastEntryNo);

    // A missing holder takes the same way out as a failed load: clip and module go, and retry_
    // keeps its source for the next attempt.
    auto holder = root_.instance("MC1");
    if (!holder || !rootClip_) {
        rootClip_.reset();
        unload();
        failed(retry_);
        return;
    }
    // In MC1 the root's timeline starts and places the engine.
    holder->setVisible(true);
    holder->addChild(rootClip_);
    container_ = rootClip_->find("gamecontainer");
    // The clip leaves the holder before its module is unloaded. The levelLeft listener is not
    // attached yet, so this removal does not count as the end of a level.
    if (!container_) {
        holder->removeChild(rootClip_.get());
        rootClip_.reset();
        unload();
        failed(retry_);
        return;
    }
    // Creates the shared object on first use; a "ycon" value already there is kept.
    if (!f.obj.isObject()) f.obj = Value::object();
    if (!f.obj.has("ycon")) f.obj.set("ycon", Value(true));
    if (n != 1) holder->setY(0);
    startedThisAttach_ = false;
    // Leaving MC1 (MainMenu's detach) is the level's end.
    rootClip_->addEventListener(EventType::RemovedFromStage, "levelLeft", [this](Event&) { levelLeft(); });

    // Null when the container is not a HostedLevel. Such a level gets no attach, enterPlay or
    // release, and is started through its "game" label instead.
    level_ = std::dynamic_pointer_cast<HostedLevel>(container_);
    // Told before attach(), so the receiver knows the module's space and level by the time the
    // level is given its host. levelLeft makes the matching call with nulls.
    if (config_.attached) config_.attached(module_->space(), level_);
    if (level_) {
        level_->attach(host_, config_.bridge ? config_.bridge() : nullptr, n);
    } else {
        f.WalkThrough_url_no = n;
        f.walkNO = n;
    }
    root_.economy().updateCoins();
    root_.analytics().logLevelStartEvent("Level" + std::to_string(n) + " play");
    // Before displayToStartGame, or it would cut off sounds the level starts with.
    root_.sound().stopAll();
    displayToStartGame();
}

void GamePage::displayToStartGame() {
    // Once per attach: a late advert close must not start the level a second time.
    if (!rootClip_ || !container_ || startedThisAttach_) return;
    // Set before the level is entered, so a call made from within enterPlay returns at the test
    // above.
    startedThisAttach_ = true;
    setShown(root_, "bgg", false);
    if (level_) {
        level_->enterPlay();
    } else if (Clip* c = container_->asClip(); c && c->hasLabel("game")) {
        c->setAlpha(1);
        c->gotoAndStop("game");
    }
    const int n = root_.fields().ssst;
    root_.analytics().log_LEVEL_EVENT("Level " + std::to_string(n) + " Started", n);
}

// ---- leaving

void GamePage::LHomebtn_fun() {
    // Comes first so that it does not silence the page sound and the click that follow.
    root_.sound().stopAll();
    root_.gamesound1();
    root_.ClickSound();
    cancelLoads();
    ++visit_;  // whatever the abandoned visit was waiting for is stale now
    if (!level_) unload();
    // The level's own download is dropped, and what it may have stored of this level goes;
    // a fetch of another level goes on.
    const int n = root_.fields().ssst;
    // Only onDemand_ is checked here; a fetch ahead in nextLevel_ is left running.
    if (onDemand_.running() && onDemand_.level() == n) {
        onDemand_.cancel();
        store_.DeleteFile(n);
    }
    frameOf(root_, "LoaderBar3", 1);
    frameOf(root_, "board", 1);
    if (auto retry = root_.instance("refresBtn")) retry->removeEventListener(EventType::PointerDown, "refFun");
    if (auto home = root_.instance("LHomebtn")) home->removeEventListener(EventType::PointerDown, "LHomebtn_fun");
    // Both button listeners are gone by now, so a second tap during the delay does nothing. The
    // owner tag keeps the jump from firing after the page is destroyed.
    root_.loop().setTimeout(
        kHomeDelayMs, [this] { root_.gotoScreen("selectionLevel"); }, owner_);
}

// Runs when the root clip leaves the stage. The level is released while its container and clip are
// still held, and the listener is removed while rootClip_ can still be used.
void GamePage::levelLeft() {
    if (!rootClip_) return;
    if (level_) level_->release();
    rootClip_->removeEventListener(EventType::RemovedFromStage, "levelLeft");
    level_.reset();
    container_.reset();
    rootClip_.reset();
    startedThisAttach_ = false;
    if (config_.attached) config_.attached(nullptr, nullptr);
    // This runs inside an event of the module's own clip, so unloading waits until the loop is
    // back in control. If another clip has been attached by then, rootClip_ is set again and the
    // new module must stay.
    root_.loop().post(
        [this] {
            if (!rootClip_) unload();
        },
        owner_);
}

// Can be called repeatedly: once module_ is empty it does nothing.
void GamePage::unload() {
    if (module_) module_->unload();
    module_.reset();
}

}  // namespace qm
