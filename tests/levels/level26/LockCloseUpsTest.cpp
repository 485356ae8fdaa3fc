// Level 26's three lock close-ups played by their buttons: the reel lock of close-up 9 and the
// dial locks of close-ups 19 and 37, each with the right code, wrong codes and codes reached
// after a reel went round past it; the clue that lets the lock be used; the reels starting
// afresh at each opening; and a level left between the right code and the prize.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/levels/level26/Level26CloseUpsFixture.h"

namespace qm::shell_test {
namespace {

struct LockCase {
    int panel;
    std::string scene;
    std::vector<std::pair<std::string, int>> clueSeen;  // with the lock shown
    std::string face;                                   // reel k's clip: face + k
    std::string button;                                 // its button
    int positions;
    std::vector<int> start;
    std::vector<int> code;
    std::string variable;
    int openAt;
    int clueMessage;                                     // hit's answer before the clue
    std::vector<std::pair<std::string, int>> lockShown;  // the lock shows, the clue not seen
    std::string card;
};

const std::vector<LockCase>& locks() {
    static const std::vector<LockCase> cases = {
        {9, "main1", {{"puzzle11a", 1}}, "r", "s", 9, {1, 1, 1, 1}, {4, 3, 2, 5}, "puzzle9", 1, 2, {}, "slide1"},
        {19,
         "main2",
         {{"puzzle19", 1}, {"puzzle17a", 1}, {"puzzle18", 1}},
         "s",
         "s",
         5,
         {1, 3, 1, 3, 1},
         {4, 2, 3, 1, 5},
         "puzzle19",
         2,
         6,
         {{"puzzle19", 1}, {"puzzle18", 1}},
         "slide3"},
        {37,
         "main4",
         {{"puzzle37", 1}, {"puzzle36", 3}},
         "s",
         "s",
         4,
         {1, 2, 4, 2},
         {2, 4, 1, 3},
         "puzzle37",
         2,
         13,
         {{"puzzle37", 1}},
         "slide6"},
    };
    return cases;
}

class LockCloseUps : public Level26CloseUpsFixture {
protected:
    std::string lockPath(const LockCase& c) {
        return in(c.panel, "mc" + std::to_string(c.panel) + ".solvingn" + std::to_string(c.panel) + "f");
    }
    std::vector<int> reels(const LockCase& c) {
        std::vector<int> at;
        for (std::size_t k = 1; k <= c.start.size(); ++k)
            at.push_back(frameAt(lockPath(c) + "." + c.face + std::to_string(k)));
        return at;
    }
    // Reel k pressed `times` times as a finger does.
    void turn(const LockCase& c, std::size_t k, int times) {
        for (int i = 0; i < times; ++i) {
            tap(lockPath(c) + "." + c.button + std::to_string(k));
            loop.runFor(150);
        }
    }
    // Each reel turned forward from its start to `target`, `extraTurns` whole turns more.
    void dial(const LockCase& c, const std::vector<int>& target, int extraTurns = 0) {
        for (std::size_t k = 1; k <= target.size(); ++k) {
            const int from = c.start[k - 1], to = target[k - 1];
            turn(c, k, (to - from + c.positions) % c.positions + extraTurns * c.positions);
        }
    }
    void tryCode(const LockCase& c) { tap(lockPath(c) + ".lockk"); }
    std::string boardText(const LockCase& c) {
        auto* board = dynamic_cast<TextField*>(gameAt(lockPath(c) + ".board").get());
        return board ? board->text() : std::string();
    }
    void openLock(const LockCase& c) {
        given(c.clueSeen);
        open(c.scene, c.panel);
        ASSERT_TRUE(gameAt(lockPath(c))) << "the lock shows";
    }
};

TEST_F(LockCloseUps, TheRightCodeOpensAndEveryOtherShowsTheWrongCodeMessage) {
    for (const LockCase& c : locks()) {
        SCOPED_TRACE("close-up " + std::to_string(c.panel));
        const struct {
            const char* name;
            std::vector<int> target;
            int extraTurns;
            bool opens;
        } tries[] = {
            {"untouched", c.start, 0, false},
            {"the first reel one short", {c.code[0] == 1 ? c.positions : c.code[0] - 1}, 0, false},
            {"every reel one on from the code", {}, 0, false},
            {"the code after a whole turn of every reel", c.code, 1, true},
            {"the code", c.code, 0, true},
        };
        for (const auto& t : tries) {
            SCOPED_TRACE(t.name);
            given({{c.variable, c.openAt - 1}});
            openLock(c);
            std::vector<int> target = t.target;
            if (std::string(t.name) == "every reel one on from the code")
                for (int at : c.code) target.push_back(at % c.positions + 1);
            while (target.size() < c.code.size()) target.push_back(c.code[target.size()]);
            dial(c, target, t.extraTurns);
            EXPECT_EQ(reels(c), target);
            const int locks = plays("locks");
            tryCode(c);
            if (!t.opens) {
                EXPECT_EQ(message(), 34);
                EXPECT_EQ(reels(c), target) << "the reels stay where they stand";
                EXPECT_EQ(level->var(c.variable), c.openAt - 1);
                EXPECT_EQ(plays("locks"), locks);
                close();
                continue;
            }
            EXPECT_EQ(plays("locks"), locks + 1);
            EXPECT_EQ(frameAt(lockPath(c) + ".lockk"), 2);
            EXPECT_EQ(saved(c.variable), c.openAt);
            EXPECT_FALSE(inputOn());
            EXPECT_FALSE(gameAt(in(c.panel, "hintUI2"))->contains(level->panels().hintUI.get()));
            loop.runFor(Level26CloseUpsFixture::kSettleMs);
            EXPECT_EQ(stepLabel(c.panel), c.panel == 9 ? "a2" : "a3");
            EXPECT_TRUE(inputOn());
            close();
        }
    }
}

TEST_F(LockCloseUps, BeforeItsClueTheLockAsksForItAndAfterwardsTheHintButtonShows) {
    for (const LockCase& c : locks()) {
        SCOPED_TRACE("close-up " + std::to_string(c.panel));
        given(c.lockShown);
        open(c.scene, c.panel);
        ASSERT_TRUE(shownIn(in(c.panel, "mc" + std::to_string(c.panel) + ".hit")));
        tapIn(c.panel, "mc" + std::to_string(c.panel) + ".hit");
        EXPECT_EQ(message(), c.clueMessage);
        EXPECT_EQ(boardText(c).find("You have seen its code"), std::string::npos) << boardText(c);
        close();
        given(c.clueSeen);
        given({{c.card, 1}});
        open(c.scene, c.panel);
        EXPECT_FALSE(shownIn(in(c.panel, "mc" + std::to_string(c.panel) + ".hit")));
        EXPECT_TRUE(gameAt(in(c.panel, "hintUI2"))->contains(level->panels().hintUI.get()));
        EXPECT_TRUE(shownIn(in(c.panel, c.card))) << "the clue card earned by the hint";
        // The board says where the code was seen, so the reels coming free are no riddle.
        if (c.panel != 37) {
            EXPECT_NE(boardText(c).find("You have seen its code"), std::string::npos) << boardText(c);
        }
        close();
    }
}

// The cabinet's code comes from the lamp's lights run once round and the notice board's note:
// until both are seen its cover says which is still to be found, so a player who read the five
// colours but stopped on the fifth learns that the round is not finished.
TEST_F(LockCloseUps, TheCabinetsCoverNamesThePartOfItsCodeStillMissing) {
    const struct {
        int lampRound, note;
        bool namesLamp, namesNote;
    } cases[] = {{0, 0, true, true}, {0, 1, true, false}, {1, 0, false, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE("lamp " + std::to_string(c.lampRound) + ", note " + std::to_string(c.note));
        given({{"puzzle19", 1}, {"puzzle17a", c.lampRound}, {"puzzle18", c.note}});
        open("main2", 19);
        const std::string caption(gameAt(in(19, "mc19.hit"))->caption());
        EXPECT_EQ(caption.find("pressed once round until it glows red again") != std::string::npos, c.namesLamp)
            << caption;
        EXPECT_EQ(caption.find("notice board") != std::string::npos, c.namesNote) << caption;
        close();
    }
}

TEST_F(LockCloseUps, EveryOpeningStartsTheReelsAfresh) {
    for (const LockCase& c : locks()) {
        SCOPED_TRACE("close-up " + std::to_string(c.panel));
        openLock(c);
        EXPECT_EQ(reels(c), c.start);
        turn(c, 1, 1);
        EXPECT_NE(reels(c), c.start);
        close();
        open(c.scene, c.panel);
        EXPECT_EQ(reels(c), c.start);
        close();
    }
}

// The reel lock's button shows pressed for a moment; the dial of close-up 19 leaves a shown
// hint alone, those of 9 and 37 take it away.
TEST_F(LockCloseUps, AReelPressClicksAndStepsOnlyItsReel) {
    const LockCase& reel = locks()[0];
    openLock(reel);
    const int clicks = plays("woodclick");
    tap(lockPath(reel) + ".s2");
    EXPECT_EQ(plays("woodclick"), clicks + 1);
    EXPECT_EQ(reels(reel), (std::vector<int>{1, 2, 1, 1}));
    EXPECT_EQ(frameAt(lockPath(reel) + ".s2"), 2);
    loop.runFor(130);
    EXPECT_EQ(frameAt(lockPath(reel) + ".s2"), 1);
}

TEST_F(LockCloseUps, ALevelLeftBetweenTheCodeAndThePrizeReopensOnThePrize) {
    for (const LockCase& c : locks()) {
        SCOPED_TRACE("close-up " + std::to_string(c.panel));
        openLock(c);
        dial(c, c.code);
        tryCode(c);
        loop.runFor(100);  // within the 250 ms before the prize shows
        leaveAndReturn();
        EXPECT_TRUE(inputOn());
        open(c.scene, c.panel);
        EXPECT_EQ(stepLabel(c.panel), c.panel == 9 ? "a2" : "a3");
        EXPECT_TRUE(inputOn());
        close();
    }
}

}  // namespace
}  // namespace qm::shell_test
