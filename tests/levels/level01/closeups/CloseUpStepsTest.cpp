// The steps of level 1's close-ups of scenes 2 and 3 played through taps and drags: panel 16,
// where the story branches (object 21 dropped while the question shows counts as the hot
// answer, so the level stays winnable; object 27 comes out once), the flip book's clue, the
// cupboard that opens by itself after panel 22's key, and panel 24's four objects in order.
#include <gtest/gtest.h>

#include <string>

#include "levels/level01/closeups/BranchPanel.h"
#include "tests/levels/level01/closeups/CloseUpsFixture.h"

namespace qm::shell_test {
namespace {

class CloseUpSteps : public CloseUpsFixture {
protected:
    // As the inner window "iner8" opens it: chained over the open view, in scene 2.
    void openCage() {
        if (level->gameMc->currentLabel() != "main2") level->gameMc->gotoAndStop("main2");
        panels().chainOpen(16);
        settle();
    }
    bool questionShows() const { return at("atxt") && at("atxt")->visible(); }
    int saved(const char* key) const { return level->stateRecord().get(key).asInt(); }
    bool savedHolds(int id) const {
        const Value order = level->stateRecord().get("invFrameHint");
        for (std::size_t i = 0; order.isArray() && i < order.size(); ++i)
            if (order.at(i).asInt() == id) return true;
        return false;
    }
};

// Whatever moment the level is left at, the record it leaves has a way on through the cage:
// once it says the cage gave (puzzle16 2 or more, which takes objects 24 and 44 away) it also
// holds object 27, and once it says the question was answered the answer counts.
TEST_F(CloseUpSteps, TheCageSavesWhatItTakesOnlyWithObject27) {
    for (const bool hot : {false, true}) {
        SCOPED_TRACE(hot ? "hot: object 44 opens the cage" : "cold answer");
        for (const char* v : {"puzzle16", "ipuzzle9a", "puzzle1l", "ipuzzle9"}) level->setVar(v, 0);
        objects().visiblefalse(27);
        give(24);
        if (hot) {
            for (const char* v : {"puzzle16", "ipuzzle9a", "puzzle1l"}) level->setVar(v, 1);
            level->setVar("ipuzzle9", 2);
            give(44);
        }
        openCage();
        if (!hot) tap(at("atxt.cold"));
        for (int ms = 0; ms < 3000; ms += 50) {
            SCOPED_TRACE(std::to_string(ms) + " ms on");
            if (saved("puzzle16") >= 2) {
                EXPECT_TRUE(savedHolds(27));
            }
            if (!savedHolds(27)) {
                EXPECT_TRUE(savedHolds(24));
                EXPECT_TRUE(!hot || savedHolds(44));
            }
            if (saved("ipuzzle9a") >= 1) {
                EXPECT_GE(saved("puzzle16"), 1);
            }
            loop.runFor(50);
        }
        EXPECT_EQ(saved("puzzle16"), 3);
        EXPECT_TRUE(savedHolds(27));
        EXPECT_TRUE(inputOn());
    }
}

TEST_F(CloseUpSteps, Object21OnTheQuestionCountsAsTheHotAnswerAndTheLevelStaysWinnable) {
    const struct {
        const char* name;
        bool byDrop;
    } ways[] = {{"the hot button", false}, {"object 21 dropped on the cage", true}};
    for (const auto& way : ways) {
        SCOPED_TRACE(way.name);
        for (const char* v : {"puzzle16", "ipuzzle9a", "puzzle1l", "ipuzzle9", "puzzle17", "puzzle18"})
            level->setVar(v, 0);
        level->presetBranch(false);
        give(24);
        give(21);
        openCage();
        ASSERT_TRUE(questionShows());
        if (way.byDrop)
            drag(21, steps(16));
        else
            tap(at("atxt.hot"));
        settle();
        EXPECT_EQ(level->var("puzzle16"), 1);
        EXPECT_EQ(level->var("ipuzzle9a"), 1);
        EXPECT_EQ(level->var("puzzle1l"), 1);
        EXPECT_TRUE(level->mode().dynamicgame);
        EXPECT_TRUE(level->stateRecord().get("dynamicgame").asBool());
        EXPECT_FALSE(questionShows());
        EXPECT_EQ(stepLabel(16), "a2");
        EXPECT_EQ(message(), "L1_interacttext_4");
        EXPECT_TRUE(inputOn());
        EXPECT_EQ(held(21), way.byDrop ? 0 : 1);

        // Back in the scene the branch's hotspots lead on to object 44.
        panels().closezoom();
        settle(100);
        EXPECT_TRUE(at("mov17")->visible());
        EXPECT_TRUE(at("mov18")->visible());

        // Object 44 taken in "iner9": the cage opens and object 27 comes out, once.
        level->setVar("ipuzzle9", 2);
        give(44);
        openCage();
        settle(3000);
        EXPECT_EQ(level->var("puzzle16"), 3);
        EXPECT_EQ(held(27), 1);
        EXPECT_EQ(held(44), 0);
        EXPECT_FALSE(panels().showing());
        EXPECT_TRUE(inputOn());
        objects().visiblefalse(27);
        objects().visiblefalse(24);
        objects().visiblefalse(21);
        settle(LevelTexts::kMessageMs);
    }
}

TEST_F(CloseUpSteps, TheQuestionNeverReturnsOnceAnswered) {
    level->setVar("ipuzzle9a", 1);
    level->setVar("puzzle16", 0);
    openCage();
    EXPECT_FALSE(questionShows());
    EXPECT_EQ(stepLabel(16), "a1");
}

// The question belongs to the cage: closed unanswered by its close button, it leaves with the
// close-up rather than staying over the hall, where an answer would wait for a cage that is
// not there; the next opening asks again, and the answer plays on there as ever.
TEST_F(CloseUpSteps, TheQuestionClosedUnansweredGoesWithTheCageAndIsAskedAtTheNextOpening) {
    for (const char* v : {"puzzle16", "ipuzzle9a", "puzzle1l", "ipuzzle9"}) level->setVar(v, 0);
    give(24);
    openCage();
    ASSERT_TRUE(questionShows());
    tap(at("panell.but"));
    settle();
    EXPECT_FALSE(panels().showing());
    EXPECT_FALSE(questionShows());
    EXPECT_TRUE(inputOn());
    EXPECT_EQ(level->var("puzzle16"), 0);

    openCage();
    ASSERT_TRUE(questionShows());
    tap(at("atxt.hot"));
    settle();
    EXPECT_EQ(level->var("puzzle16"), 1);
    EXPECT_EQ(stepLabel(16), "a2");
    EXPECT_TRUE(inputOn());
}

// An answer given with no cage on the screen (the question shown by itself) has nothing to
// wait for: input stays on.
TEST_F(CloseUpSteps, TheHotAnswerWithoutTheCageKeepsInput) {
    for (const char* v : {"puzzle16", "ipuzzle9a", "puzzle1l", "ipuzzle9"}) level->setVar(v, 0);
    level->gameMc->gotoAndStop("main2");
    Level1Script::of(*level).storyQuestion().show();
    ASSERT_TRUE(questionShows());
    tap(at("atxt.hot"));
    settle(3000);
    EXPECT_EQ(level->var("puzzle16"), 1);
    EXPECT_TRUE(inputOn());
}

TEST_F(CloseUpSteps, TheLastStepHandsObject27OverOnceHoweverOftenItRuns) {
    // The branch ended outside scene 2, so object 24 is still held and the cage can be opened
    // again after object 27 came out.
    level->setVar("ipuzzle9a", 1);
    level->setVar("puzzle16", 2);
    give(24);
    give(44);
    for (int run = 1; run <= 3; ++run) {
        SCOPED_TRACE("run " + std::to_string(run));
        openCage();
        settle(3000);
        EXPECT_EQ(level->var("puzzle16"), 3);
        EXPECT_EQ(held(27), 1);
        EXPECT_FALSE(panels().showing());
        EXPECT_FALSE(at("ss")->visible());
        EXPECT_TRUE(inputOn());
    }
    // Used up in "iner7", it does not come back either.
    objects().visiblefalse(27);
    openCage();
    settle(3000);
    EXPECT_EQ(held(27), 0);
}

TEST_F(CloseUpSteps, TheFlipBooksLastPageIsTheClue) {
    const struct {
        int taps;
        int ipuzzle6;
        int puzzle14, puzzle14a, page;
    } cases[] = {
        {4, 1, 0, 0, 5},  // closing now keeps nothing
        {5, 0, 1, 0, 1},
        {5, 1, 1, 1, 1},
        {6, 0, 1, 0, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.taps) + " taps, ipuzzle6 " + std::to_string(c.ipuzzle6));
        level->setVar("puzzle14", 0);
        level->setVar("puzzle14a", 0);
        level->setVar("ipuzzle6", c.ipuzzle6);
        openIn("main2", 14);
        auto book = panels().container(14)->find("mc14");
        ASSERT_EQ(frameOf(book), 1);
        for (int t = 0; t < c.taps; ++t) tap(book);
        EXPECT_EQ(frameOf(book), c.page);
        EXPECT_EQ(level->var("puzzle14"), c.puzzle14);
        EXPECT_EQ(level->var("puzzle14a"), c.puzzle14a);
        panels().closezoom();
        settle(100);
    }
}

TEST_F(CloseUpSteps, TheCupboardOfPanel23OpensByItselfAfterPanel22sKey) {
    give(34);
    openIn("main2", 22);
    ASSERT_EQ(stepLabel(22), "a1");
    drag(34, steps(22));
    settle(2000);
    EXPECT_EQ(level->var("puzzle22"), 1);
    EXPECT_EQ(panels().frame(), 23);
    EXPECT_EQ(level->var("puzzle23"), 1);
    EXPECT_EQ(played("cupboard_1"), 1);
    EXPECT_EQ(stepLabel(23), "a2");
    ASSERT_TRUE(inSteps(23, "obj33"));
    EXPECT_TRUE(inSteps(23, "obj33")->visible());
    EXPECT_TRUE(inputOn());
    // Reopened later it shows the object at once, without the cupboard's sound.
    panels().closezoom();
    settle(100);
    openIn("main2", 22);
    settle(2000);
    EXPECT_EQ(panels().frame(), 23);
    EXPECT_EQ(played("cupboard_1"), 1);
    EXPECT_EQ(stepLabel(23), "a2");
}

TEST_F(CloseUpSteps, Panel24TakesItsFourObjectsOnlyInTheirOrder) {
    for (int id : {35, 36, 37, 38}) give(id);
    openIn("main3", 24);
    ASSERT_EQ(stepLabel(24), "a1");
    const struct {
        int object;
        bool onObjtext;  // else the picture's corner, away from objtext
        int puzzle24;
        const char* step;
    } drops[] = {
        {36, true, 0, "a1"},                         // out of order: nothing
        {35, false, 1, "a2"},                        // the first two may land anywhere on the picture
        {36, false, 2, "a3"}, {37, false, 2, "a3"},  // the last two only on objtext
        {37, true, 3, "a4"},  {38, true, 4, "a5"},
    };
    for (const auto& d : drops) {
        SCOPED_TRACE("object " + std::to_string(d.object) + (d.onObjtext ? " on objtext" : " on the picture"));
        auto picture = steps(24);
        const Rect r = picture->getBounds();
        if (d.onObjtext)
            drag(d.object, inSteps(24, "objtext"));
        else
            dragTo(item(d.object), {r.x + 80, r.y + 80});
        settle();
        EXPECT_EQ(level->var("puzzle24"), d.puzzle24);
        EXPECT_EQ(stepLabel(24), d.step);
        EXPECT_TRUE(inputOn());
    }
    EXPECT_EQ(played("paperattach_1"), 1);
    EXPECT_EQ(played("writing_1"), 1);
    panels().closezoom();
    settle(100);
    openIn("main3", 24);
    EXPECT_EQ(stepLabel(24), "a5");
}

}  // namespace
}  // namespace qm::shell_test
