/*
 * Takes each promotion module from its version feed to a loaded object and puts it into the game's
 * display slots. Both chains run through the same steps, requestFeed, feedAnswered, then download
 * or loadCached, and a Chain holds pointers into RootFields, so each step writes the game's own
 * state. A finished download also ends in loadCached, the one place that creates a module. Loading
 * touches no slot: one filled earlier keeps its offline button until it is filled again. A module
 * calls back through the PromotionHost methods, and the place flags fillSlot sets then decide how
 * a click is counted.
 */
#include "online/PromotionModules.h"

#include <cmath>
#include <cstdlib>

#include "core/RootFrames.h"
#include "core/RootHost.h"
#include "core/analytics/AnalyticsCatalogue.h"
#include "core/state/RootFields.h"
#include "core/subsystems/CatalogueServices.h"
#include "core/text/XmlFeed.h"
#include "level_runtime/Art.h"
#include "platform/device/Settings.h"
#include "platform/display/Clip.h"
#include "platform/display/DisplayObject.h"
#include "platform/net/Http.h"
#include "platform/storage/PrivateStorage.h"

namespace qm {

namespace {

// A feed's version: a missing attribute or a text that is not a number counts as 0, and a
// fraction is cut to its whole part.
std::int32_t versionNumber(const std::string& text) {
    const char* begin = text.c_str();
    char* end = nullptr;
    const double v = std::strtod(begin, &end);
    // strtod leaves end at begin when it finds no number. It also accepts "inf" and "nan" and
    // turns "1e999" into infinity; the second test makes all of these 0.
    if (end == begin || !std::isfinite(v)) return 0;
    while (*end == ' ' || *end == '\t' || *end == '\n' || *end == '\r') ++end;
    // Only white space may follow the number: "12 " counts as 12, "12b" as 0.
    if (*end != '\0') return 0;
    // Both bounds are applied before the cast, because converting a double outside the int32 range
    // is undefined. A feed version of 3000000000 becomes 2147483647.
    if (v >= 2147483647.0) return 2147483647;
    if (v <= -2147483648.0) return -2147483647 - 1;
    return static_cast<std::int32_t>(std::trunc(v));
}

// The size a module's root is given at one place.
struct PlaceRule {
    double width;
    double height;
};

// The return after the switch covers a value outside the enumerators, which gets the exit panel's
// size.
PlaceRule sizeOf(PromotionPlace place) {
    switch (place) {
        case PromotionPlace::PauseDialog:
            return {244, 154};
        case PromotionPlace::ExitPanel:
            return {300, 189};
        case PromotionPlace::Congratulation:
            return {275, 171};
        case PromotionPlace::RewardPanel:
            return {302, 200};
    }
    return {300, 189};
}

}  // namespace

// The chains keep the addresses of the host's fields, not copies, so the RootFields object has to
// stay where it is for as long as this object lives.
PromotionModules::PromotionModules(RootHost& host) : host_(host) {
    RootFields& f = host_.fields();
    // The initialisers go by position and must follow the order of Chain's declaration. Neighbours
    // of the same type, such as loaded and loadError, would change places without a compile error.
    exit_ = Chain{PromotionKind::Exit,
                  "Exitpromotion.xml",
                  "Exitpromo_version",
                  kExitFile,
                  "ExitPromotion_version",
                  &f.ExitPromotion_version,
                  &f.promoLoaded,
                  &f.Exitpromo_load_error,
                  &f.exitPromoPath,
                  &f.exitPromoPath1,
                  {},
                  nullptr};
    reward_ = Chain{PromotionKind::Reward,
                    "Rewardpromotion.xml",
                    "Rewardpromo_version",
                    kRewardFile,
                    "RewardPromotion_version",
                    &f.RewardPromotion_version,
                    &f.RewardpromoLoaded,
                    &f.Rewardpromo_load_error,
                    &f.RewardPromoPath,
                    &f.RewardPromoPath1,
                    {},
                    nullptr};
}

// The callbacks test whether their weak_ptr still locks, not the value of the bool. They fall
// silent when alive_ is released, and as the last member declared it goes before the chains their
// references point to.
PromotionModules::~PromotionModules() {
    *alive_ = false;
}

// ---- the chains

void PromotionModules::ExitpromotionHandler() {
    requestFeed(exit_);
}
void PromotionModules::RewardpromotionHandler() {
    requestFeed(reward_);
}

// The cached module is reached only through a feed answer, so an empty base address leaves the
// slots without a module even when a file is cached.
void PromotionModules::requestFeed(Chain& chain) {
    const std::string base = host_.settings().endpoint("promotionFeeds");
    if (base.empty()) return;
    HttpTextHandlers handlers;
    std::weak_ptr<bool> alive = alive_;
    handlers.onComplete = [this, alive, &chain](std::string body) {
        if (alive.lock()) feedAnswered(chain, body);
    };
    // An unreachable feed leaves the module out for this run, cached or not.
    handlers.onError = [](const HttpError&) {};
    host_.http().getText(base + chain.feed, std::move(handlers));
}

// An answer that doesn't parse as XML ends the chain for this run, just as an unreachable feed
// does.
void PromotionModules::feedAnswered(Chain& chain, const std::string& xml) {
    const std::optional<XmlFeed> feed = XmlFeed::parse(xml);
    if (!feed) return;
    // Kept in the chain as text, because downloaded() needs it again after the download has come
    // back.
    chain.feedVersion = feed->value(chain.versionTag, "id");
    // With 3 saved, a feed of "4" or "4.7" starts a download, while "3" or "3.9", cut to 3, loads
    // the cached file. A missing id counts as 0 and takes the cached way too.
    if (*chain.version < versionNumber(chain.feedVersion)) {
        *chain.loadError = false;
        download(chain);
    } else {
        loadCached(chain);
    }
}

// loadError picks the address and also limits the retries. feedAnswered clears it, so the first
// call asks the primary; a 404 sets it and calls again for the fallback; a 404 there finds it set,
// clears it and asks no further.
void PromotionModules::download(Chain& chain) {
    const std::string& url = *chain.loadError ? *chain.fallback : *chain.primary;
    if (url.empty()) return;
    HttpBytesHandlers handlers;
    std::weak_ptr<bool> alive = alive_;
    handlers.onStatus = [this, alive, &chain](int status) {
        if (!alive.lock()) return;
        if (status == 404 && !*chain.loadError) {
            // The primary address has no module: the fallback is asked once.
            *chain.loadError = true;
            download(chain);
            return;
        }
        *chain.loadError = false;
    };
    handlers.onComplete = [this, alive, &chain](std::vector<std::uint8_t> bytes) {
        if (alive.lock()) downloaded(chain, bytes);
    };
    // A failed download changes nothing: the saved version stays, so the next start tries again.
    handlers.onError = [](const HttpError&) {};
    host_.http().getBytes(url, std::move(handlers));
}

void PromotionModules::downloaded(Chain& chain, const std::vector<std::uint8_t>& bytes) {
    *chain.loadError = false;
    // Only a module that passes its check is kept, and only then does its version count as
    // cached; anything else is dropped and fetched again at the next start.
    if (!readPromotionModule(bytes, chain.kind, host_.settings().moduleSigningKey())) return;
    // The file is written before the version is raised. If the write fails, the old version stays
    // below the feed's and the next start downloads again; the other order would record a version
    // whose file was never saved.
    if (!host_.storage().writeBytes(chain.file, bytes)) return;
    *chain.version = versionNumber(chain.feedVersion);
    host_.storeKey(chain.versionKey);
    // Reads the file back and checks it once more instead of using the bytes at hand, so a fresh
    // module and a cached one are created the same way.
    loadCached(chain);
}

void PromotionModules::loadCached(Chain& chain) {
    PrivateStorage& storage = host_.storage();
    if (!storage.exists(chain.file)) return;
    std::optional<Bytes> bytes = storage.readBytes(chain.file);
    // A file that can't be read yields no content and is treated like one that fails the check: it
    // is removed and the saved version goes back to 0.
    std::optional<PromotionContent> content =
        bytes ? readPromotionModule(*bytes, chain.kind, host_.settings().moduleSigningKey()) : std::nullopt;
    if (!content) {
        // A changed or damaged module is never shown; without the file, and with the version
        // set back below every feed's, the next start downloads it afresh.
        storage.remove(chain.file);
        *chain.version = 0;
        host_.storeKey(chain.versionKey);
        return;
    }
    // The module is in place before loaded turns true. The slots test the flag and then take the
    // pointer.
    chain.module = std::make_unique<PromotionModule>(std::move(*content));
    *chain.loaded = true;
}

// ---- the slots

bool PromotionModules::placeShowsModule(PromotionPlace place) const {
    RootFields& f = host_.fields();
    auto timeline = host_.levelTimeline();
    // Frame and timeline are tested before the label is read, since there may be no level
    // timeline.
    const bool atCongratulation =
        host_.rootFrame() == root_frame::GamePage && timeline && timeline->currentLabel() == "cong";
    // An instance that doesn't exist counts as not shown.
    auto shown = [this](const char* name) {
        auto o = host_.instance(name);
        return o && o->visible();
    };
    // A visible exit_panel leaves the pause dialog with its offline button, and a visible popupMc
    // or popupMc1 does the same to the exit panel. The level-complete label rules out both.
    switch (place) {
        case PromotionPlace::PauseDialog:
            return !atCongratulation && !shown("exit_panel");
        case PromotionPlace::ExitPanel:
            return !atCongratulation && !shown("popupMc") && !shown("popupMc1");
        case PromotionPlace::Congratulation:
            return !f.LevelRewardPromo;
        case PromotionPlace::RewardPanel:
            return true;
    }
    return false;
}

// Frame 1 of a slot carries the offline button and frame 2 the holder for a module, so the frame
// is set before the children are looked up. The offline handler comes as a member pointer because
// the exit and reward slots open different links.
void PromotionModules::fill(const std::shared_ptr<DisplayObject>& slot, PromotionModule* module, double width,
                            double height, int heading, void (PromotionModules::*offline)()) {
    const std::string& language = host_.fields().Language;
    // The pause dialogs' slot stays hidden until it is filled: the resume dialog's never is.
    art::visible(slot, true);
    art::frame(slot, 1);
    if (!module) {
        art::onPress(art::at(slot, "Gplay_btn"), "offlineGplay_btn_clicked", [this, offline] { (this->*offline)(); });
        art::label(art::at(slot, "catagory_text"), language);
        return;
    }
    art::frame(slot, 2);
    auto holder = art::at(slot, "exit_promo");
    // A display object has one place: the module leaves the slot that showed it before.
    if (holder) holder->addChild(module->root());
    art::visible(holder, true);
    auto headingClip = art::at(slot, "pro_heading");
    art::frame(headingClip, heading);
    art::label(art::at(headingClip, "catagory_text"), language);
    // The size is set at every fill, because the same root moves between places: 244 by 154 in the
    // pause dialog, 302 by 200 once a reward panel takes it.
    module->root()->setWidth(width);
    module->root()->setHeight(height);
}

void PromotionModules::fillSlot(const std::shared_ptr<DisplayObject>& slot, PromotionPlace place) {
    if (!slot) return;
    RootFields& f = host_.fields();
    // Stays null while nothing is loaded or when the place's rule refuses, and fill then shows the
    // offline button.
    PromotionModule* module = f.promoLoaded && placeShowsModule(place) ? exit_.module.get() : nullptr;
    const PlaceRule size = sizeOf(place);
    // The reward panel shows heading 2 when promocategory is 1; a category of 2 or 3 goes through
    // unchanged, as every category does at the other places.
    const int heading = place == PromotionPlace::RewardPanel && f.promocategory == 1 ? 2 : f.promocategory;
    fill(slot, module, size.width, size.height, heading, &PromotionModules::offlineGplay_btn_clicked);
    // With the offline button the flags below keep their values, so an offline press is counted by
    // what was set before.
    if (!module) return;
    // Exactly one of pause_promo, congrate_promo and Exit_promo is true after these lines, and
    // deactivate_promo is false, so logByPlace finds a single place.
    f.pause_promo = place == PromotionPlace::PauseDialog;
    f.deactivate_promo = false;
    f.congrate_promo = place == PromotionPlace::Congratulation || place == PromotionPlace::RewardPanel;
    f.Exit_promo = place == PromotionPlace::ExitPanel;
    if (place == PromotionPlace::Congratulation) host_.catalogue().setLevelRewardPromo(false);
    // Comes last, so that the flags already name this slot when the module gets its host.
    module->getAccessToPromotion(*this);
}

// No place rule applies here and no place flag is written, so a press in the reward module is
// counted only if one of the flags is already set.
void PromotionModules::fillRewardSlot(const std::shared_ptr<DisplayObject>& slot) {
    if (!slot) return;
    PromotionModule* module = host_.fields().RewardpromoLoaded ? reward_.module.get() : nullptr;
    const PlaceRule size = sizeOf(PromotionPlace::RewardPanel);
    fill(slot, module, size.width, size.height, 1, &PromotionModules::RewardofflineGplay_btn_clicked);
    if (module) module->getAccessToPromotion(*this);
}

// ---- links and their counting

void PromotionModules::openPromotionLink(const std::string& link) {
    host_.ClickSound();
    // A refused link ends here with the click sound alone. The callers can't tell and count the
    // press anyway.
    if (!promotionLinkAllowed(link)) return;
    // The confirmation's yes opens it.
    host_.fields().UrlGet = link;
    // askFun takes no address, so UrlGet has to be set by now.
    host_.askFun();
}

bool PromotionModules::anyContext() const {
    const RootFields& f = host_.fields();
    return f.congrate_promo || f.pause_promo || f.deactivate_promo || f.Exit_promo;
}

std::string PromotionModules::titleName(int heading, std::int32_t counter) const {
    // Without an exit module the title is empty, but logByPlace still logs the press.
    if (!exit_.module) return {};
    const std::vector<PromotionTitle>& list = exit_.module->titles(heading);
    // The lower bound comes first, so the cast to an unsigned size never sees a negative number.
    // In a list of 5, counter 5 gives index 4, while 0 and 6 give "".
    if (counter < 1 || static_cast<std::size_t>(counter) > list.size()) return {};
    return list[static_cast<std::size_t>(counter) - 1].name;
}

namespace {

// The click's event by the first place flag that is set.
void logByPlace(AnalyticsCatalogue& a, const RootFields& f, const std::string& title) {
    if (f.congrate_promo)
        a.logGamecongrate_promo(title);
    else if (f.pause_promo)
        a.logGamepause_promo(title);
    else if (f.deactivate_promo)
        a.logGamedeactivate_promo(title);
    else if (f.Exit_promo)
        a.logGameExit_promo(title);
}

}  // namespace

// The press is what counts, not the visit: the event is logged without waiting for the
// confirmation. The 1 picks the list that Recomanded_promo_count walks through; the next two
// handlers pair 2 and 3 with their own counters.
void PromotionModules::Gplay_btn_clicked_Recomanded(const std::string& link) {
    openPromotionLink(link);
    logByPlace(host_.analytics(), host_.fields(), titleName(1, host_.fields().Recomanded_promo_count));
}

void PromotionModules::Gplay_btn_clicked_Trending(const std::string& link) {
    openPromotionLink(link);
    logByPlace(host_.analytics(), host_.fields(), titleName(2, host_.fields().Trending_promo_count));
}

void PromotionModules::Gplay_btn_clicked_Latest(const std::string& link) {
    openPromotionLink(link);
    logByPlace(host_.analytics(), host_.fields(), titleName(3, host_.fields().Latest_promo_count));
}

// The flags only decide whether the press counts; the event is the congrate_promo one at each
// place.
void PromotionModules::Gplay_btn_clicked_Newrelease(const std::string& link) {
    openPromotionLink(link);
    if (anyContext() && exit_.module) host_.analytics().logGamecongrate_promo(exit_.module->content().newGameName);
}

void PromotionModules::RewardGplay_btn_clicked_Newrelease(const std::string& link) {
    openPromotionLink(link);
    if (anyContext() && reward_.module) host_.analytics().logGamecongrate_promo(reward_.module->content().newGameName);
}

void PromotionModules::offlineGplay_btn_clicked() {
    const Settings& s = host_.settings();
    openPromotionLink(s.text("offlinePromotion.exitLink"));
    // Before the first slot that went online in this run no place is set, and nothing counts.
    if (anyContext()) host_.analytics().logGameoffline_promo(s.text("offlinePromotion.exitTitle"));
}

// Filling a reward slot sets no place flag, so this press counts without asking for one.
void PromotionModules::RewardofflineGplay_btn_clicked() {
    const Settings& s = host_.settings();
    openPromotionLink(s.text("offlinePromotion.rewardLink"));
    host_.analytics().logGameoffline_promo(s.text("offlinePromotion.rewardTitle"));
}

// ---- the counters a module keeps on the game's side

std::int32_t& PromotionModules::promocategory() {
    // This and the accessors below return references, so a module changes the game's fields
    // directly. Nothing is stored until one of the two save methods runs.
    return host_.fields().promocategory;
}
std::int32_t& PromotionModules::Recomanded_promo_count() {
    return host_.fields().Recomanded_promo_count;
}
std::int32_t& PromotionModules::Trending_promo_count() {
    return host_.fields().Trending_promo_count;
}
std::int32_t& PromotionModules::Latest_promo_count() {
    return host_.fields().Latest_promo_count;
}
std::int32_t& PromotionModules::newrelease_promo_count() {
    return host_.fields().newrelease_promo_count;
}
std::int32_t& PromotionModules::Rewardnewrelease_promo_count() {
    return host_.fields().Rewardnewrelease_promo_count;
}

// Into the record only; the file gets them with its next write.
void PromotionModules::promo_variable_save() {
    // Rewardnewrelease_promo_count isn't in this list; Rewardpromo_variable_save stores it.
    for (const char* key : {"Trending_promo_count", "Latest_promo_count", "Recomanded_promo_count",
                            "newrelease_promo_count", "promocategory"})
        host_.storeKey(key);
}

void PromotionModules::Rewardpromo_variable_save() {
    host_.store(host_.fields().Rewardnewrelease_promo_count);
}

}  // namespace qm
