// Texts: the message box's timing with overlapping messages, the language box rule, the
// need-object rows and the level's message map.
#include "tests/level_runtime/EngineFixture.h"

namespace qm::engine_test {
namespace {

// Checks which text a message frame shows and when the message box appears and goes away. SetUp
// puts a hidden 23-frame box with a language box inside it under gameMc, and adds two texts.
// MFuntxt takes a frame, moves the box to it, fills the field with the text of the mapped key and
// shows the box. A hide follows 3000 ms after each message and is not cancelled by a later one, so
// the tests depend on exact loop times.
class EngineMessages : public EngineFixture {
public:
    void SetUp() override {
        EngineFixture::SetUp();
        // Level 1's map: frames 1..14 show keys 1..14, frames 15..23 keys 19..27.
        rows().messages = {{1, 14, 1}, {15, 23, 19}};
        auto box = makeClip("Mtxt", 23);
        box->addChild(makeLangBox());
        box->setVisible(false);
        gameMc->addChild(box);
        // The number in a text's name is the key, not the frame: frame 2 maps to key 2, but frame
        // 15 maps to key 19.
        addText("L1_interacttext_2", "short");
        addText("L1_interacttext_19", "a much longer remark that wraps over several lines of the message box for sure");
    }
    std::shared_ptr<DisplayObject> box() const { return at("Mtxt"); }
    TextField& field() const { return *gameMc->findAs<TextField>("Mtxt.lang_box.Txtbox1"); }
};

TEST_F(EngineMessages, TheLevelsMapFromFrameToKey) {
    // A row holds first frame, last frame and first key, so frame 23 gives 23 - 15 + 19 = 27.
    // Frames 0 and 24 lie outside both rows and give 0.
    const struct { int frame, key; } cases[] = {{1, 1}, {14, 14}, {15, 19}, {23, 27}, {24, 0}, {0, 0}};
    for (const auto& c : cases) EXPECT_EQ(level->texts().messageKey(c.frame), c.key) << c.frame;
}

TEST_F(EngineMessages, ASecondMessageTakesTheFirstsPlaceAndGoesWithTheFirstsHide) {
    // Taken before the first message, because MFuntxt moves and resizes the field.
    const double y0 = field().y();
    const double h0 = field().height();
    level->texts().MFuntxt(2);
    EXPECT_TRUE(box()->visible());
    EXPECT_EQ(art::currentFrame(box()), 2);
    EXPECT_EQ(field().text(), "short");
    const double firstTop = field().y();
    // The old height loses its fraction before it is halved. With y0 10, h0 41.5 and a new height
    // of 20, the top is 10 + 20.5 - 10 = 20.5.
    EXPECT_DOUBLE_EQ(firstTop, y0 + static_cast<int>(h0) / 2.0 - field().height() / 2.0) << "centred on its line";
    EXPECT_EQ(level->texts().bit(), 1);

    // Counted from the first message, the second comes at 1000 ms, the first hide at 3000 and the
    // second hide at 4000. The third message is shown at 3000, so it is up for just 1000 ms.
    loop.runFor(1000);
    level->texts().MFuntxt(15);
    EXPECT_EQ(art::currentFrame(box()), 15);
    EXPECT_EQ(field().text(), "a much longer remark that wraps over several lines of the message box for sure");
    EXPECT_GT(field().numLines(), 1);
    EXPECT_DOUBLE_EQ(field().y(), static_cast<int>(firstTop)) << "at the first one's top, not centred";

    loop.runFor(1999);
    EXPECT_TRUE(box()->visible());
    loop.runFor(1);
    EXPECT_FALSE(box()->visible()) << "2000 ms after the second: the first one's hide";
    EXPECT_EQ(level->texts().bit(), 0);
    level->texts().MFuntxt(2);
    EXPECT_TRUE(box()->visible());
    loop.runFor(1000);
    EXPECT_FALSE(box()->visible()) << "the second message's own hide falls now";
    EXPECT_EQ(level->texts().bit(), 0);
}

// Our art draws no words on the Arabic and Hebrew frames: they show the table's text too.
TEST_F(EngineMessages, HebrewShowsItsOwnFrameWithTheTablesText) {
    host.language = "hebrew";
    level->texts().MFuntxt(2);
    EXPECT_EQ(art::currentFrame(at("Mtxt.lang_box")), 4);
    EXPECT_EQ(field().text(), "short");
    loop.runFor(LevelTexts::kMessageMs);
    EXPECT_FALSE(box()->visible());
}

TEST_F(EngineMessages, LanguageBoxVariants) {
    const struct {
        const char* language;
        int frame;
    } cases[] = {{"english", 2}, {"arabic", 3}, {"hebrew", 4}, {"vietnamese", 5}, {"french", 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.language);
        host.language = c.language;
        // Emptied on each pass, so the text left by the previous language cannot satisfy the
        // check.
        field().setText("");
        level->texts().fillLangBox(at("Mtxt.lang_box"), "L1_interacttext_2");
        EXPECT_EQ(art::currentFrame(at("Mtxt.lang_box")), c.frame);
        EXPECT_EQ(field().text(), "short");
    }
    EXPECT_EQ(LevelTexts::variantFrame("vietnamese", false), 1) << "a box without a Vietnamese variant";
}

TEST_F(EngineMessages, AMissingKeyShowsEmpty) {
    // Frame 3 maps to key 3, for which SetUp adds no text. The old text makes it visible that the
    // field is cleared and not left alone.
    field().setText("old");
    level->texts().MFuntxt(3);
    EXPECT_EQ(field().text(), "");
    EXPECT_EQ(level->texts().text("L1_nosuch_1"), "");
}

TEST_F(EngineMessages, NeedObjectRowsOfTheOpenPanelEachShowTheirMessage) {
    // A row holds the panel's label, its conditions and the message frame. The panel stands on
    // a27, so the a6 row with frame 8 does not count.
    rows().needObjects = {
        {"a6", {{lt("puzzle6", 1)}}, 8}, {"a27", {{lt("puzzle27", 1)}}, 21}, {"a27", {{lt("puzzle27", 2)}}, 21}};
    auto panel = art::clip(at("panell"));
    panel->gotoAndStop("a27");
    level->texts().needobjtext();
    EXPECT_TRUE(box()->visible());
    EXPECT_EQ(art::currentFrame(box()), 21);
    // With 2, both a27 rows fail, as 2 is below neither 1 nor 2. The box is then hidden by hand
    // because no loop time has passed to hide the first message.
    level->setVar("puzzle27", 2);
    box()->setVisible(false);
    level->texts().needobjtext();
    EXPECT_FALSE(box()->visible()) << "no row holds: nothing shows";
}

}  // namespace
}  // namespace qm::engine_test
