// The more-games link opens only after the player confirms leaving the game.
#include <gtest/gtest.h>

#include "core/GameRoot.h"
#include "tests/core/title/TitlePlay.h"

namespace qm {
namespace {

using testing::GameHarness;
using testing::lastSound;
using testing::shown;
using testing::tap;
using testing::TestFolder;
using testing::toTitle;

// Drives the title's more-games button and follows the page address from root.UrlGet to the
// recorded link requests. Tapping "promotion" leaves the address in UrlGet and shows askpanel; the
// yes button turns it into one Link request and empties UrlGet, while no and the back key hide the
// panel without a request. Each test builds its own folder and harness, so request counts start at
// zero.
TEST(LinkConfirmation, DeclinedThenConfirmedOpensTheDevelopersPageOnce) {
    TestFolder folder;
    GameHarness game(folder.path());
    GameRoot& root = toTitle(game);
    const std::string page = game.settings.endpoint("developerPage");
    // With an empty address the UrlGet comparison below would prove nothing.
    ASSERT_FALSE(page.empty());

    tap(game, "promotion");
    ASSERT_TRUE(shown(root, "askpanel"));
    tap(game, "askpanel.no");
    EXPECT_FALSE(shown(root, "askpanel"));
    EXPECT_EQ(lastSound(game), "arrowsnd");
    EXPECT_TRUE(game.links.requests().empty());
    EXPECT_EQ(root.UrlGet, page);  // kept until the next caller replaces it

    tap(game, "promotion");
    tap(game, "askpanel.yes");
    EXPECT_FALSE(shown(root, "askpanel"));
    ASSERT_EQ(game.links.requests().size(), 1u);
    EXPECT_EQ(game.links.requests()[0].kind, Links::Request::Kind::Link);
    EXPECT_EQ(game.links.requests()[0].url, page);
    EXPECT_TRUE(root.UrlGet.empty());

    // The panel is armed once however often it shows.
    tap(game, "promotion");
    // Two in total, one per confirmed round; a handler attached again on each showing would add
    // more.
    tap(game, "askpanel.yes");
    EXPECT_EQ(game.links.requests().size(), 2u);
}

TEST(LinkConfirmation, ConfirmWithoutARequestOnlyHidesThePanel) {
    TestFolder folder;
    GameHarness game(folder.path());
    GameRoot& root = toTitle(game);
    // Opens the panel through askFun with no address waiting, so yes has nothing to hand over.
    root.UrlGet.clear();
    root.askFun();
    tap(game, "askpanel.yes");
    EXPECT_FALSE(shown(root, "askpanel"));
    EXPECT_TRUE(game.links.requests().empty());
    EXPECT_EQ(lastSound(game), "arrowsnd");
}

TEST(LinkConfirmation, TheBackKeyHidesThePanelAndOpensNothing) {
    TestFolder folder;
    GameHarness game(folder.path());
    GameRoot& root = toTitle(game);
    tap(game, "promotion");
    ASSERT_TRUE(shown(root, "askpanel"));
    EXPECT_TRUE(game.lifecycle.backKey());
    EXPECT_FALSE(shown(root, "askpanel"));
    EXPECT_TRUE(game.links.requests().empty());
}

TEST(LinkConfirmation, ShowsItsMessageAndCaptionsOnTheLanguage) {
    TestFolder folder;
    GameHarness game(folder.path());
    GameRoot& root = toTitle(game, testing::titleRecord({{"Language", Value("french")}}));
    tap(game, "promotion");
    // The message clip is checked by frame number, the captions by the language label they stand
    // on.
    EXPECT_EQ(testing::frameOf(root, "askpanel.txt1"), 1);
    for (const char* caption : {"askpanel.txt1.txt1", "askpanel.yes1.txt", "askpanel.EbtnClose.txt"})
        EXPECT_EQ(root.findAs<Clip>(caption)->currentLabel(), "french") << caption;
}

}  // namespace
}  // namespace qm
