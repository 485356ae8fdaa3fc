// The congratulation screen and the level reward panel on level 1's own completion, through
// the real game in virtual time: the panel's texts, the stars and their animation, the refund
// two seconds after a first completion and its claims, the refund kept when the player leaves
// early, and the ways on: Next, replay, home.
#include <gtest/gtest.h>

#include "catalogue/congratulation/CongratulationRules.h"
#include "tests/catalogue/congratulation/CongratulationFixture.h"

namespace qm {
namespace {

using testing::CongratulationTest;
using testing::shown;
using testing::tap;
using testing::titleRecord;

// A record in which level 1 was completed before, with its three stars.
Value repeatRecord(std::initializer_list<std::pair<const char*, Value>> more = {}) {
    Value completed = Value::object();
    completed.set("Game1", Value(true));
    Value record = titleRecord({{"completed", completed},
                                {"Level1star1", Value(true)},
                                {"Level1star2", Value(true)},
                                {"Level1star3", Value(true)},
                                {"levelfinish1", Value(true)},  // its free spin taken then
                                {"totalstarcount", Value(7)}});
    for (const auto& [k, v] : more) record.set(k, v);
    return record;
}

TEST_F(CongratulationTest, FirstCompletionFillsThePanelAndRefundsATenthOfTheHelp) {
    start();
    openLevel1();
    root->SpentCount.setAt(1, Value(25));
    root->SpentCountskip.setAt(1, Value(5));
    const double hints = root->NewTotalHintCount;
    const double skips = root->NewTotalSkipCount;
    complete(700);

    EXPECT_EQ(panelText("lnum.txt"), "1");
    // 700 s: the level rates itself 4 and scores 3900.
    EXPECT_EQ(panelText("scorepan.score1"), "10623");
    EXPECT_EQ(panelText("timeText"), "00:11:40");
    EXPECT_EQ(panelText("starText"), Value(hints).asText());
    EXPECT_EQ(panelText("starTextskip"), Value(skips).asText());
    EXPECT_EQ(root->StarArray1.at(1).asNumber(), 4);
    // Owed from the moment of the completion, and on file.
    EXPECT_EQ(written("LevelRewardHintPending"), Value(2));
    EXPECT_EQ(written("LevelRewardSkipPending"), Value(1));

    // The stars light one by one while the screen takes no touch.
    game->loop.runFor(100);
    EXPECT_FALSE(inputOn());
    game->loop.runFor(1899);
    EXPECT_TRUE(inputOn());
    EXPECT_FALSE(shown(*root, "keyrewards"));
    // Three small stars, then the big star of a new best with its three beats.
    EXPECT_EQ(soundsNamed("starfix"), 5 + 3);
    EXPECT_TRUE(root->LevelStar[1][1] && root->LevelStar[1][2] && root->LevelStar[1][3]);
    EXPECT_EQ(saved("Level1star3"), Value(true));
    EXPECT_EQ(root->totalstarcount, 3);

    game->loop.runFor(2);
    ASSERT_TRUE(shown(*root, "keyrewards"));
    EXPECT_EQ(text("keyrewards.keytxt1.ctxt"), "2");
    EXPECT_EQ(text("keyrewards.keytxt2.ctxt"), "1");

    tap(*game, "keyrewards.Claim1");
    game->loop.runFor(1000);
    EXPECT_EQ(root->NewTotalHintCount, hints + 2);
    EXPECT_EQ(written("NewTotalHintCount").asNumber(), hints + 2);
    EXPECT_EQ(panelText("starText"), Value(hints + 2).asText());
    EXPECT_EQ(text("keyrewards.htxt"), Value(hints + 2).asText());
    EXPECT_FALSE(shown(*root, "keyrewards.Claim1"));
    EXPECT_TRUE(shown(*root, "keyrewards")) << "one row claimed keeps the panel open";

    // Row 3 claims the row still left.
    tap(*game, "keyrewards.Claim3");
    ASSERT_TRUE(game->loop.runUntil([this, skips] { return root->NewTotalSkipCount == skips + 1; }, 2000));
    game->loop.runFor(299);
    EXPECT_TRUE(shown(*root, "keyrewards"));
    game->loop.runFor(1);
    EXPECT_FALSE(shown(*root, "keyrewards"));
    EXPECT_EQ(written("LevelRewardHintPending"), Value(0));
    EXPECT_EQ(written("LevelRewardSkipPending"), Value(0));
    EXPECT_EQ(root->NewTotalHintCount, hints + 2);

    // The pop-ups after the claims: the rating request on a first run, and the free spin of
    // level 1's first completion, closed for later.
    ASSERT_TRUE(shown(*root, "ratemepanel"));
    tap(*game, "ratemepanel.no");
    game->loop.runFor(1000);
    ASSERT_TRUE(shown(*root, "spinmcfree"));
    tap(*game, "spinmcfree.spinmcPanelfree.sbtnClose");
    // On to level 2, which no level source serves here.
    tapPanel("mcNext");
    EXPECT_EQ(root->ssst, 2);
    EXPECT_EQ(root->currentLabel(), "game page");
    EXPECT_TRUE(game->loop.runUntil(
        [this] { return shown(*root, "txtInfo1") && shown(*root, "refresBtn") && shown(*root, "LHomebtn"); }, 60000))
        << "the download error panel with its retry and home";
}

TEST_F(CongratulationTest, RepeatCompletionOffersNoRewardAndNoCelebrationOfStarsHeld) {
    start(repeatRecord({{"fpromo1", Value(12)}, {"fpromo2", Value(10)}}));
    openLevel1();
    const double hints = root->NewTotalHintCount;
    complete(700);
    // The promotion strip shows its frames in turn, 12 followed by 1.
    EXPECT_EQ(art::currentFrame(panel->find("promo1a.promo1")), 12);
    EXPECT_EQ(root->fpromo1, 1u);
    EXPECT_EQ(root->fpromo2, 1u);
    game->loop.runFor(kSettleMs);
    EXPECT_FALSE(shown(*root, "keyrewards"));
    EXPECT_EQ(root->LevelRewardHintPending, 0);
    EXPECT_EQ(root->NewTotalHintCount, hints);
    EXPECT_EQ(soundsNamed("starfix"), 5) << "no big-star beats";
    EXPECT_EQ(root->totalstarcount, 7) << "not recounted";
    EXPECT_TRUE(inputOn());
}

TEST_F(CongratulationTest, OneStarCelebratesEveryTime) {
    start(repeatRecord());
    openLevel1();
    complete(3601);
    game->loop.runFor(kSettleMs);
    EXPECT_EQ(root->starCount, 1);
    // s1 and s2, then s3 meets one star; the big star's one beat.
    EXPECT_EQ(soundsNamed("starfix"), 3 + 1);
    EXPECT_EQ(root->totalstarcount, 3) << "recounted at the celebration's end";
}

TEST_F(CongratulationTest, LeavingBeforeThePanelOpensKeepsTheRefundForTheLevelPage) {
    start();
    openLevel1();
    const double hints = root->NewTotalHintCount;
    complete(100);
    game->loop.runFor(1900);
    tapPanel("Home_btn");
    EXPECT_EQ(root->currentLabel(), "selectionLevel");
    EXPECT_EQ(written("LevelRewardHintPending"), Value(1));
    EXPECT_FALSE(shown(*root, "keyrewards"));
    game->loop.runFor(101);
    ASSERT_TRUE(shown(*root, "keyrewards")) << "offered on the level page when its time comes";
    tap(*game, "keyrewards.Claim1");
    game->loop.runFor(1000);
    EXPECT_EQ(root->NewTotalHintCount, hints + 1);
}

// Claim both at once, from the congratulation screen and again from the level page after a
// close; the panel never covers the title's chapter buttons.
TEST_F(CongratulationTest, ClaimBothGrantsBothRowsAndCloseLeavesTheRefundOwed) {
    start();
    openLevel1();
    const double hints = root->NewTotalHintCount;
    const double skips = root->NewTotalSkipCount;
    complete(100);
    game->loop.runFor(2001);
    ASSERT_TRUE(shown(*root, "keyrewards"));

    tap(*game, "keyrewards.rewardclose");
    EXPECT_FALSE(shown(*root, "keyrewards"));
    EXPECT_EQ(written("LevelRewardHintPending"), Value(1));
    EXPECT_EQ(written("LevelRewardSkipPending"), Value(1));

    tapPanel("Home_btn");
    EXPECT_EQ(root->currentLabel(), "selectionLevel");
    ASSERT_TRUE(shown(*root, "keyrewards")) << "the level page offers it again";
    tap(*game, "home");
    EXPECT_EQ(root->currentLabel(), "Title");
    EXPECT_FALSE(shown(*root, "keyrewards")) << "the title's chapter buttons stay free";
    game->loop.runFor(3000);
    EXPECT_FALSE(shown(*root, "keyrewards"));

    tap(*game, "game_select.game1.levelse1");
    ASSERT_TRUE(shown(*root, "keyrewards"));
    tap(*game, "keyrewards.Claim3");
    game->loop.runFor(1000);
    EXPECT_FALSE(shown(*root, "keyrewards"));
    EXPECT_EQ(root->NewTotalHintCount, hints + 1);
    EXPECT_EQ(root->NewTotalSkipCount, skips + 1);
    EXPECT_EQ(written("LevelRewardHintPending"), Value(0));
    EXPECT_EQ(written("LevelRewardSkipPending"), Value(0));
}

TEST_F(CongratulationTest, ARefundOwedWhenTheGameClosedIsOfferedOnTheLevelPageNotTheTitle) {
    start();
    openLevel1();
    const double skips = root->NewTotalSkipCount;
    complete(100);
    game->loop.runFor(1900);
    tapPanel("Home_btn");
    const Value record = game->record();
    ASSERT_EQ(record.get("LevelRewardSkipPending"), Value(1));
    game.reset();

    start(record);
    EXPECT_FALSE(shown(*root, "keyrewards"));
    tap(*game, "game_select.game1.levelse1");
    ASSERT_TRUE(shown(*root, "keyrewards"));
    EXPECT_EQ(text("keyrewards.keytxt2.ctxt"), "1");
    tap(*game, "keyrewards.Claim2");
    tap(*game, "keyrewards.Claim1");
    game->loop.runFor(2000);
    EXPECT_FALSE(shown(*root, "keyrewards"));
    EXPECT_EQ(root->NewTotalSkipCount, skips + 1);
    EXPECT_EQ(written("LevelRewardSkipPending"), Value(0));
    EXPECT_EQ(written("LevelRewardHintPending"), Value(0));
}

TEST_F(CongratulationTest, NextOnLevelOneLeadsToLevelTwosGamePage) {
    start(repeatRecord());
    openLevel1();
    complete(700);
    game->loop.runFor(kSettleMs);
    tapPanel("mcNext");
    EXPECT_EQ(root->ssst, 2);
    EXPECT_EQ(written("ssst"), Value(2));
    EXPECT_EQ(root->currentLabel(), "game page");
    const auto screens = game->screens();
    ASSERT_GE(screens.size(), 2u);
    EXPECT_EQ(screens[screens.size() - 2].first, "selectionLevel");
    EXPECT_FALSE(root->levelAttached());
}

TEST_F(CongratulationTest, NextAfterTheLastLevelOfAChapterGoesToTheTitle) {
    Value completed = Value::object();
    completed.set("Game25", Value(true));
    start(titleRecord({{"completed", completed}}));
    openLevel1();
    // Level 1's module stands in for level 25, which is reported as the one completed.
    root->ssst = 25;
    root->walkNO = 25;
    complete(700);
    EXPECT_EQ(panelText("lnum.txt"), "25");
    game->loop.runFor(kSettleMs);
    tapPanel("mcNext");
    EXPECT_EQ(root->currentLabel(), "Title");
    EXPECT_EQ(root->ssst, 25);
    EXPECT_FALSE(root->levelAttached());
}

TEST_F(CongratulationTest, ReplayRestartsTheLevelWithAnEmptyRecord) {
    start(repeatRecord());
    openLevel1();
    complete(700);
    game->loop.runFor(kSettleMs);
    tapPanel("playagnbtn1");
    EXPECT_EQ(root->currentLabel(), "game page");
    EXPECT_EQ(root->lastEntryNo, 1);
    // The level starts from an empty record, in memory and in its band file.
    EXPECT_TRUE(root->games.get(1).keys().empty());
    const Value band = game->storage.readValue("File1to10.conf").value;
    EXPECT_TRUE(band.get("Game1").isObject());
    EXPECT_TRUE(band.get("Game1").keys().empty());
    ASSERT_TRUE(game->loop.runUntil([this] { return level() != nullptr; }, 10000));
    EXPECT_NE(level()->gameMc->currentLabel(), "cong");
    EXPECT_EQ(level()->progress().timeCount, 0);
}

TEST_F(CongratulationTest, SkippedLevelShowsZeroAndNoStarsButStillRefunds) {
    start();
    openLevel1();
    root->levelComplete = true;  // the paid level skip ended it
    complete(100);
    EXPECT_EQ(panelText("scorepan.score1"), "0");
    EXPECT_TRUE(panel->find("dtxt")->visible());
    EXPECT_EQ(root->StarArray1.at(1).asNumber(), 0);
    game->loop.runFor(2001);
    EXPECT_EQ(soundsNamed("starfix"), 0);
    EXPECT_EQ(soundsNamed("congg"), 0) << "no fanfare for a skipped level 1";
    EXPECT_FALSE(root->LevelStar[1][1]);
    EXPECT_TRUE(shown(*root, "keyrewards"));
}

TEST_F(CongratulationTest, LeavingInTheMiddleOfTheStarsGivesTheScreenItsInputBack) {
    start(repeatRecord());
    openLevel1();
    complete(700);
    game->loop.runFor(300);
    ASSERT_FALSE(inputOn());
    root->MainMenu();  // the exit panel's quit leaves the same way
    EXPECT_TRUE(inputOn());
    game->loop.runFor(kSettleMs);
    EXPECT_TRUE(inputOn());
}

}  // namespace
}  // namespace qm
