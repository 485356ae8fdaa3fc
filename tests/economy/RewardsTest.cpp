// The rewards of the title and of the end of a level, played as a player plays them: the
// free spin wheel, the star track, the locked-level keys, the special and video hints, the
// rating prompt and the player type, the legacy coin converter.
#include <gtest/gtest.h>

#include <map>

#include "economy/CoinConverter.h"
#include "economy/FreeSpinWheel.h"
#include "economy/LockedLevelPanel.h"
#include "economy/PaidOnce.h"
#include "economy/StarTrack.h"
#include "level_runtime/Art.h"
#include "tests/economy/EconomyFixture.h"

namespace qm::testing {
namespace {

bool listHolds(const Value& list, int level) {
    for (std::size_t i = 0; i < list.size(); ++i)
        if (list.at(i).asInt() == level) return true;
    return false;
}

class Rewards : public EconomyGame {
protected:
    std::shared_ptr<DisplayObject> wheel() { return root->spinmcPanelfree; }
    // The free spin of a level's completion, the wheel opened over the screen.
    void grantSpin() {
        root->spincountfree = 1;
        root->economy().showFreeWheel();
        ASSERT_TRUE(economy().wheel().shown());
    }
    double balance(Currency c) { return economy().balance(c); }
};

// Every stop angle of the bag brings exactly one zone under the pointer, the one the angle
// stands for; position 0 (720 and 1080) comes twice in a round of nine draws.
TEST_F(Rewards, WheelStopsTableAndTheDrawBag) {
    const struct {
        double angle;
        int segment;
    } table[] = {{720, 1}, {765, 8}, {810, 7}, {855, 6}, {900, 5}, {945, 4}, {990, 3}, {1035, 2}, {1080, 1}};
    grantSpin();
    auto turning = wheel()->find("spinner1");
    for (const auto& row : table) {
        SCOPED_TRACE(row.angle);
        turning->setRotation(row.angle);
        EXPECT_EQ(FreeSpinWheel::segmentAt(row.angle), row.segment);
        const Rect pointer = wheel()->find("sp")->getBounds();
        int first = 0;
        for (int k = 1; k <= 8 && !first; ++k)
            if (turning->find("h" + std::to_string(k))->getBounds().intersects(pointer)) first = k;
        EXPECT_EQ(first, row.segment);
    }
    std::map<int, int> stops;
    for (int i = 0; i < 9; ++i) ++stops[FreeSpinWheel::segmentAt(root->rngfreeh())];
    EXPECT_EQ(stops, (std::map<int, int>{{1, 2}, {2, 1}, {3, 1}, {4, 1}, {5, 1}, {6, 1}, {7, 1}, {8, 1}}));
}

// A spin: no touch reaches the game until the prize has flown; the segment pays its value;
// the advert spin follows and the wheel closes itself after it.
TEST_F(Rewards, WheelSpinsPaysAndClosesAfterTheAdvertSpin) {
    root->rngfreeh = [] { return 810.0; };  // segment 7: 3 videos
    grantSpin();
    const double videos = balance(Currency::Videos);
    press(game, wheel()->find("spinner"), "spinner");
    EXPECT_FALSE(root->mouseChildren()) << "the screen takes no touch while the wheel turns";
    game.loop.runFor(4000);
    EXPECT_TRUE(root->mouseChildren());
    EXPECT_EQ(balance(Currency::Videos), videos + 3);
    EXPECT_EQ(root->spincountfree, 0);
    EXPECT_EQ(frameOf(*root, "spinmcfree.spinmcPanelfree.spinner"), 2) << "the advert face";

    adverts().scriptNextRewarded(RewardedOutcome::RewardThenClose);
    press(game, wheel()->find("spinner"), "spinner");
    game.loop.runFor(3001);
    EXPECT_EQ(root->spincountfree, 1);
    EXPECT_EQ(root->freespinwatchadcount, 1);
    root->rngfreeh = [] { return 720.0; };  // segment 1: 2 skips
    const double skips = balance(Currency::Skips);
    press(game, wheel()->find("spinner"), "spinner");
    game.loop.runFor(4000);
    EXPECT_EQ(balance(Currency::Skips), skips + 2);
    EXPECT_FALSE(economy().wheel().shown()) << "the advert spin was the grant's last";
    EXPECT_EQ(root->freespinwatchadcount, 0);
    EXPECT_FALSE(shown(*root, "spinpackfree")) << "no spin left: the title icon hides";
}

// A pointer that meets no zone takes the segment of the drawn angle; input comes back.
TEST_F(Rewards, WheelWithoutAZoneUnderThePointerPaysTheDrawnSegment) {
    root->rngfreeh = [] { return 900.0; };  // position 4: segment 5, 3 videos
    grantSpin();
    wheel()->find("sp")->setX(-5000);
    const double videos = balance(Currency::Videos);
    press(game, wheel()->find("spinner"), "spinner");
    game.loop.runFor(4000);
    EXPECT_EQ(balance(Currency::Videos), videos + 3);
    EXPECT_TRUE(root->mouseChildren());
}

// The track at 45 stars: three milestones reached; a claim pays once; the strip stops at its
// ends whatever the finger does.
TEST_F(Rewards, StarTrackClaimsOnceAndItsStripStopsAtItsEnds) {
    for (int n = 1; n <= 15; ++n)
        for (int k = 1; k <= 3; ++k) root->LevelStar[n][k] = true;
    tap(game, "pigmc");
    StarTrack& track = economy().starTrack();
    auto strip = track.strip();
    ASSERT_TRUE(track.shown());
    EXPECT_EQ(frameOf(*root, "Emc1.piggy.SwapMc.Slide.lbar"), 46);
    for (int k = 1; k <= 4; ++k)
        EXPECT_EQ(art::currentFrame(strip->find("hs" + std::to_string(k))), k <= 3 ? 2 : 1) << k;
    EXPECT_EQ(art::textOf(strip->find("hb4.t1")), "45");
    EXPECT_EQ(art::textOf(strip->find("hb2.t1")), "21");

    const double hints = balance(Currency::Hints), skips = balance(Currency::Skips);
    press(game, strip->find("hh3"), "hh3");
    press(game, strip->find("hh3"), "hh3");
    EXPECT_EQ(balance(Currency::Hints), hints + 2);
    EXPECT_EQ(balance(Currency::Skips), skips + 1);
    EXPECT_EQ(art::currentFrame(strip->find("ha3")), 3);
    EXPECT_TRUE(game.record().get("Hp5success").asBool());
    track.hpiggypurchase(4);
    EXPECT_EQ(balance(Currency::Skips), skips + 1) << "a milestone not reached pays nothing";

    for (double to : {-20000.0, 20000.0}) {
        game.stage.pointerDown(600, 220);
        double lowest = 0, highest = -1e9;
        for (int step = 1; step <= 20; ++step) {
            game.stage.pointerMove(600 + to * step / 20, 220);
            game.loop.runFor(10);
            lowest = std::min(lowest, strip->x());
            highest = std::max(highest, strip->x());
        }
        game.stage.pointerUp(600 + to, 220);
        for (int i = 0; i < 40; ++i) {
            game.loop.runFor(50);
            lowest = std::min(lowest, strip->x());
            highest = std::max(highest, strip->x());
        }
        EXPECT_GE(lowest, -(4700.0 - 1320)) << "no stretch past the end";
        EXPECT_LE(highest, 0) << "no stretch past the start";
        EXPECT_EQ(strip->x(), to < 0 ? -(4700.0 - 1320) : 0);
    }
}

// Each milestone's tile says how many stars it needs and what it pays, as the track pays it,
// in each of its states.
TEST_F(Rewards, StarTrackTilesSayWhatEachMilestoneGives) {
    tap(game, "pigmc");
    auto strip = economy().starTrack().strip();
    ASSERT_TRUE(strip);
    const auto amount = [](const StarTrack::Grant& g) {
        const bool skips = g.currency == Currency::Skips;
        return std::to_string(g.amount) + (skips ? " skip" : " hint coin") + (g.amount == 1 ? "" : "s");
    };
    for (std::size_t k = 1; k <= StarTrack::milestones().size(); ++k) {
        const StarTrack::Milestone& row = StarTrack::milestones()[k - 1];
        std::string says = std::to_string(row.stars) + " stars: " + amount(row.grants[0]);
        if (row.grants[1].amount > 0) says += " and " + amount(row.grants[1]);
        auto tile = std::dynamic_pointer_cast<Clip>(strip->find("ha" + std::to_string(k)));
        ASSERT_TRUE(tile) << k;
        for (int frame = 1; frame <= 3; ++frame) {
            tile->gotoAndStop(frame);
            EXPECT_EQ(std::string(tile->caption()).rfind(says, 0), 0u) << tile->caption();
        }
    }
}

// Two keys open a level from the level page; one key shows the short frame, and an advert's
// key then opens it without another press; on the not-released frame an advert opens nothing.
TEST_F(Rewards, LockedLevelOpensForTwoKeys) {
    root->gotoScreen("selectionLevel");
    auto offer = [&](int level, int frame) {
        root->ssst = level;
        auto panel = root->find("cantUse_Panel");
        panel->setVisible(true);
        art::frame(panel, frame);
        root->economy().cantUsefun();
    };
    root->NewTotalKeyCount = 1;
    offer(7, LockedLevelPanel::kOfferFrame);
    tap(game, "cantUse_Panel.cbtn");
    EXPECT_EQ(frameOf(*root, "cantUse_Panel"), LockedLevelPanel::kShortFrame);
    EXPECT_EQ(root->NewTotalKeyCount, 1);

    adverts().scriptNextRewarded(RewardedOutcome::RewardThenClose);
    tap(game, "cantUse_Panel.wad");
    game.loop.runFor(3001);
    EXPECT_EQ(root->NewTotalKeyCount, 0);
    EXPECT_TRUE(listHolds(root->LevelOpenedArr, 7));
    EXPECT_TRUE(listHolds(root->RarrWaitingRemove, 7));
    EXPECT_EQ(root->currentLabel(), "game page") << "the opened level starts";
    EXPECT_EQ(game.record().get("NewTotalKeyCount").asNumber(), 0);

    root->gotoScreen("selectionLevel");
    offer(50, LockedLevelPanel::kNotReleasedFrame);
    root->economy().doWatchVideoAction();
    EXPECT_EQ(root->NewTotalKeyCount, 1) << "the advert's key is the player's";
    EXPECT_TRUE(shown(*root, "cantUse_Panel"));
    EXPECT_EQ(root->currentLabel(), "selectionLevel");
    tap(game, "cantUse_Panel.closeBtn");
    EXPECT_FALSE(shown(*root, "cantUse_Panel"));
}

// The special hint: the confirm frame at exactly 10 hints, the scene paid for both hints;
// the video hint charged at once; a kind other than 20 charges nothing and never answers.
TEST_F(Rewards, SpecialAndVideoHintsPayOncePerScene) {
    openLevel();
    levelAt("main3");
    root->NewTotalHintCount = 10;
    Answer special;
    root->economy().deductnewHintPuzzleCoins(special.fn(), 1, 20);
    EXPECT_EQ(spendFrame(*root, SpendKind::SpecialHint), 1);
    pressSpend(game, SpendKind::SpecialHint, "btnConfirm");
    EXPECT_EQ(special.outcome(), "granted");
    EXPECT_EQ(root->NewTotalHintCount, 0);
    EXPECT_TRUE(paid::holdsKey(root->ZnewSarrShownHint, "13"));
    Answer video;
    root->economy().deductnewvideohintCoins(video.fn(), 1, 20);
    EXPECT_EQ(video.outcome(), "granted") << "the scene is paid";

    levelAt("main2");
    root->NewTotalHintCount = 25;
    Answer video2;
    root->economy().deductnewvideohintCoins(video2.fn(), 1, 20);
    EXPECT_EQ(video2.outcome(), "granted");
    EXPECT_EQ(root->NewTotalHintCount, 5);

    levelAt("main4");
    Answer other;
    root->economy().deductnewHintPuzzleCoins(other.fn(), 1, 7);
    EXPECT_EQ(spendFrame(*root, SpendKind::SpecialHint), 2) << "5 hints: not enough";
    pressSpend(game, SpendKind::SpecialHint, "btnClose");
    EXPECT_EQ(other.outcome(), "declined");
    root->NewTotalHintCount = 0;
    Answer empty;
    root->economy().deductnewHintPuzzleCoins(empty.fn(), 1, 20);
    EXPECT_TRUE(storeShown()) << "no hint at all: the store page";
    EXPECT_EQ(empty.outcome(), "never");
}

// The rating prompt answered no comes again; the player type is chosen once.
TEST_F(Rewards, RatingPromptAndPlayerType) {
    root->economy().ratemepopfun();
    tap(game, "ratemepanel.no");
    EXPECT_FALSE(shown(*root, "ratemepanel"));
    root->economy().ratemepopfun();
    EXPECT_TRUE(shown(*root, "ratemepanel"));
    tap(game, "ratemepanel.yes");
    EXPECT_FALSE(shown(*root, "ratemepanel"));

    root->playertype = false;
    root->economy().playerfun();
    tap(game, "playerpopup.p1");
    EXPECT_TRUE(root->ExpertPlayer);
    EXPECT_FALSE(root->BiginnerPlayer);
    EXPECT_TRUE(root->playertype);
    root->economy().playerfun();
    EXPECT_FALSE(shown(*root, "playerpopup"));

    root->economy().rateuspanell();
    tap(game, "rateuspanel.a3");
    tap(game, "rateuspanel.a5");
    game.loop.runFor(301);
    EXPECT_EQ(frameOf(*root, "rateuspanel"), 4) << "3 stars: the mail page; the second choice counts for nothing";
    EXPECT_EQ(root->ULrateusstar11, 1);
    // Its mail button shows the contact mail notice over it, not the level page's contact panel.
    tap(game, "rateuspanel.emailbtn");
    EXPECT_TRUE(shown(*root, "mailpop"));
    EXPECT_FALSE(shown(*root, "mailpop1"));
    EXPECT_TRUE(shown(*root, "rateuspanel"));
    tap(game, "mailpop.btnClose");
    tap(game, "rateuspanel.btnClose");
    root->economy().rateuspanell();
    tap(game, "rateuspanel.a4");
    game.loop.runFor(301);
    EXPECT_EQ(frameOf(*root, "rateuspanel"), 3);
    tap(game, "rateuspanel.ratenow");
    EXPECT_FALSE(shown(*root, "rateuspanel"));
}

// Legacy balance 12: 15 coins convert nothing, 10 make two hints; other rows reset.
TEST_F(Rewards, ConverterTable) {
    root->TotalHintCount = 12;
    root->economy().convertor();
    const double hints = balance(Currency::Hints);
    for (const char* b : {"h1", "h1", "h1", "hint", "h2", "s1", "hint"}) tap(game, std::string("convertpopup.") + b);
    EXPECT_EQ(root->TotalHintCount, 2);
    EXPECT_EQ(balance(Currency::Hints), hints + 2);
    EXPECT_EQ(root->c2value, 0) << "the skip row's coins go with the conversion";
    EXPECT_EQ(art::textOf(root->find("convertpopup.ctxt1")), "0");
    tap(game, "convertpopup.v2");
    EXPECT_EQ(root->c3value, 0);
    tap(game, "convertpopup.v1");
    tap(game, "convertpopup.video");
    EXPECT_EQ(root->TotalHintCount, 2) << "4 coins or less convert nothing";
    EXPECT_EQ(game.record().get("NewTotalHintCount").asNumber(), hints + 2);
    tap(game, "convertpopup.buut");
    EXPECT_FALSE(shown(*root, "convertpopup"));
}

}  // namespace
}  // namespace qm::testing
