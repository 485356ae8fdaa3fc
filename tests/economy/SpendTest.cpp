// The spends a level asks for, with level 1 attached on the game page: the prices by band and
// screen (and the labels the level shows equal what is charged), the answer each way out of
// a spend panel gives the level, and the help that is paid once and free from then on.
#include <functional>

#include "core/level_host/RootLevelHost.h"
#include "economy/SpendCore.h"
#include "level_runtime/Art.h"
#include "tests/economy/EconomyFixture.h"

namespace qm::testing {
namespace {

// ---------------------------------------------------------------- prices

struct PriceCase {
    // Goes into LearderValue and alone picks the price band; the bands start at 0, 10 and 25 in
    // the cases below.
    int completed;
    // Chooses the frame the prices are asked on: zoom51 when true, main2 when false.
    bool puzzleScreen;
    // Hint and skip prices are taken from their own counters, walkthrough and video prices from
    // the gems.
    int hint, skip, walkthrough, video;
};

class Prices : public EconomyGame, public ::testing::WithParamInterface<PriceCase> {};

// Holds one expected figure against three things: the REQUIRED_ fields, what a real charge takes
// from the balance, and the number on the level's label. A price changed in only one of them fails
// here.
TEST_P(Prices, FollowTheBandAndThePuzzleScreenAndTheLabelsShowWhatIsCharged) {
    const PriceCase& c = GetParam();
    root->LearderValue = c.completed;
    openLevel();
    levelAt(c.puzzleScreen ? "zoom51" : "main2");
    // Runs after both the progress and the frame are set, since the prices depend on the two
    // together.
    economy().initValue();
    EXPECT_EQ(root->REQUIRED_HINT_PUZZLE_COINS, c.hint);
    EXPECT_EQ(root->REQUIRED_SKIP_PUZZLE_COINS, c.skip);
    EXPECT_EQ(root->REQUIRED_WALKTHROUGH_COINS, c.walkthrough);
    EXPECT_EQ(root->REQUIRED_VIDEO_PUZZLE_COINS, c.video);

    // What a charge takes (asked without the confirmation) is what the level's labels say.
    root->dontshow_hintvar2 = root->dontshow_skipvar = root->dontshow_videovar = true;
    // A balance of 100 is far above the dearest price, 8, so no charge can fall short, and 100
    // minus what is left is the price taken.
    root->NewTotalHintCount = root->NewTotalSkipCount = root->TotalGemCount = 100;
    RootLevelHost& host = root->levelHost();
    Answer hint, skip;
    // With the confirmations off the answer arrives inside the call, so the outcomes can be read
    // without pressing a panel or running the loop.
    host.deductHintPuzzleCoins(hint.fn(), 1, 1214, 4);
    host.deductSkipPuzzleCoins(skip.fn());
    // Takes no answer callback, so the gem balance is the evidence of this charge.
    host.walkthroughFun(1);
    EXPECT_EQ(hint.outcome(), "granted");
    EXPECT_EQ(skip.outcome(), "granted");
    EXPECT_EQ(100 - root->NewTotalHintCount, c.hint);
    EXPECT_EQ(100 - root->NewTotalSkipCount, c.skip);
    EXPECT_EQ(100 - root->TotalGemCount, c.walkthrough);
    // The labels write a price as a negative amount, so a walkthrough at 2 reads -2 and is negated
    // before the comparison.
    EXPECT_EQ(-std::stoi(art::textOf(level()->panels().mcGamePlayUI->find("walk_btn.txt.txt"))), c.walkthrough);
    // The skip, hint and video labels belong to the puzzle design, so they are compared only in
    // the puzzle screen cases.
    if (c.puzzleScreen) {
        // The puzzle design is hung under the frame's puzzlebtn and the frame is entered again
        // before its labels are read.
        level()->gameMc->find("puzzlebtn")->addChild(level()->panels().puzzle_design);
        level()->gameMc->gotoAndStop("zoom51");
        EXPECT_EQ(-std::stoi(art::textOf(level()->panels().puzzle_design->find("skipbtn.txt.txt"))), c.skip);
        EXPECT_EQ(-std::stoi(art::textOf(level()->panels().puzzle_design->find("hint_btn.txt.txt"))), c.hint);
        EXPECT_EQ(-std::stoi(art::textOf(level()->panels().puzzle_design->find("videobtn.txt.txt"))), c.video);
    }
}

// 9 and 10, then 24 and 25, stand on either side of a band edge; 30 shows that the last band goes
// on. A skip elsewhere costs half of one on a puzzle screen, as with 4 and 2 at 10 completed. A
// hint rises to 2 only on a puzzle screen from 25.
INSTANTIATE_TEST_SUITE_P(Bands, Prices,
                         ::testing::Values(PriceCase{9, true, 1, 2, 2, 1}, PriceCase{9, false, 1, 1, 2, 1},
                                           PriceCase{10, true, 1, 4, 4, 2}, PriceCase{10, false, 1, 2, 4, 2},
                                           PriceCase{24, true, 1, 4, 4, 2}, PriceCase{24, false, 1, 2, 4, 2},
                                           PriceCase{25, true, 2, 8, 8, 4}, PriceCase{25, false, 1, 4, 8, 4},
                                           PriceCase{30, true, 2, 8, 8, 4}, PriceCase{30, false, 1, 4, 8, 4}),
                         [](const auto& info) {
                             // Test names must be unique within the suite, so the screen is added
                             // to the number: 9 completed gives Completed9OnAPuzzleScreen and
                             // Completed9Elsewhere.
                             return "Completed" + std::to_string(info.param.completed) +
                                    (info.param.puzzleScreen ? "OnAPuzzleScreen" : "Elsewhere");
                         });

// ---------------------------------------------------------------- answers by path

struct PathCase {
    // Used as the test's name, so it must be unique and made of letters, digits or underscores.
    const char* name;
    // The panel whose visibility is checked once the play is over; the play itself carries its own
    // kind for the presses.
    SpendKind panel;
    // Balances and flags before the ask.
    std::function<void(GameRoot&)> before;
    // The ask, and what the player does then.
    std::function<void(EconomyGame&, GameHarness&, Answer&)> play;
    // "granted" and "declined" are the two answers a level can get; "never" means its callback was
    // not called.
    const char* outcome;
    // True only for the hint sent to the store: its panel stays open behind the store page, still
    // waiting for an answer.
    bool panelShownAfter;
};

// The arguments give the paid-once key "11203", which HintPaidBefore puts in the list beforehand;
// change one and the other must follow.
void askHint(EconomyGame&, GameHarness& game, Answer& a) {
    game.root->levelHost().deductHintPuzzleCoins(a.fn(), 1, 1203, 4);
}
void askSkip(EconomyGame&, GameHarness& game, Answer& a) {
    game.root->levelHost().deductSkipPuzzleCoins(a.fn());
}
// The level skip costs 10 skips, so the cases that want its confirm frame first set the balance to
// 12.
void askLevelSkip(EconomyGame&, GameHarness& game, Answer& a) {
    game.root->levelHost().deductSkiplevelkeys(1, a.fn());
}

class Answers : public EconomyGame, public ::testing::WithParamInterface<PathCase> {};

// Reads the answer straight after the play and again two seconds of virtual time later, so a timer
// that answers late is caught as well as a wrong answer.
TEST_P(Answers, ReachTheLevelOnceOrNeverByTheWayOut) {
    const PathCase& c = GetParam();
    openLevel();
    levelAt("main2");
    // Cases that need no setup pass nullptr, which makes an empty std::function; calling it would
    // throw.
    if (c.before) c.before(*root);
    Answer answer;
    c.play(*this, game, answer);
    EXPECT_EQ(answer.outcome(), c.outcome);
    EXPECT_EQ(spendShown(*root, c.panel), c.panelShownAfter);
    // Nothing later changes the answer.
    game.loop.runFor(2000);
    EXPECT_EQ(answer.outcome(), c.outcome);
}

// Builds a play that asks and then presses the panel's yes. The kind and the ask are captured by
// value because the returned function is stored in the case and runs long after this call has
// ended.
const auto confirm = [](SpendKind kind, std::function<void(EconomyGame&, GameHarness&, Answer&)> ask) {
    return [kind, ask](EconomyGame& t, GameHarness& game, Answer& a) {
        ask(t, game, a);
        pressSpend(game, kind, "btnConfirm");
    };
};
// The same with the close button, which answers "declined" whether or not the balance would have
// covered the price.
const auto close = [](SpendKind kind, std::function<void(EconomyGame&, GameHarness&, Answer&)> ask) {
    return [kind, ask](EconomyGame& t, GameHarness& game, Answer& a) {
        ask(t, game, a);
        pressSpend(game, kind, "btnClose");
    };
};
// With videoseen set, an ask is swallowed: no panel opens and the level gets no answer.
const auto afterAdvert = [](GameRoot& root) { root.videoseen = true; };

// What the yes does depends on the balance: enough hints gives "granted", while none leads to the
// store and leaves the level unanswered. A hint paid before still shows its panel and needs the
// yes, whereas reduceSkip grants without any panel.
INSTANTIATE_TEST_SUITE_P(
    Spends, Answers,
    ::testing::Values(
        PathCase{"HintConfirmed", SpendKind::Hint, nullptr, confirm(SpendKind::Hint, askHint), "granted", false},
        PathCase{"HintClosed", SpendKind::Hint, nullptr, close(SpendKind::Hint, askHint), "declined", false},
        PathCase{"HintShortClosed", SpendKind::Hint, [](GameRoot& r) { r.NewTotalHintCount = 0; },
                 close(SpendKind::Hint, askHint), "declined", false},
        PathCase{"HintShortToTheStore", SpendKind::Hint, [](GameRoot& r) { r.NewTotalHintCount = 0; },
                 confirm(SpendKind::Hint, askHint), "never", true},
        PathCase{"HintWithoutAsking", SpendKind::Hint, [](GameRoot& r) { r.dontshow_hintvar2 = true; }, askHint,
                 "granted", false},
        PathCase{"HintSwallowedAfterAnAdvert", SpendKind::Hint, afterAdvert, askHint, "never", false},
        PathCase{"HintPaidBefore", SpendKind::Hint, [](GameRoot& r) { r.ZSarrShownHint_Hard.push(Value("11203")); },
                 confirm(SpendKind::Hint, askHint), "granted", false},
        PathCase{"SkipConfirmed", SpendKind::PuzzleSkip, nullptr, confirm(SpendKind::PuzzleSkip, askSkip), "granted",
                 false},
        PathCase{"SkipClosed", SpendKind::PuzzleSkip, nullptr, close(SpendKind::PuzzleSkip, askSkip), "declined",
                 false},
        PathCase{"SkipSwallowedAfterAnAdvert", SpendKind::PuzzleSkip, afterAdvert, askSkip, "never", false},
        PathCase{"SkipPaidBefore", SpendKind::PuzzleSkip, nullptr,
                 [](EconomyGame&, GameHarness& game, Answer& a) { game.root->levelHost().reduceSkip(a.fn()); },
                 "granted", false},
        PathCase{"LevelSkipConfirmed", SpendKind::LevelSkip, [](GameRoot& r) { r.NewTotalSkipCount = 12; },
                 confirm(SpendKind::LevelSkip, askLevelSkip), "granted", false},
        PathCase{"LevelSkipClosed", SpendKind::LevelSkip, [](GameRoot& r) { r.NewTotalSkipCount = 12; },
                 close(SpendKind::LevelSkip, askLevelSkip), "declined", false},
        PathCase{"LevelSkipSwallowedAfterAnAdvert", SpendKind::LevelSkip,
                 [](GameRoot& r) {
                     // 12 skips cover the price of 10, so the missing answer comes from videoseen
                     // and not from a short balance.
                     r.NewTotalSkipCount = 12;
                     r.videoseen = true;
                 },
                 askLevelSkip, "never", false}),
    [](const auto& info) { return info.param.name; });

// The balance that chose the confirm frame may be out of date by the time of the yes, so the yes
// has to test it again.
TEST_F(EconomyGame, AChargeTestsTheBalanceAgainWhenItChargesAndNeverGoesBelowZero) {
    openLevel();
    levelAt("main2");
    Answer answer;
    root->levelHost().deductHintPuzzleCoins(answer.fn(), 1, 1203, 4);
    ASSERT_EQ(spendFrame(*root, SpendKind::Hint), 1);
    // Spent elsewhere while the confirm frame shows.
    root->NewTotalHintCount = 0;
    // The press lands on the confirm frame's button with 0 hints against a price of 1. Nothing is
    // taken, and the panel moves to frame 2 instead of closing.
    pressSpend(game, SpendKind::Hint, "btnConfirm");
    // The spend is still open at this point, so the level hears neither yes nor no.
    EXPECT_EQ(answer.outcome(), "never");
    EXPECT_DOUBLE_EQ(root->NewTotalHintCount, 0);
    // The offer shows what the balance is now: not enough.
    EXPECT_TRUE(spendShown(*root, SpendKind::Hint));
    EXPECT_EQ(spendFrame(*root, SpendKind::Hint), 2);
}

// ---------------------------------------------------------------- paid once

TEST_F(EconomyGame, AHintBoughtOnAPuzzleScreenIsRememberedByItsTextKeyAndFreeNextTime) {
    // 30 completed makes a hint on a puzzle screen cost 2, so one paid hint takes the balance from
    // 5 to 3 and a second charge would leave 1.
    root->LearderValue = 30;
    openLevel();
    levelAt("zoom51");
    root->NewTotalHintCount = 5;
    Answer first, second;
    // The key joins the first two arguments as text: 1 and 1203 give "11203".
    root->levelHost().deductHintPuzzleCoins(first.fn(), 1, 1203, 4);
    pressSpend(game, SpendKind::Hint, "btnConfirm");
    EXPECT_EQ(first.outcome(), "granted");
    EXPECT_DOUBLE_EQ(root->NewTotalHintCount, 3);
    // The spent-amount label shows the price.
    EXPECT_EQ(art::textOf(level()->panels().mcGamePlayUI->find("num_text.txt")), "2");
    ASSERT_EQ(root->ZSarrShownHint_Hard.size(), 1u);
    // The key is kept as text, and the saved record must hold the same text for the hint to be
    // found as paid later.
    EXPECT_TRUE(root->ZSarrShownHint_Hard.at(0).isText());
    EXPECT_EQ(root->ZSarrShownHint_Hard.at(0).asText(), "11203");
    EXPECT_EQ(game.record().get("ZSarrShownHint_Hard").at(0).asText(), "11203");
    // A remembered hint is still offered on the panel and needs a yes; only the charge is left
    // out, so the balance stays at 3.
    root->levelHost().deductHintPuzzleCoins(second.fn(), 1, 1203, 4);
    pressSpend(game, SpendKind::Hint, "btnConfirm");
    EXPECT_EQ(second.outcome(), "granted");
    EXPECT_DOUBLE_EQ(root->NewTotalHintCount, 3);
}

// The spent amount flies off for a second after a hint is paid; a puzzle skip asked for in
// that second keeps its panel until the player answers it.
TEST_F(EconomyGame, ASkipAskedWhileAPaidHintsAmountFliesStaysOffered) {
    openLevel();
    levelAt("zoom51");
    root->NewTotalHintCount = 5;
    root->NewTotalSkipCount = 5;
    Answer hint, skip;
    root->levelHost().deductHintPuzzleCoins(hint.fn(), 1, 1203, 4);
    pressSpend(game, SpendKind::Hint, "btnConfirm");
    ASSERT_EQ(hint.outcome(), "granted");
    // 300 ms falls inside the one-second flight, so the skip panel opens while the amount is still
    // moving.
    game.loop.runFor(300);
    root->levelHost().deductSkipPuzzleCoins(skip.fn());
    ASSERT_TRUE(spendShown(*root, SpendKind::PuzzleSkip));
    // Brings the time since the payment to 1800 ms, well past the end of the flight, so any
    // clean-up it does has run and must have left the skip panel alone.
    game.loop.runFor(1500);
    EXPECT_TRUE(spendShown(*root, SpendKind::PuzzleSkip));
    EXPECT_EQ(skip.outcome(), "never");
    pressSpend(game, SpendKind::PuzzleSkip, "btnConfirm");
    EXPECT_EQ(skip.outcome(), "granted");
}

// The hall of level 26 after its hint button: the price panel covers the screen, so the menu
// under it takes no press (a tap there in the same frame as the panel's yes opens nothing), and
// once the hint shows everything is pressable again, the hint's glow over the hall taking no press.
TEST_F(EconomyGame, TheHintPanelCoversTheMenuAndLeavesTheHallPressableAfterItsYes) {
    openLevel(26);
    levelAt("main2");
    game.loop.runFor(100);
    root->NewTotalHintCount = 5;
    // The ask comes from the level's own hint button here, not from a direct call to the host, so
    // the screen is in the state a player would see.
    press(game, level()->panels().mcGamePlayUI->find("hint_btn"), "hint button");
    game.loop.runFor(300);
    ASSERT_TRUE(spendShown(*root, SpendKind::Hint));
    // Finds what lies on top at the middle of the object and asks whether it belongs to that
    // object. A missing object counts as not reached, so a wrong name fails the later checks that
    // expect true.
    auto reached = [this](const std::shared_ptr<DisplayObject>& o) {
        if (!o) return false;
        const Rect b = o->getBounds();
        DisplayObject* under = game.stage.objectUnderPoint(b.x + b.width / 2, b.y + b.height / 2);
        return under && o->contains(under);
    };
    for (const char* covered : {"Menu", "hint_btn"})
        EXPECT_FALSE(reached(level()->panels().mcGamePlayUI->find(covered))) << covered;
    // mov13 is part of the scene and not of the game-play UI, so the panel must cover both layers.
    EXPECT_FALSE(reached(level()->gameMc->find("mov13")));
    // Sends the press through the stage at a point, so whatever lies on top receives it, as with a
    // real finger.
    auto finger = [this](const std::shared_ptr<DisplayObject>& o) {
        const Rect b = o->getBounds();
        game.stage.pointerDown(b.x + b.width / 2, b.y + b.height / 2);
        game.stage.pointerUp(b.x + b.width / 2, b.y + b.height / 2);
    };
    // The loop does not run between the two taps, so both fall in one frame. The first lands where
    // the menu lies under the panel and must not be kept and acted on once the yes takes the panel
    // away.
    finger(level()->panels().mcGamePlayUI->find("Menu"));
    finger(spendChild(*root, SpendKind::Hint, "btnConfirm"));
    game.loop.runFor(2000);
    EXPECT_DOUBLE_EQ(root->NewTotalHintCount, 4);
    EXPECT_TRUE(level()->gameMc->find("BGHintpath_mc")->visible());
    // The settings panel may not exist yet; missing and hidden both count as shut.
    EXPECT_FALSE(level()->panels().settingMc && level()->panels().settingMc->visible())
        << "the covered menu stays shut";
    EXPECT_TRUE(reached(level()->panels().mcGamePlayUI->find("Menu")));
    EXPECT_TRUE(reached(level()->panels().mcGamePlayUI->find("hint_btn")));
    // The hint's glow is visible over the hall by now, so this fails if the glow takes presses.
    EXPECT_TRUE(reached(level()->gameMc->find("mov13")));
}

TEST_F(EconomyGame, AHintBoughtOnASceneIsChargedEveryTime) {
    openLevel();
    levelAt("main2");
    root->dontshow_hintvar2 = true;
    // The same hint is asked for twice at a price of 1, and the fixture's 10 hints go to 9 and
    // then 8.
    for (double left : {9.0, 8.0}) {
        Answer answer;
        root->levelHost().deductHintPuzzleCoins(answer.fn(), 1, 1203, 4);
        EXPECT_EQ(answer.outcome(), "granted");
        EXPECT_DOUBLE_EQ(root->NewTotalHintCount, left);
    }
    // The key is remembered only for hints bought on a puzzle screen; on a scene the list stays
    // empty, so the second ask is charged too.
    EXPECT_EQ(root->ZSarrShownHint_Hard.size(), 0u);
}

TEST_F(EconomyGame, PaidOnceListsFollowTheDifficultyRule) {
    // Both modes are off, the one combination that shows which list serves as the fallback.
    root->Hardmode = false;
    root->Mediummode = false;
    openLevel();
    levelAt("zoom51");
    root->dontshow_hintvar2 = root->dontshow_skipvar = true;
    root->NewTotalSkipCount = 10;
    // The skip's key is the level followed by the puzzle number, so puzzle 3 of level 1 is stored
    // as "13".
    level()->setPuzzleNumber(3);
    Answer hint, skip;
    root->levelHost().deductHintPuzzleCoins(hint.fn(), 1, 1203, 4);
    root->levelHost().deductSkipPuzzleCoins(skip.fn());
    // Hard off means the Medium lists, whether or not Medium is on.
    EXPECT_EQ(root->ZSarrShownHint_Medium.size(), 1u);
    EXPECT_EQ(root->ZSarrShownHint_Hard.size(), 0u);
    ASSERT_EQ(root->SSKarrShownHint_Medium.size(), 1u);
    EXPECT_EQ(root->SSKarrShownHint_Medium.at(0).asText(), "13");
    EXPECT_EQ(root->SSKarrShownHint_Hard.size(), 0u);
}

TEST_F(EconomyGame, ASkippedPuzzleIsFreeTheNextTimeInItsDifficulty) {
    openLevel();
    levelAt("zoom51");
    // Puzzle 2 of level 1 gives the key "12", which the record must hold after the first skip.
    level()->setPuzzleNumber(2);
    root->NewTotalSkipCount = 4;
    root->dontshow_skipvar = true;
    Answer first, second;
    root->levelHost().deductSkipPuzzleCoins(first.fn());
    EXPECT_DOUBLE_EQ(root->NewTotalSkipCount, 2);
    EXPECT_EQ(game.record().get("SSKarrShownHint_Hard").at(0).asText(), "12");
    // The same puzzle in the same difficulty is found in the list, so the answer is still
    // "granted" and the balance stays at 2 after the first charge took it from 4.
    root->levelHost().deductSkipPuzzleCoins(second.fn());
    EXPECT_EQ(second.outcome(), "granted");
    EXPECT_DOUBLE_EQ(root->NewTotalSkipCount, 2);
}

TEST_F(EconomyGame, AWalkthroughPaidOnceOpensAtOnceAfterwards) {
    openLevel();
    // 5 gems against a price of 2 leave 3; a second charge would be possible and would show as 1.
    root->TotalGemCount = 5;
    root->levelHost().walkthroughFun(1);
    ASSERT_TRUE(spendShown(*root, SpendKind::Walkthrough));
    EXPECT_EQ(spendFrame(*root, SpendKind::Walkthrough), 1);
    // The link must not open before the yes, or the player would get the walkthrough without
    // paying.
    EXPECT_TRUE(game.links.requests().empty());
    pressSpend(game, SpendKind::Walkthrough, "btnConfirm");
    EXPECT_DOUBLE_EQ(root->TotalGemCount, 3);
    ASSERT_EQ(game.links.requests().size(), 1u);
    // The list of links is indexed by level number, so level 1 reads entry 1.
    EXPECT_EQ(game.links.requests()[0].url, root->arrWalkthroughUrl.at(1).asText());
    // A paid walkthrough skips the panel altogether, unlike a paid hint: the link opens inside the
    // call and no gems are taken.
    root->levelHost().walkthroughFun(1);
    EXPECT_FALSE(spendShown(*root, SpendKind::Walkthrough));
    EXPECT_EQ(game.links.requests().size(), 2u);
    EXPECT_DOUBLE_EQ(root->TotalGemCount, 3);
}

TEST_F(EconomyGame, AWalkthroughOnlyInTheOlderListIsOfferedFreeAndThenRemembered) {
    openLevel();
    // Only the older list gets the level, so it is not yet known as paid in the current
    // difficulty's list and a panel is still shown, on its free frame.
    root->arrWalkthroughEnabled.push(Value(1));
    root->levelHost().walkthroughFun(1);
    EXPECT_EQ(spendFrame(*root, SpendKind::Walkthrough), 3);
    pressSpend(game, SpendKind::Walkthrough, "btnConfirm");
    // The fixture's single gem is less than the price of 2, so the yes can open the link only
    // because the offer is free.
    EXPECT_DOUBLE_EQ(root->TotalGemCount, 1);
    EXPECT_EQ(game.links.requests().size(), 1u);
    // The yes writes the level into the Hard list.
    EXPECT_EQ(root->arrWalkthroughEnabled_Hard.size(), 1u);
}

struct LinkCase {
    const char* name;
    // Put in place of the first puzzle's link in level 1's table before the video is asked for.
    const char* link;
    // Decides every expectation at once: gems taken, link opened, button still visible.
    bool sold;
};

class PuzzleVideoLinks : public EconomyGame, public ::testing::WithParamInterface<LinkCase> {};

// Only an https link to the video host is sold and opened; otherwise the video button goes
// and nothing is charged.
TEST_P(PuzzleVideoLinks, AreSoldOnlyToTheVideoHost) {
    const LinkCase& c = GetParam();
    openLevel();
    levelAt("zoom51");
    level()->setPuzzleNumber(1);
    Value row = root->arrskipvideoUrl.at(1).at(1);
    // The write has to reach the table through row, because PuzzleVideoFun is given no link and
    // looks it up itself.
    row.setAt(1, Value(c.link));
    root->dontshow_puzzlevideovar = true;
    // 3 gems cover the price of 1 with some to spare, so an unsold video is refused for its link
    // and not for the balance.
    root->TotalGemCount = 3;
    root->levelHost().PuzzleVideoFun();
    EXPECT_DOUBLE_EQ(root->TotalGemCount, c.sold ? 2 : 3);
    EXPECT_EQ(game.links.requests().size(), c.sold ? 1u : 0u);
    EXPECT_EQ(level()->panels().puzzle_design->find("videobtn")->visible(), c.sold);
    // A sold video is remembered as level and puzzle, "11" here. Asking again opens the link a
    // second time and leaves the gems at 2.
    if (c.sold) {
        EXPECT_EQ(root->arrpuzzvideoEnabled_Hard.at(0).asText(), "11");
        root->levelHost().PuzzleVideoFun();
        EXPECT_DOUBLE_EQ(root->TotalGemCount, 2);
        EXPECT_EQ(game.links.requests().size(), 2u);
    }
}

// The refused links fail in different ways: no text, the wrong scheme, the wrong host, or no web
// address at all. AnotherHost begins with the accepted host's name and then goes on, so comparing
// only the beginning would sell it.
INSTANTIATE_TEST_SUITE_P(
    Links, PuzzleVideoLinks,
    ::testing::Values(LinkCase{"VideoHost", "https://video.example.invalid/quellmere/solution/1-1", true},
                      LinkCase{"Empty", "", false},
                      LinkCase{"PlainHttp", "http://video.example.invalid/quellmere/solution/1-1", false},
                      LinkCase{"AnotherHost", "https://video.example.invalid.evil.test/x", false},
                      LinkCase{"NotALink", "javascript:alert(1)", false}),
    [](const auto& info) { return info.param.name; });

struct LevelSkipCase {
    const char* name;
    double skips;
    // Frame 1 offers the skip, frame 2 leads to the store.
    int frame;
    const char* confirm;  // what the panel's confirm button says it does
};

class LevelSkipOffer : public EconomyGame, public ::testing::WithParamInterface<LevelSkipCase> {};

// The level skip says its price in the currency it takes (skips), and its confirm says where
// it leads: the skip itself, or the store when the skips are too few.
TEST_P(LevelSkipOffer, SaysItsPriceInSkips) {
    const LevelSkipCase& c = GetParam();
    openLevel();
    levelAt("main2");
    root->NewTotalSkipCount = c.skips;
    // One key is held in both cases and must not count towards the price: with 2 skips and a key
    // the panel still shows frame 2.
    root->NewTotalKeyCount = 1;
    // Only the panel's wording is tested, so the answer is dropped.
    root->levelHost().deductSkiplevelkeys(1, [](bool) {});
    ASSERT_EQ(spendFrame(*root, SpendKind::LevelSkip), c.frame);
    // Hides the file's confirm helper inside this test; here the name is the button itself.
    auto confirm = spendChild(*root, SpendKind::LevelSkip, "btnConfirm");
    ASSERT_TRUE(confirm);
    EXPECT_EQ(confirm->caption(), c.confirm);
    auto price = spendChild(*root, SpendKind::LevelSkip, "txt1");
    ASSERT_TRUE(price);
    // The price line is the same on both frames, so a player with too few skips still sees what is
    // needed.
    EXPECT_EQ(price->caption(), "Skip the level for 10 skips?");
}

// 12 skips cover the price of 10 and 2 do not, which gives one case for each frame.
INSTANTIATE_TEST_SUITE_P(Balances, LevelSkipOffer,
                         ::testing::Values(LevelSkipCase{"TwelveSkips", 12, 1, "Yes, skip the level for 10 skips"},
                                           LevelSkipCase{"TwoSkipsAndAKey", 2, 2, "Get more skips in the store"}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace qm::testing
