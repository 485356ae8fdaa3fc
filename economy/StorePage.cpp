/*
 * Runs the store page with its four tabs, and the pop-up that pays out the reward for a watched
 * video. An opening goes through earnCoins, which picks the tab from gemsvalue, fills it in with
 * frameScript and attaches the buttons with declareFun. Presses then reach earnCoinsActivity,
 * which handles closing and the watch button. WatchVideoSuccess puts the pop-up on the frame
 * matching the tab; its claim adds to the balance in adrewardpopupanim, and adrewardpopupcoin
 * shows the new numbers. The page's current frame is the record of which tab is showing.
 */
#include "economy/StorePage.h"

#include "core/RootHost.h"
#include "core/state/RootFields.h"
#include "core/subsystems/OnlineServices.h"
#include "economy/Economy.h"
#include "economy/SpendCore.h"
#include "economy/StarTrack.h"
#include "economy/Wallet.h"
#include "level_runtime/Art.h"
#include "level_runtime/HostedLevel.h"
#include "platform/display/Event.h"
#include "platform/sound/SoundService.h"

namespace qm {

namespace {

// Frame 1 of the page has no tab; frames 2 to 5 are hints, skips, videos and keys, in the order of
// the tables below.
constexpr int kClosed = 1;
constexpr int kFirstTab = 2;
constexpr int kKeysTab = 5;
constexpr double kButtonLookMs = 200;
constexpr double kPopupHideMs = 1000;

// The three tables are indexed by frame - kFirstTab and have to stay in step: frame 5 gives index
// 3, so keypopup, p6 and mcWatchVideo2. That last name also serves the skips tab, without a clash,
// because watchButton looks it up inside the tab's own clip.
const char* const kTabClips[] = {"hintpopup", "skippopup", "videopopup", "keypopup"};
const char* const kTabButtons[] = {"p1", "p2", "p3", "p6"};
const char* const kWatchButtons[] = {"mcWatchVideo1", "mcWatchVideo2", "mcWatchVideo3", "mcWatchVideo2"};

int tabFrame(int gemsvalue) {
    switch (gemsvalue) {
        case 1:
            return 3;
        case 2:
            return 4;
        case 3:
            return 5;
        default:
            return 2;
    }
}

void onPress(const std::shared_ptr<DisplayObject>& o, const std::string& key, std::function<void()> fn) {
    if (o) o->addEventListener(EventType::PointerDown, key, [fn = std::move(fn)](Event&) { fn(); });
}

}  // namespace

bool StorePage::shown() const {
    return art::shown(holder_) && art::shown(page_);
}

// The range test keeps the table index within 0 to 3, and the closed page gets null, which callers
// such as frameScript use to stop early.
std::shared_ptr<DisplayObject> StorePage::tabClip(int frame) const {
    if (frame < kFirstTab || frame > kKeysTab) return nullptr;
    return art::at(page_, kTabClips[frame - kFirstTab]);
}

std::shared_ptr<DisplayObject> StorePage::watchButton(int frame) const {
    if (frame < kFirstTab || frame > kKeysTab) return nullptr;
    return art::at(tabClip(frame), kWatchButtons[frame - kFirstTab]);
}

void StorePage::calEarnPage() {
    // This local does not hide the art namespace in the calls below: a name in front of :: is
    // looked up among namespaces and types, not variables.
    auto art = e_.host().instance("Emc1");
    if (!art) return;
    if (holder_) holder_->removeFromParent();
    holder_ = std::make_shared<Clip>();
    holder_->setName("mcEarnCoins");
    page_ = e_.host().getClass("earncoin_mc");
    page_->setName("mcEarnCoins");
    holder_->addChild(page_);
    art->addChild(holder_);
    holder_->setVisible(false);
    page_->setVisible(false);
    art::frame(page_, kClosed);
}

// The caller sets gemsvalue first, as tabFrame reads it here and declareFun then clears it. A page
// that closing took out of its holder fails the parent test and is built anew. With gemsvalue 1,
// LevelID 12 and state 0, the page goes to frame 3 and selectedState becomes 12, since a level in
// progress wins over the argument.
void StorePage::earnCoins(int state) {
    RootFields& f = e_.fields();
    if (!holder_ || !page_ || page_->parent() != holder_.get()) calEarnPage();
    if (!page_) return;
    art::frame(page_, kClosed);
    art::frame(page_, tabFrame(f.gemsvalue));
    art::spinner(art::at(page_, "pros1"), false);
    frameScript(art::currentFrame(page_));
    declareFun();
    f.selectedState = f.LevelID != 0 ? f.LevelID : state;
    showCoinsPanel(true);
    // Every press on the page, after the pressed element's own handler.
    page_->addEventListener(EventType::PointerDown, "earnCoinsActivity",
                            [this](Event& event) { earnCoinsActivity(event.target); });
    e_.wallet().updateCoins();
    LanSet();
}

void StorePage::declareFun() {
    RootFields& f = e_.fields();
    const int frame = art::currentFrame(page_);
    tabButtons(frame);
    art::frame(page_, frame);
    art::visible(tabClip(frame), true);
    // The request has been used by now; clearing it makes the next opening start on the hints tab
    // unless somebody asks for another.
    f.gemsvalue = 0;
    onPress(art::at(page_, "p1"), "visiblecoinpane", [this] { visiblecoinpane(); });
    onPress(art::at(page_, "p2"), "visibleskippanel", [this] { visibleskippanel(); });
    onPress(art::at(page_, "p3"), "visibleenergypane", [this] { visibleenergypane(); });
    onPress(art::at(page_, "p6"), "visiblekeypanel", [this] { visiblekeypanel(); });
    onPress(art::at(page_, "pig"), "pfunn", [this] {
        e_.host().ClickSound();
        e_.starTrack().piggyfun();
    });
}

// The tab button of the tab showing on its frame 1, the others on frame 2, their texts in
// the language.
void StorePage::tabButtons(int frame) {
    const std::string& language = e_.fields().Language;
    for (int i = 0; i < 4; ++i) {
        auto button = art::at(page_, kTabButtons[i]);
        // On frame 3 the match is i = 1, so p2 goes to its frame 1 and p1, p3 and p6 to frame 2.
        art::frame(button, i + kFirstTab == frame ? 1 : 2);
        art::label(art::at(button, "txt"), language);
    }
}

void StorePage::frameScript(int frame) {
    auto tab = tabClip(frame);
    if (!tab) return;
    const RootFields& f = e_.fields();
    for (const char* text : {"freecointtxt", "Mc2", "rtxt"}) art::label(art::at(tab, text), f.Language);
    art::frame(art::at(tab, "q11"), 1);
    if (frame == 2 || frame == 3) {
        auto invite = art::at(page_, "inviteshare");
        onPress(invite, "invitepopuptrue", [this] { e_.host().online().invitepopuptrue(); });
        art::label(art::at(invite, "txt1"), f.Language);
        art::label(art::at(invite, "txt2"), f.Language);
    }
    if (frame == 4) {
        // The text's frames are one ahead of the count: 0 videos give frame 1, 2 give frame 3, and
        // a negative count falls back to frame 1.
        const int count = f.videoadcount > 0 ? static_cast<int>(f.videoadcount) + 1 : 1;
        art::frame(art::at(tab, "txt"), count);
        auto vtxt = art::at(tab, "vtxt");
        art::frame(vtxt, 1);
        art::label(art::at(vtxt, "txt"), f.Language);
    }
}

// earnCoins has reset gemsvalue to 0 by the time it returns, so the tab is read back from the
// page's frame.
void StorePage::switchTo(int gemsvalue) {
    e_.host().ClickSound();
    e_.fields().gemsvalue = gemsvalue;
    earnCoins(0);
    const int frame = art::currentFrame(page_);
    art::visible(tabClip(frame), true);
    tabButtons(frame);
    LanSet();
}

void StorePage::visiblecoinpane() {
    switchTo(0);
}
void StorePage::visibleskippanel() {
    switchTo(1);
}
void StorePage::visibleenergypane() {
    switchTo(2);
}

// Unlike the other three tabs, this one moves the frame directly instead of going through
// earnCoins, so selectedState and gemsvalue stay as they were. LanSet at the end fills in the
// tab's texts.
void StorePage::visiblekeypanel() {
    e_.host().ClickSound();
    if (!page_) return;
    art::frame(page_, kKeysTab);
    art::visible(tabClip(kKeysTab), true);
    tabButtons(kKeysTab);
    LanSet();
}

void StorePage::visiblekeypanell() {
    // Nothing rebuilds the page after this, so the next opening that picks no tab of its own
    // shows the keys tab again.
    e_.fields().gemsvalue = 3;
    visiblekeypanel();
}

// Refills the tab as well as its language, because frameScript does both; a closed page has
// nothing to fill.
void StorePage::LanSet() {
    if (!page_) return;
    const int frame = art::currentFrame(page_);
    if (frame == kClosed) return;
    tabButtons(frame);
    frameScript(frame);
}

void StorePage::valueupdatefunn() {
    if (page_) frameScript(art::currentFrame(page_));
}

// Showing silences the sound when a level is attached, and hiding starts the level's own sound
// again, except on its cong screen. The press listener goes on hiding; earnCoins adds it back.
void StorePage::showCoinsPanel(bool show) {
    art::visible(holder_, show);
    art::visible(page_, show);
    RootHost& host = e_.host();
    if (show) {
        if (host.levelAttached()) host.sound().stopAll();
        return;
    }
    if (auto level = host.hostedLevel(); level && level->screenLabel() != "cong") {
        host.sound().stopAll();
        level->gamesound();
    }
    if (page_) page_->removeEventListener(EventType::PointerDown, "earnCoinsActivity");
}

void StorePage::earnCoinsActivity(const DisplayObject* pressed) {
    LanSet();
    if (!page_) return;
    const int frame = art::currentFrame(page_);
    auto close = art::at(page_, "btnClose");
    auto watch = watchButton(frame);
    // The press may have landed on a text or picture inside a button, so the search climbs through
    // the parents until it meets a known button or the page itself. Its outcome depends on the
    // tab, as watch was looked up for the frame showing now.
    for (const DisplayObject* o = pressed; o; o = o->parent()) {
        if (o == close.get()) {
            showCoinsPanel(false);
            art::frame(page_, kClosed);
            // Out of its holder: the next opening builds a fresh page.
            page_->removeFromParent();
            e_.core().checkYouHaveEnoughCoins();
            e_.host().ClickSound();
            return;
        }
        if (watch && o == watch.get()) {
            e_.host().ClickSound();
            // Held weakly, as the page can be closed and replaced before the 200 ms are over.
            std::weak_ptr<DisplayObject> look = art::at(tabClip(frame), "q11");
            art::frame(look.lock(), 2);
            e_.host().loop().setTimeout(
                kButtonLookMs, [look] { art::frame(look.lock(), 1); }, e_.owner());
            e_.displayIncentivizedAd();
            return;
        }
        if (o == page_.get()) return;
    }
}

void StorePage::coinPanel() {
    // Cleared first, or earnCoins would put the old level into selectedState instead of 0.
    e_.fields().LevelID = 0;
    earnCoins(0);
}

void StorePage::adsFun() {
    e_.displayIncentivizedAd();
}

// Pays nothing itself: the reward is added when the player presses claim. If the page was closed
// meanwhile, no pop-up appears, but the balances are still refreshed and saved.
void StorePage::WatchVideoSuccess() {
    const int frame = art::currentFrame(page_);
    if (page_ && frame >= kFirstTab && frame <= kKeysTab) {
        // Tab frames 2 to 5 become pop-up frames 1 to 4, and adrewardpopupanim later reads the
        // currency from that frame, so it has to be set before the pop-up can be claimed.
        art::frame(e_.host().instance("adrewardpopup"), frame - 1);
        adrewardpopuppanel();
    }
    RootHost& host = e_.host();
    host.MainStorage();
    e_.wallet().updateCoins();
    e_.core().checkYouHaveEnoughCoins();
    host.online().CheckNetBeforeSave();
}

void StorePage::adrewardpopuppanel() {
    RootFields& f = e_.fields();
    auto popup = e_.host().instance("adrewardpopup");
    if (!popup) return;
    popup->setVisible(true);
    auto fly = art::at(popup, "scoinani");
    art::frame(fly, 1);
    art::visible(fly, false);
    // This is the amount the claim will add, so it has to agree with the 1 written into scoin.txt
    // below.
    f.newadrewardpopupcount = 1;
    art::counterText(art::at(popup, "htxt"), art::number(f.NewTotalHintCount));
    art::counterText(art::at(popup, "stxt"), art::number(f.NewTotalSkipCount));
    art::counterText(art::at(popup, "vtxt"), art::number(f.TotalGemCount));
    art::counterText(art::at(popup, "ktxt"), art::number(f.NewTotalKeyCount));
    art::counterText(art::at(popup, "scoin.txt"), "1");
    art::label(art::at(popup, "txt1"), f.Language);
    auto claim = art::at(popup, "claim");
    art::label(claim, f.Language);
    onPress(claim, "adrewardpopupanim", [this] { adrewardpopupanim(); });
}

// Adds and stores the reward before the fly-in starts, so the balance does not depend on the
// animation reaching its end. The pop-up keeps showing the old numbers until adrewardpopupcoin. On
// frame 2 with a count of 1, a skip balance of 3 becomes 4.
void StorePage::adrewardpopupanim() {
    RootFields& f = e_.fields();
    RootHost& host = e_.host();
    auto popup = host.instance("adrewardpopup");
    if (!popup) return;
    host.ClickSound();
    // One claim per pop-up: the handler goes before anything is granted.
    if (auto claim = art::at(popup, "claim")) claim->removeEventListener(EventType::PointerDown, "adrewardpopupanim");
    const Currency currencies[] = {Currency::Hints, Currency::Skips, Currency::Videos, Currency::Keys};
    const int frame = art::currentFrame(popup);
    if (frame >= 1 && frame <= 4) {
        const Currency c = currencies[frame - 1];
        const double n = f.newadrewardpopupcount;
        double& balance = c == Currency::Hints    ? f.NewTotalHintCount
                          : c == Currency::Skips  ? f.NewTotalSkipCount
                          : c == Currency::Videos ? f.TotalGemCount
                                                  : f.NewTotalKeyCount;
        balance += n;
        host.storeKey(Wallet::key(c));
        // A claimed video starts the count over, and the videos tab then shows frame 1 of its text
        // when valueupdatefunn refreshes it.
        if (c == Currency::Videos) {
            f.videoadcount = 0;
            host.store(f.videoadcount);
        }
    }
    host.Playsound("coin");
    auto fly = art::at(popup, "scoinani");
    Clip* flight = art::clip(fly);
    // Without a clip there is no last frame to finish the claim, so the closing step is called at
    // once.
    if (!flight) {
        adrewardpopupcoin();
        return;
    }
    fly->setVisible(true);
    // Has to be set before the clip plays, since the script on its last frame does nothing while
    // this is false.
    flying_ = true;
    std::weak_ptr<DisplayObject> weakFly = fly;
    // The fly-in's last frame finishes the claim (once: the script stays on the clip).
    flight->addFrameScript(flight->totalFrames(), [this, weakFly] {
        if (!flying_) return;
        flying_ = false;
        if (auto f = weakFly.lock())
            if (Clip* c = f->asClip()) c->stop();
        adrewardpopupcoin();
    });
    flight->gotoAndPlay(1);
}

// The closing step of a claim, reached from the fly-in's end or directly. The balances already
// hold the reward, so it just copies them to the pop-up, the counters and the open tab.
void StorePage::adrewardpopupcoin() {
    RootFields& f = e_.fields();
    RootHost& host = e_.host();
    auto popup = host.instance("adrewardpopup");
    if (!popup) return;
    art::frame(art::at(popup, "scoinani"), 1);
    art::counterText(art::at(popup, "htxt"), art::number(f.NewTotalHintCount));
    art::counterText(art::at(popup, "stxt"), art::number(f.NewTotalSkipCount));
    art::counterText(art::at(popup, "vtxt"), art::number(f.TotalGemCount));
    art::counterText(art::at(popup, "ktxt"), art::number(f.NewTotalKeyCount));
    e_.wallet().updateCoins();
    valueupdatefunn();
    std::weak_ptr<DisplayObject> weak = popup;
    // Leaves the new numbers readable for a second before the pop-up is hidden and returned to
    // frame 1.
    host.loop().setTimeout(
        kPopupHideMs,
        [this, weak] {
            e_.fields().newadrewardpopupcount = 1;
            if (auto p = weak.lock()) {
                p->setVisible(false);
                art::frame(p, 1);
            }
        },
        e_.owner());
}

}  // namespace qm
