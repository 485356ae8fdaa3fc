#include "economy/StorePage.h"

#include "core/RootHost.h"
#include "core/state/RootFields.h"
#include "economy/Economy.h"
#include "economy/PanelArt.h"
#include "economy/StarTrack.h"
#include "economy/SpendCore.h"
#include "level_runtime/HostedLevel.h"
#include "economy/Wallet.h"
#include "core/subsystems/OnlineServices.h"
#include "platform/display/Event.h"
#include "platform/sound/SoundService.h"

namespace qm {

namespace {

constexpr int kClosed = 1;
constexpr int kFirstTab = 2;
constexpr int kKeysTab = 5;
constexpr double kButtonLookMs = 200;
constexpr double kPopupHideMs = 1000;

const char* const kTabClips[] = {"hintpopup", "skippopup", "videopopup", "keypopup"};
const char* const kTabButtons[] = {"p1", "p2", "p3", "p6"};
const char* const kWatchButtons[] = {"mcWatchVideo1", "mcWatchVideo2", "mcWatchVideo3", "mcWatchVideo2"};

int tabFrame(int gemsvalue) {
    switch (gemsvalue) {
    case 1: return 3;
    case 2: return 4;
    case 3: return 5;
    default: return 2;
    }
}

void onPress(const std::shared_ptr<DisplayObject>& o, const std::string& key, std::function<void()> fn) {
    if (o) o->addEventListener(EventType::PointerDown, key, [fn = std::move(fn)](Event&) { fn(); });
}

}  // namespace

bool StorePage::shown() const { return panel::shown(holder_) && panel::shown(page_); }

std::shared_ptr<DisplayObject> StorePage::tabClip(int frame) const {
    if (frame < kFirstTab || frame > kKeysTab) return nullptr;
    return panel::at(page_, kTabClips[frame - kFirstTab]);
}

std::shared_ptr<DisplayObject> StorePage::watchButton(int frame) const {
    if (frame < kFirstTab || frame > kKeysTab) return nullptr;
    return panel::at(tabClip(frame), kWatchButtons[frame - kFirstTab]);
}

void StorePage::calEarnPage() {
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
    panel::frame(page_, kClosed);
}

void StorePage::earnCoins(int state) {
    RootFields& f = e_.fields();
    if (!holder_ || !page_ || page_->parent() != holder_.get()) calEarnPage();
    if (!page_) return;
    panel::frame(page_, kClosed);
    panel::frame(page_, tabFrame(f.gemsvalue));
    panel::spinner(panel::at(page_, "pros1"), false);
    frameScript(panel::frameOf(page_));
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
    const int frame = panel::frameOf(page_);
    tabButtons(frame);
    panel::frame(page_, frame);
    panel::visible(tabClip(frame), true);
    f.gemsvalue = 0;
    onPress(panel::at(page_, "p1"), "visiblecoinpane", [this] { visiblecoinpane(); });
    onPress(panel::at(page_, "p2"), "visibleskippanel", [this] { visibleskippanel(); });
    onPress(panel::at(page_, "p3"), "visibleenergypane", [this] { visibleenergypane(); });
    onPress(panel::at(page_, "p6"), "visiblekeypanel", [this] { visiblekeypanel(); });
    onPress(panel::at(page_, "pig"), "pfunn", [this] {
        e_.host().ClickSound();
        e_.starTrack().piggyfun();
    });
}

// The tab button of the tab showing on its frame 1, the others on frame 2, their texts in
// the language.
void StorePage::tabButtons(int frame) {
    const std::string& language = e_.fields().Language;
    for (int i = 0; i < 4; ++i) {
        auto button = panel::at(page_, kTabButtons[i]);
        panel::frame(button, i + kFirstTab == frame ? 1 : 2);
        panel::language(panel::at(button, "txt"), language);
    }
}

void StorePage::frameScript(int frame) {
    auto tab = tabClip(frame);
    if (!tab) return;
    const RootFields& f = e_.fields();
    for (const char* text : {"freecointtxt", "Mc2", "rtxt"}) panel::language(panel::at(tab, text), f.Language);
    panel::frame(panel::at(tab, "q11"), 1);
    if (frame == 2 || frame == 3) {
        auto invite = panel::at(page_, "inviteshare");
        onPress(invite, "invitepopuptrue", [this] {
            panel::visible(e_.host().instance("Invitepopup"), true);
            e_.host().ClickSound();
        });
        panel::language(panel::at(invite, "txt1"), f.Language);
        panel::language(panel::at(invite, "txt2"), f.Language);
    }
    if (frame == 4) {
        const int count = f.videoadcount > 0 ? static_cast<int>(f.videoadcount) + 1 : 1;
        panel::frame(panel::at(tab, "txt"), count);
        auto vtxt = panel::at(tab, "vtxt");
        panel::frame(vtxt, 1);
        panel::language(panel::at(vtxt, "txt"), f.Language);
    }
}

void StorePage::switchTo(int gemsvalue) {
    e_.host().ClickSound();
    e_.fields().gemsvalue = gemsvalue;
    earnCoins(0);
    const int frame = panel::frameOf(page_);
    panel::visible(tabClip(frame), true);
    tabButtons(frame);
    LanSet();
}

void StorePage::visiblecoinpane() { switchTo(0); }
void StorePage::visibleskippanel() { switchTo(1); }
void StorePage::visibleenergypane() { switchTo(2); }

void StorePage::visiblekeypanel() {
    e_.host().ClickSound();
    if (!page_) return;
    panel::frame(page_, kKeysTab);
    panel::visible(tabClip(kKeysTab), true);
    tabButtons(kKeysTab);
    LanSet();
}

void StorePage::visiblekeypanell() {
    // Nothing rebuilds the page after this, so the next opening that picks no tab of its own
    // shows the keys tab again.
    e_.fields().gemsvalue = 3;
    visiblekeypanel();
}

void StorePage::LanSet() {
    if (!page_) return;
    const int frame = panel::frameOf(page_);
    if (frame == kClosed) return;
    tabButtons(frame);
    frameScript(frame);
}

void StorePage::valueupdatefunn() {
    if (page_) frameScript(panel::frameOf(page_));
}

void StorePage::showCoinsPanel(bool show) {
    panel::visible(holder_, show);
    panel::visible(page_, show);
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
    const int frame = panel::frameOf(page_);
    auto close = panel::at(page_, "btnClose");
    auto watch = watchButton(frame);
    for (const DisplayObject* o = pressed; o; o = o->parent()) {
        if (o == close.get()) {
            showCoinsPanel(false);
            panel::frame(page_, kClosed);
            // Out of its holder: the next opening builds a fresh page.
            page_->removeFromParent();
            e_.core().checkYouHaveEnoughCoins();
            e_.host().ClickSound();
            return;
        }
        if (watch && o == watch.get()) {
            e_.host().ClickSound();
            std::weak_ptr<DisplayObject> look = panel::at(tabClip(frame), "q11");
            panel::frame(look.lock(), 2);
            e_.host().loop().setTimeout(kButtonLookMs, [look] { panel::frame(look.lock(), 1); }, e_.owner());
            e_.displayIncentivizedAd();
            return;
        }
        if (o == page_.get()) return;
    }
}

void StorePage::coinPanel() {
    e_.fields().LevelID = 0;
    earnCoins(0);
}

void StorePage::adsFun() { e_.displayIncentivizedAd(); }

void StorePage::WatchVideoSuccess() {
    const int frame = panel::frameOf(page_);
    if (page_ && frame >= kFirstTab && frame <= kKeysTab) {
        panel::frame(e_.host().instance("adrewardpopup"), frame - 1);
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
    auto fly = panel::at(popup, "scoinani");
    panel::frame(fly, 1);
    panel::visible(fly, false);
    f.newadrewardpopupcount = 1;
    panel::text(panel::at(popup, "htxt"), panel::number(f.NewTotalHintCount));
    panel::text(panel::at(popup, "stxt"), panel::number(f.NewTotalSkipCount));
    panel::text(panel::at(popup, "vtxt"), panel::number(f.TotalGemCount));
    panel::text(panel::at(popup, "ktxt"), panel::number(f.NewTotalKeyCount));
    panel::text(panel::at(popup, "scoin.txt"), "1");
    panel::language(panel::at(popup, "txt1"), f.Language);
    auto claim = panel::at(popup, "claim");
    panel::language(claim, f.Language);
    onPress(claim, "adrewardpopupanim", [this] { adrewardpopupanim(); });
}

void StorePage::adrewardpopupanim() {
    RootFields& f = e_.fields();
    RootHost& host = e_.host();
    auto popup = host.instance("adrewardpopup");
    if (!popup) return;
    host.ClickSound();
    // One claim per pop-up: the handler goes before anything is granted.
    if (auto claim = panel::at(popup, "claim")) claim->removeEventListener(EventType::PointerDown, "adrewardpopupanim");
    const Currency currencies[] = {Currency::Hints, Currency::Skips, Currency::Videos, Currency::Keys};
    const int frame = panel::frameOf(popup);
    if (frame >= 1 && frame <= 4) {
        const Currency c = currencies[frame - 1];
        const double n = f.newadrewardpopupcount;
        double& balance = c == Currency::Hints   ? f.NewTotalHintCount
                          : c == Currency::Skips ? f.NewTotalSkipCount
                          : c == Currency::Videos ? f.TotalGemCount
                                                  : f.NewTotalKeyCount;
        balance += n;
        host.storeKey(Wallet::key(c));
        if (c == Currency::Videos) {
            f.videoadcount = 0;
            host.storeKey("videoadcount");
        }
    }
    host.Playsound("coin");
    auto fly = panel::at(popup, "scoinani");
    Clip* flight = panel::clip(fly);
    if (!flight) {
        adrewardpopupcoin();
        return;
    }
    fly->setVisible(true);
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

void StorePage::adrewardpopupcoin() {
    RootFields& f = e_.fields();
    RootHost& host = e_.host();
    auto popup = host.instance("adrewardpopup");
    if (!popup) return;
    panel::frame(panel::at(popup, "scoinani"), 1);
    panel::text(panel::at(popup, "htxt"), panel::number(f.NewTotalHintCount));
    panel::text(panel::at(popup, "stxt"), panel::number(f.NewTotalSkipCount));
    panel::text(panel::at(popup, "vtxt"), panel::number(f.TotalGemCount));
    panel::text(panel::at(popup, "ktxt"), panel::number(f.NewTotalKeyCount));
    e_.wallet().updateCoins();
    valueupdatefunn();
    std::weak_ptr<DisplayObject> weak = popup;
    host.loop().setTimeout(kPopupHideMs, [this, weak] {
        e_.fields().newadrewardpopupcount = 1;
        if (auto p = weak.lock()) {
            p->setVisible(false);
            panel::frame(p, 1);
        }
    }, e_.owner());
}

}  // namespace qm
