// The engine's play parts on level 26's rows: its progress rule with the story branch, its
// two tasks, the drawer over close-up 11, its messages and need-object remarks, the fail
// panel of the tool trial and the pages of the intro's dialogue.
#include <gtest/gtest.h>

#include "level_runtime/Dialogue.h"
#include "level_runtime/LevelTexts.h"
#include "level_runtime/PlayClock.h"
#include "level_runtime/SecretDrawer.h"
#include "level_runtime/TaskBoard.h"
#include "tests/levels/level26/Level26Fixture.h"

namespace qm::shell_test {
namespace {

class Level26Rows : public Level26Fixture {
protected:
    void SetUp() override {
        Level26Fixture::SetUp();
        // Each text repeats its key's number, so an expected "message 33" proves that
        // L26_interacttext_33 was the row looked up.
        for (int k = 1; k <= 34; ++k) addText("L26_interacttext_" + std::to_string(k), "message " + std::to_string(k));
        for (int k = 1; k <= 3; ++k) addText("L26_task_" + std::to_string(k), "task " + std::to_string(k));
        for (int k = 1; k <= 12; ++k) addText("L26_starttext_" + std::to_string(k), "page " + std::to_string(k));
        // The texts go in before the attach. The fail panel test, which changes one afterwards,
        // hands the table over again with setCsvDatafinal.
        attach26();
    }
    Clip* panell() const { return art::clip(gameAt("panell")); }
    // Sets just the panel's visibility and frame label, without the press on a hotspot that opens
    // a close-up in play.
    void openPanel(const std::string& label) {
        panell()->setVisible(true);
        panell()->gotoAndStop(label);
    }
    // Returns an empty string when the box is missing or hidden as well as when its text is empty,
    // so comparing with "" means that no message can be read.
    std::string message() const {
        auto box = gameAt("Mtxt");
        return box && box->visible() ? art::textOf(box->find("lang_box.Txtbox1")) : std::string();
    }
};

TEST_F(Level26Rows, ProgressStandsAt38UntilTheStoryAnswerThenStepsByTwoUpToItsBranchsEnd) {
    // Each row is one call of the rule. 37 goes up by one, and 38 waits for an answer. After it
    // the step is two, 38 to 40, except at the end of a branch: 76 after yes gives 77, not 78, and
    // 86 after no gives 87, not 88.
    const struct {
        int before;
        bool yes, no;
        int after;
    } cases[] = {{37, false, false, 38}, {38, false, false, 38}, {38, true, false, 40},
                 {75, true, false, 77},  {76, true, false, 77},  {38, false, true, 40},
                 {85, false, true, 87},  {86, false, true, 87},  {120, false, false, 120}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.before) + (c.yes ? " yes" : c.no ? " no" : " unanswered"));
        level->presetProcount(c.before);
        // The branch flag is false both for no and for unanswered; puzzle26a and puzzle26b tell
        // the two apart.
        level->presetBranch(c.yes);
        level->setVar("puzzle26a", c.yes ? 1 : 0);
        level->setVar("puzzle26b", c.no ? 1 : 0);
        level->clock().NProgresscheck();
        EXPECT_EQ(level->progress().procount, c.after);
        // Only a count that moved is looked for in the record. In the other rows presetProcount
        // alone set it.
        if (c.after != c.before) {
            EXPECT_EQ(level->stateRecord().get("procount").asInt(), c.after);
        }
    }
}

TEST_F(Level26Rows, TaskOneLeadsToTaskTwoAndTaskTwosAcknowledgementEndsTheLevel) {
    // The state after the first dialogue is closed and task 1 has just been achieved, set by hand
    // so that no scene has to be played.
    level->setVar("panel1", 1);
    level->setVar("task1", 1);
    level->setVar("tasvar1", 1);
    level->tasks().taskappearfun();
    // Ticked, the banner shows that a task is done, not the next task's words as if done.
    loop.runFor(TaskBoard::kTickSlideMs);
    EXPECT_EQ(gameAt("taskcompl")->x(), TaskBoard::kShownX);
    EXPECT_EQ(art::textOf(gameAt("taskcompl.txt.lang_box.Txtbox1")), "");
    // Completes two seconds since taskappearfun(), of which kTickSlideMs has already passed.
    loop.runFor(2000 - TaskBoard::kTickSlideMs);
    // The advert break over, the host acknowledges the task.
    level->tasks().funActionTaskCompleted();
    // 1 stands for achieved and 2 for acknowledged; the banner takes the next task's words with
    // the second.
    EXPECT_EQ(level->var("tasvar1"), 2);
    EXPECT_EQ(art::textOf(gameAt("taskcompl.txt.lang_box.Txtbox1")), "task 2");
    loop.runFor(1500 + 1500);
    EXPECT_TRUE(level->gameMc->mouseChildren());
    // Acknowledging task 1 leaves the player in the scene, while the same call for task 2 below
    // moves on to cong.
    EXPECT_EQ(label(), "main1");

    level->setVar("tasvar2", 1);
    level->tasks().taskappearfun();
    loop.runFor(2000);
    level->tasks().funActionTaskCompleted();
    EXPECT_EQ(label(), "cong");
    // The end has reported the level and emptied its record.
    EXPECT_EQ(host.reports.size(), 1u);
    EXPECT_TRUE(level->stateRecord().get("saved").isUndefined());
    // The task button does nothing any more, and a second acknowledgement changes nothing.
    level->tasks().funActionTaskCompleted();
    EXPECT_EQ(label(), "cong");
    EXPECT_EQ(host.reports.size(), 1u);
}

TEST_F(Level26Rows, TheDrawerOpensOnlyOverCloseUpElevenOnceTheToolsAreFound) {
    auto drawer = gameAt("hiddenbox");
    level->drawer().hiddenboxfun();
    EXPECT_EQ(message(), "message 32");
    loop.runFor(3000);
    level->setVar("HidPuzvar", 1);
    level->drawer().hiddenboxfun();
    // With HidPuzvar set but close-up 11 not open, the refusal changes from message 32 to 33 and
    // the drawer keeps its closed position, -750.
    EXPECT_EQ(message(), "message 33");
    EXPECT_EQ(drawer->x(), -750);
    openPanel("a11");
    level->drawer().hiddenboxfun();
    loop.runFor(1500);
    EXPECT_EQ(drawer->x(), 810);
    EXPECT_TRUE(drawer->find("i1")->hasEventListener(EventType::PointerDown, "numberpuzi"));
    // The same call closes a drawer that is open, taking it from 810 back to -750.
    level->drawer().hiddenboxfun();
    loop.runFor(2000);
    EXPECT_EQ(drawer->x(), -750);
    // Once the sixth tool is used the drawer stays shut.
    level->setVar("puzzle76", 1);
    level->drawer().hiddenboxfun();
    loop.runFor(1500);
    EXPECT_EQ(drawer->x(), -750);
}

TEST_F(Level26Rows, MessagesMapOneToOneAndNeedObjectRowsPickTheOpenCloseUpsLine) {
    level->texts().MFuntxt(34);
    EXPECT_EQ(message(), "message 34");
    loop.runFor(3000);
    // The line depends on the open panel and on its variable's value: a17 speaks at puzzle17 = 1
    // and is silent at 2.
    const struct {
        const char* panel;
        const char* var;
        int value;
        const char* shown;
    } cases[] = {{"a17", "puzzle17", 1, "message 5"},  {"a17", "puzzle17", 2, ""},
                 {"a37", "puzzle36", 2, ""},           {"iner2", "ipuzzle2", 1, "message 3"},
                 {"a11", "puzzle11", 0, "message 16"}, {"iner7", "ipuzzle7", 0, ""}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.panel) + " " + c.var);
        // Nothing is reset between rows. puzzle17 stays at 2 while later panels open, so the line
        // has to follow the open panel.
        level->setVar(c.var, c.value);
        openPanel(c.panel);
        level->texts().needobjtext();
        EXPECT_EQ(message(), c.shown);
        // Without this wait a row that expects silence could still find the line of the row before
        // it.
        loop.runFor(3000);
    }
}

TEST_F(Level26Rows, TheFailPanelShowsItsTextForTwoAndAHalfSecondsThenInputComesBack) {
    // For argument 3 the panel stops on frame 3 but takes its words from row 30, so that row gets
    // words of its own here.
    addText("L26_interacttext_30", "not this tool");
    level->setCsvDatafinal(host.table);
    auto panel = gameAt("failpanel");
    // Input is locked first, so its return at the end must come from the panel's closing.
    level->enablefalse();
    level->texts().showFailPanel(3);
    EXPECT_TRUE(panel->visible());
    EXPECT_EQ(art::clip(panel)->currentFrame(), 3);
    EXPECT_EQ(art::textOf(panel->find("lang_box.Txtbox1")), "not this tool");
    // 2499 + 1 = 2500 ms: one millisecond before the end the panel still shows and input is still
    // off.
    loop.runFor(2499);
    EXPECT_TRUE(panel->visible());
    EXPECT_FALSE(level->gameMc->mouseChildren());
    loop.runFor(1);
    EXPECT_FALSE(panel->visible());
    EXPECT_TRUE(level->gameMc->mouseChildren());
}

TEST_F(Level26Rows, TheIntroDialogueHasTwelvePagesEndedByClosingOrSkipping) {
    auto& dialogue = level->dialogue();
    dialogue.open(1);
    EXPECT_EQ(art::textOf(gameAt("stxt.lang_box.Txtbox1")), "page 1");
    EXPECT_EQ(art::textOf(gameAt("stxt.lang_box.Txtbox2")), "");  // no speaker's name
    dialogue.press("closetextbtn");
    EXPECT_EQ(level->var("panel1"), 1);
    EXPECT_FALSE(dialogue.showing());

    // Page 12 is the last, so nextbtn stays there. prevbtn then goes to 11, where closing is
    // ignored and panel2 stays 0.
    dialogue.open(12);
    dialogue.press("nextbtn");
    EXPECT_EQ(dialogue.page(), 12);
    dialogue.press("prevbtn");
    dialogue.press("closetextbtn");  // pages 2 to 11 stay open
    EXPECT_TRUE(dialogue.showing());
    EXPECT_EQ(level->var("panel2"), 0);
    dialogue.press("skipbtn");  // from page 11: the second dialogue is done
    EXPECT_FALSE(dialogue.showing());
    // Read from the saved record, so the finished dialogue must have been stored and not just
    // noted in the running level.
    EXPECT_EQ(level->stateRecord().get("panel2").asInt(), 1);
}

}  // namespace
}  // namespace qm::shell_test
