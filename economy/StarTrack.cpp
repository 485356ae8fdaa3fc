/*
 * Works out which of seven star rewards are reached or claimed, draws that on a strip and pays
 * claims into the wallet. piggyfun is the way in: it makes panel and strip once, redraws the strip
 * from the root fields, then lets psetScroller set up dragging. A tap arms the buttons that lead
 * through hpiggypurchase to claim. The clips' frames carry state between these steps, so piggyfun
 * has to run before a claim can pass. piggyclose takes the strip out and drops the scroller; the
 * next piggyfun brings both back.
 */
#include "economy/StarTrack.h"

#include <algorithm>
#include <string>

#include "core/RootHost.h"
#include "core/state/RootFields.h"
#include "core/subsystems/CatalogueServices.h"
#include "economy/Economy.h"
#include "economy/Wallet.h"
#include "level_runtime/Art.h"
#include "platform/display/Stage.h"
#include "platform/tween/TouchScroller.h"

namespace qm {

namespace {

int flagNumber(int k) {
    return 2 * k - 1;
}  // milestone k's flag is Hp<2k-1>success

}  // namespace

// Rows ascend by stars, and row k - 1 belongs to milestone k, whose clips on the strip end in that
// number (hs3, ha3, hb3, hh3). The animation has to name a clip of the panel, since claim looks it
// up there.
const std::array<StarTrack::Milestone, 7>& StarTrack::milestones() {
    static const std::array<Milestone, 7> rows = {{
        {9, {{{Currency::Skips, 2}, {Currency::Hints, 0}}}, "gani", 0},
        {21, {{{Currency::Hints, 2}, {Currency::Hints, 0}}}, "cani", -836},
        {45, {{{Currency::Skips, 1}, {Currency::Hints, 2}}}, "cgani", -1428},
        {60, {{{Currency::Skips, 2}, {Currency::Hints, 0}}}, "gani", -2125},
        {75, {{{Currency::Skips, 1}, {Currency::Hints, 1}}}, "cgani", -2719},
        {105, {{{Currency::Skips, 1}, {Currency::Hints, 0}}}, "gani", -3303},
        {135, {{{Currency::Hints, 1}, {Currency::Hints, 0}}}, "vani", -3303},
    }};
    return rows;
}

StarTrack::StarTrack(Economy& economy) : e_(economy) {}

StarTrack::~StarTrack() {
    if (!strip_) return;
    if (Stage* stage = strip_->stage()) stage->removeEventListener(EventType::PointerUp, "ponTouchUp");
}

// A panel taken out of its holder can still have its visible flag set, so a parent is required
// too.
bool StarTrack::shown() const {
    return piggy_ && piggy_->visible() && piggy_->parent();
}

void StarTrack::showBalances() {
    const RootFields& f = e_.fields();
    art::counterText(art::at(piggy_, "coins_mc"), art::number(f.NewTotalHintCount));
    art::counterText(art::at(piggy_, "coins_mc1"), art::number(f.NewTotalSkipCount));
    art::counterText(art::at(piggy_, "coins_mc2"), art::number(f.TotalGemCount));
}

void StarTrack::initPiggyBank() {
    art::label(art::at(piggy_, "ptxt"), e_.fields().Language);
    for (const char* name : {"cani", "gani", "cgani", "vani"}) {
        auto animation = art::at(piggy_, name);
        art::frame(animation, 1);
        art::noInput(animation, true);
    }
    art::onPress(art::at(piggy_, "but"), "piggyclose", [this] { piggyclose(); });
}

// Also redraws a track that is already open. The passes build on each other: frame 1 for a clean
// start, frame 2 for reached milestones, frame 3 on ha for claimed ones, so their order matters.
void StarTrack::piggyfun() {
    RootFields& f = e_.fields();
    if (!piggy_) {
        auto holder = e_.host().instance("Emc1");
        if (!holder) return;
        piggy_ = e_.host().getClass(kPanelSymbol);
        piggy_->setName("piggy");
        holder->addChild(piggy_);
        initPiggyBank();
    } else if (auto holder = e_.host().instance("Emc1"); holder && piggy_->parent() != holder.get()) {
        holder->addChild(piggy_);
    } else if (holder) {
        // On top of whatever the holder shows (the store page opens it too).
        holder->addChild(piggy_);
    }
    if (!strip_) {
        strip_ = e_.host().getClass("slide");
        strip_->setName("Slide");
    }
    piggy_->setVisible(true);
    art::label(art::at(piggy_, "ptxt"), f.Language);
    e_.host().catalogue().SttarCountFun();
    showBalances();
    auto swap = art::at(piggy_, "SwapMc");
    if (swap && strip_->parent() != swap.get()) swap->addChild(strip_);
    art::frame(strip_, 1);
    art::frame(art::at(strip_, "lbar"), 1);
    const int total = f.totalstarcount;
    for (int k = 1; k <= 7; ++k) {
        const std::string n = std::to_string(k);
        for (const char* part : {"hs", "ha", "hb"}) art::frame(art::at(strip_, part + n), 1);
        art::label(art::at(strip_, "ha" + n + ".txt.txt5"), f.Language);
        art::counterText(art::at(strip_, "hb" + n + ".t1"), std::to_string(total));
    }
    // With 50 stars, milestones 1 to 3 go to frame 2 and their counters read 9, 21 and 45, while
    // counters 4 to 7 keep the player's 50.
    for (int k = 1; k <= 7; ++k) {
        const Milestone& row = milestones()[k - 1];
        if (total < row.stars) continue;
        const std::string n = std::to_string(k);
        art::counterText(art::at(strip_, "hb" + n + ".t1"), std::to_string(row.stars));
        art::frame(art::at(strip_, "hs" + n), 2);
        art::frame(art::at(strip_, "ha" + n), 2);
    }
    for (int k = 1; k <= 7; ++k)
        if (f.Hpsuccess[flagNumber(k)]) art::frame(art::at(strip_, "ha" + std::to_string(k)), 3);
    for (int k = 1; k <= 7; ++k) art::label(art::at(strip_, "ha" + std::to_string(k) + ".txt.txt5"), f.Language);
    // Until a release or the teaser has set positioned_, the strip keeps the place it has, and a
    // Plpanx left from an earlier run is not applied.
    if (positioned_) strip_->setX(f.Plpanx);
    // Frame 1 stands for no stars: 0 gives frame 1, 135 gives 136, and 150 or more stop at 151.
    art::frame(art::at(strip_, "lbar"), std::clamp(total, 0, 150) + 1);
    psetScroller();
}

// Does nothing unless SwapMc is on a stage. The release is listened for on the stage, because a
// finger that went down on the strip may lift outside it.
void StarTrack::psetScroller() {
    auto swap = art::at(piggy_, "SwapMc");
    Stage* stage = swap ? swap->stage() : nullptr;
    if (!stage) return;
    strip_->addEventListener(EventType::PointerDown, "ponTouchDown", [this](Event& e) { ponTouchDown(e.stageX); });
    stage->addEventListener(EventType::PointerUp, "ponTouchUp", [this](Event& e) { ponTouchUp(e.stageX); });
    if (!scroller_) {
        ScrollerOptions options;
        options.horizontal = true;
        options.vertical = false;
        options.dragThreshold = 1;
        scroller_ = std::make_unique<TouchScroller>(*stage, swap, strip_, kMaskWidth, kMaskHeight, options);
        // The strip stops at its ends: no stretch past either, and a fling ends there.
        scroller_->setOnScroll([this] {
            // scroller_ is still empty while the scroller is being made, and empty again after
            // piggyclose.
            if (!scroller_ || !strip_) return;
            const TouchScroller::Range r = scroller_->rangeX();
            strip_->setX(std::clamp(strip_->x(), r.min, r.max));
        });
    }
}

void StarTrack::ponTouchDown(double stageX) {
    if (dragging_) return;
    dragging_ = true;
    downX_ = stageX;
}

// Horizontal places are compared exactly: down at 400 and up at 400 is a tap, up at 401 is a drag,
// and vertical movement does not count. Either way the strip's x goes to Plpanx for the next
// opening. A release without a press on the strip is dropped.
void StarTrack::ponTouchUp(double upX) {
    if (!dragging_ || !strip_) return;
    dragging_ = false;
    if (upX == downX_)
        for (int k = 1; k <= 7; ++k)
            art::onClick(art::at(strip_, "hh" + std::to_string(k)), "hpiggypurchase", [this, k] { hpiggypurchase(k); });
    RootFields& f = e_.fields();
    f.Plpanx = strip_->x();
    positioned_ = true;
    e_.host().store(f.Plpanx);
}

void StarTrack::hpiggypurchase(int k) {
    if (k < 1 || k > 7 || !strip_) return;
    if (e_.fields().Hpsuccess[flagNumber(k)]) return;
    // Frame 2 of hs is the mark piggyfun leaves on a reached milestone, so it stands in for
    // comparing the stars again.
    if (art::currentFrame(art::at(strip_, "hs" + std::to_string(k))) != 2) return;
    claim(k);
}

// Relies on hpiggypurchase for the range of k. For k = 3 it plays cgani, sets flag 5, moves ha3 to
// frame 3 and grants 1 skip and 2 hints.
void StarTrack::claim(int k) {
    RootFields& f = e_.fields();
    const Milestone& row = milestones()[k - 1];
    art::playToEnd(art::at(piggy_, row.animation), [] {});
    e_.host().Playsound("coin");
    // Set ahead of the grants, so a further press finds the milestone claimed and hpiggypurchase
    // turns it away.
    f.Hpsuccess[flagNumber(k)] = true;
    e_.host().store(f.Hpsuccess[flagNumber(k)]);
    art::frame(art::at(strip_, "ha" + std::to_string(k)), 3);
    for (const Grant& grant : row.grants)
        if (grant.amount > 0) e_.wallet().grant(grant.currency, grant.amount);
    e_.wallet().updateCoins();
    art::label(art::at(strip_, "ha" + std::to_string(k) + ".txt.txt5"), f.Language);
}

void StarTrack::piggyclose() {
    if (strip_ && strip_->parent()) strip_->parent()->removeChild(strip_.get());
    scroller_.reset();
    art::visible(piggy_, false);
    e_.host().ClickSound();
}

// ---- the teaser

void StarTrack::piggypopfun() {
    if (!teaser_) {
        auto root = e_.host().instance("");
        if (!root) return;
        teaser_ = e_.host().getClass(kTeaserSymbol);
        teaser_->setName("piggypop");
        root->addChild(teaser_);
    }
    const std::string& language = e_.fields().Language;
    // The caller has left the strip at the milestone passed.
    positioned_ = true;
    teaser_->setVisible(true);
    // The handlers sit on the teaser's own children; a strong pointer in them would make the
    // teaser keep itself alive.
    std::weak_ptr<DisplayObject> weak = teaser_;
    art::onPress(art::at(teaser_, "btnClose1"), "piggypopclosefun", [this, weak] {
        e_.host().ClickSound();
        if (auto t = weak.lock()) t->setVisible(false);
    });
    for (const char* name : {"txt1", "txt2", "gotopiggy.txt5"}) art::label(art::at(teaser_, name), language);
    art::onPress(art::at(teaser_, "gotopiggy"), "gotopiggyfun", [this, weak] {
        e_.host().ClickSound();
        if (auto t = weak.lock()) t->setVisible(false);
        piggyfun();
    });
}

bool StarTrack::teaserShowing() const {
    return teaser_ && teaser_->visible();
}

}  // namespace qm
