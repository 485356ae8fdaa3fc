/*
 * Asks for the feed over HTTP, keeps the module in private storage and builds the pop-up and the
 * icon from module content. A level exit settles an unanswered pop-up, asks the feed, applies the
 * rules and then starts whichever of download, pop-up and icon they call for. The HTTP handlers
 * hold a weak reference to alive_, so an answer that comes after the screen is gone does nothing.
 * The rules change the shared fields, and storeKeys saves those that must outlast the run.
 */
#include "online/NewGamePromotionScreen.h"

#include "core/RootFrames.h"
#include "core/RootHost.h"
#include "core/analytics/AnalyticsCatalogue.h"
#include "core/state/RootFields.h"
#include "core/subsystems/CatalogueServices.h"
#include "level_runtime/Art.h"
#include "platform/device/Settings.h"
#include "platform/display/Clip.h"
#include "platform/display/DisplayObject.h"
#include "platform/display/TextField.h"
#include "platform/loop/EventLoop.h"
#include "platform/net/Http.h"
#include "platform/storage/PrivateStorage.h"

namespace qm {

namespace {

namespace rules = new_game_promotion;

constexpr int kButtonFrames = 12;  // the install button's animation

// The fields the next check depends on after a restart. The feed's own values are left out because
// levelExit sets them again from each answer. A new field that the rules must remember has to be
// added here.
const char* const kSavedKeys[] = {"SessionNumber", "SessionCheckFull", "promoshowed",      "remindLater",  "remind_me",
                                  "dont_showN",    "get_now",          "ChangeIdNewCheck", "FullPromotion"};

DisplayObject::Captions caption(std::string text) {
    return std::make_shared<const std::vector<std::string>>(std::vector<std::string>{std::move(text)});
}

// Builds a named box at a place in its parent. The name matters, as art::at finds the pop-up's
// parts by it later. Empty text leaves the object without captions.
template <class T = DisplayObject>
std::shared_ptr<T> part(const std::string& name, double x, double y, double w, double h, std::string text = {}) {
    auto o = std::make_shared<T>();
    o->setName(name);
    o->setX(x);
    o->setY(y);
    o->setBox(w, h);
    if (!text.empty()) o->setCaptions(caption(std::move(text)));
    return o;
}

}  // namespace

NewGamePromotionScreen::NewGamePromotionScreen(RootHost& host) : host_(host) {}
// The handlers test whether the flag still exists, not its value. It goes when the members are
// destroyed, right after this body.
NewGamePromotionScreen::~NewGamePromotionScreen() {
    *alive_ = false;
}

void NewGamePromotionScreen::storeKeys() {
    for (const char* key : kSavedKeys) host_.storeKey(key);
}

// Downloaded and cached bytes alike pass through here, so a module is checked against the signing
// key each time it is used.
std::optional<PromotionContent> NewGamePromotionScreen::read(const std::vector<std::uint8_t>& bytes) const {
    return readPromotionModule(bytes, PromotionKind::NewGame, host_.settings().moduleSigningKey());
}

// ---- the feed

void NewGamePromotionScreen::requestFeed(std::function<void(const NewGameFeed&)> answered) {
    const std::string base = host_.settings().endpoint("promotionFeeds");
    // Without an address no request is made and the callback never runs, so the check ends
    // quietly.
    if (base.empty()) return;
    HttpTextHandlers handlers;
    std::weak_ptr<bool> alive = alive_;
    handlers.onComplete = [alive, answered = std::move(answered)](std::string body) {
        // This test must come before the callback, which holds a plain pointer to the screen.
        if (!alive.lock()) return;
        // An answer that is not XML ends the check where the prologue left it.
        if (std::optional<NewGameFeed> feed = NewGameFeed::parse(body)) answered(*feed);
    };
    // A failed request changes nothing; the next check simply asks again.
    handlers.onError = [](const HttpError&) {};
    // The time since the start keeps every cache on the way from answering.
    const auto ms = static_cast<long long>(host_.loop().now());
    host_.http().getText(base + "newGamePromotion.xml?" + std::to_string(ms), std::move(handlers));
}

// Nothing is stored here, because startup changes only values that come from the feed.
void NewGamePromotionScreen::newGamePromotion1() {
    requestFeed([this](const NewGameFeed& feed) {
        if (rules::startup(host_.fields(), feed).requestIcon) requestIcon();
    });
}

void NewGamePromotionScreen::newGamePromotion() {
    // Done before the request, so an unanswered pop-up is counted even when the feed cannot be
    // reached.
    if (rules::prologue(host_.fields())) storeKeys();
    requestFeed([this](const NewGameFeed& feed) { levelExitAnswered(feed); });
}

void NewGamePromotionScreen::levelExitAnswered(const NewGameFeed& feed) {
    // The level exit's check also brings the cache up to the feed's module version; without
    // it nothing would ever put a module there, and the pop-up could never show.
    const NewGameDecision d = rules::levelExit(host_.fields(), feed, true);
    // Saved before anything is loaded, so a new campaign's reset is kept even if its pop-up fails
    // to appear.
    storeKeys();
    if (d.download) {
        host_.fields().promo_load_error = false;
        // Kept apart from the field, which the next answer overwrites. It becomes FullPromotion
        // only when the module is in storage.
        pendingVersion_ = host_.fields().FullPromotionVersion;
        downloadFullPromotionString();
    }
    // Uses the module cached at this moment and does not wait for the download started above. With
    // an empty cache the pop-up has to wait for a later level exit.
    if (d.showPopup) newGameSwfLoad();
    if (d.requestIcon) requestIcon();
}

// ---- the module: download into the cache, the pop-up, the icon

void NewGamePromotionScreen::downloadFullPromotionString() {
    RootFields& f = host_.fields();
    // NewgamePath1 is tried first, and NewgamePath after a 404.
    const std::string& url = f.promo_load_error ? f.NewgamePath : f.NewgamePath1;
    if (url.empty()) return;
    HttpBytesHandlers handlers;
    std::weak_ptr<bool> alive = alive_;
    handlers.onStatus = [this, alive](int status) {
        if (!alive.lock()) return;
        RootFields& fields = host_.fields();
        // The flag allows one retry: a 404 from the second address finds it set and goes no
        // further. Other statuses do not switch the address.
        if (status == 404 && !fields.promo_load_error) {
            fields.promo_load_error = true;
            downloadFullPromotionString();
        }
    };
    handlers.onComplete = [this, alive](std::vector<std::uint8_t> bytes) {
        if (alive.lock()) downloadComplete_handler(bytes);
    };
    handlers.onError = [](const HttpError&) {};
    host_.http().getBytes(url, std::move(handlers));
}

void NewGamePromotionScreen::downloadComplete_handler(const std::vector<std::uint8_t>& bytes) {
    RootFields& f = host_.fields();
    // Read before it is cleared, since it tells which address delivered the module and so which
    // event is logged.
    const bool fromBucket = f.promo_load_error;
    f.promo_load_error = false;
    // Only a module that passes its check goes into the cache and counts as its version.
    if (!read(bytes) || !host_.storage().writeBytes(kFile, bytes)) return;
    if (fromBucket)
        host_.analytics().logGameCLOUDserver("ingamepromotion");
    else
        host_.analytics().logGameULOserver("ingamepromotion");
    // Reached only after the file is written, so a failed check or write leaves the old version
    // and the next exit downloads again. The text comes from std::to_string of a 32-bit number, so
    // std::stoi can read it.
    f.FullPromotion = std::stoi(pendingVersion_.empty() ? "0" : pendingVersion_);
    host_.store(f.FullPromotion);
}

void NewGamePromotionScreen::newGameSwfLoad() {
    PrivateStorage& storage = host_.storage();
    // Without a file the campaign is not marked as seen, so it still counts as new at the next
    // exit.
    if (!storage.exists(kFile)) return;
    std::optional<Bytes> bytes = storage.readBytes(kFile);
    std::optional<PromotionContent> content = bytes ? read(*bytes) : std::nullopt;
    if (!content) {
        // No pop-up, and the campaign stays new; the next level exit downloads the module again.
        storage.remove(kFile);
        // 0 is below any positive version in the feed, which makes levelExit ask for the download.
        host_.fields().FullPromotion = 0;
        host_.store(host_.fields().FullPromotion);
        return;
    }
    NewgameComplete(*content);
}

// The icon comes from a fresh request to NewgamePath, not from the cache, and the bytes received
// are not stored.
void NewGamePromotionScreen::requestIcon() {
    const std::string& url = host_.fields().NewgamePath;
    if (url.empty()) return;
    HttpBytesHandlers handlers;
    std::weak_ptr<bool> alive = alive_;
    handlers.onComplete = [this, alive](std::vector<std::uint8_t> bytes) {
        if (!alive.lock()) return;
        std::optional<PromotionContent> content = read(bytes);
        if (!content || content->icon.empty()) return;
        const PromotionPicture& size = content->pictures.at(content->icon);
        icon_ = part("newgame1", 0, 0, size.width, size.height, content->newGameName);
        icon_->setClassName("newgame1");
        // Set last, so that icon_ is already in place when the catalogue learns of it.
        host_.catalogue().setNewgameswf(true);
    };
    handlers.onError = [](const HttpError&) {};
    host_.http().getBytes(url, std::move(handlers));
}

void NewGamePromotionScreen::NewgameComplete(const PromotionContent& content) {
    RootFields& f = host_.fields();
    auto timeline = host_.levelTimeline();
    // On the game page, a missing timeline counts as play too; only the label "cong" lifts the
    // block.
    const bool levelInPlay =
        host_.rootFrame() == root_frame::GamePage && !(timeline && timeline->currentLabel() == "cong");
    const bool shows = rules::popupLoaded(f, levelInPlay);
    // Saved while the pop-up is still unanswered: if the game ends with it open, the next exit
    // finds promoshowed at 1 and prologue counts it as put off.
    storeKeys();
    auto holder = host_.instance("NG");
    if (!shows || !holder) return;
    host_.analytics().logMoreGameTitlePage(rules::moreGamesText(f, rules::Moment::Shown));

    const std::string name = content.newGameName.empty() ? f.NewgameNameId : content.newGameName;
    popup_ = part("newgame_popup", 510, 190, 900, 700);
    popup_->setClassName("NewGamePopup");
    auto text = part<TextField>("txt", 50, 40, 800, 120);
    text->setText(content.text.empty() ? name : content.text);
    popup_->addChild(text);
    auto button = part<Clip>("newReleaseButton_mc", 300, 420, 300, 100);
    button->setTotalFrames(kButtonFrames);
    auto install = part("newReleaseButton", 0, 0, 300, 100, "Install " + name);
    install->setButtonMode(true);
    button->addChild(install);
    popup_->addChild(button);
    popup_->addChild(part("remind_mc", 50, 560, 250, 90, "Remind me later"));
    popup_->addChild(part("dont_mc", 600, 560, 250, 90, "Don't show again"));
    popup_->addChild(part("close_mc", 800, 20, 80, 80, "Close"));
    for (const char* name : {"remind_mc", "dont_mc", "close_mc"}) art::at(popup_, name)->setButtonMode(true);
    art::onPress(install, "newgamenavigate", [this] { newgamenavigate(); });
    art::onPress(art::at(popup_, "remind_mc"), "remindFun", [this] { remindFun(); });
    // Close is handled as a put-off. On the fifth showing it raises remind_me from 4 to 5, which
    // ends the campaign's showings.
    art::onPress(art::at(popup_, "close_mc"), "remindFun", [this] { remindFun(); });
    art::onPress(art::at(popup_, "dont_mc"), "dontmcFun", [this] { dontmcFun(); });
    // Both stay hidden until the button's animation ends, when newReleaseButton_mcFun shows one of
    // them. Install and refusal can be pressed from the start.
    art::visible(art::at(popup_, "close_mc"), false);
    art::visible(art::at(popup_, "remind_mc"), false);
    holder->addChild(popup_);
    holder->setVisible(true);
    // The clip hangs in the root's holder and may outlive this object, so its script tests the
    // flag first.
    std::weak_ptr<bool> alive = alive_;
    button->addFrameScript(kButtonFrames, [this, alive] {
        if (alive.lock()) newReleaseButton_mcFun();
    });
    button->gotoAndPlay(2);
}

// Runs on frame 12, the animation's last. Stopping the clip holds it there, so the script is not
// reached again.
void NewGamePromotionScreen::newReleaseButton_mcFun() {
    if (!popup_) return;
    if (auto clip = std::dynamic_pointer_cast<Clip>(art::at(popup_, "newReleaseButton_mc"))) clip->stop();
    const bool close = rules::offersClose(host_.fields());
    art::visible(art::at(popup_, "close_mc"), close);
    art::visible(art::at(popup_, "remind_mc"), !close);
}

// Saves the fields only when there was a pop-up to close, so an answer must apply its rule before
// calling this.
void NewGamePromotionScreen::closePopup() {
    if (!popup_) return;
    popup_->removeFromParent();
    popup_.reset();
    storeKeys();
}

// The rule comes first because the item text carries the raised count: the first put-off is logged
// as "remind_later 1".
void NewGamePromotionScreen::remindFun() {
    rules::remindLater(host_.fields());
    closePopup();
    host_.analytics().logMoreGameTitlePage(rules::moreGamesText(host_.fields(), rules::Moment::Remind));
}

void NewGamePromotionScreen::dontmcFun() {
    rules::dontShow(host_.fields());
    closePopup();
    host_.analytics().logMoreGameTitlePage(rules::moreGamesText(host_.fields(), rules::Moment::DontShow));
}

void NewGamePromotionScreen::newgamenavigate() {
    host_.ClickSound();
    // The press itself ends the campaign, whether or not the store page is opened afterwards.
    const std::string link = rules::install(host_.fields());
    closePopup();
    // The store page leaves the game only as https, and after the confirmation.
    if (promotionLinkAllowed(link)) {
        host_.fields().UrlGet = link;
        host_.askFun();
    }
    host_.analytics().logMoreGameTitlePage(rules::moreGamesText(host_.fields(), rules::Moment::Install));
}

}  // namespace qm
