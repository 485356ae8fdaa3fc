// The pop-ups of the title and the level page hold the screen while they are up: nothing under
// one takes a press until its close button shuts it, what one opens comes over it, and the
// back key's question comes over whichever is up.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "catalogue/downloads/DownloadGroups.h"
#include "core/GameRoot.h"
#include "platform/display/TextField.h"
#include "tests/core/title/TitlePlay.h"

namespace qm::testing {
namespace {

const std::vector<const char*> kTitleControls = {"game_select.game1.levelse1",
                                                 "game_select.game2.levelse2",
                                                 "mcearn",
                                                 "mcearn2",
                                                 "mcearn3",
                                                 "mcearn4",
                                                 "pigmc",
                                                 "newsbtn",
                                                 "setting_mc1",
                                                 "sharebtn",
                                                 "promotion",
                                                 "downlolad_btn1"};

const std::vector<const char*> kLevelPageControls = {"mMc2.levePanel.levels1.lpan.L1",
                                                     "mMc2.levePanel.levels1.lpan.L4",
                                                     "mMc2.levePanel.levels1.lpan.L7",
                                                     "stmc55",
                                                     "home",
                                                     "newsbtn",
                                                     "contactbtn",
                                                     "downlolad_btn"};

constexpr const char* kStoreClose = "Emc1.mcEarnCoins.mcEarnCoins.btnClose";

struct PopupCase {
    const char* name;
    bool dailyReward;                         // today's reward not seen yet: it comes over the title
    std::vector<const char*> open;            // taps that bring the pop-up up, from the title
    const char* top;                          // the pop-up's close button
    std::vector<const char*> closes;          // taps that shut it and any it stands on
    std::vector<const char*> alsoUnder = {};  // controls of a pop-up it stands on
    bool levelPage = false;                   // it comes over the level page, not the title
    double settleMs = 0;                      // after the taps that open it: a slide in it ends
    bool backKeyHides = false;                // the back key takes it away with its question
    bool newPlayer = false;                   // not yet asked what kind of player: the question is up
};

void PrintTo(const PopupCase& c, std::ostream* out) {
    *out << c.name;
}

class TitlePopup : public ::testing::TestWithParam<PopupCase> {
public:
    TestFolder folder;
    GameHarness game{folder.path()};
};

TEST_P(TitlePopup, HoldsItsScreenUntilClosedAndTheBackKeyAsksOverIt) {
    const PopupCase& c = GetParam();
    GameRoot& root = toTitle(game, c.dailyReward ? titleRecord({{"isDailyRewardShow", Value(false)}})
                                   : c.newPlayer ? titleRecord({{"playertype", Value(false)}})
                                                 : titleRecord());
    const std::vector<const char*>& screen = c.levelPage ? kLevelPageControls : kTitleControls;
    for (const char* path : c.open) tap(game, path);
    game.loop.runFor(c.settleMs);
    ASSERT_TRUE(reachable(game, c.top)) << c.top << " is not where a finger reaches it";
    for (const char* control : screen) EXPECT_FALSE(reachable(game, control)) << control;
    for (const char* control : c.alsoUnder) EXPECT_FALSE(reachable(game, control)) << control;

    // The question of the back key is seen and answered over the pop-up, which stays (the link
    // question goes with the key).
    game.lifecycle.backKey();
    ASSERT_TRUE(shown(root, "exit_panel"));
    EXPECT_FALSE(reachable(game, c.top));
    tap(game, "exit_panel.mv2.enter_inside");
    EXPECT_FALSE(shown(root, "exit_panel"));
    EXPECT_EQ(reachable(game, c.top), !c.backKeyHides);

    for (const char* path : c.closes) tap(game, path);
    for (const char* control : screen) EXPECT_TRUE(reachable(game, control)) << control;
}

INSTANTIATE_TEST_SUITE_P(
    Title, TitlePopup,
    ::testing::Values(
        PopupCase{"DailyReward", true, {}, "dailyreward.btnclose", {"dailyreward.btnclose"}},
        PopupCase{"StarTrack", false, {"pigmc"}, "Emc1.piggy.but", {"Emc1.piggy.but"}},
        PopupCase{"News", false, {"newsbtn"}, "Newspanel.close_btn", {"Newspanel.close_btn"}},
        PopupCase{"Settings",
                  false,
                  {"setting_mc1", "settingPanels.instapop.cbtn"},
                  "settingPanels.close_btn",
                  {"settingPanels.close_btn"}},
        PopupCase{"ProfileOverTheSettings",
                  false,
                  {"setting_mc1"},
                  "settingPanels.instapop.cbtn",
                  {"settingPanels.instapop.cbtn", "settingPanels.close_btn"},
                  {"settingPanels.close_btn", "settingPanels.LangBtn", "settingPanels.btnMute"}},
        PopupCase{"ContactFromSettings",
                  false,
                  {"setting_mc1", "settingPanels.instapop.cbtn", "settingPanels.Contact_Us"},
                  "mailpop.btnClose",
                  {"mailpop.btnClose", "settingPanels.close_btn"}},
        PopupCase{"Downloads", false, {"downlolad_btn1"}, "download_popup.closeBtn", {"download_popup.closeBtn"}},
        PopupCase{
            "PrivacyOnItsSecondPage",
            false,
            {"setting_mc1", "settingPanels.instapop.cbtn", "settingPanels.privacy", "privacy.nxt"},
            "privacy.cls",
            {"privacy.cls", "settingPanels.close_btn"},
            {"settingPanels.feedback", "settingPanels.showlead", "settingPanels.LangBtn", "settingPanels.close_btn"},
            false,
            1000},
        PopupCase{"InviteFromTheStore",
                  false,
                  {"mcearn", "Emc1.mcEarnCoins.mcEarnCoins.inviteshare"},
                  "Invitepopup.closebtn",
                  {"Invitepopup.closebtn", kStoreClose},
                  {kStoreClose}},
        PopupCase{"LinkQuestion", false, {"promotion"}, "askpanel.no", {}, {}, false, 0, true},
        PopupCase{"NoInternetOnTheLevelPage",
                  false,
                  {"game_select.game1.levelse1", "mMc2.levePanel.levels1.lpan.d2"},
                  "nointernet_popup.close_btn",
                  {"nointernet_popup.close_btn"},
                  {},
                  true},
        PopupCase{"PlayerType", false, {}, "playerpopup.p2", {"playerpopup.p2"}, {}, false, 0, false, true},
        PopupCase{"NoVideoOverTheStore",
                  false,
                  {"mcearn", "Emc1.mcEarnCoins.mcEarnCoins.hintpopup.mcWatchVideo1"},
                  "adspanel.btnClose",
                  {"adspanel.btnClose", kStoreClose},
                  {kStoreClose}},
        PopupCase{"SignInFromSettings",
                  false,
                  {"setting_mc1", "settingPanels.instapop.cbtn", "settingPanels.showlead"},
                  "loginpopup.clbtn",
                  {"loginpopup.clbtn", "settingPanels.close_btn"},
                  {"settingPanels.close_btn", "settingPanels.LangBtn"}}),
    [](const auto& info) { return std::string(info.param.name); });

// The contact panel of the level page stays over it until closed: home is out of reach.
TEST(ContactPanel, HoldsTheLevelPageUntilClosed) {
    TestFolder folder;
    GameHarness game{folder.path()};
    GameRoot& root = toTitle(game);
    tap(game, "game_select.game1.levelse1");
    tap(game, "contactbtn");
    ASSERT_TRUE(shown(root, "mailpop1"));
    EXPECT_FALSE(reachable(game, "home"));
    tap(game, "mailpop1.btnClose");
    EXPECT_TRUE(reachable(game, "home"));
}

// Every word the art of `o` shows: its captions and its text fields', its own and its children's.
void wordsOf(const DisplayObject& o, std::vector<std::string>& out) {
    if (!o.caption().empty()) out.emplace_back(o.caption());
    if (const auto* text = dynamic_cast<const TextField*>(&o)) out.push_back(text->text());
    for (const auto& child : o.children()) wordsOf(*child, out);
}

std::vector<std::string> wordsOf(GameRoot& root, std::string_view path) {
    std::vector<std::string> out;
    if (auto o = root.find(path)) wordsOf(*o, out);
    return out;
}

// The group pop-up names each group by the levels it fetches, once, and its check box by what
// it switches.
TEST(DownloadPopup, NamesEachGroupByItsLevels) {
    TestFolder folder;
    GameHarness game{folder.path()};
    GameRoot& root = toTitle(game);
    tap(game, "downlolad_btn1");
    ASSERT_TRUE(shown(root, "download_popup"));
    for (int g = 1; g <= kDownloadGroups; ++g) {
        const DownloadGroup group = downloadGroup(g, root.offcount);
        const std::string levels = "Levels " + std::to_string(group.first) + " to " + std::to_string(group.last);
        EXPECT_EQ(wordsOf(root, "download_popup.p_txt" + std::to_string(g)), std::vector<std::string>{levels});
    }
    for (int frame : {1, 2}) {
        root.findAs<Clip>("download_popup.chk_box")->gotoAndStop(frame);
        const std::string box(root.find("download_popup.chk_box")->caption());
        EXPECT_NE(box.find("Delete finished levels"), std::string::npos) << box;
    }
}

}  // namespace
}  // namespace qm::testing
