// Level 1's rows as the engine plays them, on level 1's shipped art: which message a target
// in a close-up asks for, who speaks on each dialogue page and how the dialogues end, what
// the task banner says, when the drawer refuses, and which text a paid hint shows. Every
// text of the level's table reads as its own key, so a box shows which key it was filled from.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "level_runtime/Dialogue.h"
#include "level_runtime/HintEngine.h"
#include "level_runtime/LevelTexts.h"
#include "level_runtime/SecretDrawer.h"
#include "level_runtime/TaskBoard.h"
#include "platform/display/TextField.h"
#include "tests/levels/level01/Level1Fixture.h"

namespace qm::shell_test {
namespace {

class Level1PlayRows : public Level1Fixture {
protected:
    void SetUp() override {
        Level1Fixture::SetUp();
        auto family = [this](const std::string& name, int last) {
            for (int k = 1; k <= last; ++k) {
                const std::string key = "L1_" + name + "_" + std::to_string(k);
                host.table.set(key, Value::array({Value(key), Value(key)}));
            }
        };
        family("interacttext", 27);
        family("starttext", 19);
        family("starttextname", 7);
        family("task", 3);
        family("paid_hint", 5);
        attach1();
        // Every message hide of the start has gone by.
        loop.runFor(LevelTexts::kMessageMs + 100);
    }

    void openPanel(const std::string& panel) {
        Clip* layer = art::clip(level->gameMc->find("panell"));
        ASSERT_TRUE(layer);
        layer->setVisible(true);
        layer->gotoAndStop(panel);
    }
    std::string text(const std::string& path) const { return art::textOf(level->gameMc->find(path)); }
    // The message showing, as the key its text came from; "" none.
    std::string message() const {
        auto box = level->gameMc->find("Mtxt");
        return box && box->visible() ? text("Mtxt.lang_box.Txtbox1") : std::string();
    }
};

TEST_F(Level1PlayRows, ATargetInACloseUpAsksForTheMessageOfItsPanelAndStep) {
    const struct {
        const char* panel;
        const char* var;
        int value;
        const char* shows;  // "" no message
    } cases[] = {
        {"a6", "puzzle6", 0, "L1_interacttext_8"},
        {"a6", "puzzle6", 1, ""},
        {"a11", "puzzle11", 0, "L1_interacttext_11"},
        {"a11", "puzzle11", 1, "L1_interacttext_4"},
        {"a11", "puzzle11", 2, ""},
        {"a20", "puzzle20", 0, "L1_interacttext_26"},  // message frame 22
        {"a22", "puzzle22", 0, "L1_interacttext_23"},  // message frame 19
        {"a24", "puzzle24", 3, "L1_interacttext_12"},
        {"a27", "puzzle27", 1, "L1_interacttext_25"},  // message frame 21
        {"a27", "puzzle27", 2, ""},
        {"iner5", "ipuzzle5", 0, ""},
        {"iner5", "ipuzzle5", 5, "L1_interacttext_4"},
        {"iner7", "ipuzzle7", 0, "L1_interacttext_24"},  // message frame 20
        {"iner8", "ipuzzle8", 0, "L1_interacttext_14"},
        {"a15", "puzzle14a", 0, "L1_interacttext_2"},
        {"a25", "puzzle24", 4, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.panel) + " " + c.var + "=" + std::to_string(c.value));
        openPanel(c.panel);
        level->setVar(c.var, c.value);
        level->texts().needobjtext();
        EXPECT_EQ(message(), c.shows);
        loop.runFor(LevelTexts::kMessageMs + 100);
        EXPECT_EQ(message(), "");
    }
}

TEST_F(Level1PlayRows, EachDialoguePageShowsItsTextAndItsSpeaker) {
    const int speakers[19] = {0, 0, 0, 0, 0, 0, 0, 4, 2, 5, 2, 4, 5, 2, 5, 4, 2, 7, 7};
    for (int page = 1; page <= 19; ++page) {
        SCOPED_TRACE("page " + std::to_string(page));
        level->dialogue().open(page);
        ASSERT_TRUE(level->dialogue().showing());
        EXPECT_EQ(text("stxt.lang_box.Txtbox1"), "L1_starttext_" + std::to_string(page));
        if (speakers[page - 1] > 0)
            EXPECT_EQ(text("stxt.lang_box.Txtbox2"), "L1_starttextname_" + std::to_string(speakers[page - 1]));
        else
            EXPECT_EQ(text("stxt.lang_box.Txtbox2"), "") << "no speaker";
        level->dialogue().close();
        if (auto* name = dynamic_cast<TextField*>(level->gameMc->find("stxt.lang_box.Txtbox2").get()))
            name->setText("");
    }
}

TEST_F(Level1PlayRows, ADialogueEndsInItsStoryStepOnlyFromItsEndingPages) {
    const struct {
        int page;
        const char* button;
        std::vector<std::pair<const char*, int>> after;
        bool hides;
    } cases[] = {
        {2, "closetextbtn", {{"panel6", 1}, {"puzzle40", 2}}, true},
        // Skipping the story in a cut-scene that stops for it goes on as the close does: the
        // intro's zm3 and the crow's zm1 would stand at their stops with nothing to press.
        {1, "skipbtn", {{"panel6", 1}, {"puzzle40", 2}}, true},
        {7, "closetextbtn", {{"panel1", 1}, {"puzzle41", 2}}, true},
        {5, "skipbtn", {{"panel1", 1}, {"puzzle41", 2}}, true},
        {7, "skipbtn", {{"panel1", 1}, {"puzzle41", 2}}, true},
        // The arrival's first page ends the arrival too, and never the intro.
        {3, "skipbtn", {{"panel1", 1}, {"puzzle41", 2}, {"panel6", 0}, {"puzzle40", 0}}, true},
        {4, "closetextbtn", {{"panel1", 0}}, false},
        {10, "closetextbtn", {{"panel3", 1}}, true},
        {8, "skipbtn", {{"panel3", 0}}, true},
        {19, "closetextbtn", {{"panel2", 1}}, true},
        {19, "skipbtn", {{"panel2", 1}}, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("page " + std::to_string(c.page) + " " + c.button);
        for (const char* var : {"panel1", "panel2", "panel3", "panel6", "puzzle40", "puzzle41"}) level->setVar(var, 0);
        level->dialogue().open(c.page);
        level->dialogue().press(c.button);
        for (const auto& [var, value] : c.after) {
            EXPECT_EQ(level->var(var), value) << var;
            EXPECT_EQ(level->stateRecord().get(var).asInt(), value) << var << " saved";
        }
        EXPECT_EQ(level->dialogue().showing(), !c.hides);
        level->dialogue().close();
    }
}

TEST_F(Level1PlayRows, TheLastTalkOnTheHubEndsTheLevel) {
    for (const char* button : {"closetextbtn", "skipbtn"}) {
        SCOPED_TRACE(button);
        level->gameMc->gotoAndStop("main4");
        level->setVar("panel5", 0);
        // The record the ending writes into; the level's end then starts a new, empty one.
        Value record = level->stateRecord();
        level->dialogue().open(std::string(button) == "skipbtn" ? 14 : 17);
        level->dialogue().press(button);
        EXPECT_EQ(record.get("panel5").asInt(), 1);
        EXPECT_EQ(label(), "cong");
    }
}

TEST_F(Level1PlayRows, TheCrowInTheHallClosesThePanelAndIntroducesTheFirstTaskOnce) {
    for (int task1 : {0, 1}) {
        SCOPED_TRACE("task1 " + std::to_string(task1));
        level->setVar("task1", task1);
        level->setVar("panel4", 0);
        openPanel("a3");
        level->gameMc->find("taskcompl")->setX(TaskBoard::kParkedX);
        level->dialogue().open(18);
        level->dialogue().press("closetextbtn");
        EXPECT_EQ(level->var("panel4"), 1);
        EXPECT_FALSE(level->gameMc->find("panell")->visible());
        loop.runFor(2000);
        EXPECT_EQ(level->gameMc->find("taskcompl")->x() == TaskBoard::kShownX, task1 == 0);
        if (task1 == 0) {
            EXPECT_EQ(text("taskcompl.txt.lang_box.Txtbox1"), "L1_task_1");
        }
        loop.runFor(5000);
    }
}

TEST_F(Level1PlayRows, TheTaskBannerNamesTheTaskOfTheSceneEntered) {
    const struct {
        int labclose;
        int tasvar2;
        const char* shows;
    } cases[] = {
        {2, 0, "L1_task_2"}, {3, 0, "L1_task_3"}, {4, 0, "L1_task_3"}, {1, 0, "L1_task_2"}, {1, 3, "L1_task_3"}};
    level->setVar("task1", 1);
    level->setVar("tasvar1", 2);
    for (const auto& c : cases) {
        SCOPED_TRACE("labclose " + std::to_string(c.labclose));
        level->setVar("labclose", c.labclose);
        level->setVar("tasvar2", c.tasvar2);
        level->tasks().tasknewfun();
        loop.runFor(2000 + 100);
        EXPECT_EQ(text("taskcompl.txt.lang_box.Txtbox1"), c.shows);
        loop.runFor(5000);
    }
}

// Tasks 2 and 3 are open together. The text the banner was left with, or the one its rows
// choose while a task is ticked, may be the other open task's: the ticked banner says only that
// a task is done, so it never shows an open task as done, whichever of the two comes first.
TEST_F(Level1PlayRows, TheTickedBannerShowsNoTaskTextWhicheverTaskIsDone) {
    const struct {
        const char* done;
        int shownIn;  // the scene where the task button was last pressed
        int doneIn;
        const char* next;
    } cases[] = {{"tasvar3", 4, 3, "L1_task_2"}, {"tasvar2", 4, 2, "L1_task_3"}, {"tasvar2", 2, 2, "L1_task_3"}};
    auto shownTexts = [this] {
        std::vector<std::string> texts;
        std::function<void(const DisplayObject&)> walk = [&](const DisplayObject& o) {
            if (!o.visible()) return;
            if (const auto* field = dynamic_cast<const TextField*>(&o); field && !field->text().empty())
                texts.push_back(field->text());
            for (const auto& child : o.children()) walk(*child);
        };
        walk(*level->gameMc->find("taskcompl"));
        return texts;
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.done) + " done after the task button in scene " + std::to_string(c.shownIn));
        for (const char* var : {"tasvar2", "tasvar3"}) level->setVar(var, 0);
        level->setVar("task1", 1);
        level->setVar("tasvar1", 3);
        level->setVar("puzzle2a", 1);
        level->setVar("labclose", c.shownIn);
        level->tasks().tasknewfun();
        loop.runFor(8000);

        level->setVar("labclose", c.doneIn);
        level->setVar(c.done, 1);
        level->tasks().taskappearfun();
        loop.runFor(TaskBoard::kTickSlideMs + 100);
        EXPECT_EQ(level->gameMc->find("taskcompl")->x(), TaskBoard::kShownX);
        for (const std::string& shown : shownTexts()) EXPECT_EQ(shown.find("L1_task_"), std::string::npos) << shown;

        // The break over, the host acknowledges the task.
        loop.runFor(TaskBoard::kBreakAfterMs);
        level->tasks().funActionTaskCompleted();
        EXPECT_EQ(level->var(c.done), 2);
        EXPECT_EQ(text("taskcompl.txt.lang_box.Txtbox1"), c.next);
        loop.runFor(8000);
    }
}

TEST_F(Level1PlayRows, TheBagRefusesBeforeTheRewardAndAwayFromPanel27) {
    openPanel("a27");
    level->setVar("HidPuzvar", 1);
    level->drawer().hiddenboxfun();
    EXPECT_EQ(message(), "L1_interacttext_20");
    loop.runFor(LevelTexts::kMessageMs + 100);
    openPanel("a26");
    level->setVar("HidPuzvar", 2);
    level->drawer().hiddenboxfun();
    EXPECT_EQ(message(), "L1_interacttext_20");
    loop.runFor(LevelTexts::kMessageMs + 100);
    EXPECT_DOUBLE_EQ(level->gameMc->find("hiddenbox")->x(), SecretDrawer::kClosedX);
}

TEST_F(Level1PlayRows, PaidTextHintsShowTheirTextOnTheirFrames) {
    const struct {
        int frame;
        const char* shows;
    } cases[] = {{1, "L1_paid_hint_3"},
                 {2, "L1_paid_hint_4"},
                 {3, "L1_paid_hint_5"},
                 {6, "L1_paid_hint_1"},
                 {7, "L1_paid_hint_1"},
                 {14, "L1_paid_hint_2"},
                 {4, ""}};
    for (const auto& c : cases) {
        SCOPED_TRACE("frame " + std::to_string(c.frame));
        if (auto* field = dynamic_cast<TextField*>(level->gameMc->find("mcHintContainer.lang_box.Txtbox1").get()))
            field->setText("");
        HintEngine& hints = level->hints();
        hints.ComeId = 4;
        hints.hintId = c.frame;
        hints.showHint();
        EXPECT_EQ(art::currentFrame(level->gameMc->find("mcHintContainer")), c.frame);
        EXPECT_EQ(text("mcHintContainer.lang_box.Txtbox1"), c.shows);
        hints.GlowVisFalseFun();
    }
}

}  // namespace
}  // namespace qm::shell_test
