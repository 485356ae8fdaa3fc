// The title's buttons, each pressed the way a finger presses it, and what opens.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "core/GameRoot.h"
#include "platform/display/TextField.h"
#include "platform/services/ShareSheet.h"
#include "tests/core/title/TitlePlay.h"

namespace qm {
namespace {

using testing::frameOf;
using testing::GameHarness;
using testing::lastSound;
using testing::shown;
using testing::tap;
using testing::TestFolder;
using testing::titleRecord;
using testing::toTitle;

// Drives a started game by taps on the title and checks what each press shows, plays, stores or
// sends. A row of the button table carries the path to tap, one sound that must be heard and a
// callback with that button's own checks; a single test body runs every row on its own folder and
// game. The tests after the table reuse the same start to check repeated visits, the counters and
// the chapter cards. Each of them needs toTitle to have brought the title up before anything is
// tapped or read.
struct ButtonCase {
    const char* name;
    const char* button;
    const char* sound;  // a sound the press plays (a store tab's switch adds its click)
    std::function<void(GameHarness&, GameRoot&)> opened;
};

class TitleButton : public ::testing::TestWithParam<ButtonCase> {};

TEST_P(TitleButton, OpensItsPanel) {
    const ButtonCase& c = GetParam();
    TestFolder folder;
    testing::HarnessOptions options;
    // The Share row reads services.local.share in its callback; all rows go through this body, so
    // the option is on for each of them.
    options.localServices = true;
    GameHarness game(folder.path(), options);
    GameRoot& root = toTitle(game);
    // The row for more games expects this list to be empty after its press, so a link opened
    // during start-up has to stop the test here.
    ASSERT_TRUE(game.links.requests().empty());

    // Start-up may have played sounds already. The length taken here marks where the press begins,
    // so only later entries are collected.
    const std::size_t before = game.sound.history().size();
    // A fatal check inside tap leaves tap only, not this test, so after a covered button the
    // checks below still run and may fail as well.
    tap(game, c.button);
    std::vector<std::string> played;
    for (std::size_t i = before; i < game.sound.history().size(); ++i) played.push_back(game.sound.history()[i].name);
    // The sound may stand anywhere among those played, which lets the store rows ask for panelpop
    // although the tab's switch adds another.
    EXPECT_THAT(played, ::testing::Contains(c.sound));
    c.opened(game, root);
}

// The page opens on the tab's frame (2 hints .. 5 keys); its build sets gemsvalue back to 0,
// and the keys tab's own switch sets it to 3, so the next plain opening shows keys again.
void storeOnSection(GameRoot& root, int frame, int gemsvalue) {
    // shown looks at the one object named, not at its parents, so the holder and the page inside
    // it are each asked.
    EXPECT_TRUE(shown(root, "Emc1.mcEarnCoins"));
    EXPECT_TRUE(shown(root, "Emc1.mcEarnCoins.mcEarnCoins"));
    // frameOf gives 0 for a path that is no clip, and sections run from 2 to 5, so a missing page
    // fails here too.
    EXPECT_EQ(frameOf(root, "Emc1.mcEarnCoins.mcEarnCoins"), frame);
    EXPECT_EQ(root.gemsvalue, gemsvalue);
    EXPECT_EQ(root.LevelID, 0);
}

// The panel's frame is one above the chapter: chapter 1 expects frame 2, chapter 2 expects frame
// 3.
void levelPageOf(GameRoot& root, int chapter, int panelFrame) {
    EXPECT_EQ(root.currentLabel(), "selectionLevel");
    EXPECT_EQ(root.gameno, chapter);
    // The next line dereferences the panel. ASSERT returns from this helper when it is null, which
    // is why the helper must return void.
    ASSERT_TRUE(root.levePanel);
    EXPECT_EQ(root.levePanel->parent(), root.find("mMc2").get());
    EXPECT_EQ(frameOf(root, "mMc2.levePanel"), panelFrame);
}

// Each row's name becomes the last part of its test's name, as in
// Title/TitleButton.OpensItsPanel/StoreHints, so names must be unique and made of letters, digits
// or underscores.
INSTANTIATE_TEST_SUITE_P(
    Title, TitleButton,
    ::testing::Values(ButtonCase{"StarTrack", "pigmc", "arrowsnd",
                                 [](GameHarness&, GameRoot& root) { EXPECT_TRUE(shown(root, "Emc1.piggy")); }},
                      ButtonCase{"News", "newsbtn", "arrowsnd",
                                 [](GameHarness&, GameRoot& root) { EXPECT_TRUE(shown(root, "Newspanel")); }},
                      ButtonCase{"Settings", "setting_mc1", "panelpop",
                                 [](GameHarness&, GameRoot& root) {
                                     EXPECT_TRUE(shown(root, "settingPanels"));
                                     EXPECT_EQ(frameOf(root, "settingPanels"), 2);
                                     EXPECT_EQ(frameOf(root, "settingPanels.btnMute"), 1);  // music on
                                 }},
                      ButtonCase{"StoreHints", "mcearn", "panelpop",
                                 [](GameHarness&, GameRoot& root) { storeOnSection(root, 2, 0); }},
                      ButtonCase{"StoreSkips", "mcearn2", "panelpop",
                                 [](GameHarness&, GameRoot& root) { storeOnSection(root, 3, 0); }},
                      ButtonCase{"StoreVideos", "mcearn3", "panelpop",
                                 [](GameHarness&, GameRoot& root) { storeOnSection(root, 4, 0); }},
                      ButtonCase{"StoreKeys", "mcearn4", "panelpop",
                                 [](GameHarness&, GameRoot& root) { storeOnSection(root, 5, 3); }},
                      ButtonCase{"MoreGamesAsksFirst", "promotion", "arrowsnd",
                                 [](GameHarness& game, GameRoot& root) {
                                     EXPECT_TRUE(shown(root, "askpanel"));
                                     // The press only stores the address and asks; the empty
                                     // request list on the next line shows that nothing was opened
                                     // yet.
                                     EXPECT_EQ(root.UrlGet, game.settings.endpoint("developerPage"));
                                     EXPECT_TRUE(game.links.requests().empty());
                                 }},
                      ButtonCase{"Share", "sharebtn", "arrowsnd",
                                 [](GameHarness& game, GameRoot& root) {
                                     ASSERT_TRUE(game.services.local.share);
                                     const auto& shared = game.services.local.share->shared();
                                     // Guards the index 0 below and also proves that one press
                                     // shares once.
                                     ASSERT_EQ(shared.size(), 1u);
                                     EXPECT_EQ(shared[0].text, "Download now");
                                     EXPECT_EQ(shared[0].link, root._urlStr);
                                 }},
                      ButtonCase{"Downloads", "downlolad_btn1", "arrowsnd",
                                 [](GameHarness&, GameRoot& root) {
                                     EXPECT_TRUE(shown(root, "download_popup"));
                                     EXPECT_EQ(frameOf(root, "download_popup.chk_box"),
                                               2);  // completed levels deleted: ticked
                                 }},
                      ButtonCase{"ChapterOne", "game_select.game1.levelse1", "arrowsnd",
                                 [](GameHarness&, GameRoot& root) { levelPageOf(root, 1, 2); }},
                      ButtonCase{"ChapterTwo", "game_select.game2.levelse2", "arrowsnd",
                                 [](GameHarness&, GameRoot& root) { levelPageOf(root, 2, 3); }}),
    [](const auto& info) { return std::string(info.param.name); });

// Wiring again at every visit of "Title" leaves one handler: one press, one panel pop.
TEST(TitleButtons, KeepOneHandlerAfterReturnsFromTheLevelPage) {
    TestFolder folder;
    GameHarness game(folder.path());
    GameRoot& root = toTitle(game);
    // Two round trips after the first arrival make three visits. If each visit added a handler,
    // the press below would add three sounds instead of one.
    for (int visit = 0; visit < 2; ++visit) {
        tap(game, "game_select.game1.levelse1");
        // Without these label checks a trip that never left the title would let the count pass
        // without any new wiring.
        ASSERT_EQ(root.currentLabel(), "selectionLevel");
        tap(game, "home");
        ASSERT_EQ(root.currentLabel(), "Title");
    }
    // Taken after the trips, because their own taps can add sounds to the history.
    const std::size_t before = game.sound.history().size();
    tap(game, "mcearn");
    EXPECT_EQ(game.sound.history().size(), before + 1);
    EXPECT_EQ(lastSound(game), "panelpop");
}

// The counters show the four balances as the game writes numbers.
TEST(TitleCounters, ShowHintsSkipsVideosAndKeys) {
    TestFolder folder;
    GameHarness game(folder.path());
    // Four different values, so two counters swapped would fail. 4.5 must keep its fraction and
    // 1000000 must come out without separators or an exponent.
    GameRoot& root = toTitle(game, titleRecord({{"NewTotalHintCount", Value(12)},
                                                {"NewTotalSkipCount", Value(3)},
                                                {"TotalGemCount", Value(4.5)},
                                                {"NewTotalKeyCount", Value(1000000)}}));
    const std::pair<const char*, const char*> counters[] = {{"coins_mc.txtCoins", "12"},
                                                            {"coins_mc1.txtCoins", "3"},
                                                            {"coins_mc2.txtCoins", "4.5"},
                                                            {"coins_mc3.txtCoins", "1000000"}};
    for (const auto& [path, text] : counters) {
        auto field = root.findAs<TextField>(path);
        // findAs gives null when no text field is at the path; the check stops before the
        // dereference and names the path.
        ASSERT_TRUE(field) << path;
        EXPECT_EQ(field->text(), text) << path;
    }
    EXPECT_EQ(root.findAs<TextField>("vTxt")->text(), "Kv3.4");
}

// The chapter cards show their own chapter's completed levels with two digits.
TEST(TitleChapters, ShowEachChaptersCompletedLevels) {
    TestFolder folder;
    GameHarness game(folder.path());
    Value completed = Value::object();
    // Games 1, 2 and 3 make the 03 on the first card, and game 26 alone makes the 01 on the
    // second.
    for (int n : {1, 2, 3, 26}) completed.set("Game" + std::to_string(n), Value(true));
    // Counting keys instead of true values would turn the first card into 04.
    completed.set("Game4", Value(false));  // an entry that is not a completion
    GameRoot& root = toTitle(game, titleRecord({{"completed", completed}}));
    EXPECT_EQ(root.findAs<TextField>("game_select.game1.ltxt1")->text(), "03");
    EXPECT_EQ(root.findAs<TextField>("game_select.game2.ltxt1")->text(), "01");
    EXPECT_TRUE(shown(root, "game_select"));
    EXPECT_FALSE(shown(root, "game_select.game1.sel"));
}

}  // namespace
}  // namespace qm
