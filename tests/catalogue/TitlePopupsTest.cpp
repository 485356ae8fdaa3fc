// The title's pop-ups hold the screen while they are up: nothing of the title under one takes
// a press until its close button shuts it, what one opens comes over it, and the back key's
// question comes over whichever is up.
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

const char* const kTitleControls[] = {"game_select.game1.levelse1",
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

// A finger on the middle of `path` lands on it, not on something over it.
bool reachable(GameHarness& game, std::string_view path) {
    auto target = game.root->find(path);
    if (!target || !target->stage()) return false;
    for (const DisplayObject* o = target.get(); o; o = o->parent())
        if (!o->visible()) return false;
    const Rect b = target->getBounds();
    DisplayObject* under = game.stage.objectUnderPoint(b.x + b.width / 2, b.y + b.height / 2);
    return under && target->contains(under);
}

struct PopupCase {
    const char* name;
    bool dailyReward;                 // today's reward not seen yet: it comes over the title
    std::vector<const char*> open;    // taps that bring the pop-up up, from the title
    const char* top;                  // the pop-up's close button
    std::vector<const char*> closes;  // taps that shut it and any it stands on
};

void PrintTo(const PopupCase& c, std::ostream* out) {
    *out << c.name;
}

class TitlePopup : public ::testing::TestWithParam<PopupCase> {
public:
    TestFolder folder;
    GameHarness game{folder.path()};
};

TEST_P(TitlePopup, HoldsTheTitleUntilClosedAndTheBackKeyAsksOverIt) {
    const PopupCase& c = GetParam();
    GameRoot& root = toTitle(game, c.dailyReward ? titleRecord({{"isDailyRewardShow", Value(false)}}) : titleRecord());
    for (const char* path : c.open) tap(game, path);
    ASSERT_TRUE(reachable(game, c.top)) << c.top << " is not where a finger reaches it";
    for (const char* control : kTitleControls) EXPECT_FALSE(reachable(game, control)) << control;

    // The question of the back key is seen and answered over the pop-up, which stays.
    game.lifecycle.backKey();
    ASSERT_TRUE(shown(root, "exit_panel"));
    EXPECT_FALSE(reachable(game, c.top));
    tap(game, "exit_panel.mv2.enter_inside");
    EXPECT_FALSE(shown(root, "exit_panel"));
    EXPECT_TRUE(reachable(game, c.top));

    for (const char* path : c.closes) tap(game, path);
    for (const char* control : kTitleControls) EXPECT_TRUE(reachable(game, control)) << control;
}

INSTANTIATE_TEST_SUITE_P(
    Title, TitlePopup,
    ::testing::Values(
        PopupCase{"DailyReward", true, {}, "dailyreward.btnclose", {"dailyreward.btnclose"}},
        PopupCase{"StarTrack", false, {"pigmc"}, "Emc1.piggy.but", {"Emc1.piggy.but"}},
        PopupCase{"News", false, {"newsbtn"}, "Newspanel.close_btn", {"Newspanel.close_btn"}},
        PopupCase{"Settings", false, {"setting_mc1"}, "settingPanels.close_btn", {"settingPanels.close_btn"}},
        PopupCase{"ContactFromSettings",
                  false,
                  {"setting_mc1", "settingPanels.instapop.cbtn", "settingPanels.Contact_Us"},
                  "mailpop.btnClose",
                  {"mailpop.btnClose", "settingPanels.close_btn"}},
        PopupCase{"Downloads", false, {"downlolad_btn1"}, "download_popup.closeBtn", {"download_popup.closeBtn"}}),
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
