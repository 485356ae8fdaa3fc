// Level 1's screens by their tables: where a new or reopened level starts, what each scene
// shows for the level's progress, the music of each screen, the glitter marks, and what
// entering a scene does of its own.
#include <gtest/gtest.h>

#include "level_runtime/LevelSoundChannels.h"
#include "tests/levels/level01/Level1PlayFixture.h"

namespace qm::shell_test {
namespace {

using Level1Scenes = Level1PlayFixture;

// ---------------------------------------------------------------- the first screen

struct FirstScreenCase {
    // Becomes the last part of the test's name through the generator at the end of the suite, so
    // GoogleTest needs it unique there and made of letters, digits and underscores.
    const char* name;
    // Laid over the base record key by key before the level is attached; a key not listed keeps
    // what savedRecord gave it.
    std::vector<std::pair<std::string, int>> values;
    const char* shows;
    // Read from the live level after attaching, not from the record put in: in the last case
    // tasvar3 goes in as 1 and must come out as 3, while the others expect 0.
    int tasvar3After;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// FirstScreenCase. Without it a failure prints the struct's raw bytes instead of the case name.
void PrintTo(const FirstScreenCase& c, std::ostream* os) {
    *os << c.name;
}

// The inherited SetUp installs the module and fills the text table but attaches nothing, which
// leaves each test free to place its own record first.
class FirstScreen : public Level1PlayFixture, public ::testing::WithParamInterface<FirstScreenCase> {};

TEST_P(FirstScreen, TheUnfinishedOpeningComesFirstThenTheSavedSceneOrTheHubAfterTaskThree) {
    // Built with savedRecord and not playedRecord, because playedRecord already sets puzzle40,
    // panel6, puzzle41 and panel1 to a finished opening, and those are the values under test here.
    Value record = savedRecord(true, false, "main2", 0);
    for (const auto& [key, v] : GetParam().values) record.set(key, Value(v));
    // Has to come before attach1: the starting screen is chosen from the record the host holds
    // while the level is being attached.
    host.games[1] = record;
    attach1();
    EXPECT_EQ(label(), GetParam().shows);
    EXPECT_EQ(level->var("tasvar3"), GetParam().tasvar3After);
}

// The cases walk the opening in order. puzzle40 at 0, 1 or 2 gives zoom3 whatever panel6 says;
// with puzzle40 at 3, puzzle41 at 0 or 1 gives zoom5; with puzzle41 at 2 and panel1 at 1 the saved
// main2 is used, unless tasvar2 or tasvar3 at 1 sends the player to main4.
INSTANTIATE_TEST_SUITE_P(
    Rule, FirstScreen,
    ::testing::Values(
        FirstScreenCase{"IntroNotAtItsStop", {{"puzzle40", 0}}, "zoom3", 0},
        FirstScreenCase{"IntroDialogueUnread", {{"puzzle40", 1}, {"panel6", 0}}, "zoom3", 0},
        FirstScreenCase{"IntroDialogueReadIntroUnfinished", {{"puzzle40", 2}, {"panel6", 1}}, "zoom3", 0},
        FirstScreenCase{"LeftDuringTheTitle", {{"puzzle40", 3}, {"panel6", 1}, {"puzzle41", 0}}, "zoom5", 0},
        FirstScreenCase{"SecondOpeningDialogueUnread", {{"puzzle40", 3}, {"panel6", 1}, {"puzzle41", 1}}, "zoom5", 0},
        FirstScreenCase{"OpeningDone", {{"puzzle40", 3}, {"panel6", 1}, {"puzzle41", 2}, {"panel1", 1}}, "main2", 0},
        // Scene 2 with its task done hands on to the hub at once.
        FirstScreenCase{"TaskTwoDoneOnScene2",
                        {{"puzzle40", 3}, {"panel6", 1}, {"puzzle41", 2}, {"panel1", 1}, {"tasvar2", 1}},
                        "main4",
                        0},
        FirstScreenCase{"TaskThreeAchievedNotAcknowledged",
                        {{"puzzle40", 3}, {"panel6", 1}, {"puzzle41", 2}, {"panel1", 1}, {"tasvar3", 1}},
                        "main4",
                        3}),
    [](const auto& info) { return std::string(info.param.name); });

// The record is made by hand so that it holds just these two keys. puzzle40 at 3 would pass the
// intro in the cases above, and labelname names main3, yet neither counts here and the level opens
// on zoom3.
TEST_F(Level1Scenes, ARecordWithoutSavedStartsWithTheIntro) {
    Value record = Value::object();
    record.set("puzzle40", Value(3));
    record.set("labelname", Value("main3"));
    host.games[1] = record;
    attach1();
    EXPECT_EQ(label(), "zoom3");
}

// ---------------------------------------------------------------- the scene refresh

struct RefreshCase {
    const char* name;
    const char* scene;
    std::vector<std::pair<std::string, int>> values;
    // Paths from the level's root clip; a dot steps into a child, so mc9.obj8 is the obj8 inside
    // mc9.
    std::vector<std::string> shown;
    std::vector<std::string> hidden;
};

void PrintTo(const RefreshCase& c, std::ostream* os) {
    *os << c.name;
}

class SceneRefresh : public Level1PlayFixture, public ::testing::WithParamInterface<RefreshCase> {};

// One body serves each scene: it attaches straight onto the scene from a record and checks both
// lists, without playing the steps that lead there.
TEST_P(SceneRefresh, EverySceneShowsWhatItsProgressLeaves) {
    // The opening chain and the crow's line are over, so nothing opens over the scene.
    std::vector<std::pair<std::string, int>> values = {
        {"ipuzzle7b", 1}, {"puzzle2", 1}, {"puzzle3", 1}, {"panel4", 1}, {"task1", 1}};
    // Appended after the defaults because playedRecord sets the pairs in order and a later one
    // wins, so a case can override a default by naming its key.
    for (const auto& v : GetParam().values) values.push_back(v);
    host.games[1] = playedRecord(GetParam().scene, values);
    attach1();
    // Fatal on purpose: some progress moves the player to another scene on attaching, as tasvar2
    // at 1 does on main2, and the paths below would then be looked up on the wrong screen.
    ASSERT_EQ(label(), GetParam().scene);
    for (const std::string& path : GetParam().shown) EXPECT_TRUE(shows(path)) << path;
    for (const std::string& path : GetParam().hidden) EXPECT_FALSE(shows(path)) << path;
}

// Several hotspots are taken at more than one step, since a changed variable need not remove them.
// mov6 stays with puzzle6 at 1 and goes at 2; mov11 stays with puzzle11 at 2 and goes at 3. mov12
// and zoom4 are absent at first, appear midway and are gone at the end.
INSTANTIATE_TEST_SUITE_P(
    Scenes, SceneRefresh,
    ::testing::Values(
        RefreshCase{"Scene1AfterTheOpening",
                    "main1",
                    {},
                    {"mov1", "mov4", "mov5", "mov6", "mov7", "mov8", "mov9", "mov10", "mov11", "obj1", "obj2", "obj3",
                     "mc9.obj8", "crow1", "door11"},
                    {"mov2", "mov3", "mov12", "man1"}},
        RefreshCase{"Scene1HalfWay",
                    "main1",
                    {{"puzzle4", 1},
                     {"puzzle6", 1},
                     {"puzzle7", 1},
                     {"puzzle8", 1},
                     {"puzzle9", 1},
                     {"puzzle9b", 1},
                     {"puzzle10", 1},
                     {"puzzle11", 2},
                     {"puzzle1a", 1}},
                    {"mov6", "mov9", "mov10", "mov11", "mov12", "mc9.obj9", "mc9.obj11", "obj2"},
                    {"mov4", "mov7", "mov8", "mc9.obj8", "mc9.obj10", "obj1"}},
        RefreshCase{"Scene1Exhausted",
                    "main1",
                    {{"puzzle4", 1},
                     {"puzzle5", 1},
                     {"puzzle6", 2},
                     {"puzzle7", 1},
                     {"puzzle8", 1},
                     {"puzzle9", 1},
                     {"puzzle9a", 1},
                     {"puzzle9b", 1},
                     {"puzzle9c", 1},
                     {"puzzle10", 1},
                     {"puzzle10a", 1},
                     {"puzzle11", 3},
                     {"puzzle12", 1},
                     {"puzzle2a", 1},
                     {"puzzle38", 2},
                     {"puzzle2b", 1},
                     {"puzzle39", 1}},
                    {"mov1"},
                    {"mov4", "mov5", "mov6", "mov7", "mov8", "mov9", "mov10", "mov11", "mov12", "man1"}},
        RefreshCase{"Scene2Start",
                    "main2",
                    {},
                    {"mov13", "mov14", "mov15", "mov19", "mov20", "mov21", "mov22", "obj21", "main4"},
                    {"mov16", "mov17", "mov18"}},
        RefreshCase{"Scene2ColdBranch",
                    "main2",
                    {{"puzzle1l", 1}, {"puzzle13", 2}, {"puzzle15", 3}, {"puzzle21", 2}, {"puzzle1d", 1}},
                    {"mov21", "mov22"},
                    {"mov13", "mov14", "mov15", "mov16", "mov17", "mov18", "mov20", "obj21"}},
        RefreshCase{"Scene3Start", "main3", {}, {"mov24", "mov25", "mov26", "mov27", "mov28", "obj35"}, {"zoom4"}},
        RefreshCase{"Scene3HiddenObjectsOpen",
                    "main3",
                    {{"puzzle25", 2}, {"puzzle27", 1}, {"puzzle1g", 1}},
                    {"zoom4", "mov25", "mov27"},
                    {"mov24", "obj35"}},
        RefreshCase{"Scene3RewardCollected",
                    "main3",
                    {{"puzzle25", 3}, {"puzzle26", 2}, {"puzzle27", 3}, {"HidPuzvar", 2}, {"puzzle28", 3}},
                    {},
                    {"mov24", "mov25", "mov26", "mov27", "mov28", "zoom4"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Level1Scenes, TheHotAnswerBringsHotspots17And18UntilTheirPanelsAreDone) {
    host.games[1] = playedRecord("main2", {{"puzzle3", 1}, {"panel4", 1}, {"puzzle1l", 1}, {"puzzle17", 1}});
    // Set apart from the list above because playedRecord's pairs carry integers and this value is
    // a boolean.
    host.games[1].set("dynamicgame", Value(true));
    attach1();
    EXPECT_FALSE(shows("mov17"));
    EXPECT_TRUE(shows("mov18"));
}

// The old tree's close-up opens only for the opening's chain; afterwards a press opens nothing,
// and its caption says so rather than inviting a look.
TEST_F(Level1Scenes, TheOldTreeInvitesALookOnlyWhileItsCloseUpStillOpens) {
    for (bool chainDone : {false, true}) {
        SCOPED_TRACE(chainDone ? "after the opening" : "during the opening");
        // playedRecord already finishes the zoom3 and zoom5 screens; the chain meant here is these
        // four later values, all 0 in the first pass and all 1 in the second.
        host.games[1] = playedRecord("main1", {{"ipuzzle7b", chainDone ? 1 : 0},
                                               {"puzzle2", chainDone ? 1 : 0},
                                               {"puzzle3", chainDone ? 1 : 0},
                                               {"panel4", chainDone ? 1 : 0}});
        attach1();
        loop.runFor(500);
        const std::string caption(at("mov1")->caption());
        // rfind with position 0 can match only at the very start, so this is a prefix test: the
        // caption must begin with the words in the first pass and must not in the second.
        EXPECT_EQ(caption.rfind("Look closer", 0) == 0, !chainDone) << caption;
        if (chainDone) {
            tap("mov1");
            loop.runFor(500);
            EXPECT_FALSE(shows("panell")) << "the tree's press opens nothing";
        }
        // Unloads the module and drops the level, so the next pass attaches afresh and reads its
        // own record instead of carrying on with this one.
        leaveLevel();
    }
}

// The frame alone can't tell the steps apart: it is 1 at step 0, 2 at step 1 and 1 again at step
// 2. The hotspot separates the first from the last, being shown at 0 and 1 and gone at 2.
TEST_F(Level1Scenes, Scene2ShowsTheCandleAsItsProgressGoes) {
    for (int candle : {0, 1, 2}) {
        SCOPED_TRACE(candle);
        host.games[1] = playedRecord("main2", {{"puzzle13", candle}});
        attach1();
        EXPECT_EQ(art::currentFrame(at("mc13")), candle == 1 ? 2 : 1);
        EXPECT_EQ(shows("mov13"), candle < 2);
        leaveLevel();
    }
}

// ---------------------------------------------------------------- music

TEST_F(Level1Scenes, EveryScreenPlaysItsMusicOrNone) {
    // The order matters, as all the screens are visited in one attached level. Going from main5 to
    // main6 or from zoom5 to zoom6 checks that the music stops, and main8 to zoom1 that it starts
    // again.
    const struct {
        const char* screen;
        const char* music;  // "" none
    } cases[] = {{"main1", "MsoundBg1"}, {"main2", "MsoundBg2"}, {"main3", "MsoundBg2"}, {"main4", "MsoundBg2"},
                 {"main5", "MsoundBg2"}, {"main6", ""},          {"main8", ""},          {"zoom1", "MsoundBg2"},
                 {"zoom2", "MsoundBg2"}, {"zoom3", "MsoundBg3"}, {"zoom5", "MsoundBg3"}, {"zoom6", ""},
                 {"zoom4", ""}};
    // panel3 at 1 keeps the hub's first talk from opening when the level attaches on main4.
    host.games[1] = playedRecord("main4", {{"panel3", 1}, {"puzzle3", 1}, {"panel4", 1}});
    attach1();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.screen);
        // Checks the table's answer first and what is really sounding further down, so a failure
        // tells a wrong row from a wrong playback.
        EXPECT_EQ(LevelSoundChannels::musicFor(level->rows(), c.screen), c.music);
        level->gameMc->gotoAndStop(c.screen);
        std::string playing;
        // Other sounds may be playing as well, so only names that begin with MsoundBg count; the
        // string stays empty when there are none.
        for (const SoundPlay& p : sound.playing())
            if (p.name.rfind("MsoundBg", 0) == 0) playing = p.name;
        EXPECT_EQ(playing, c.music);
    }
}

// ---------------------------------------------------------------- glitter

TEST_F(Level1Scenes, TheGlitterMarksFollowTheHelpAtOnce) {
    host.games[1] = playedRecord("main1", {{"puzzle3", 1}, {"panel4", 1}, {"task1", 1}});
    attach1();
    EXPECT_FALSE(shows("mov5.gl"));
    // No virtual time is run between the switch and the checks, so the marks must change within
    // the call itself.
    level->setGlitter(true);
    EXPECT_TRUE(shows("mov5.gl"));
    EXPECT_TRUE(art::clip(at("mov5.gl"))->isPlaying());
    // Needed beside the tappable check: the mark is a child of mov5, and tappable also accepts a
    // hit on something inside its target.
    EXPECT_FALSE(at("mov5.gl")->mouseEnabled());
    EXPECT_TRUE(tappable("mov5")) << "a mark takes no taps from its hotspot";
    level->setGlitter(false);
    EXPECT_FALSE(shows("mov5.gl"));
    // Switching off also rewinds the mark, so it isn't left hidden in the middle of its animation.
    EXPECT_EQ(art::currentFrame(at("mov5.gl")), 1);
}

// ---------------------------------------------------------------- the hub's dialogues

TEST_F(Level1Scenes, TheHubShowsItsFirstTalkOnceAndTheLastOneWhenBothScenesAreDone) {
    // panel3 at 1 means the first talk is over and panel5 at 1 the last one. Page 11 needs
    // puzzle23 at 2 and puzzle28 at 3 together; with puzzle23 alone, the third case, nothing
    // opens.
    const struct {
        std::vector<std::pair<std::string, int>> values;
        int page;  // 0 none
    } cases[] = {
        {{}, 8},
        {{{"panel3", 1}}, 0},
        {{{"panel3", 1}, {"puzzle23", 2}}, 0},
        {{{"panel3", 1}, {"puzzle23", 2}, {"puzzle28", 3}}, 11},
        // Both rules hold: the last talk replaces the first.
        {{{"puzzle23", 2}, {"puzzle28", 3}}, 11},
        {{{"panel3", 1}, {"panel5", 1}, {"puzzle23", 2}, {"puzzle28", 3}}, 0},
    };
    for (const auto& c : cases) {
        host.games[1] = playedRecord("main4", c.values);
        attach1();
        EXPECT_EQ(page(), c.page);
        leaveLevel();
    }
}

}  // namespace
}  // namespace qm::shell_test

namespace qm::shell_test {
namespace {

// The controls lie in mcGamePlayUI over the scene, so both sides are checked: each button receives
// its own press, and the layer lets presses between them through to the hotspots.
TEST_F(Level1Scenes, TheHeadsUpDisplaysButtonsAndTheSceneBetweenThemTakeTaps) {
    host.games[1] =
        playedRecord("main1", {{"ipuzzle7b", 1}, {"puzzle2", 1}, {"puzzle3", 1}, {"panel4", 1}, {"task1", 1}});
    attach1();
    loop.runFor(500);
    for (const char* control : {"Menu", "hint_btn", "bag", "taskl"}) {
        // Looked up in the play interface rather than through tappable, which searches only the
        // level's root clip.
        auto button = level->panels().mcGamePlayUI->find(control);
        ASSERT_TRUE(button) << control;
        Rect b = button->getBounds();
        DisplayObject* hit = stage.objectUnderPoint(b.x + b.width / 2, b.y + b.height / 2);
        bool reachesIt = false;
        // The stage may return a part inside the button, so the walk goes up through the parents;
        // if nothing was hit, the loop doesn't run and the check fails.
        for (DisplayObject* p = hit; p; p = p->parent()) reachesIt = reachesIt || p == button.get();
        EXPECT_TRUE(reachesIt) << control;
    }
    for (const char* hotspot : {"mov1", "mov4", "mov9"}) EXPECT_TRUE(tappable(hotspot)) << hotspot;
}

}  // namespace
}  // namespace qm::shell_test
