// A level's completion report: what it records, in which order it hands over to the
// congratulation screen, the lists that keep each level once, the checked level numbers, the
// stored modules of other completed levels, and leaving a level through MainMenu.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "catalogue/CongratulationSteps.h"
#include "level_runtime/LevelContainer.h"
#include "tests/catalogue/CatalogueTest.h"

namespace qm {
namespace {

using testing::CatalogueTest;

using testing::countOf;

// The congratulation screen's side, as far as the order of its steps.
class StepLog final : public CongratulationSteps {
public:
    // The overrides pass their own name to add, so steps becomes the exact call order. A renamed
    // or reordered step fails the list comparison in the first test.
    void keyanimation(const Completion& c) override { add("keyanimation", c); }
    void Pause_promo_init1(const Completion& c) override { add("Pause_promo_init1", c); }
    void promouter(const Completion& c) override { add("promouter", c); }
    // Logged like the others although the first test's expected list leaves it out: a completion
    // report that called this step would add an entry and break the comparison.
    void fillTimeAndBalances(const Completion& c) override { add("fillTimeAndBalances", c); }
    void preparePromo2(const Completion& c) override { add("preparePromo2", c); }
    void congsound(const Completion& c) override { add("congsound", c); }
    void stopStarsAtFirst(const Completion& c) override { add("stopStarsAtFirst", c); }
    void congpanstop(const Completion& c) override { add("congpanstop", c); }
    void starcountfun(const Completion& c) override { add("starcountfun", c); }
    void Nxtadd(const Completion& c) override { add("Nxtadd", c); }
    void promotionStrip(const Completion& c) override { add("promotionStrip", c); }

    std::vector<std::string> steps;
    // Overwritten by each step, so after a report it holds what the last step was given.
    bool first = false;
    // What the record said when the promouter step came: the completion is in, the next level open.
    bool completedAtPromouter = false;
    // Borrowed from the fixture's game and null by default. It has to be set before the report, or
    // completedAtPromouter stays false whatever the record says.
    GameRoot* root = nullptr;

private:
    // The record is read inside the promouter call itself. A look at it after shared_object
    // returns would show the completion too, but not that it was already in when this step ran.
    void add(const char* step, const Completion& c) {
        steps.emplace_back(step);
        first = c.firstCompletion;
        if (std::string(step) == "promouter" && root)
            completedAtPromouter = root->sharedobj.data.get("Game" + std::to_string(c.level)).asBool();
    }
};

using CompletionTest = CatalogueTest;

TEST_F(CompletionTest, FirstCompletionRecordsOpensTheNextLevelAndHandsOverInOrder) {
    start();
    auto log = std::make_shared<StepLog>();
    log->root = root;
    root->catalogue().setCongratulation(log);
    root->ssst = 4;
    // Three coins and one skip on level 4 are expected back as UseCoinCount 3 and UseCoinCount1 1,
    // with the level's SpentCount entry back at 0.
    root->SpentCount.setAt(4, Value(3));
    root->SpentCountskip.setAt(4, Value(1));
    root->catalogue().shared_object(4, 0);

    EXPECT_EQ(log->steps, (std::vector<std::string>{"keyanimation", "Pause_promo_init1", "promouter", "preparePromo2",
                                                    "congsound", "stopStarsAtFirst", "congpanstop", "starcountfun",
                                                    "Nxtadd", "promotionStrip"}));
    EXPECT_TRUE(log->first);
    EXPECT_TRUE(log->completedAtPromouter);
    EXPECT_TRUE(root->getkey);
    EXPECT_TRUE(root->LevelRewardPromo);
    EXPECT_EQ(root->UseCoinCount, 3);
    EXPECT_EQ(root->UseCoinCount1, 1);
    EXPECT_EQ(root->SpentCount.at(4), Value(0));
    EXPECT_EQ(root->LearderValue, 1);
    EXPECT_EQ(root->LastEntryLevel, 5);
    // Read back from the stored file, not from root, so the checks below show that the report was
    // saved as well as applied in memory.
    const Value record = game->record();
    // The saved form has two entries for the level: the completion flag is completed.Game4, while
    // the top-level Game4 is an object.
    EXPECT_EQ(record.get("completed").get("Game4"), Value(true));
    EXPECT_TRUE(record.get("Game4").isObject());
    EXPECT_EQ(countOf(record.get("LevelOpenedArr"), 5), 1);
    EXPECT_EQ(countOf(record.get("RarrWaitingRemove"), 5), 1);
    // The helper returns each event's first parameter in the order sent: the coin report, with the
    // 3 set above, comes before the completion report.
    EXPECT_EQ(game->events("LEVEL_4_ANALYSTICS"),
              (std::vector<std::string>{"Level 4 Coins Spent 3", "Level 4 Completed"}));
    EXPECT_EQ(game->events("LEVEL_END"), std::vector<std::string>{"Level4 Completed"});

    // Again: no reward, the count unchanged, every list still holds each level once.
    log->steps.clear();
    root->catalogue().shared_object(4, 0);
    EXPECT_FALSE(log->first);
    EXPECT_FALSE(root->LevelRewardPromo);
    // Without a first completion the keyanimation step drops out, so the sequence begins one step
    // later.
    EXPECT_EQ(log->steps.front(), "Pause_promo_init1");
    EXPECT_EQ(root->LearderValue, 1);
    EXPECT_EQ(countOf(root->LevelOpenedArr, 5), 1);
    EXPECT_EQ(countOf(root->DeleteCheckArray, 4), 1);
}

TEST_F(CompletionTest, TheLastLevelOpensNoLevelBeyondIt) {
    start();
    // The tests set ssst to the same level number that they report, since the counters are picked
    // by ssst, as the spend counter test shows.
    root->ssst = 50;
    root->catalogue().shared_object(50, 0);
    // Completing level 4 opens level 5; completing 50 by the same rule would list 51, which must
    // appear in neither list.
    EXPECT_EQ(countOf(root->LevelOpenedArr, 51), 0);
    EXPECT_EQ(countOf(root->RarrWaitingRemove, 51), 0);
    EXPECT_EQ(root->sharedobj.data.get("SGame50"), Value(true));
    // A report for a level that does not exist records nothing.
    root->ssst = 51;
    root->catalogue().shared_object(51, 0);
    EXPECT_FALSE(root->sharedobj.data.has("Game51"));
}

// Runs the same completion with automatic deletion on and off. Level 7 is the one being completed,
// 3 and 5 were completed earlier, and 9 is stored but was never completed.
TEST_F(CompletionTest, CompletionDeletesTheStoredModulesOfTheOtherCompletedLevels) {
    struct Row {
        bool autoDelete;
        bool keepsThree;
    };
    for (const Row row : {Row{true, false}, Row{false, true}}) {
        SCOPED_TRACE(row.autoDelete);
        // start() builds the new game before it replaces the old pointer. Resetting first keeps
        // two games from using the same data folder at once.
        game.reset();
        start();
        // One byte is enough because the modules are never loaded here, only checked for
        // existence. They are written anew in each row, since the first row deletes some of them.
        for (int n : {3, 5, 7, 9}) ASSERT_TRUE(game->storage.writeBytes("QM_" + std::to_string(n), {1}));
        // Level 7 is in this list too, so its file survives because it is the current level and
        // not because it is missing from the list.
        root->DeleteCheckArray = Value::array({Value(3), Value(5), Value(7)});
        root->download_completedArr = Value::array({Value(3), Value(9), Value(5)});
        root->completed_levels_delete = row.autoDelete;
        root->ssst = 7;
        root->catalogue().shared_object(7, 0);
        EXPECT_EQ(stored(3), row.keepsThree);
        EXPECT_EQ(stored(5), row.keepsThree);
        EXPECT_TRUE(stored(7));
        EXPECT_TRUE(stored(9)) << "never completed";
        if (!row.keepsThree) {
            // The download list follows the files: from 3, 9, 5 the deleted 3 and 5 go and only 9
            // remains.
            EXPECT_EQ(root->download_completedArr, Value::array({Value(9)}));
        }
    }
}

TEST_F(CompletionTest, SpendCountersAndTheStarTotal) {
    start();
    root->ssst = 2;
    // The argument is an amount and ssst picks the entry: 2 and then 1 add up to 3 at entry 2. The
    // skip amount 4 goes to a separate list.
    root->catalogue().CalculateCoinsSpent(2);
    root->catalogue().CalculateCoinsSpent(1);
    root->catalogue().CalculateCoinsSpentSkip(4);
    EXPECT_EQ(root->SpentCount.at(2).asNumber(), 3);
    EXPECT_EQ(root->SpentCountskip.at(2).asNumber(), 4);

    root->totalstarcount = 9;
    root->catalogue().SttarCountFun();
    EXPECT_EQ(root->totalstarcount, 9) << "no flag set keeps the total";
    // The first index is the level and stars are numbered from 1. Three flags on level 1 and one
    // on level 2 give 4, which replaces the earlier 9 and is not added to it.
    for (int k = 1; k <= 3; ++k) root->LevelStar[1][k] = true;
    root->LevelStar[2][1] = true;
    root->catalogue().SttarCountFun();
    EXPECT_EQ(root->totalstarcount, 4);
}

// MainMenu's exit band: one event by the level's progress points, none above 100; at the
// completion label none, and the level's progress entry is 100.
TEST_F(CompletionTest, LeavingLevelOneSendsItsExitBand) {
    struct Row {
        const char* label;
        int procount;
        std::vector<std::string> events;
        double progress;
    };
    // The progress 7 is the value preset below, kept when the level is left from its game label.
    // At the cong label it becomes 100 and the 40 points produce no event.
    const Row rows[] = {
        {"game", 5, {"Level 1 Exit Below 1-10%"}, 7},
        {"game", 55, {"Level 1 Exit Below 51-60%"}, 7},
        {"game", 100, {"Level 1 Exit Below 91-1000%"}, 7},
        {"game", 101, {}, 7},
        {"cong", 40, {}, 100},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(std::string(row.label) + " " + std::to_string(row.procount));
        game.reset();
        start();
        game->openLevel(1);
        ASSERT_TRUE(runUntilAttached());
        auto level = std::dynamic_pointer_cast<LevelContainer>(game->road().attachedLevel());
        level->gameMc->gotoAndStop(row.label);
        level->presetProcount(row.procount);
        level->presetPcount(7);
        // Opening the level may already have sent events of this name, so the list is taken before
        // leaving and that many entries are cut from the later one.
        const auto before = game->events("LEVEL_1_ANALYSTICS");
        root->MainMenu();
        auto after = game->events("LEVEL_1_ANALYSTICS");
        after.erase(after.begin(), after.begin() + static_cast<std::ptrdiff_t>(before.size()));
        EXPECT_EQ(after, row.events);
        EXPECT_EQ(root->PROGRESS_COUNT.at(1).asNumber(), row.progress);
        EXPECT_EQ(root->currentLabel(), "selectionLevel");
        EXPECT_FALSE(attached());
        game->loop.runFor(100);
        EXPECT_FALSE(game->road().gamePage().moduleLoaded()) << "unloaded on the next turn";
    }
}

TEST_F(CompletionTest, InLevelResetStartsTheSameLevelAgainWithAnEmptyRecord) {
    start();
    game->openLevel(1);
    ASSERT_TRUE(runUntilAttached());
    auto first = std::dynamic_pointer_cast<LevelContainer>(game->road().attachedLevel());
    first->stateRecord().set("saved", Value(true));
    first->stateRecord().set("procount", Value(12));
    // Set before MainMenu, this turns leaving into a restart: the label becomes the game page,
    // where the test above ends at selectionLevel, and the flag is cleared.
    root->ResetClicked = true;
    root->MainMenu();
    EXPECT_EQ(root->currentLabel(), "game page") << "the level page started the level again at once";
    EXPECT_FALSE(root->ResetClicked);
    // Gives up the test's own hold on the old level before the loop runs on and the level is
    // attached again.
    first.reset();
    ASSERT_TRUE(runUntilAttached());
    auto again = std::dynamic_pointer_cast<LevelContainer>(game->road().attachedLevel());
    // The 12 written before the restart must be gone. If the old record were handed to the new
    // level, it would still have this entry.
    EXPECT_FALSE(again->stateRecord().has("procount"));
    EXPECT_EQ(root->ssst, 1);
}

}  // namespace
}  // namespace qm
