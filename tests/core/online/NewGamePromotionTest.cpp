// The new-game promotion: its rules as tables over the game's fields, and its pop-up drawn
// from the cached signed module after a level exit, with its answers.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "core/GameRoot.h"
#include "core/state/RootFields.h"
#include "core/subsystems/CatalogueServices.h"
#include "core/subsystems/OnlineServices.h"
#include "online/NewGamePromotion.h"
#include "online/NewGamePromotionScreen.h"
#include "tests/core/title/TitlePlay.h"
#include "tests/support/PromotionBundles.h"

namespace qm {
namespace {

namespace rules = new_game_promotion;

using testing::GameHarness;
using testing::shown;
using testing::tap;
using testing::TestFolder;
using testing::titleRecord;
using testing::toTitle;

// The rule tests put this into _appId as the running game's own id, so a feed whose PromoID equals
// it counts as advertising the game to itself and gets neither pop-up nor icon.
constexpr const char* kOwnStoreId = "example.quellmere";

// The defaults describe another title's campaign with a wait of two starts and module version 1,
// so a test spells out only what its rule turns on. The link already carries a query, which is why
// install can extend it with an ampersand.
NewGameFeed campaign(const char* launch, const char* changeId, const char* promoId = "example.harbour",
                     int maxSessions = 2, int moduleVersion = 1) {
    NewGameFeed feed;
    feed.NewGameLaunch = launch;
    feed.NewGamelink = "https://store.example.invalid/apps/moonlit-harbour?id=harbour";
    feed.ChangeId = changeId;
    feed.MaxsessionId = maxSessions;
    feed.NewGameName = "Harbour";
    feed.PromoID = promoId;
    feed.Quellmere = moduleVersion;
    return feed;
}

// Each row gives the fields before the check, the feed, the decision expected and the reminder
// fields afterwards. The check both decides and rewrites the fields, so the two sides are tested
// together.
TEST(NewGamePromotionRules, TheLevelExitCheck) {
    struct Case {
        const char* what;
        std::uint32_t starts;
        // Loaded into SessionCheckFull, the start count from which the wait after a reminder is
        // measured.
        std::int32_t startsAtReminder;
        bool remindLater;
        std::int32_t reminders;
        bool refused;
        const char* seen;
        NewGameFeed feed;
        bool shows;
        bool icon;
        bool remindLaterAfter;
        std::int32_t remindersAfter;
    };
    // Three starts are the gate for pop-up and icon alike. After a reminder, the starts since then
    // must exceed MaxsessionId, here 2: 3 - 0 = 3 shows the pop-up, 3 - 1 = 2 does not, though the
    // icon is still requested. Five reminders end the showings even nine starts on. A new ChangeId
    // overrides both refusal and reminders and sets the count back to 0, while a repeat showing in
    // the same campaign clears remindLater but keeps the count.
    const Case cases[] = {
        {"two starts: nothing, not even the icon", 2, 0, false, 0, false, "", campaign("YES", "1"), false, false, false,
         0},
        {"our own title's campaign", 5, 0, false, 0, false, "", campaign("YES", "1", kOwnStoreId), false, false, false,
         0},
        {"a campaign that is off", 5, 0, false, 0, false, "", campaign("NO", "1"), false, false, false, 0},
        {"a new campaign at three starts", 3, 0, false, 0, false, "", campaign("YES", "1"), true, true, false, 0},
        {"put off, still waiting", 2 + 0, 0, true, 1, false, "1", campaign("YES", "1"), false, false, true, 1},
        {"put off, three starts of a wait of two", 3, 0, true, 1, false, "1", campaign("YES", "1"), true, true, false,
         1},
        {"put off once at start 1, one start short", 3, 1, true, 1, false, "1", campaign("YES", "1"), false, true, true,
         1},
        {"refused in this campaign", 9, 0, false, 0, true, "1", campaign("YES", "1"), false, true, false, 0},
        {"shown five times", 9, 0, true, 5, false, "1", campaign("YES", "1"), false, true, true, 5},
        {"a new campaign forgets the refusal", 9, 0, true, 5, true, "3", campaign("YES", "4"), true, true, false, 0},
        {"\"10\" sorts below \"9\": not new", 9, 0, false, 0, true, "9", campaign("YES", "10"), false, true, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Fresh fields for each row, because levelExit changes them and one row's reminders would
        // otherwise leak into the next.
        RootFields f;
        f._appId = kOwnStoreId;
        f.SessionNumber = c.starts;
        f.SessionCheckFull = c.startsAtReminder;
        f.remindLater = c.remindLater;
        f.remind_me = c.reminders;
        f.dont_showN = c.refused;
        f.ChangeIdNewCheck = c.seen;
        const NewGameDecision d = rules::levelExit(f, c.feed, true);
        EXPECT_EQ(d.showPopup, c.shows);
        EXPECT_EQ(d.requestIcon, c.icon);
        EXPECT_EQ(f.remindLater, c.remindLaterAfter);
        EXPECT_EQ(f.remind_me, c.remindersAfter);
        // Holds for all rows, so the link is taken from the feed even when the check shows
        // nothing, as with two starts or the game's own campaign.
        EXPECT_EQ(f.newGamelaunchLink, c.feed.NewGamelink);
    }
}

TEST(NewGamePromotionRules, TheModuleIsDownloadedWhenTheFeedNamesANewerOne) {
    // Columns are the cached version, the version in the feed and whether to download. Only a
    // strictly higher number does: 1 against 3 fetches, while 1 against 1 and 2 against 1 leave
    // the cache alone.
    const std::tuple<int, int, bool> cases[] = {{0, 1, true}, {1, 1, false}, {2, 1, false}, {1, 3, true}};
    for (const auto& [cached, listed, download] : cases) {
        RootFields f;
        f.FullPromotion = cached;
        EXPECT_EQ(rules::levelExit(f, campaign("YES", "1", "x", 2, listed), true).download, download)
            << cached << " " << listed;
        // With the last argument false no download is asked for, not even in the 0 against 1 row
        // that asked for one just above.
        EXPECT_FALSE(rules::levelExit(f, campaign("YES", "1", "x", 2, listed), false).download);
    }
}

// The icon needs both a launch value of YES and a PromoID other than the game's own. Pop-up and
// download are left to the level exit's check.
TEST(NewGamePromotionRules, TheStartCheckAsksOnlyForTheIcon) {
    const std::tuple<const char*, const char*, bool> cases[] = {
        {"YES", "example.harbour", true}, {"YES", kOwnStoreId, false}, {"no", "example.harbour", false}};
    for (const auto& [launch, promo, icon] : cases) {
        RootFields f;
        f._appId = kOwnStoreId;
        f.SessionNumber = 0;  // no start gate here
        const NewGameDecision d = rules::startup(f, campaign(launch, "1", promo));
        EXPECT_EQ(d.requestIcon, icon) << launch << " " << promo;
        EXPECT_FALSE(d.showPopup);
        EXPECT_FALSE(d.download);
    }
}

TEST(NewGamePromotionRules, AnUnansweredShowingCountsAsPutOff) {
    // promoshowed is 1 while a showing has no answer yet and 2 once the player has chosen to be
    // reminded; 0 stands for no showing. Only 1 is turned into a reminder, so an answered showing
    // isn't counted twice.
    const std::tuple<int, bool> cases[] = {{0, false}, {1, true}, {2, false}};
    for (const auto& [showed, changes] : cases) {
        RootFields f;
        f.promoshowed = showed;
        f.SessionNumber = 7;
        f.remind_me = 2;
        EXPECT_EQ(rules::prologue(f), changes);
        // The start count goes from 7 back to 1 here, whereas the player's own remind answer sets
        // it to 0.
        EXPECT_EQ(f.SessionNumber, changes ? 1u : 7u);
        EXPECT_EQ(f.remind_me, changes ? 3 : 2);
        EXPECT_EQ(f.remindLater, changes);
    }
}

TEST(NewGamePromotionRules, TheAnswersAndTheirTexts) {
    // One set of fields runs through all the calls below, so their order matters: the reminder
    // raises remind_me from 3 to 4, and the later texts and the close offer read that 4.
    RootFields f;
    f.NewgameNameId = "Harbour";
    f.newGamelaunchLink = "https://store.example.invalid/apps/h?id=h";
    f.SessionNumber = 4;
    f.remind_me = 3;
    EXPECT_FALSE(rules::offersClose(f));
    rules::remindLater(f);
    EXPECT_EQ(f.remind_me, 4);
    EXPECT_EQ(f.SessionNumber, 0u);
    EXPECT_TRUE(f.remindLater);
    EXPECT_EQ(f.promoshowed, 2);
    EXPECT_TRUE(rules::offersClose(f));  // the fifth showing offers close
    EXPECT_EQ(rules::moreGamesText(f, rules::Moment::Remind), "Harbour nullDAY remind_later 4");

    // The returned address is the feed's link with a suffix added. The same call marks the
    // campaign as refused, which keeps the pop-up from returning until a new ChangeId comes.
    EXPECT_EQ(rules::install(f), "https://store.example.invalid/apps/h?id=h&Quellmere");
    EXPECT_TRUE(f.dont_showN && f.get_now);
    EXPECT_EQ(rules::moreGamesText(f, rules::Moment::Install), "Harbour nullDAY  installed remindme4 time");
    EXPECT_EQ(rules::moreGamesText(f, rules::Moment::Shown), "Harbour nullDAY promotionshow");
    EXPECT_EQ(rules::moreGamesText(f, rules::Moment::DontShow), "Harbour nullDAY dont_show");
}

TEST(NewGamePromotionRules, TheFeedIsReadFromItsElementsIds) {
    // Numbers are read leniently: 2.9 is cut to 2 and the non-numeric x becomes 0. An element that
    // is absent, like the link here, leaves an empty string, but a document that is not closed
    // gives no feed at all.
    auto feed = NewGameFeed::parse(R"(<offers><NewGameLaunch id="YES"/><ChangeId id="7"/><MaxsessionId id="2.9"/>
        <PromoID id="p"/><Quellmere id="x"/></offers>)");
    ASSERT_TRUE(feed);
    EXPECT_EQ(feed->NewGameLaunch, "YES");
    EXPECT_EQ(feed->ChangeId, "7");
    EXPECT_EQ(feed->MaxsessionId, 2);
    EXPECT_EQ(feed->Quellmere, 0);
    EXPECT_EQ(feed->NewGamelink, "");
    EXPECT_FALSE(NewGameFeed::parse("<offers>"));
}

// ---- on screen

class NewGamePopup : public ::testing::Test {
protected:
    // Members are initialised before this body runs, so the folder and the key pair already exist.
    // The public key must be on disk before a test builds its GameHarness, and the directory made
    // here is also the one cacheModule writes into, since a file stream creates no directories.
    NewGamePopup() {
        std::filesystem::create_directories(folder.path() / "private");
        std::ofstream(folder.path() / "private" / "settings.json")
            << "{\"moduleSigningKey\": \"" << moduleKeyHex(keys.publicKey) << "\"}\n";
    }
    // Signed with the secret half of the fixture's key pair, so it matches the public key in the
    // settings file. The same bytes serve as cache file and as download reply.
    std::string module() const {
        return test::asText(test::promotionBundle(test::kNewGameKind, test::kNewGameManifest, keys.secretKey));
    }
    void cacheModule(const std::string& bytes) const {
        // Binary mode keeps the signed bytes unchanged on platforms that translate line ends. The
        // temporary stream closes at the end of the statement, so the file is complete before a
        // game reads it.
        std::ofstream(folder.path() / "private" / NewGamePromotionScreen::kFile, std::ios::binary) << bytes;
    }
    // The level exit's check, its feed answered with this campaign.
    static void levelExitCheck(GameHarness& game, int moduleVersion = 1) {
        // The request address ends in the loop's current time in whole milliseconds. The reply is
        // therefore registered right before the check, and running the loop in between would make
        // the two addresses differ.
        const std::string url = "https://www.example.invalid/quellmere/promotion/newGamePromotion.xml?" +
                                std::to_string(static_cast<long long>(game.loop.now()));
        game.http.respond(url, ScriptedHttp::ok(R"(<offers><NewGameLaunch id="YES"/><ChangeId id="2"/>
            <NewGamelink id="https://store.example.invalid/apps/moonlit-harbour?id=h"/><MaxsessionId id="1"/>
            <NewGameName id="Harbour"/><PromoID id="example.harbour"/><Quellmere id=")" +
                                                std::to_string(moduleVersion) + R"("/></offers>)"));
        game.root->online().newGamePromotion();
        // Running for no time delivers the answer that is already due without moving the clock.
        game.loop.runFor(0);
    }

    TestFolder folder;
    ModuleKeyPair keys = generateModuleKeyPair();
};

TEST_F(NewGamePopup, ShowsFromTheCacheAndItsRemindAnswerPutsItOff) {
    cacheModule(module());
    GameHarness game(folder.path());
    // The record's version equals the one in the feed, so nothing is downloaded and the pop-up has
    // to come from the cached file.
    GameRoot& root = toTitle(game, titleRecord({{"FullPromotion", Value(1)}}));
    // Set once the title is reached, to meet the gate of three starts whatever the start-up did to
    // the count.
    root.SessionNumber = 3;
    levelExitCheck(game);
    ASSERT_TRUE(root.find("NG.newgame_popup"));
    // Shown but unanswered: prologue would count this state as put off.
    EXPECT_EQ(root.promoshowed, 1);
    EXPECT_EQ(root.ChangeIdNewCheck, "2");
    EXPECT_FALSE(shown(root, "NG.newgame_popup.remind_mc"));
    game.loop.runFor(1000);  // the install button's animation
    ASSERT_TRUE(shown(root, "NG.newgame_popup.remind_mc"));
    // With remind_me still at 0 no close button is offered; the rules above offer it at 4 but not
    // at 3.
    EXPECT_FALSE(shown(root, "NG.newgame_popup.close_mc"));
    tap(game, "NG.newgame_popup.remind_mc");
    EXPECT_FALSE(root.find("NG.newgame_popup"));
    EXPECT_EQ(root.remind_me, 1);
    EXPECT_TRUE(root.remindLater);
    EXPECT_EQ(root.promoshowed, 2);
    EXPECT_EQ(root.SessionNumber, 0u);
}

TEST_F(NewGamePopup, InstallOpensTheStorePageAfterTheConfirmation) {
    cacheModule(module());
    GameHarness game(folder.path());
    GameRoot& root = toTitle(game, titleRecord({{"FullPromotion", Value(1)}}));
    root.SessionNumber = 3;
    levelExitCheck(game);
    tap(game, "NG.newgame_popup.newReleaseButton_mc.newReleaseButton");
    EXPECT_FALSE(root.find("NG.newgame_popup"));
    ASSERT_TRUE(shown(root, "askpanel"));
    tap(game, "askpanel.yes");
    // Exactly one link, and only after the yes: the install button by itself just opens the
    // question.
    ASSERT_EQ(game.links.requests().size(), 1u);
    EXPECT_EQ(game.links.requests()[0].url, "https://store.example.invalid/apps/moonlit-harbour?id=h&Quellmere");
    EXPECT_TRUE(root.dont_showN && root.get_now);
}

TEST_F(NewGamePopup, ANewerModuleIsFetchedIntoTheCacheAndATamperedOneDeleted) {
    std::string tampered = module();
    // Flipping a single bit is enough to break the signature while the length stays the same.
    tampered[30] = static_cast<char>(tampered[30] ^ 0x04);
    cacheModule(tampered);
    GameHarness game(folder.path());
    // The first check does not fetch this reply, because recorded and listed version are both 1.
    // Only after the failed module has reset FullPromotion to 0 does 1 count as newer.
    game.http.respond("https://www.example.invalid/quellmere/promotion/NewGame", ScriptedHttp::ok(module()));
    GameRoot& root = toTitle(game, titleRecord({{"FullPromotion", Value(1)}}));
    root.SessionNumber = 3;
    // The cached module fails its check: no pop-up, the file goes, the campaign stays new.
    levelExitCheck(game, 1);
    EXPECT_FALSE(root.find("NG.newgame_popup"));
    EXPECT_FALSE(std::filesystem::exists(folder.path() / "private" / NewGamePromotionScreen::kFile));
    // The campaign is not marked as seen when its pop-up could not be built, so the next exit
    // still treats it as new.
    EXPECT_EQ(root.ChangeIdNewCheck, "");
    EXPECT_EQ(root.FullPromotion, 0);
    // The next exit's feed names version 1, above the 0 now kept: the module comes again.
    root.SessionNumber = 3;
    levelExitCheck(game, 1);
    EXPECT_TRUE(std::filesystem::exists(folder.path() / "private" / NewGamePromotionScreen::kFile));
    EXPECT_EQ(root.FullPromotion, 1);
}

// The icon the module makes shows in the new-game bar of the news panel and of the settings'
// third tab; being one object, the bar shown last holds it.
TEST_F(NewGamePopup, TheIconShowsInTheNewGameBars) {
    // Nothing is cached in this test, so the icon has to come from the module in the reply below.
    GameHarness game(folder.path());
    game.http.respond("https://promo.example.invalid/quellmere/NewGame", ScriptedHttp::ok(module()));
    GameRoot& root = toTitle(game, titleRecord({{"FullPromotion", Value(1)}}));
    root.SessionNumber = 3;
    levelExitCheck(game);
    ASSERT_TRUE(root.newgameswf);
    const std::shared_ptr<DisplayObject> icon = root.online().newGameIcon();
    ASSERT_TRUE(icon);
    root.newgameavailable = "YES";

    root.catalogue().onclicknews();
    ASSERT_TRUE(shown(root, "Newspanel.gamebar"));
    // The holder is kept for the last check, which looks into it again after the news panel has
    // closed.
    auto newsHolder = root.find("Newspanel.gamebar.ic");
    ASSERT_TRUE(newsHolder);
    ASSERT_EQ(newsHolder->children().size(), 1u);
    // Compares pointers, so a second icon that merely looked the same would fail.
    EXPECT_EQ(newsHolder->children()[0], icon);
    tap(game, "Newspanel.close_btn");

    tap(game, "setting_mc1");
    tap(game, "settingPanels.instapop.cbtn");
    game.loop.runFor(500);
    tap(game, "settingPanels.S3");
    ASSERT_TRUE(shown(root, "settingPanels.gamebar"));
    auto settingsHolder = root.find("settingPanels.gamebar.ic");
    ASSERT_TRUE(settingsHolder);
    ASSERT_EQ(settingsHolder->children().size(), 1u);
    EXPECT_EQ(settingsHolder->children()[0], icon);
    EXPECT_TRUE(newsHolder->children().empty()) << "one icon: the news bar gave it up";
}

}  // namespace
}  // namespace qm
