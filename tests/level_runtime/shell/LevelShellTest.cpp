// The level shell: labels bound to handlers, attach with and without a saved record, the
// language change, the panel cache across levels, "game" again, and what is left when the
// level goes.
#include <memory>
#include <set>
#include <stdexcept>

#include "tests/level_runtime/shell/ShellFixture.h"

namespace qm::shell_test {
namespace {

// Runs a LevelContainer through its whole life on the test stage: attach, title page, play,
// language change, play again and leaving. The small script adds the name of each handler to ran,
// which shows what a move of the game clip set off. Progress lives in two places, the level's
// memory and its state record, and many tests compare the two, or compare the record with what the
// host was given to store. Panels outlive a level in the host's cache, so the later tests attach a
// second level, or hold on to panels, to see what the first one left behind.
class LevelShell : public ShellFixture {
protected:
    // The base set-up comes first, as it checks the bridge and puts the holder on the stage. The
    // links are filled before any test attaches a level, because the level writes its own entry in
    // play.
    void SetUp() override {
        ShellFixture::SetUp();
        // One walkthrough link a level, as the host keeps them: "" for level 0, then 50 levels.
        host.fields.arrWalkthroughUrl = Value::array();
        // This entry makes the index equal to the level number, so at(7) is the link of level 7.
        host.fields.arrWalkthroughUrl.push(Value(""));
        for (int n = 1; n <= 50; ++n) host.fields.arrWalkthroughUrl.push(Value(0));
    }
};

// ---------------------------------------------------------------- label binding

struct BindingCase {
    const char* name;
    const char* label;
    // The handlers expected to run, in order, by the names the script adds to ran; an empty list
    // means that the move must run nothing.
    std::vector<std::string> runs;
};

class LabelBinding : public LevelShell, public ::testing::WithParamInterface<BindingCase> {};

TEST_P(LabelBinding, RunsTheHandlerOfTheFramesLastLabelOnly) {
    attach();
    ASSERT_EQ(label(), "main1");
    // attach() has already run the handlers on the way to main1, and their names would otherwise
    // stand in front of the expected ones.
    ran.clear();
    level->gameMc->gotoAndStop(GetParam().label);
    EXPECT_EQ(ran, GetParam().runs);
    // The playhead must arrive even where no handler runs, as with nohandler. For zoom1 and zoom2
    // the frame is the same one.
    EXPECT_EQ(level->gameMc->currentFrame(), level->gameMc->frameOfLabel(GetParam().label));
}

// zoom1 and zoom2 sit on one frame, so going to either label runs zoom2 alone. Going to main1
// while it is already shown runs nothing, so a repeated move does not start a screen twice.
INSTANTIATE_TEST_SUITE_P(Labels, LabelBinding,
                         ::testing::Values(BindingCase{"WithoutHandler", "nohandler", {}},
                                           BindingCase{"TwoOnOneFrameFirst", "zoom1", {"zoom2"}},
                                           BindingCase{"TwoOnOneFrameSecond", "zoom2", {"zoom2"}},
                                           BindingCase{"Scene", "main2", {"main2"}},
                                           BindingCase{"FrameAlreadyShown", "main1", {}}),
                         [](const auto& info) { return std::string(info.param.name); });

// ---------------------------------------------------------------- attach

TEST_F(LevelShell, FirstAttachWithoutARecordGoesFromTheTitleStraightIntoPlayInTheHostsMode) {
    attach(7, false);
    // The title page: Play armed, Continue dimmed and not armed.
    EXPECT_EQ(label(), "start");
    // The empty handler moves the clip on to start, and the script has no handler for that label,
    // so one name is all that is recorded.
    EXPECT_EQ(ran, (std::vector<std::string>{"empty"}));
    ASSERT_TRUE(level->pages().btnContinue);
    EXPECT_DOUBLE_EQ(level->pages().btnContinue->alpha(), 0.5);
    EXPECT_FALSE(level->pages().btnContinue->hasEventListener(EventType::PointerDown));
    EXPECT_TRUE(level->pages().btnPlay->hasEventListener(EventType::PointerDown, "btnPlayclickfun"));
    // Without progress the record was replaced by an empty one and written.
    ASSERT_EQ(host.count("storeData1"), 1);
    // Read before play begins, because a stored Value shares its object with the record it was
    // copied from and play goes on to write into the level's record.
    EXPECT_TRUE(host.stored.back().keys().empty());

    level->enterPlay();
    EXPECT_EQ(label(), "main1");
    EXPECT_TRUE(level->mode()._Hardmode);
    EXPECT_FALSE(level->mode()._Mediummode);
    EXPECT_TRUE(level->stateRecord().get("_Hardmode").asBool());
    // The second of the script's three walkthrough entries has replaced the 0 that SetUp put at
    // this level's index.
    EXPECT_EQ(host.fields.arrWalkthroughUrl.at(7).asText(), "hard-off");
    // The heads-up display and the settings panel sit in their holders.
    EXPECT_EQ(level->find("gameMc.gamebtn")->getChildAt(0), level->panels().mcGamePlayUI);
    EXPECT_EQ(level->find("gameMc.S_mc")->getChildAt(0), level->panels().settingMc);
    EXPECT_FALSE(level->panels().settingMc->visible());
}

struct RecordCase {
    const char* name;
    bool recordHard, recordMedium, hasMode;
    bool hostHard, hostMedium;
    // Whether the saved progress survives the attach; otherwise the level starts over with a new
    // record.
    bool keeps;
};

class AttachWithRecord : public LevelShell, public ::testing::WithParamInterface<RecordCase> {};

TEST_P(AttachWithRecord, KeepsProgressMadeInTheHostsModeAndRestartsOtherwise) {
    const RecordCase& c = GetParam();
    Value record = savedRecord(c.recordHard, c.recordMedium);
    // Removes both keys instead of setting them to false, to give a record that says nothing about
    // its mode.
    if (!c.hasMode) {
        record.erase("_Hardmode");
        record.erase("_Mediummode");
    }
    host.games[7] = record;
    host.fields.Hardmode = c.hostHard;
    host.fields.Mediummode = c.hostMedium;
    attach();
    if (c.keeps) {
        EXPECT_EQ(level->var("puzzle1"), 3);
        EXPECT_EQ(level->progress().timeCount, 125);
        EXPECT_EQ(label(), "main2");
        // The level must go on with the very object the host keeps, not with a copy, and it has
        // nothing to write back at this point.
        EXPECT_TRUE(level->stateRecord().isSameObject(record));
        EXPECT_EQ(host.count("storeData1"), 0);
    } else {
        EXPECT_EQ(level->var("puzzle1"), 0);
        EXPECT_EQ(level->progress().timeCount, 0);
        EXPECT_EQ(label(), "main1");
        EXPECT_FALSE(level->stateRecord().isSameObject(record));
        // A new record went to the band file; the old progress is not in it.
        ASSERT_GE(host.count("storeData1"), 1);
        EXPECT_TRUE(host.stored.back().isSameObject(level->stateRecord()));
        EXPECT_FALSE(host.stored.back().has("puzzle1"));
        // The new record may already hold a time of its own, so the key is allowed and only the
        // old value of 125 is ruled out.
        EXPECT_FALSE(host.stored.back().has("timeCount") && host.stored.back().get("timeCount").asInt() == 125);
    }
    EXPECT_EQ(level->mode()._Hardmode, c.hostHard);
    // Hard wins over medium in the expected value, so medium is expected only when the host is not
    // in hard mode.
    EXPECT_EQ(level->mode()._Mediummode, !c.hostHard && c.hostMedium);
}

// The rows follow the host's isChanged(): progress is dropped when the host's mode is not the one
// in the record. For MediumInHard the host has hard set and the record does not, so it restarts.
// Without mode keys neither mode matches, and NoModeInHard restarts as well.
INSTANTIATE_TEST_SUITE_P(Modes, AttachWithRecord,
                         ::testing::Values(RecordCase{"HardInHard", true, false, true, true, false, true},
                                           RecordCase{"MediumInMedium", false, true, true, false, true, true},
                                           RecordCase{"MediumInHard", false, true, true, true, false, false},
                                           RecordCase{"HardInMedium", true, false, true, false, true, false},
                                           RecordCase{"NoModeInHard", false, false, false, true, false, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(LevelShell, AtTheTitleASavedRecordArmsContinueWhichResumesTheSavedScreen) {
    // The record is in hard mode, the mode the host starts with, so it survives the attach and
    // there is something to continue.
    host.games[7] = savedRecord(true, false, "main2");
    attach(7, false);
    ASSERT_EQ(label(), "start");
    EXPECT_DOUBLE_EQ(level->pages().btnContinue->alpha(), 1);
    press(level->pages().btnContinue);
    EXPECT_EQ(label(), "main2");
    EXPECT_EQ(level->var("puzzle1"), 3);
    // Continue disarms itself.
    EXPECT_FALSE(level->pages().btnContinue->hasEventListener(EventType::PointerDown, "btnContinueclickfun"));
}

// ---------------------------------------------------------------- instructions page

struct InstructionCase {
    const char* language;
    int column;
    int frame;
    const char* text;  // what Txtbox1 shows
};

class InstructionsPage : public LevelShell, public ::testing::WithParamInterface<InstructionCase> {};

TEST_P(InstructionsPage, FillsItsBoxesFromTheLevelsTableInTheLanguagesColumn) {
    // The key fills index 0, so the text for column n stands at index n and reads "text n". French
    // in column 3 must therefore show "text 3".
    Value row = Value::array({Value("L7_instructiontext_1")});
    for (int c = 1; c <= 26; ++c) row.push(Value("text " + std::to_string(c)));
    // The key starts with L7_, the prefix the script builds from the level number, so it fits only
    // the attach(7) below.
    host.table.set("L7_instructiontext_1", row);
    host.language = GetParam().language;
    host.languageIndex = GetParam().column;
    attach(7, false);
    level->gameMc->gotoAndStop("inst");
    auto box = level->gameMc->find("intstbox1");
    EXPECT_EQ(art::currentFrame(box), GetParam().frame);
    EXPECT_EQ(art::textOf(box->find("Txtbox1")), GetParam().text);
    EXPECT_FALSE(level->gameMc->find("Ttxt1")->mouseEnabled());
    // Its next button goes on to play.
    press(level->pages().instmc->find("nxtbtn"));
    EXPECT_EQ(label(), "main1");
}

// Column and frame do not follow each other: arabic is in column 2 but shows frame 3, and hebrew
// is in column 22 but shows frame 4.
INSTANTIATE_TEST_SUITE_P(Languages, InstructionsPage,
                         ::testing::Values(InstructionCase{"english", 1, 2, "text 1"},
                                           InstructionCase{"french", 3, 1, "text 3"},
                                           InstructionCase{"arabic", 2, 3, "text 2"},
                                           InstructionCase{"hebrew", 22, 4, "text 22"}),
                         [](const auto& info) { return std::string(info.param.language); });

// ---------------------------------------------------------------- language change

TEST_F(LevelShell, ALanguageChangeReturnsToTheTitleWhereContinueKeepsAndStartOverResetsProgress) {
    host.games[7] = savedRecord(true, false, "main2");
    attach();
    ASSERT_EQ(label(), "main2");
    // Changed after the attach, so this value is in the running level and was not in the record it
    // started from. It tells kept progress from progress reloaded out of the old save.
    level->setVar("puzzle2", 4);

    // The host's language has to change first, as changeLanguage() takes the new one from the host
    // it is given.
    host.language = "french";
    level->changeLanguage(host, bridge);
    EXPECT_EQ(label(), "start");
    EXPECT_EQ(bridge->Language, "french");
    // The new Play button came in the new language.
    ASSERT_TRUE(level->pages().btnPlay->asClip());
    EXPECT_EQ(level->pages().btnPlay->asClip()->currentLabel(), "french");
    EXPECT_EQ(level->var("puzzle2"), 4);

    // Play with progress asks first; its start over resets.
    press(level->pages().btnPlay);
    EXPECT_TRUE(level->pages().MSharepopup->visible());
    EXPECT_EQ(label(), "start");
    // This is the popup's own btnPlay, a different control from the page's Play button. Only this
    // second press resets, both in memory and in the record.
    press(level->pages().MSharepopup->find("btnPlay"));
    EXPECT_FALSE(level->pages().MSharepopup->visible());
    EXPECT_EQ(label(), "main1");
    EXPECT_EQ(level->var("puzzle2"), 0);
    EXPECT_FALSE(level->stateRecord().has("puzzle2"));
}

TEST_F(LevelShell, ContinueAfterALanguageChangeResumesWithTheSameProgress) {
    host.games[7] = savedRecord(true, false, "main2");
    attach();
    level->setVar("puzzle2", 4);
    host.language = "german";
    level->changeLanguage(host, bridge);
    press(level->pages().btnContinue);
    EXPECT_EQ(label(), "main2");
    EXPECT_EQ(level->var("puzzle2"), 4);
    // The record is checked as well as the memory, because a value kept in memory alone would be
    // lost at the next save.
    EXPECT_EQ(level->stateRecord().get("puzzle2").asInt(), 4);
}

TEST_F(LevelShell, TheBranchAndModeSettersWriteMemoryAndRecordTogetherWhilePresetsLeaveTheRecord) {
    attach();
    // Asks the level for its record at each call, so a comparison does not rest on a Value fetched
    // earlier.
    auto recorded = [&](const char* key) { return level->stateRecord().get(key); };
    level->setBranch(true);
    EXPECT_TRUE(level->mode().dynamicgame);
    EXPECT_EQ(recorded("dynamicgame"), Value(true));
    level->presetBranch(false);
    EXPECT_FALSE(level->mode().dynamicgame);
    // The preset has turned the branch off in memory while the record still says true; the two may
    // differ until the next setter writes both.
    EXPECT_EQ(recorded("dynamicgame"), Value(true));
    level->setMediummode(true);
    EXPECT_EQ(recorded("_Mediummode"), Value(true));
    level->presetMode(false, false);
    EXPECT_EQ(recorded("_Mediummode"), Value(true));
    // A held record takes the branch when the hold ends; memory has it at once.
    level->holdRecord();
    level->setBranch(false);
    EXPECT_FALSE(level->mode().dynamicgame);
    EXPECT_EQ(recorded("dynamicgame"), Value(true));
    level->releaseRecord();
    EXPECT_EQ(recorded("dynamicgame"), Value(false));
}

TEST_F(LevelShell, TheCounterSettersWriteMemoryAndRecordTogetherWhilePresetsLeaveTheRecord) {
    // Each counter goes through the same steps. Setting 5 puts 5 in both places, and the preset 9
    // changes memory only. Setting 7 during a hold gives 7 in memory and leaves 5 in the record
    // until the release. The preset 9 does not reach the record at the release.
    attach();
    const struct {
        const char* key;
        void (LevelContainer::*set)(int);
        void (LevelContainer::*preset)(int);
        int LevelProgress::*field;
    } counters[] = {
        {"timeCount", &LevelContainer::setTimeCount, &LevelContainer::presetTimeCount, &LevelProgress::timeCount},
        {"procount", &LevelContainer::setProcount, &LevelContainer::presetProcount, &LevelProgress::procount},
    };
    for (const auto& c : counters) {
        // Both counters share the checks below, so the key in the trace tells which one failed.
        SCOPED_TRACE(c.key);
        auto recorded = [&] { return level->stateRecord().get(c.key); };
        (*level.*c.set)(5);
        EXPECT_EQ(level->progress().*c.field, 5);
        EXPECT_EQ(recorded(), Value(5));
        (*level.*c.preset)(9);
        EXPECT_EQ(level->progress().*c.field, 9);
        EXPECT_EQ(recorded(), Value(5));
        // A held record takes the count when the hold ends; memory has it at once.
        level->holdRecord();
        (*level.*c.set)(7);
        EXPECT_EQ(level->progress().*c.field, 7);
        EXPECT_EQ(recorded(), Value(5));
        level->releaseRecord();
        EXPECT_EQ(recorded(), Value(7));
    }
}

TEST_F(LevelShell, TheScreenSetterWritesTheLabelAndMarksTheRecordSaved) {
    attach();
    // The attach has already run main1's handler, which sets the screen through the same setter.
    // An empty record is needed to see hasSaved() turn from false to true.
    level->setRecord(Value::object());
    level->holdRecord();
    level->setCurrentlabel("main2");
    EXPECT_EQ(level->navigation().currentlabel, "main2");
    EXPECT_FALSE(level->hasSaved()) << "a held record takes the screen when the hold ends";
    level->releaseRecord();
    EXPECT_EQ(level->stateRecord().get("labelname"), Value("main2"));
    EXPECT_TRUE(level->hasSaved());
}

// ---------------------------------------------------------------- the panel cache

TEST_F(LevelShell, ASecondLevelReusesTheCachedPanelsAndNoHandlerOfTheFirstFires) {
    attach(7);
    auto hud = level->panels().mcGamePlayUI;
    auto bar = level->panels().puzzle_design;
    auto hint = level->panels().hintUI;
    // Keeping the old button alive also keeps its address taken, so the comparison with the new
    // one below cannot match by chance.
    auto firstMute = level->panels().settingMc->find("gbtnMute");
    int firstLevelPresses = 0;
    level->listen(hint, EventType::PointerDown, "BghintFun", [&](Event&) { ++firstLevelPresses; });
    std::weak_ptr<LevelContainer> first = level;
    leave();
    // The fixture has dropped its own pointer, so an expired one shows that no listener, timer or
    // cached panel still owns the level.
    EXPECT_TRUE(first.expired());

    attach(8);
    EXPECT_EQ(level->panels().mcGamePlayUI, hud);
    EXPECT_EQ(level->panels().puzzle_design, bar);
    EXPECT_EQ(level->panels().hintUI, hint);
    // Panels with controls were reset: their controls are new.
    EXPECT_NE(level->panels().settingMc->find("gbtnMute"), firstMute);
    EXPECT_EQ(level->panels().settingMc->find("gbtnMute")->asClip()->currentFrame(), 1);
    // The hint button was reused as it is; the first level's handler is gone with the level.
    press(hint);
    EXPECT_EQ(firstLevelPresses, 0);
    EXPECT_FALSE(hint->hasEventListener(EventType::PointerDown, "BghintFun"));
    // The bar comes from the cache and both levels have armed this button. Exactly one entry in
    // the log shows that the first level's handler was taken off and not merely added to.
    press(bar->find("Earn_btn"));
    EXPECT_EQ(host.count("EarnPanelFun"), 1);
}

TEST_F(LevelShell, EveryPanelRowFillsThePanelOfItsOwnNameWithTheOneTheCacheKeeps) {
    attach();
    // Plain addresses are enough to tell the panels apart, because the level and the cache keep
    // them alive during the loop.
    std::set<DisplayObject*> made;
    for (const PanelRole& role : LevelContainer::standardPanels()) {
        SCOPED_TRACE(role.field);
        auto panel = level->panel(role.field);
        ASSERT_NE(panel, nullptr);
        EXPECT_EQ(panel, host.fields.panelCache.get(role.cacheName));
        made.insert(panel.get());
    }
    EXPECT_EQ(made.size(), LevelContainer::standardPanels().size()) << "no two names share a panel";
    EXPECT_EQ(level->panel("mcGamePlayUI"), level->hud());
    EXPECT_EQ(level->panel("puzzle_design"), level->puzzleBar());
    EXPECT_EQ(level->panel("Mtxt"), nullptr) << "a part of gameMc is no panel of the library";
    // The last letter differs in case from the real name. Reading a name that is no panel gives
    // null, but setting one throws, so a misspelt name cannot store a panel where nobody looks for
    // it.
    EXPECT_THROW(level->setPanel("mcGamePlayUi", std::make_shared<Clip>()), std::invalid_argument);
}

TEST_F(LevelShell, AHostWithoutTheCacheGetsNewPanelsAtEveryGameAndKeepsNone) {
    // The host reports caching through its isVersionNumber property, which is now absent for the
    // level.
    host.caching = false;
    attach();
    // Holding the first panel keeps its address from being reused, so a different pointer after
    // the second enterPlay() really means a new panel.
    auto hud = level->panels().mcGamePlayUI;
    level->enterPlay();
    EXPECT_NE(level->panels().mcGamePlayUI, hud);
    EXPECT_FALSE(host.fields.panelCache.has("hidden_mcGamePlayUI"));
    EXPECT_FALSE(host.fields.panelCache.has("Glitter"));
}

TEST_F(LevelShell, GameAgainResetsThePanelsFromTheCacheAndResumesWithTheProgressUnchanged) {
    attach();
    level->gameMc->gotoAndStop("main2");
    level->setVar("puzzle1", 2);
    auto hud = level->panels().mcGamePlayUI;
    const int stores = host.count("storeData1");
    // Puts a mark on the panel: the host still has music on, so a panel that is properly reset
    // must come back on frame 1.
    level->panels().settingMc->find("gbtnMute")->asClip()->gotoAndStop(2);

    level->enterPlay();
    EXPECT_EQ(level->panels().mcGamePlayUI, hud);
    EXPECT_EQ(level->panels().settingMc->find("gbtnMute")->asClip()->currentFrame(), 1);
    EXPECT_EQ(label(), "main2");
    EXPECT_EQ(level->var("puzzle1"), 2);
    // Entering play again resumes from the record the level already has, so it must not write to
    // the host.
    EXPECT_EQ(host.count("storeData1"), stores);
    EXPECT_TRUE(level->mode()._Hardmode);
}

// ---------------------------------------------------------------- leaving

TEST_F(LevelShell, AfterTheLevelLeavesNoTimerTweenOrListenerOfItIsAlive) {
    attach();
    // The panels are held here so that their listeners can still be looked at once the level is
    // gone.
    auto bar = level->panels().puzzle_design;
    auto hint = level->panels().hintUI;
    bool timerRan = false;
    level->after(1000, [&] { timerRan = true; });
    // At 5000 the tween is far from finished when the level leaves after 1500, so leaving has to
    // cancel it.
    level->tween(level->panels().mcGamePlayUI, 5000, TweenTo{.alpha = 0.2});
    ASSERT_GT(tweener.count(), 0u);
    // Shows that the listener was there, which gives the check for its absence after leaving its
    // meaning.
    ASSERT_TRUE(bar->find("Earn_btn")->hasEventListener(EventType::PointerDown, "Earn_btnfun"));
    ASSERT_GT(level->liveListeners(), 0u);
    loop.runFor(1500);  // the play clock ticks
    ASSERT_TRUE(timerRan);
    timerRan = false;
    // The first timer proved that timers run. This one is still pending at leaving and would be
    // due within the 5000 that the loop runs afterwards.
    level->after(1000, [&] { timerRan = true; });

    std::weak_ptr<LevelContainer> gone = level;
    leave();
    EXPECT_TRUE(gone.expired());
    EXPECT_EQ(tweener.count(), 0u);
    EXPECT_FALSE(bar->find("Earn_btn")->hasEventListener(EventType::PointerDown, "Earn_btnfun"));
    EXPECT_FALSE(bar->find("Menu")->hasEventListener(EventType::PointerDown));
    EXPECT_FALSE(hint->hasEventListener(EventType::PointerDown));
    EXPECT_FALSE(
        host.fields.panelCache.get("hidden_mcGamePlayUI")->find("taskl")->hasEventListener(EventType::PointerDown));
    loop.runFor(5000);
    EXPECT_FALSE(timerRan);
    // Nothing of the level keeps the loop busy: what is left are the host's own.
    EXPECT_TRUE(loop.runUntilIdle(100));
}

TEST_F(LevelShell, ALeftLevelStartsNothingMore) {
    attach();
    // Released but still held by the fixture, as when a late callback reaches a level that is
    // already on its way out.
    level->release();
    // An id of 0 means that no timer was started; listen() returns nothing to check, so the panel
    // itself is asked.
    EXPECT_EQ(level->after(10, [] {}), 0u);
    EXPECT_EQ(level->every(10, [] {}), 0u);
    level->listen(level->panels().hintUI, EventType::PointerDown, "late", [](Event&) {});
    EXPECT_FALSE(level->panels().hintUI->hasEventListener(EventType::PointerDown, "late"));
    // leave() calls release() a second time, so a repeated release has to be harmless. It also
    // clears the fixture's level, which makes the leave() in TearDown return at once.
    leave();
}

}  // namespace
}  // namespace qm::shell_test
