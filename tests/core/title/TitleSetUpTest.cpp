// The title's set-up "Title1" (once per run) and "Title" (at every return): install
// tracking, the per-level stars, outdated level modules, the last level entered, the badges
// and the language labels.
#include <gtest/gtest.h>

#include <algorithm>

#include "core/GameRoot.h"
#include "core/title/LanguageFramedLabel.h"
#include "tests/core/title/TitlePlay.h"

namespace qm {
namespace {

using testing::frameOf;
using testing::GameHarness;
using testing::kMaintitle;
using testing::kTitle;
using testing::kTitle1;
using testing::shown;
using testing::tap;
using testing::TestFolder;
using testing::titleRecord;
using testing::toTitle;

// Brings a game to the title's set-up and reads the outcome from the record, the storage, the
// requests sent, the root's fields or the clips on screen. Where a test must step in just before
// the set-up, it stops at kMaintitle + 1, makes its change, then runs on by kTitle1 - kMaintitle,
// which passes "Title1" but not yet "Title". Other tests let toTitle go the whole way. The rules
// for the two badges are also checked as tables on bare RootFields, without a game, next to tests
// that look at the badge on screen.
int entriesOf(const GameHarness& game, const std::string& label) {
    // Held in a local so that begin and end below belong to the same list.
    const auto screens = game.screens();
    return static_cast<int>(
        std::count_if(screens.begin(), screens.end(), [&](const auto& s) { return s.first == label; }));
}

TEST(TitleSetUp, RunsOncePerRunAndTheTitleAtEveryReturn) {
    TestFolder folder;
    GameHarness game(folder.path());
    GameRoot& root = toTitle(game);
    const auto screens = game.screens();
    // size() is unsigned, so with fewer than two entries size() - 2 would wrap round to a huge
    // index.
    ASSERT_GE(screens.size(), 2u);
    EXPECT_EQ(screens[screens.size() - 2].first, "Title1");
    // The second of each pair is the entry time in milliseconds: about 5776.67 here and 50 more
    // for "Title". The tolerance only absorbs floating-point rounding.
    EXPECT_NEAR(screens[screens.size() - 2].second, kTitle1, 1e-6);
    EXPECT_EQ(screens.back().first, "Title");
    EXPECT_NEAR(screens.back().second, kTitle, 1e-6);

    tap(game, "game_select.game1.levelse1");
    tap(game, "home");
    // A further second gives a late, unwanted entry time to appear before the counts are taken.
    game.loop.runFor(1000);
    EXPECT_EQ(root.currentLabel(), "Title");
    EXPECT_EQ(entriesOf(game, "Title1"), 1);
    // The first arrival and the one return.
    EXPECT_EQ(entriesOf(game, "Title"), 2);
}

// ---- install tracking: once per installation; without a device id nothing goes, and the
// flag is set all the same

int installReports(const GameHarness& game) {
    // The address comes from the game's own settings, and only an exact match counts, so other
    // requests sent during start-up are left out.
    const std::string url = game.settings.endpoint("trackInstall");
    int n = 0;
    for (const auto& sent : game.http.sent())
        if (sent.url == url) ++n;
    return n;
}

// firstRun is the number of reports expected from the first run, and also decides whether the
// form's contents are examined. The second run expects none in either row.
struct InstallCase {
    const char* name;
    bool deviceService;
    int firstRun;
};

class InstallTracking : public ::testing::TestWithParam<InstallCase> {};

// Two runs share one folder, which is the only thing that links them: the second must find the
// flag that the first one left there.
TEST_P(InstallTracking, IsSentOnTheFirstTitleOfAnInstallOnly) {
    const InstallCase& c = GetParam();
    TestFolder folder;
    testing::HarnessOptions options;
    options.deviceService = c.deviceService;
    {
        // The inner scope destroys this game before the next one starts on the same folder.
        GameHarness game(folder.path(), options);
        GameRoot& root = toTitle(game);
        EXPECT_EQ(installReports(game), c.firstRun);
        if (c.firstRun) {
            const auto& sent = game.http.sent();
            auto it = std::find_if(sent.begin(), sent.end(),
                                   [&](const auto& s) { return s.url == game.settings.endpoint("trackInstall"); });
            // The iterator is dereferenced below, so the search must have found something.
            ASSERT_NE(it, sent.end());
            EXPECT_EQ(it->method, HttpRequestSpec::Method::PostForm);
            bool named = false;
            // The fields are a list of pairs, so all are scanned; the name has to carry this
            // root's device id, not merely be present.
            for (const auto& [key, value] : it->fields) named = named || (key == "username" && value == root.DeviceId);
            EXPECT_TRUE(named);
        }
        // Outside the branch above, so it holds for both rows, with or without a report.
        EXPECT_TRUE(game.record().get("UniqueDatabaseVar").asBool());
    }
    {
        GameHarness again(folder.path(), options);
        // Not toTitle, which would first write a new record; this run has to begin from what the
        // first run left.
        again.start();
        again.loop.runFor(kTitle + 1);
        EXPECT_EQ(installReports(again), 0);
    }
}

INSTANTIATE_TEST_SUITE_P(Title, InstallTracking,
                         ::testing::Values(InstallCase{"WithADeviceId", true, 1},
                                           InstallCase{"WithoutADeviceId", false, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- the per-level stars

TEST(TitleSetUp, GivesARecordWithoutStarsFiftyOneZeros) {
    TestFolder folder;
    GameHarness game(folder.path());
    toTitle(game);
    const Value stars = game.record().get("StarArray1");
    ASSERT_TRUE(stars.isArray());
    // 51 entries are the indexes 0 to 50. The size is asserted before the loop, so a short or
    // empty list cannot pass unnoticed.
    ASSERT_EQ(stars.size(), 51u);
    for (std::size_t i = 0; i < stars.size(); ++i) EXPECT_EQ(stars.at(i).asNumber(), 0) << i;
}

TEST(TitleSetUp, KeepsTheStarsOfARecordThatHasThem) {
    TestFolder folder;
    GameHarness game(folder.path());
    // Three entries, far fewer than the 51 a new list gets, so replacing or padding the list would
    // show.
    Value stars = Value::array({Value(""), Value(3), Value(2)});
    GameRoot& root = toTitle(game, titleRecord({{"StarArray1", stars}}));
    EXPECT_EQ(root.StarArray1.size(), 3u);
    EXPECT_EQ(game.record().get("StarArray1").at(1).asNumber(), 3);
}

// ---- outdated level modules

const std::string kVersionList = "https://levels.example.invalid/quellmere/LevelVersionCheck.xml";

TEST(TitleSetUp, DeletesNothingWhileTheVersionListHasNotArrived) {
    TestFolder folder;
    GameHarness game(folder.path());
    // The module is stored and stamped 1, but no answer is scripted for the version list, so there
    // is nothing to compare the stamp with.
    ASSERT_TRUE(game.storage.writeBytes("QM_5", Bytes{1}));
    toTitle(game, titleRecord({{"L5", Value(1)}}));
    EXPECT_TRUE(game.storage.exists("QM_5"));
}

// A module stored after the list arrived (so the arrival's own pass did not see it) goes at
// the title when its stamp is below the list's; one at the list's version stays.
TEST(TitleSetUp, DeletesStoredModulesOlderThanTheVersionList) {
    TestFolder folder;
    GameHarness game(folder.path());
    // Scripted before the start, so that the list is there when the game asks. Both levels are
    // listed at version 3.
    game.http.respond(kVersionList, ScriptedHttp::ok("<levels><L5>3</L5><L6>3</L6></levels>"));
    // Level 5 is stamped 2, below 3, and must go; level 6 is stamped 3, equal to the list, and
    // must stay.
    game.writeRecord(titleRecord({{"L5", Value(2)}, {"L6", Value(3)}}));
    GameRoot& root = game.start();
    // Just past kMaintitle the list has arrived, while "Title1" is still about 100 ms away.
    game.loop.runFor(kMaintitle + 1);
    // With no list nothing would be deleted at all, so the test stops here rather than blame the
    // title.
    ASSERT_FALSE(root.levelVersions().list().empty());
    ASSERT_TRUE(game.storage.writeBytes("QM_5", Bytes{1}));
    ASSERT_TRUE(game.storage.writeBytes("QM_6", Bytes{1}));
    // Ends 1 ms after "Title1" is due and 49 ms before "Title", so the deletion is seen to belong
    // to the set-up.
    game.loop.runFor(kTitle1 - kMaintitle);
    EXPECT_FALSE(game.storage.exists("QM_5"));
    EXPECT_TRUE(game.storage.exists("QM_6"));
}

// ---- the last level entered

struct LastEntryCase {
    // Put into the root between start-up and "Title1", not into the record.
    std::int32_t before;
    std::int32_t after;
};

class LastEntry : public ::testing::TestWithParam<LastEntryCase> {};

// Checks the limit at the moment it is applied: the value goes in 99 ms before "Title1" and is
// read again 1 ms after it.
TEST_P(LastEntry, IsKeptWithinTheLevels) {
    TestFolder folder;
    GameHarness game(folder.path());
    game.writeRecord(titleRecord());
    GameRoot& root = game.start();
    game.loop.runFor(kMaintitle + 1);
    root.lastEntryNo = GetParam().before;
    game.loop.runFor(kTitle1 - kMaintitle);
    EXPECT_EQ(root.lastEntryNo, GetParam().after);
}

// 57 is brought down to 50. The limit itself, 0 and a value between them must pass through
// unchanged.
INSTANTIATE_TEST_SUITE_P(Title, LastEntry,
                         ::testing::Values(LastEntryCase{57, 50}, LastEntryCase{50, 50}, LastEntryCase{0, 0},
                                           LastEntryCase{12, 12}));

// ---- the badges

struct BadgeCase {
    const char* name;
    const char* latest;       // version1
    const char* newGame;      // newgameavailable
    bool announcedCompleted;  // CompletedLevels has the announced game's key
    bool moduleLoaded;        // newgameswf
    bool followed;            // get_now
    bool shows;
};

class UpdateBadge : public ::testing::TestWithParam<BadgeCase> {};

// The rule is a static function of the fields, so a bare RootFields is enough and each row sets
// just what the rule reads.
TEST_P(UpdateBadge, ShowsForANewerVersionOrAnAnnouncedGame) {
    const BadgeCase& c = GetParam();
    RootFields f;
    f.CurrentVer = "3.4";
    f.version1 = c.latest;
    f.newgameavailable = c.newGame;
    // newvar holds the name of the announced game's key; the completed row puts that same key into
    // the shared record.
    f.newvar = "NewGameKey";
    if (c.announcedCompleted) f.sharedobj.data.set("NewGameKey", Value(true));
    f.newgameswf = c.moduleLoaded;
    f.get_now = c.followed;
    EXPECT_EQ(GameRoot::updateBadgeShows(f), c.shows);
}

// In the announcement rows the version equals the installed 3.4, so only the announcement can show
// the badge; each row after AnnouncedGame changes one condition and loses it. NewerVersion takes
// 3.10 because as text it sorts before 3.4, while by parts 10 is above 4.
INSTANTIATE_TEST_SUITE_P(
    Title, UpdateBadge,
    ::testing::Values(BadgeCase{"NewerVersion", "3.10", "", false, false, false, true},
                      BadgeCase{"SameVersion", "3.4", "", false, false, false, false},
                      BadgeCase{"OlderVersion", "3.3", "", false, false, false, false},
                      BadgeCase{"NoFeed", "", "", false, false, false, false},
                      BadgeCase{"AnnouncedGame", "3.4", "YES", false, true, false, true},
                      BadgeCase{"AnnouncementNotYes", "3.4", "NO", false, true, false, false},
                      BadgeCase{"AnnouncedGameAlreadyOpened", "3.4", "YES", true, true, false, false},
                      BadgeCase{"AnnouncedGameModuleMissing", "3.4", "YES", false, false, false, false},
                      BadgeCase{"AnnouncedGameFollowed", "3.4", "YES", false, true, true, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(UpdateBadgeOnScreen, ShowsOnTheTitleAndOnTheLevelPage) {
    TestFolder folder;
    GameHarness game(folder.path());
    game.writeRecord(titleRecord());
    GameRoot& root = game.start();
    game.loop.runFor(kTitle + 1);
    EXPECT_FALSE(shown(root, "exm"));
    EXPECT_EQ(frameOf(root, "exm"), 1);

    // Changing the field is not expected to redraw anything by itself. The badge is looked at
    // again after the level page is entered, and once more back on the title.
    root.version1 = "3.5";
    tap(game, "game_select.game1.levelse1");
    EXPECT_TRUE(shown(root, "exm"));
    tap(game, "home");
    EXPECT_TRUE(shown(root, "exm"));
}

// The promotion can be marked in two places, a local flag and a number from the cloud; either one
// is enough to hide the badge.
struct PromotionCase {
    const char* name;
    bool applied;
    double cloud;
    bool shows;
};

class PromotionBadge : public ::testing::TestWithParam<PromotionCase> {};

TEST_P(PromotionBadge, HidesOnceAPromotionWasApplied) {
    const PromotionCase& c = GetParam();
    RootFields f;
    f.promoApplied = c.applied;
    f.Cloudpromoint = c.cloud;
    EXPECT_EQ(GameRoot::promotionBadgeShows(f), c.shows);
}

// Only a cloud value of 1 hides the badge. The row with 2 keeps the rule from being loosened to
// any value other than 0.
INSTANTIATE_TEST_SUITE_P(Title, PromotionBadge,
                         ::testing::Values(PromotionCase{"Neither", false, 0, true},
                                           PromotionCase{"AppliedHere", true, 0, false},
                                           PromotionCase{"AppliedInTheCloud", false, 1, false},
                                           PromotionCase{"OtherCloudValue", false, 2, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(PromotionBadgeOnScreen, FollowsTheRestoredFlag) {
    for (bool applied : {false, true}) {
        // A new folder for each pass, so the flag stored by the first cannot reach the second.
        TestFolder folder;
        GameHarness game(folder.path());
        GameRoot& root = toTitle(game, titleRecord({{"promoApplied", Value(applied)}}));
        EXPECT_EQ(shown(root, "Titpromo"), !applied);
    }
}

// ---- language-framed labels

TEST(LanguageFramedLabel, PicksTheLanguageWhenMadeAndKeepsIt) {
    TestFolder folder;
    GameHarness game(folder.path());
    GameRoot& root = toTitle(game, titleRecord({{"Language", Value("german")}, {"strlanguageno", Value(4)}}));
    EXPECT_EQ(root.findAs<Clip>("txt1")->currentLabel(), "german");
    EXPECT_EQ(root.findAs<Clip>("downlolad_btn1.offlinemode")->currentLabel(), "german");

    auto label = root.getClass("MainCaption");
    // The label is placed under the running game's root before its frame is read; the next test
    // leaves this step out and gets no language.
    root.find("Lmc")->addChild(label);
    EXPECT_EQ(label->asClip()->currentLabel(), "german");
    EXPECT_FALSE(label->mouseEnabled());
    EXPECT_FALSE(label->mouseChildren());

    // The label already made must stay german even after a second of running, while one made from
    // now on starts in french.
    root.Language = "french";
    game.loop.runFor(1000);
    EXPECT_EQ(label->asClip()->currentLabel(), "german");
    auto again = root.getClass("MainCaption");
    root.find("Lmc")->addChild(again);
    EXPECT_EQ(again->asClip()->currentLabel(), "french");
}

TEST(LanguageFramedLabel, MadeOutsideTheGameStaysOnItsFirstFrame) {
    TestFolder folder;
    GameHarness game(folder.path());
    GameRoot& root = toTitle(game, titleRecord({{"Language", Value("german")}}));
    auto label = root.getClass("MainButtonFace");
    // The label has no parent here, so it is initialised by hand and, with no game above it to
    // ask, stays on frame 1.
    label->asClip()->initialise();
    EXPECT_EQ(label->asClip()->currentFrame(), 1);
    EXPECT_FALSE(label->mouseEnabled());
    // Unlike MainCaption above, which turns off both, this class leaves the mouse on for its
    // children.
    EXPECT_TRUE(label->mouseChildren());
}

TEST(TitleSetUp, PutsTheLanguagesIntoTheirList) {
    TestFolder folder;
    GameHarness game(folder.path());
    GameRoot& root = toTitle(game);
    // The order matters as well as the count: with english fixed at 1 and hindi at 26, an entry
    // added, dropped or shifted by one fails.
    ASSERT_EQ(root.LanguageArray.size(), 27u);
    EXPECT_EQ(root.LanguageArray.at(0).asText(), "");
    EXPECT_EQ(root.LanguageArray.at(1).asText(), "english");
    EXPECT_EQ(root.LanguageArray.at(26).asText(), "hindi");
    ASSERT_EQ(root.newpromarr.size(), 14u);
    EXPECT_EQ(root.newpromarr.at(0).asText(), "");
    EXPECT_FALSE(root.newpromarr.at(13).asText().empty());
}

// The wheel's draws give every angle once in each nine.
TEST(TitleSetUp, SetsUpTheFreeSpinWheelsDraws) {
    TestFolder folder;
    GameHarness game(folder.path());
    GameRoot& root = toTitle(game);
    // Checked before the loop below calls it.
    ASSERT_TRUE(root.rngfreeh);
    ASSERT_EQ(root.originalArrayfreeh.size(), 9u);
    // Three rounds show that the draws start over after nine. Plain random draws would sooner or
    // later repeat an angle within a round.
    for (int round = 0; round < 3; ++round) {
        std::vector<double> drawn;
        for (int i = 0; i < 9; ++i) drawn.push_back(root.rngfreeh());
        // The order within a round is free, so the draws are sorted before they are compared.
        std::sort(drawn.begin(), drawn.end());
        // The nine values run from 720 to 1080 in steps of 45. They are whole numbers, so
        // comparing doubles exactly is sound.
        for (int i = 0; i < 9; ++i) EXPECT_EQ(drawn[static_cast<std::size_t>(i)], 720 + 45 * i);
    }
    // The icon shows only while free spins are left.
    EXPECT_EQ(root.spinlogfree->parent(), root.find("spinpackfree").get());
    // It is the holder that is hidden, and the icon inside goes with it.
    EXPECT_FALSE(root.find("spinpackfree")->visible());
}

}  // namespace
}  // namespace qm
