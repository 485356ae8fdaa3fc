// The story dialogue: pages, speakers and voices, the buttons, endings on close and skip.
#include "tests/level_runtime/EngineFixture.h"

namespace qm::engine_test {
namespace {

// Drives the level's Dialogue through open, press and close, and reads the results from the art,
// the level's variables and the sounds still playing. SetUp fills the script's rows and texts,
// builds the stxt box those rows are shown in, and starts the scene music, so each test begins on
// main1 with the box hidden. The rows have to be in place before a dialogue opens, since pages,
// speakers, voices and endings come from them.
class EngineDialogue : public EngineFixture {
public:
    // Counts the runs of the second ending's callback, so a test can tell one run from none or
    // two.
    int thenRuns = 0;

    void SetUp() override {
        EngineFixture::SetUp();
        thenRuns = 0;
        // Pages 1 and 2 are one dialogue ending on page 2's close; page 3 ends on close or skip.
        DialogueRows& d = rows().dialogue;
        // The first number in a page picks the speaker's text: 4 on page 2 leads to
        // L1_starttextname_4, Mira. The last two pick the ending for close and for skip, counted
        // from 1, with 0 for none.
        d.pages = {{0, "text1", 0, 0}, {4, "text2", 1, 0}, {2, "text3", 2, 2}};
        // Ending 1 sets panel6 to 1 and puzzle40 to 2, then plays zm3 from its label a2.
        d.endings = {{{{"panel6", 1}, {"puzzle40", 2}}, "zm3", "a2", "", false, {}},
                     {{{"panel1", 1}}, "", "", "footstep", true, [this](LevelContainer&) { ++thenRuns; }}};
        rows().music = {{"main1", "MsoundBg1"}};
        // The rows name a voice text1, but the class played is text1_1, so the known names carry
        // the number. A name left out here would still be noted in host.played.
        host.sounds = {"MsoundBg1", "text1_1", "text2_1", "text3_1", "footstep_1"};
        for (int k = 1; k <= 3; ++k) addText("L1_starttext_" + std::to_string(k), "page " + std::to_string(k));
        addText("L1_starttextname_4", "Mira");
        addText("L1_starttextname_2", "Old Tom");

        auto box = makeClip("stxt", 3);
        box->addChild(makeLangBox());
        for (const char* name : {"nextbtn", "prevbtn", "closetextbtn"}) {
            auto button = makeClip(name);
            button->setBox(40, 40);
            box->addChild(button);
        }
        auto skip = makeClip("skipbtn");
        skip->addChild(makeLanguageClip("txt"));
        box->addChild(skip);
        // Hidden at the start, so a visible box in a test means that open showed it.
        box->setVisible(false);
        gameMc->addChild(box);
        gameMc->addChild(makeClip("zm3", 5, {{"a2", 3}}));
        // Starts the music of main1 after its row is set, so the tests can see a voice silence it
        // and a close bring it back.
        level->sounds().gamesound();
    }
    std::vector<std::string> playing() const {
        std::vector<std::string> names;
        for (const SoundPlay& p : sound.playing()) names.push_back(p.name);
        return names;
    }
    Dialogue& dialogue() { return level->dialogue(); }
    std::shared_ptr<DisplayObject> box() const { return at("stxt"); }
};

TEST_F(EngineDialogue, PagesShowTheirTextSpeakerAndVoice) {
    dialogue().open(1);
    EXPECT_TRUE(box()->visible());
    EXPECT_EQ(textAt("stxt.lang_box.Txtbox1"), "page 1");
    EXPECT_EQ(playing(), std::vector<std::string>{"text1_1"}) << "the line silences the music";
    dialogue().press("nextbtn");
    EXPECT_EQ(dialogue().page(), 2);
    EXPECT_EQ(textAt("stxt.lang_box.Txtbox1"), "page 2");
    EXPECT_EQ(textAt("stxt.lang_box.Txtbox2"), "Mira");
    EXPECT_EQ(playing(), std::vector<std::string>{"text2_1"});
    // Next and previous stay within the dialogue showing: pages 1 and 2.
    dialogue().press("nextbtn");
    EXPECT_EQ(dialogue().page(), 2) << "the dialogue's last page stays";
    EXPECT_EQ(host.played.back(), "text2_1") << "and plays its line again";
    // The first press goes from page 2 to page 1; the second has nowhere to go and must stay
    // there.
    dialogue().press("prevbtn");
    dialogue().press("prevbtn");
    EXPECT_EQ(dialogue().page(), 1);
    dialogue().close();
    dialogue().open(3);
    for (const char* b : {"prevbtn", "nextbtn"}) {
        dialogue().press(b);
        EXPECT_EQ(dialogue().page(), 3) << b << " on a dialogue of one page";
    }
}

TEST_F(EngineDialogue, AnEndingActsOnlyOnTheScreenThatOpenedItsDialogue) {
    gameMc->gotoAndStop("main1");
    dialogue().open(1);
    dialogue().press("nextbtn");
    // The screen changes while the dialogue is open, so the close happens on a screen other than
    // the one it was opened on.
    gameMc->gotoAndStop("main2");
    dialogue().press("closetextbtn");
    EXPECT_FALSE(box()->visible()) << "the dialogue closes";
    EXPECT_EQ(level->var("panel6"), 0) << "but its story step is not taken here";
    EXPECT_EQ(art::currentFrame(at("zm3")), 1);
}

// Page 1 has 0 for its close ending, so there is no story step to take and the box must stay open
// for the player to go on.
TEST_F(EngineDialogue, CloseOnAPageWithoutAnEndingStopsTheVoiceAndTheDialogueStays) {
    dialogue().open(1);
    dialogue().press("closetextbtn");
    EXPECT_TRUE(box()->visible());
    EXPECT_EQ(playing(), std::vector<std::string>{"MsoundBg1"}) << "the scene music comes back";
    EXPECT_EQ(level->var("panel6"), 0);
}

TEST_F(EngineDialogue, EndingsSaveTheStoryStepAndLetTheSceneGoOn) {
    dialogue().open(1);
    dialogue().press("nextbtn");
    dialogue().press("closetextbtn");
    EXPECT_FALSE(box()->visible());
    // A listener left on the hidden box would be there beside the one added by the next open.
    EXPECT_FALSE(box()->hasEventListener(EventType::PointerDown, "stxtfun"));
    // The step is checked in the saved record as well as in the live variable, because a resumed
    // level has only the record.
    EXPECT_EQ(level->stateRecord().get("panel6").asInt(), 1);
    EXPECT_EQ(level->var("puzzle40"), 2);
    // Frame 3 is where the label a2 stands on zm3.
    EXPECT_EQ(art::currentFrame(at("zm3")), 3);
    EXPECT_TRUE(art::clip(at("zm3"))->isPlaying());

    // Skip on page 3: the voice and the music stop first, then its ending.
    dialogue().open(3);
    dialogue().press("skipbtn");
    EXPECT_FALSE(box()->visible());
    EXPECT_EQ(level->var("panel1"), 1);
    EXPECT_EQ(thenRuns, 1);
    // The ending's sound is the only one left, so neither the voice of page 3 nor the scene music
    // came back after it.
    EXPECT_EQ(playing(), std::vector<std::string>{"footstep_1"});
}

TEST_F(EngineDialogue, ASkipWithoutAnEndingOnlyHidesSoTheDialogueComesBack) {
    dialogue().open(1);
    dialogue().press("skipbtn");
    EXPECT_FALSE(box()->visible());
    EXPECT_EQ(level->var("panel6"), 0);
    // No story step was saved by the skip, so the same dialogue can be opened again.
    dialogue().open(1);
    EXPECT_TRUE(box()->visible());
}

TEST_F(EngineDialogue, APressOnTheSkipCaptionCountsAsTheSkipButton) {
    dialogue().open(3);
    Event down(EventType::PointerDown);
    // Sent to the caption inside the button rather than through press(), so the handler itself has
    // to find the button that was meant.
    at("stxt.skipbtn.txt")->dispatchEvent(down);
    EXPECT_FALSE(box()->visible());
    EXPECT_EQ(level->var("panel1"), 1);
}

}  // namespace
}  // namespace qm::engine_test
