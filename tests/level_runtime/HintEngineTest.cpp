// The hint engine: the charge decision, hint keys, and the host's granted / declined /
// never-answered callback through a small hint table.
#include "tests/level_runtime/EngineFixture.h"

namespace qm::engine_test {
namespace {

// Checks when a hint costs something, which key number it is charged under, and what the player
// sees after the host's answer. The first two tests call the pure decisions of HintEngine with
// tables of cases. The rest press the hint button of a built level: the press runs the script's
// hint table, the row that matches becomes a request, and a charge waits in the fake host until
// the test answers it. A second fixture adds an inventory bar for the hints that point at an
// object or drag it with a hand.
TEST(EngineHintCharge, DecisionByKindModeAndPaidKey) {
    const struct {
        const char* name;
        int kind, DummyNo;
        bool hard, medium, paidHard, paidMedium, charged;
    } cases[] = {
        {"spot, hard, not paid", 3, 5, true, false, false, false, true},
        {"free spot 90", 3, 90, true, false, false, false, false},
        {"scene spot 90 is not the free spot", 6, 90, true, false, false, false, true},
        {"kind 20 never charged", 20, 0, true, false, false, false, false},
        {"text, hard, paid in hard", 4, 0, true, false, true, false, false},
        {"text, hard, paid only in medium", 4, 0, true, false, false, true, true},
        {"text, medium, paid only in hard", 4, 0, false, true, true, false, true},
        {"text, medium, paid in medium", 4, 0, false, true, false, true, false},
        {"inventory, neither mode", 1, 0, false, false, false, false, false},
        {"scene, hard", 2, 0, true, false, false, false, true},
        {"scene variant 0, medium", 0, 0, false, true, false, false, true},
    };
    for (const auto& c : cases)
        EXPECT_EQ(HintEngine::needsCharge(c.kind, c.DummyNo, c.hard, c.medium, c.paidHard, c.paidMedium), c.charged)
            << c.name;
}

// Kinds 1, 3 and 4 add their own number to a base, so DummyNo 81 of kind 3 gives 2781. Kinds 0, 2
// and 20 use the HID as it is, and the other kinds listed fall back to the row's number. Each
// argument has a different value, so taking the wrong one shows.
TEST(EngineHintCharge, KeyNumberByKind) {
    const struct {
        int kind, expected;
    } cases[] = {{1, 1400 + 7},  {2, 12},  {0, 12},  {20, 12}, {3, 2700 + 81},
                 {4, 1200 + 14}, {6, 555}, {9, 555}, {42, 555}};
    for (const auto& c : cases)
        EXPECT_EQ(HintEngine::keyNumber(c.kind, /*invDisNo*/ 7, /*HID*/ 12, /*DummyNo*/ 81, /*hintId*/ 14, /*row*/ 555),
                  c.expected)
            << "kind " << c.kind;
}

// Sets up a level in hard mode with the overlays a hint can show, all hidden, so an overlay that
// is visible was shown by the hint under test.
class EngineHints : public EngineFixture {
public:
    // Read at the moment of the press, so a test may fill it after SetUp and change it between
    // presses.
    std::vector<HintRow> table;

    void SetUp() override {
        EngineFixture::SetUp();
        host.fields.WalkThrough_url_no = 1;
        // presetMode takes both flags at once; handing back the current medium flag changes only
        // the hard one.
        level->presetMode(true, level->mode()._Mediummode);
        // A spot hint stops this clip on the frame of its DummyNo (5 lands on frame 5), so it
        // needs more frames than the highest number used here, 90.
        auto spots = makeClip("FreeZoomHintpath_mc", 100);
        // The glow is hung on this child when the hint shows, so each overlay needs one.
        spots->addChild(makeClip("mcHintVis"));
        spots->setVisible(false);
        gameMc->addChild(spots);
        auto hotspots = makeClip("BGHintpath_mc", 40);
        hotspots->addChild(makeClip("mcHintVis"));
        hotspots->setVisible(false);
        gameMc->addChild(hotspots);
        auto box = makeClip("mcHintContainer", 20);
        box->addChild(makeClip("but"));
        box->addChild(makeLangBox());
        box->setVisible(false);
        gameMc->addChild(box);
        level->setPanel("hintGlow", makeClip("hintGlow", 2));
        level->setPanel("puzzle_design", makeClip("puzzle_design"));
        auto hintButton = makeClip("hint_btn");
        // The price on the hint button, which a hint already paid for must hide.
        hintButton->addChild(makeText("txt"));
        level->panels().puzzle_design->addChild(hintButton);
        gameMc->addChild(level->panels().puzzle_design);
        // Ties frame 14 of the text hint to its text key, the frame a request with hintId 14 stops
        // on.
        rows().hints.textFrames = {{14, "L1_paid_hint_2"}};
        addText("L1_paid_hint_2", "slide the blocks");
        // Each SetUp builds a new script with an empty hook, so the hook has to be set again here.
        script->hintTable = [this] { level->hints().runTable(table); };
    }
    void press() { level->hints().BghintFun(); }
    bool spotShows() const { return at("FreeZoomHintpath_mc")->visible(); }
};

TEST_F(EngineHints, GrantedDeclinedOrNeverAnswered) {
    enum class Answer { Granted, Declined, Never };
    const struct {
        const char* name;
        Answer answer;
        bool shows;
    } cases[] = {
        {"granted", Answer::Granted, true}, {"declined", Answer::Declined, false}, {"never", Answer::Never, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Builds a fresh level for each case. The host is a member of the fixture and lives on, so
        // what it recorded has to be cleared by hand at the end of the case.
        SetUp();
        table = {{"main1", {}, HintRow::Action::Hint, {.kind = 3, .DummyNo = 5}}};
        level->setHID(9);
        // Below zero, so that the raise to 0 on a granted hint can be told from a balance left
        // alone.
        host.coins = -3;
        press();
        // One press must ask for exactly one charge; the lines below read that charge, so the test
        // stops here if there is none.
        ASSERT_EQ(host.charges.size(), 1u);
        const FakeHost::Charge charge = host.charges.back();
        EXPECT_EQ(charge.level, 1);
        // Kind 3 adds DummyNo 5 to 2700.
        EXPECT_EQ(charge.zoomID, 2705);
        EXPECT_EQ(charge.kind, 3);
        EXPECT_FALSE(spotShows()) << "nothing shows before the host answers";
        // In the never case the callback is simply not called, and the time run below shows that
        // the hint does not appear by itself.
        if (c.answer != Answer::Never) charge.answer(c.answer == Answer::Granted);
        loop.runFor(1000);
        EXPECT_EQ(spotShows(), c.shows);
        if (c.shows) {
            EXPECT_EQ(art::currentFrame(at("FreeZoomHintpath_mc")), 5);
            EXPECT_EQ(level->panels().hintGlow->parent(), at("FreeZoomHintpath_mc.mcHintVis").get());
            // The HID set above, 9, is what gets listed as shown.
            EXPECT_EQ(level->lists().arrShownHint.dump(), "[9]");
            // Equal in content but not the same array, so adding to the live list later does not
            // alter the saved record by itself.
            EXPECT_EQ(level->stateRecord().get("arrShownHint"), level->lists().arrShownHint);
            EXPECT_FALSE(level->stateRecord().get("arrShownHint").isSameObject(level->lists().arrShownHint))
                << "a copy";
            EXPECT_EQ(host.coins, 0) << "the legacy balance is raised to 0";
        } else {
            // A refusal and silence must leave the same state: nothing listed, nothing saved, the
            // balance as it was.
            EXPECT_EQ(level->lists().arrShownHint.size(), 0u);
            EXPECT_FALSE(level->stateRecord().has("arrShownHint"));
            EXPECT_EQ(host.coins, -3);
        }
        // The button is never disarmed while the host decides: the next press asks again.
        press();
        // The charge from the first press is still in the list, so two means that this press asked
        // again, even after a granted hint.
        EXPECT_EQ(host.charges.size(), 2u);
        host.charges.clear();
    }
}

TEST_F(EngineHints, FreeHintsShowAtOnce) {
    const struct {
        const char* name;
        HintRequest request;
        bool hard, medium;
        const char* overlay;
        const char* screen;   // where the level stands after the hint
        const char* movedTo;  // what the hint's display says it moved the level to
    } cases[] = {
        {"the free spot", {.kind = 3, .DummyNo = 90}, true, false, "FreeZoomHintpath_mc", "main1", ""},
        {"kind 20", {.kind = 20, .HID = 4, .backGoLabel = "main2"}, true, false, "BGHintpath_mc", "main2", "main2"},
        {"kind 20 on its own screen",
         {.kind = 20, .HID = 4, .backGoLabel = "main1"},
         true,
         false,
         "BGHintpath_mc",
         "main1",
         ""},
        {"a level in neither mode", {.kind = 3, .DummyNo = 5}, false, false, "FreeZoomHintpath_mc", "main1", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        // Each call sets one flag and passes the other back unchanged, so after both calls the
        // level has exactly the modes of the row.
        level->presetMode(c.hard, level->mode()._Mediummode);
        level->presetMode(level->mode()._Hardmode, c.medium);
        table = {{"main1", {}, HintRow::Action::Hint, c.request}};
        press();
        // No charge was recorded, so the overlay below appeared without an answer from the host.
        EXPECT_TRUE(host.charges.empty());
        EXPECT_TRUE(at(c.overlay)->visible());
        EXPECT_EQ(gameMc->currentLabel(), c.screen);
        EXPECT_EQ(level->hints().display().screen, c.movedTo);
        // Once the player moves on from the screen the hint took them to, it no longer says so.
        if (*c.movedTo) {
            gameMc->gotoAndStop("main1");
            EXPECT_EQ(level->hints().display().screen, "");
        }
    }
}

TEST_F(EngineHints, APaidPuzzleTextHintIsFreeInItsModeAndHidesThePrice) {
    table = {{"zoom51", {}, HintRow::Action::Hint, {.kind = 4, .hintId = 14}}};
    gameMc->gotoAndStop("zoom51");
    // The payment is listed as the level number 1 followed by the key 1214, which is 1200 plus
    // hintId 14.
    host.paidHard.push(Value("11214"));
    press();
    EXPECT_TRUE(host.charges.empty());
    EXPECT_TRUE(at("mcHintContainer")->visible());
    EXPECT_EQ(art::currentFrame(at("mcHintContainer")), 14);
    EXPECT_EQ(textAt("mcHintContainer.lang_box.Txtbox1"), "slide the blocks");
    EXPECT_FALSE(level->panels().puzzle_design->find("hint_btn.txt")->visible());

    // Played in medium mode, the hard-mode payment does not count.
    level->presetMode(false, level->mode()._Mediummode);
    // The two calls swap hard mode for medium, and the payment stays in the hard list, where it no
    // longer helps.
    level->presetMode(level->mode()._Hardmode, true);
    press();
    ASSERT_EQ(host.charges.size(), 1u);
    EXPECT_EQ(host.charges[0].zoomID, 1214);
}

TEST_F(EngineHints, ARowsOwnKeyNumberIsKeptWithMultipleDrag) {
    // The first row brings its own key, 437788, and must keep it. The second has the same kind and
    // object but no key of its own, so it gets 1400 + 7 = 1407.
    table = {{"main1", {}, HintRow::Action::Hint, {.kind = 1, .invDisNo = 7, .zoomID = 437788, .multipleDrag = true}},
             {"main2", {}, HintRow::Action::Hint, {.kind = 1, .invDisNo = 7}}};
    press();
    gameMc->gotoAndStop("main2");
    press();
    ASSERT_EQ(host.charges.size(), 2u);
    EXPECT_EQ(host.charges[0].zoomID, 437788);
    EXPECT_EQ(host.charges[1].zoomID, 1407) << "the next request computes its key again";
    // The flag belongs to one request; if it stayed set, the second row would not have computed
    // its own key.
    EXPECT_FALSE(level->hints().MultipleDrag);
}

TEST_F(EngineHints, NoRowHoldsClearsThePreviousHintAndChargesNothing) {
    // The first row is free, so a hint is showing before the press on main2, where the row's
    // condition does not hold.
    table = {{"main1", {}, HintRow::Action::Hint, {.kind = 3, .DummyNo = 90}},
             {"main2", [](const LevelContainer&) { return false; }, HintRow::Action::Hint, {.kind = 3, .DummyNo = 6}}};
    press();
    ASSERT_TRUE(spotShows());
    gameMc->gotoAndStop("main2");
    press();
    // The old hint goes away although no new one takes its place.
    EXPECT_FALSE(spotShows());
    EXPECT_TRUE(host.charges.empty());
}

TEST_F(EngineHints, ThePlaceIsTheOpenCloseUpAndAPreStepStaysWhenDeclined) {
    // The place is a label of the close-up panel, not of gameMc. The last two values make up the
    // step before the hint: shut the panel and go to main3.
    table = {{"a6", {}, HintRow::Action::Hint, {.kind = 6, .DummyNo = 3, .zoomID = 99}, true, "main3"}};
    auto panel = at("panell");
    // gameMc is still on main1; the open panel on a6 has to win for the row to match.
    panel->setVisible(true);
    art::clip(panel)->gotoAndStop("a6");
    press();
    ASSERT_EQ(host.charges.size(), 1u);
    // The step was taken before the host was asked, so the refusal holds back the hint but does
    // not reopen the panel or return to main1.
    host.charges[0].answer(false);
    EXPECT_FALSE(panel->visible());
    EXPECT_EQ(gameMc->currentLabel(), "main3");
    EXPECT_FALSE(spotShows());
}

TEST_F(EngineHints, AnAnswerAfterTheLevelLeftDoesNothing) {
    table = {{"main1", {}, HintRow::Action::Hint, {.kind = 3, .DummyNo = 5}}};
    press();
    ASSERT_EQ(host.charges.size(), 1u);
    // The host still holds the callback after the level has left, so a granted answer can arrive
    // when there is nothing to show it on.
    level->detach();
    host.charges[0].answer(true);
    EXPECT_FALSE(spotShows());
    EXPECT_EQ(level->lists().arrShownHint.size(), 0u);
}

}  // namespace
}  // namespace qm::engine_test

namespace qm::engine_test {
namespace {

// Adds an inventory bar of six items, four view zones beneath it and the overlay with the hand's
// start points. Whether an object is in view follows from where its item lies over the zones.
class EngineInventoryHint : public EngineHints {
public:
    void SetUp() override {
        EngineHints::SetUp();
        level->presetMode(false, level->mode()._Mediummode);  // free: the display is what these tests look at
        auto content = makeClip("mcContent");
        auto items = makeClip("mcContainer");
        for (int n = 1; n <= 6; ++n) {
            auto item = makeClip("i" + std::to_string(n), 50);
            item->setBox(90, 90);
            // Items are 100 apart, which puts i6 at 505.
            item->setX(100 * (n - 1) + 5);
            // An object is recognised by the frame its item shows: i6 stands on frame 7, so a hint
            // for invDisNo 7 has to find it there.
            item->gotoAndStop(n == 6 ? 7 : 1);
            item->addChild(makeClip("mj"));
            items->addChild(item);
        }
        content->addChild(items);
        for (int k = 1; k <= 4; ++k) {
            auto zone = makeClip("Hhit" + std::to_string(k));
            zone->setBox(100, 100);
            // The four zones cover 0 to 400 side by side, so i6 at 505 is out of view until the
            // bar is scrolled.
            zone->setX(100 * (k - 1));
            content->addChild(zone);
        }
        gameMc->addChild(content);
        level->setPanel("invUI_mc", makeClip("invUI_mc"));
        for (int n = 1; n <= 6; ++n) level->panels().invUI_mc->addChild(makeClip("cell" + std::to_string(n), 5));
        level->setInventorySlots(6);
        auto overlay = makeClip("InvenHintpath_mc", 10);
        for (const char* name : {"mcHintVis", "mcHintVis1", "ImcHintVis1", "ImcHintVis2", "ImcHintVis3", "ImcHintVis4"})
            overlay->addChild(makeClip(name));
        overlay->find("mcHintVis1")->setX(700);
        overlay->setVisible(false);
        gameMc->addChild(overlay);
        level->setPanel("hintGlow2", makeClip("hintGlow2", 2));
        level->setPanel("Hand_mc1", makeClip("Hand_mc1"));
        level->panels().mcGamePlayUI->addChild(makeClip("hint_btn"));
        // Must come after the button is added to the panel, because this puts the BghintFun
        // listener on it.
        level->hints().armHudHintButton();
    }
    // Dereferences what it finds, so n has to be from 1 to 6.
    Clip& cell(int n) const { return *level->panels().invUI_mc->findAs<Clip>("cell" + std::to_string(n)); }
};

TEST_F(EngineInventoryHint, AnObjectOutOfViewGlowsItsArrowThenItsSlotAfterTheScroll) {
    // Goes straight to the engine without a table row, as the display is all that matters here.
    level->hints().ask({.kind = 1, .invDisNo = 7, .invDrag = false});
    EXPECT_TRUE(at("InvenHintpath_mc")->visible());
    EXPECT_EQ(art::currentFrame(at("InvenHintpath_mc")), 7);
    EXPECT_TRUE(level->navigation().reomvFin);
    EXPECT_EQ(level->panels().hintGlow2->parent(), at("InvenHintpath_mc.mcHintVis1").get())
        << "towards the end of the bar";

    // Scrolling by -200 brings i6 from 505 to 305, inside the fourth zone, which spans 300 to 400.
    at("mcContent.mcContainer")->setX(-200);  // the player scrolls the bar
    level->hints().InventoryDisplay();        // the scroll's end looks again, without a charge
    EXPECT_EQ(art::currentFrame(at("InvenHintpath_mc")), 8);
    EXPECT_FALSE(level->navigation().reomvFin);
    // The sixth item was found, and the next check has it over the fourth zone.
    EXPECT_EQ(level->hints().GetFinNo, 6);
    EXPECT_EQ(level->hints().FHitHHno, 4);
    EXPECT_TRUE(cell(6).isPlaying());
    EXPECT_FALSE(cell(5).isPlaying());

    level->hints().GlowVisFalseFun();
    EXPECT_FALSE(at("InvenHintpath_mc")->visible());
    // Clearing the hint also takes the cell back to its first frame, so no slot is left halfway
    // through its glow.
    EXPECT_EQ(cell(6).currentFrame(), 1);
}

TEST_F(EngineInventoryHint, TheHandLocksInputAndTheHintButtonForItsMove) {
    // Scrolled before the request, so the object is in view and the hand can start at once from
    // the fourth start point.
    at("mcContent.mcContainer")->setX(-200);
    auto start = at("InvenHintpath_mc.ImcHintVis4");
    // Taken before the hint, since the hand's move shifts the start point itself.
    const double startX = start->x();
    auto hintButton = at("mcGamePlayUI.hint_btn");
    level->hints().ask({.kind = 1, .invDisNo = 7, .invDrag = true, .dragId = 9});
    EXPECT_EQ(art::currentFrame(at("InvenHintpath_mc")), 9);
    EXPECT_EQ(level->panels().Hand_mc1->parent(), start.get());
    EXPECT_TRUE(inputLocked());
    // Without its listener the button cannot start a second hint while the hand is moving.
    EXPECT_FALSE(hintButton->hasEventListener(EventType::PointerDown, "BghintFun"));
    // Runs a little past the length of the move, so that its end has been handled.
    loop.runFor(HintEngine::kHandMs + 100);
    EXPECT_FALSE(inputLocked());
    EXPECT_TRUE(hintButton->hasEventListener(EventType::PointerDown, "BghintFun"));
    EXPECT_FALSE(start->visible());
    EXPECT_DOUBLE_EQ(start->x(), startX) << "the start point goes back for the next hand";
    // Cleared when the move ends, so the drag does not carry over to the next hint.
    EXPECT_FALSE(level->hints().invDrag);
}

}  // namespace
}  // namespace qm::engine_test
