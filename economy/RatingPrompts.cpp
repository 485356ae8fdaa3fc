/*
 * Asks the player for ratings and for a player type, and stores the answers in the root fields.
 * The rating prompt and the player-type pop-up are found by name on the stage, while the five-star
 * panel is built on first use and kept in rateuspanel_. Each opening method shows its panel, sets
 * the texts for the current language and arms the buttons that lead to the answer methods. A star
 * choice passes through a short timer before the panel turns to its low or high rating page.
 */
#include "economy/RatingPrompts.h"

#include <string>

#include "core/RootHost.h"
#include "core/analytics/AnalyticsCatalogue.h"
#include "core/state/RootFields.h"
#include "core/subsystems/CatalogueServices.h"
#include "economy/Economy.h"
#include "level_runtime/Art.h"
#include "platform/device/Settings.h"
#include "platform/net/Links.h"
#include "platform/services/Services.h"

namespace qm {

namespace {

// This frame belongs to ratemepanel; the two below are pages of the five-star panel, whose stars
// are on frame 1.
constexpr int kQuestionFrame = 2;
constexpr int kHighRatingFrame = 3;
constexpr int kLowRatingFrame = 4;

}  // namespace

// ---- the rating prompt

void RatingPrompts::ratemepopfun() {
    auto prompt = e_.host().instance("ratemepanel");
    if (!prompt) return;
    const std::string& language = e_.fields().Language;
    prompt->setVisible(true);
    art::frame(prompt, kQuestionFrame);
    art::noInput(art::at(prompt, "yes.txt"), true);
    art::noInput(art::at(prompt, "no.txt"), true);
    for (const char* name : {"txt1", "txt2", "txt3", "yes.txt", "no.txt"}) art::label(art::at(prompt, name), language);
    art::onPress(art::at(prompt, "yes"), "yesfunn", [this] { yesfunn(); });
    art::onPress(art::at(prompt, "no"), "nofunn", [this] { nofunn(); });
}

// The prompt closes whatever the device supports. ratemeshowyes is set and stored only when a
// review can be requested, so a device without in-app review leaves the flag as it was.
void RatingPrompts::yesfunn() {
    RootHost& host = e_.host();
    host.ClickSound();
    host.analytics().logRatingYesEvent("RATEUS_YES " + std::to_string(host.fields().ssst));
    auto prompt = host.instance("ratemepanel");
    art::visible(prompt, false);
    art::frame(prompt, 1);
    ReviewPrompt* review = host.services().review.get();
    if (!review || !review->isSupported()) return;
    host.fields().ratemeshowyes = true;
    host.store(host.fields().ratemeshowyes);
    review->requestReview();
}

void RatingPrompts::nofunn() {
    RootHost& host = e_.host();
    host.ClickSound();
    host.analytics().logRatingNoEvent("RATEUS_NO " + std::to_string(host.fields().ssst));
    auto prompt = host.instance("ratemepanel");
    art::visible(prompt, false);
    art::frame(prompt, 1);
}

// ---- the store page

void RatingPrompts::rateusFun() {
    RootHost& host = e_.host();
    const std::string page = host.settings().endpoint("storePage");
    // With no page configured nothing is opened, but the rating event is still logged.
    if (!page.empty()) host.links().openLink(page);
    host.analytics().logRatingEvent("RateLevel");
}

void RatingPrompts::Ratingfun1() {
    e_.host().ClickSound();
    rateusFun();
}

// ---- the player type

void RatingPrompts::playerfun() {
    RootHost& host = e_.host();
    // Once a type is chosen this returns early, so the question is not put again.
    if (host.fields().playertype) return;
    auto popup = host.instance("playerpopup");
    if (!popup) return;
    popup->setVisible(true);
    for (const char* name : {"txt", "txt1", "txt2"}) art::label(art::at(popup, name), host.fields().Language);
    // Both buttons share one handler key, which works because the listeners sit on different
    // objects; stt is captured by value, so each keeps its own number.
    for (int stt : {1, 2})
        art::onPress(art::at(popup, "p" + std::to_string(stt)), "Selecttypefun", [this, stt] { Selecttypefun(stt); });
}

void RatingPrompts::Selecttypefun(int stt) {
    RootHost& host = e_.host();
    RootFields& f = host.fields();
    f.stt = stt;
    host.panelSoundFun();
    // The two flags are always opposites: 1 gives expert, and any other number gives beginner.
    f.ExpertPlayer = stt == 1;
    f.BiginnerPlayer = stt != 1;
    f.playertype = true;
    host.store(f.ExpertPlayer);
    host.store(f.BiginnerPlayer);
    host.store(f.playertype);
    art::visible(host.instance("playerpopup"), false);
    host.analytics().logPlayerTypeEvent(f.ExpertPlayer ? "EXPERT_PLAYER" : "BIGINNER_PLAYER");
}

// ---- the five-star panel

void RatingPrompts::rateuspanell() {
    // Can be called again at any time: the panel is created once, then only shown, put back on
    // frame 1 and armed anew. The arming is needed each time because ratefunnn takes the star
    // handlers off.
    RootHost& host = e_.host();
    if (!rateuspanel_) {
        auto root = host.instance("");
        if (!root) return;
        rateuspanel_ = host.getClass(kFiveStarSymbol);
        rateuspanel_->setName("rateuspanel");
        root->addChild(rateuspanel_);
    }
    rateuspanel_->setVisible(true);
    art::frame(rateuspanel_, 1);
    art::onPress(art::at(rateuspanel_, "btnClose"), "closefun", [this] { closefun(); });
    for (const char* name : {"txt1", "txt2"}) art::label(art::at(rateuspanel_, name), host.fields().Language);
    for (int k = 1; k <= 5; ++k)
        art::onPress(art::at(rateuspanel_, "a" + std::to_string(k)), "ratefunnn", [this, k] { ratefunnn(k); });
}

// Records that a rating was given, whatever its value, then shows the chosen stars for
// kStarChoiceDelayMs before turning the page.
void RatingPrompts::ratefunnn(int stars) {
    RootHost& host = e_.host();
    RootFields& f = host.fields();
    f.ULrateusstar = true;
    host.store(f.ULrateusstar);
    host.MainStorage();
    // starrate is one frame ahead of the count, so 4 stars show its frame 5.
    art::frame(art::at(rateuspanel_, "starrate"), stars + 1);
    // Only the first choice counts.
    for (int k = 1; k <= 5; ++k)
        if (auto star = art::at(rateuspanel_, "a" + std::to_string(k)))
            star->removeEventListener(EventType::PointerDown, "ratefunnn");
    // The timer holds only a weak reference, so it does not keep the panel alive; if the panel is
    // gone when the delay ends, nothing happens.
    std::weak_ptr<DisplayObject> weak = rateuspanel_;
    host.loop().setTimeout(
        kStarChoiceDelayMs,
        [this, stars, weak] {
            auto p = weak.lock();
            if (!p) return;
            RootFields& f = e_.fields();
            const std::string& language = f.Language;
            // The border lies between 3 and 4: 3 stars raise the ULrateusstar11 count and lead to
            // the mail page, 4 lead to the store page.
            if (stars <= 3) {
                f.ULrateusstar11 += 1;
                e_.host().store(f.ULrateusstar11);
                art::frame(p, kLowRatingFrame);
                for (const char* name : {"emailbtn.txt2", "txt3", "txt4"}) art::label(art::at(p, name), language);
                art::onPress(art::at(p, "emailbtn"), "emailfun", [this] { emailfun(); });
                art::onPress(art::at(p, "btnClose"), "closefun", [this] { closefun(); });
                return;
            }
            // The page is turned before its buttons are looked up, so the handlers go on the
            // objects present on this frame.
            art::frame(p, kHighRatingFrame);
            art::onPress(art::at(p, "btnClose1"), "closefun", [this] { closefun(); });
            art::onPress(art::at(p, "btnClose"), "closefun", [this] { closefun(); });
            for (const char* name : {"txt1", "txt4", "ratenow.txt5"}) art::label(art::at(p, name), language);
            art::onPress(art::at(p, "ratenow"), "ratfunnn", [this] { ratfunnn(); });
        },
        e_.owner());
}

void RatingPrompts::closefun() {
    // Only hides the panel; rateuspanel_ keeps it for the next opening. Before a first opening the
    // pointer is still null.
    art::visible(rateuspanel_, false);
}

void RatingPrompts::emailfun() {
    // The settings' contact mail notice (with its own click), over the five-star panel.
    e_.host().catalogue().ContactFun();
}

// One press logs two events: "RateLevel" from rateusFun, then one naming the level, such as
// "RatePop_in_L7" for level 7. The store page is requested before the panel is hidden.
void RatingPrompts::ratfunnn() {
    RootHost& host = e_.host();
    host.ClickSound();
    rateusFun();
    art::visible(rateuspanel_, false);
    host.fields().ULrateusstar = true;
    host.store(host.fields().ULrateusstar);
    host.MainStorage();
    host.analytics().logRatingEvent("RatePop_in_L" + std::to_string(host.fields().ssst));
}

}  // namespace qm
