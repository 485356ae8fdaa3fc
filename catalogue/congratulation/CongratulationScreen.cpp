/*
 * Carries one completion through the level-complete panel, from filling it to the press that
 * leaves it. Each bookkeeping step first hands its Completion to takePanel, which keeps the panel,
 * level, skip flag and play time for the callbacks that run later without a Completion. The root's
 * starCount changes meaning on the way: promouter reads it as the level's rating, then
 * starcountfun overwrites it with the stars earned by time, which the star animation reads. The
 * button handlers work on the root's shared level fields and then move the root to another screen.
 */
#include "catalogue/congratulation/CongratulationScreen.h"

#include <string>

#include "catalogue/congratulation/CongratulationRules.h"
#include "core/RootHost.h"
#include "core/analytics/AnalyticsCatalogue.h"
#include "core/state/RootFields.h"
#include "core/subsystems/CatalogueServices.h"
#include "core/subsystems/EconomyServices.h"
#include "core/subsystems/OnlineServices.h"
#include "level_runtime/Art.h"
#include "level_runtime/HostedLevel.h"
#include "level_runtime/LevelHost.h"
#include "level_runtime/LevelSoundChannels.h"
#include "level_runtime/library/HostLists.h"
#include "platform/net/Links.h"
#include "platform/sound/SoundService.h"

namespace qm {

namespace {

constexpr int kStripFrames = 12;    // the promotion strip shows frames 1 to 12 in turn
constexpr int kSecondCounter = 10;  // fpromo2 runs 1 to 10

}  // namespace

// The reward helper is given a reference to popups_, so popups_ has to stay declared before
// reward_ in the class: members are built in declaration order and destroyed in reverse.
CongratulationScreen::CongratulationScreen(RootHost& host, LevelHost& level, std::filesystem::path packageDir)
    : host_(host),
      level_(level),
      owner_(host.loop().newOwner()),
      textTables_(host.loop(), std::move(packageDir), host.fields()),
      popups_(host, std::make_unique<GamePopups>(host)),
      reward_(host, level, popups_) {}

// The panel may outlive this object, and its removal listener captures this, so the listener is
// taken off here along with the owner's pending loop work.
CongratulationScreen::~CongratulationScreen() {
    host_.loop().cancelOwner(owner_);
    if (auto p = panel()) p->removeEventListener(EventType::RemovedFromStage, "congInput");
}

// True only with a container standing on "cong"; callers rely on this to use the container without
// a null check of their own.
bool CongratulationScreen::atCong(const Completion& c) const {
    return c.container && c.container->screenLabel() == "cong";
}

// Every step takes the completion as it comes: the panel, the level, the skip and the play
// time, read while the level still holds it (it resets itself once the report returns).
void CongratulationScreen::takePanel(const Completion& c) {
    level_number_ = c.level;
    skipped_ = c.skipped;
    // Without a container the root's own time value stands in for the level's play time.
    playSeconds_ = c.container ? c.container->playSeconds() : host_.fields().timeValue;
    std::shared_ptr<DisplayObject> p = c.container ? c.container->congPanel() : nullptr;
    // Later steps of the same completion leave here, so the removal listener is attached once per
    // panel. Two null panels also count as equal.
    if (p == panel()) return;
    if (auto old = panel()) old->removeEventListener(EventType::RemovedFromStage, "congInput");
    // Held weakly: the screen does not keep a panel alive, and panel() gives null once it is gone.
    panel_ = p;
    // The animation takes the screen's input; a level left in its middle gives it back.
    if (p) p->addEventListener(EventType::RemovedFromStage, "congInput", [this](Event&) { input(true); });
}

void CongratulationScreen::input(bool on) {
    art::screenInput(host_.instance("MC1"), on);
}

// ================================================================ the steps

void CongratulationScreen::keyanimation(const Completion& c) {
    // The refund is booked as owed and its delayed check started here, before any star is shown;
    // the check later decides whether the reward panel can open.
    takePanel(c);
    reward_.firstCompletion(c.level);
}

void CongratulationScreen::Pause_promo_init1(const Completion& c) {
    takePanel(c);
    // On a first completion the loaded promotion is left to the level reward panel.
    host_.online().fillPromotionSlot(art::at(panel(), "promo_mc"), PromotionPlace::Congratulation);
}

void CongratulationScreen::promouter(const Completion& c) {
    takePanel(c);
    // This step has to run before starcountfun, because starCount must still hold the level's
    // rating both for the stored list and for the score's bonus.
    RootFields& f = host_.fields();
    if (atCong(c)) {
        art::frame(panel(), 1);
        Value& ratings = f.StarArray1;
        const auto n = static_cast<std::size_t>(c.level);
        // The list is indexed by level number directly, so entry 0 is not written and a level
        // beyond the list's size is ignored. An entry already at 5 is kept; otherwise the new
        // rating replaces it. A skipped level stores nothing.
        if (!c.skipped && ratings.isArray() && c.level >= 1 && n < ratings.size() && ratings.at(n).asNumber() != 5) {
            ratings.setAt(n, Value(f.starCount));
            host_.store(f.StarArray1);
        }
        art::text(art::at(panel(), "scorepan.score1"),
                  congratulation::displayScore(f.starCount, c.container->score(), c.skipped));
    }
    popups_.services().signInTexts();
}

void CongratulationScreen::fillTimeAndBalances(const Completion& c) {
    takePanel(c);
    if (!atCong(c)) return;
    auto p = panel();
    art::text(art::at(p, "timeText"), congratulation::playTimeText(playSeconds_));
    host_.economy().showCongCounters(p);
}

void CongratulationScreen::preparePromo2(const Completion& c) {
    takePanel(c);
    auto button = art::at(panel(), "promo2a.promo2");
    // Level 1 hides the button and leaves before a handler is attached.
    if (c.level == 1) {
        art::visible(button, false);
        return;
    }
    art::onPress(button, "promotionFun", [this] { host_.catalogue().promotionFun(); });
}

void CongratulationScreen::congsound(const Completion& c) {
    takePanel(c);
    if (!atCong(c)) return;
    // With effects off the music is already silent: every sound stopped just before.
    if (host_.fields().effctsound && !(c.skipped && c.level == 1)) level_.sounds().Playsound("congg");
}

void CongratulationScreen::stopStarsAtFirst(const Completion& c) {
    takePanel(c);
    art::label(art::at(panel(), "star"), "s1");
}

void CongratulationScreen::congpanstop(const Completion& c) {
    takePanel(c);
    RootFields& f = host_.fields();
    auto p = panel();
    auto star = art::at(p, "star");
    art::visible(star, true);
    art::label(art::at(p, "txt7"), f.Language);
    art::visible(art::at(p, "lnum"), true);
    art::text(art::at(p, "lnum.txt"), std::to_string(congratulation::levelInChapter(c.level)));
    // The clip must be back on "s1" before starnewfun binds its steps, since the run starts from
    // that label.
    art::label(star, "s1");
    art::visible(art::at(p, "wingsdepth.startdepth.f3"), true);
    if (c.skipped) {
        art::visible(art::at(p, "dtxt"), true);
        // A skipped level never binds the star steps, and those are what otherwise schedule the
        // reward check at their end, so it is scheduled here instead.
        reward_.keyanimation();
        return;
    }
    // (The completion map's "SGame<n>" of the last level is the bookkeeping's.)
    starnewfun();
}

// The stars earned by play time; the flags of a new best are set at once, the celebration
// is for a count the level had not reached before (and for one star every time).
void CongratulationScreen::starcountfun(const Completion& c) {
    takePanel(c);
    RootFields& f = host_.fields();
    const int stars = congratulation::earnedStars(playSeconds_);
    const bool valid = c.level >= 1 && c.level <= 50;
    f.starCount = stars;
    // This must be decided before recordStarFlags sets the very flag it tests. Example: 3000
    // seconds earn 2 stars; with flag 2 unset the celebration is on, and a repeat with 2 stars
    // leaves it off. The range test comes first so that LevelStar is not indexed with a level
    // outside 1 to 50.
    f.starplay = !c.skipped && valid && (stars == 1 || !f.LevelStar[c.level][stars]);
    if (!c.skipped && valid && !f.LevelStar[c.level][stars]) recordStarFlags();
}

void CongratulationScreen::recordStarFlags() {
    RootFields& f = host_.fields();
    const int n = level_number_;
    const int stars = static_cast<int>(f.starCount);
    // The limits are checked again because the big star's third frame also calls this, using the
    // remembered level rather than a Completion. Setting the flags twice has no further effect.
    if (skipped_ || n < 1 || n > 50 || stars < 1 || stars > 3) return;
    // A count includes the lower ones: 3 stars set flags 1, 2 and 3.
    for (int k = 1; k <= stars; ++k) {
        f.LevelStar[n][k] = true;
        host_.store(f.LevelStar[n][k]);
    }
}

void CongratulationScreen::Nxtadd(const Completion& c) {
    takePanel(c);
    auto p = panel();
    if (!p) return;
    // The handlers below keep referring to this service object after the method returns, so it has
    // to live as long as they can be pressed.
    CatalogueServices& menus = host_.catalogue();
    struct Row {
        const char* child;
        const char* key;
        std::function<void()> action;
    };
    const Row rows[] = {
        {"nmoreg", "promotionFun", [&menus] { menus.promotionFun(); }},
        {"mcNext", "NextlevelFun", [this] { NextlevelFun(); }},
        {"Home_btn", "Home_btnCong", [this] { Home_btnCong(); }},
        {"playagnbtn1", "Nplayagnfn", [this] { Nplayagnfn(); }},
        {"Rate_Mc", "RateCongFun", [this] { RateCongFun(); }},
        {"promo1a.promo1", "newpromocongfun", [this] { newpromocongfun(); }},
        {"piggyclick", "pfunn", [&menus] { menus.pfunn(); }},
        {"sharebtn", "shareGameFun", [&menus] { menus.shareGameFun(); }},
        {"x1", "FbVek1", [&menus] { menus.FbVek(); }},
        {"x2", "InstaVek1", [&menus] { menus.InstaVek(); }},
        {"x3", "TweetVek1", [&menus] { menus.TweetVek(); }},
        {"x4", "WappFVek1", [&menus] { menus.WappFVek1(); }},
        {"x5", "EmailVek", [&menus] { menus.EmailVek(); }},
        {"Earn_btn", "onEarnFun2", [&menus] { menus.onEarnFun2(); }},
        {"Earn_btnskip", "onEarnFun33", [&menus] { menus.onEarnFun33(); }},
        {"Earn_btngem", "onEarnFun22", [&menus] { menus.onEarnFun22(); }},
        {"Earn_btnkey", "onEarnFun24", [&menus] { menus.onEarnFun24(); }},
    };
    for (const Row& row : rows) art::onPress(art::at(p, row.child), row.key, row.action);
    // The last level hides the button that preparePromo2 wired.
    if (c.level == host_.fields().totalLevels) art::visible(art::at(p, "promo2a.promo2"), false);
    art::visible(art::at(p, "nmoreg"), true);
}

void CongratulationScreen::promotionStrip(const Completion& c) {
    takePanel(c);
    RootFields& f = host_.fields();
    auto p = panel();
    art::visible(art::at(p, "promo1a"), c.level != 1);
    auto strip = art::at(p, "promo1a.promo1");
    // The stored frame is shown first and advanced afterwards, so the new value is for the next
    // completion: 11 shows frame 11 and stores 12, then 12 shows frame 12 and stores 1.
    art::frame(strip, static_cast<int>(f.fpromo1));
    f.fpromo1 = f.fpromo1 >= kStripFrames ? 1 : f.fpromo1 + 1;
    f.fpromo2 = f.fpromo2 >= kSecondCounter ? 1 : f.fpromo2 + 1;
    host_.store(f.fpromo1);
    host_.store(f.fpromo2);
    art::onPress(art::at(strip, "btn"), "newpromocongfun", [this] { newpromocongfun(); });
}

// ================================================================ the buttons

void CongratulationScreen::NextlevelFun() {
    host_.ClickSound();
    RootFields& f = host_.fields();
    // A remembered level of 0 means no completion was taken yet, so the root's current level is
    // used.
    const int n = level_number_ ? level_number_ : f.ssst;
    // Levels 25 and 50 leave for the title before ssst is touched.
    if (congratulation::lastOfChapter(n)) {
        level_.menus().MainMenu();
        host_.gotoScreen("Title");
        return;
    }
    f.nextBtnClick = true;
    host_.store(f.chapterNum);
    level_.menus().MainMenu();
    // The flag lets ssst advance once: while nextlvl is already true, the number is used as it
    // stands.
    if (!f.nextlvl) {
        f.nextlvl = true;
        f.ssst += 1;
        host_.store(f.ssst);
    }
    // Requested only after ssst is settled, so the tables asked for are those of the level about
    // to be entered.
    textTables_.request(f.ssst);
    if (listHoldsLevel(f.LevelOpenedArr, f.ssst)) {
        host_.catalogue().GameLoadfun();
        return;
    }
    // Not opened yet: the locked-level panel offers to open it for keys.
    f.st1 = f.ssst;
    if (auto locked = host_.instance("cantUse_Panel")) {
        art::frame(locked, 3);
        locked->setVisible(true);
        host_.economy().cantUsefun();
    }
}

void CongratulationScreen::Nplayagnfn() {
    host_.ClickSound();
    RootFields& f = host_.fields();
    f.lastEntryNo = f.ssst;
    host_.store(f.lastEntryNo);
    host_.MainStorage();
    host_.sound().stopAll();
    // No attached level is accepted: the reset is skipped and the screen changes still happen.
    if (HostedLevel* level = level_.art().attachedLevel()) {
        level->playLevelSound("Marrowsnd");
        level->resets();
        // An empty record goes to the band file: the level starts from its beginning.
        level->clearRecord();
    }
    level_.menus().MainMenu();
    host_.gotoScreen("selectionLevel");
    host_.gotoScreen("game page");
}

void CongratulationScreen::Home_btnCong() {
    host_.ClickSound();
    level_.menus().MainMenu();
}

void CongratulationScreen::RateCongFun() {
    host_.ClickSound();
    level_.links().rateusFun();
    host_.analytics().logRatingEvent("RateLevel");
    host_.ClickSound();
}

void CongratulationScreen::newpromocongfun() {
    host_.ClickSound();
    const Value& links = host_.fields().newpromarr;
    // The frame is read from the strip itself, because fpromo1 has already moved on to the next
    // promotion. It indexes the links directly: frame 3 opens entry 3, and entry 0 is not used. A
    // missing list, a frame beyond its end or an empty link opens nothing.
    const int frame = art::currentFrame(art::at(panel(), "promo1a.promo1"));
    if (!links.isArray() || frame < 1 || static_cast<std::size_t>(frame) >= links.size()) return;
    const std::string link = links.at(static_cast<std::size_t>(frame)).asText();
    if (!link.empty()) host_.links().openLink(link);
}

}  // namespace qm
