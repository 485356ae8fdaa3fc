// The inventory bar: handing over and taking away with the bar kept contiguous, its saved
// order and slot records, the hidden item of a window in use, the inner-window marks, the
// full bar and the scrolling of the strip.
#include <gtest/gtest.h>

#include <cmath>

#include "tests/level_objects/ObjectsFixture.h"

namespace qm::objects_test {
namespace {

using InventoryBarTest = ObjectsFixture;

// The meaning of arg depends on kind: an object id for Give and Take, a slot number for Hide, and
// unused for Reverse.
struct Op {
    enum Kind { Give, Take, Hide, Reverse } kind;
    int arg = 0;
};

struct BarCase {
    const char* name;
    std::vector<int> before;  // handed over first
    std::vector<Op> ops;
    std::vector<int> slots;   // what slots 1.. show afterwards (0: empty), the rest empty
    std::vector<int> hidden;  // occupied slots whose item is hidden
    std::vector<int> order;   // invFrameHint, in the container and the record
    std::string lastobj{};    // "" not checked
};

class InventoryOps : public InventoryBarTest, public ::testing::WithParamInterface<BarCase> {};

TEST_P(InventoryOps, KeepTheBarContiguousAndItsOrderSaved) {
    const BarCase& c = GetParam();
    start();
    for (int id : c.before) bar().visibletrue(id);
    for (const Op& op : c.ops) {
        switch (op.kind) {
            case Op::Give:
                bar().visibletrue(op.arg);
                break;
            case Op::Take:
                objects->visiblefalse(op.arg);
                break;
            case Op::Hide:
                // Hides the display item directly, without going through the bar, so the slot
                // stays occupied. That is why placed() and visible() are checked separately below.
                bar().item(op.arg)->setVisible(false);
                break;
            case Op::Reverse:
                bar().Goreverse();
                break;
        }
    }
    for (int n = 1; n <= InventoryBar::kSlots; ++n) {
        SCOPED_TRACE("slot " + std::to_string(n));
        // Slots count from 1 and the vector from 0. A slot past the end of the list is expected to
        // be empty, so a case names only the leading slots.
        const int want = n <= static_cast<int>(c.slots.size()) ? c.slots[static_cast<std::size_t>(n - 1)] : 0;
        EXPECT_EQ(bar().objectIn(n), want);
        EXPECT_EQ(bar().placed(n), want != 0);
        const bool hidden = std::find(c.hidden.begin(), c.hidden.end(), n) != c.hidden.end();
        EXPECT_EQ(bar().item(n)->visible(), want != 0 && !hidden);
        if (want == 0) {
            // An emptied item must also go back to frame 45, not just turn invisible, or it would
            // still carry the picture of the object it last showed.
            EXPECT_EQ(art::currentFrame(bar().item(n)), 45);
        }
    }
    std::vector<int> order;
    for (std::size_t i = 0; i < level->lists().invFrameHint.size(); ++i)
        order.push_back(level->lists().invFrameHint.at(i).asInt());
    EXPECT_EQ(order, c.order);
    EXPECT_EQ(savedOrder(), c.order);
    // The record keeps a copy, never the container's own list.
    EXPECT_FALSE(level->stateRecord().get("invFrameHint").isSameObject(level->lists().invFrameHint));
    // The bound follows the saved order, not the slots on show. In the reverse case object 4
    // stands in slot 5, yet the order has four entries, so inven5 must already be an empty array.
    for (int n = static_cast<int>(c.order.size()) + 1; n <= InventoryBar::kSlots; ++n) {
        const Value slot = level->stateRecord().get("inven" + std::to_string(n));
        EXPECT_TRUE(slot.isArray() && slot.size() == 0) << "inven" << n;
    }
    if (!c.lastobj.empty()) {
        EXPECT_EQ(level->navigation().lastobj, c.lastobj);
    }
}

// Both ends are included: range(1, 34) gives the 34 ids that fill the bar, and from > to gives an
// empty list.
std::vector<int> range(int from, int to) {
    std::vector<int> v;
    for (int i = from; i <= to; ++i) v.push_back(i);
    return v;
}

// Hiding slot 2 of {4, 10} and taking 4 moves object 10 to slot 1, where it must be visible again.
// Reversing {1, 2, 3, 4} leaves slot 1 empty and moves the objects to slots 2 to 5 in the same
// order. The item hidden in slot 4 is therefore hidden in slot 5 afterwards, and lastobj must
// follow it to "i5", while the saved order stays free of the gap.
INSTANTIATE_TEST_SUITE_P(
    Sequences, InventoryOps,
    ::testing::Values(
        BarCase{"HandOverAfterTheLast", {7, 3}, {{Op::Give, 5}}, {7, 3, 5}, {}, {7, 3, 5}},
        BarCase{"HandOverWhatIsShownChangesNothing", {7, 3}, {{Op::Give, 3}}, {7, 3}, {}, {7, 3}},
        BarCase{"TakeTheFirstClosesTheGap", {7, 3, 5}, {{Op::Take, 7}}, {3, 5}, {}, {3, 5}},
        BarCase{"TakeFromTheMiddle", {7, 3, 5}, {{Op::Take, 3}}, {7, 5}, {}, {7, 5}},
        BarCase{"TakeWhatIsNotHeldChangesNothing", {7, 3, 5}, {{Op::Take, 9}}, {7, 3, 5}, {}, {7, 3, 5}},
        BarCase{"TakeTheOnlyObject", {7}, {{Op::Take, 7}}, {}, {}, {}},
        BarCase{"TakeTheLastOfAFullBar", range(1, 34), {{Op::Take, 34}}, range(1, 33), {}, range(1, 33)},
        BarCase{"AFullBarTakesNoMore", range(1, 34), {{Op::Give, 40}}, range(1, 34), {}, range(1, 34)},
        BarCase{"AHiddenItemMovesUpShown", {4, 10}, {{Op::Hide, 2}, {Op::Take, 4}}, {10}, {}, {10}},
        BarCase{"ReverseKeepsTheHiddenItemNamed",
                {1, 2, 3, 4},
                {{Op::Hide, 4}, {Op::Reverse, 0}},
                {0, 1, 2, 3, 4},
                {5},
                {1, 2, 3, 4},
                "i5"},
        BarCase{"ObjectsOutsideTheArtAreRefused", {7}, {{Op::Give, 0}, {Op::Give, 45}, {Op::Give, -3}}, {7}, {}, {7}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(InventoryBarTest, AFreshLevelHasAnEmptyBarAndEmptySlotRecords) {
    start();
    for (int n = 1; n <= InventoryBar::kSlots; ++n) {
        EXPECT_FALSE(bar().placed(n));
        EXPECT_FALSE(bar().item(n)->visible());
        EXPECT_EQ(art::currentFrame(bar().item(n)), 45);
        const Value slot = level->stateRecord().get("inven" + std::to_string(n));
        EXPECT_TRUE(slot.isArray() && slot.size() == 0) << n;
        EXPECT_FALSE(bar().cell(n)->find("mc")->visible());
        // Neighbouring slots are 95 apart. Slot 1 has its item at 79 and its cell at 106, slot 2
        // at 174 and 201, so a cell's origin lies 27 to the right of its item's.
        EXPECT_DOUBLE_EQ(bar().item(n)->x(), -16 + 95 * n);
        EXPECT_DOUBLE_EQ(bar().cell(n)->x(), 11 + 95 * n);
    }
    EXPECT_DOUBLE_EQ(bar().strip()->y(), 0);
}

TEST_F(InventoryBarTest, TakingWhatIsNotHeldDoesNotRewriteTheOrder) {
    start();
    give({7, 3});
    const Value before = level->stateRecord().get("invFrameHint");
    objects->visiblefalse(9);
    // Compares identity, not contents: a needless save would write an equal list and pass a
    // comparison by value.
    EXPECT_TRUE(level->stateRecord().get("invFrameHint").isSameObject(before));
}

// The level's art may make a slot's item afresh (a placement coming back): the bar shows
// objects on the item there now, never on the one it found before.
TEST_F(InventoryBarTest, ObjectsGoOnTheItemTheArtHasNow) {
    start();
    give({7});
    auto before = bar().item(2);
    auto fresh = host.levelSpace->getClass(before->className());
    // The replacement takes over the name of slot 2's item, and the old one leaves the strip
    // before it is added, so the two never share the name there.
    fresh->setName("i2");
    bar().strip()->removeChild(before.get());
    bar().strip()->addChild(fresh);
    give({3});
    EXPECT_EQ(bar().item(2), fresh);
    EXPECT_EQ(art::currentFrame(fresh), 3);
    EXPECT_TRUE(fresh->visible());
    // The local pointer keeps the removed item alive. A bar that still drew on the item it found
    // earlier would have put this one on frame 3.
    EXPECT_EQ(art::currentFrame(before), 45);
    EXPECT_EQ(held(), (std::vector<int>{7, 3}));
    // Taking 7 moves object 3 to slot 1, so clearing slot 2 has to reach the new item as well.
    objects->visiblefalse(7);
    EXPECT_EQ(art::currentFrame(bar().item(1)), 3);
    EXPECT_EQ(art::currentFrame(fresh), 45);
    EXPECT_FALSE(fresh->visible());
}

struct MarkCase {
    int object;
    int ipuzzle3;
    bool marked;
};

class InnerWindowMarks : public InventoryBarTest, public ::testing::WithParamInterface<MarkCase> {};

TEST_P(InnerWindowMarks, MarkTheCellsOfObjectsThatOpenAWindow) {
    start();
    // Set before the handover, so that the bar already sees the value when it decides on the mark.
    level->setVar("ipuzzle3", GetParam().ipuzzle3);
    give({GetParam().object});
    EXPECT_EQ(bar().cell(1)->find("mc")->visible(), GetParam().marked);
    EXPECT_FALSE(bar().cell(2)->find("mc")->visible());
}

// Object 8's window row needs ipuzzle3 to be at least 3, so 2 leaves the cell unmarked and 3 marks
// it. Objects 4, 23 and 24 have rows without a condition, and object 7 has no row.
INSTANTIATE_TEST_SUITE_P(Rows, InnerWindowMarks,
                         ::testing::Values(MarkCase{8, 2, false}, MarkCase{8, 3, true}, MarkCase{23, 0, true},
                                           MarkCase{24, 0, true}, MarkCase{4, 0, true}, MarkCase{7, 0, false}));

// An object whose use changes says so in whichever slot shows it, from the first time the bar
// is set again once its row holds (the first row of the object that holds); every other object
// keeps the art's caption.
TEST_F(InventoryBarTest, ASlotSaysWhatItsObjectIsForNowWhileItsCaptionRowHolds) {
    // Must come before start(), which hands the rows to the object layer. The stricter row stands
    // first: at ipuzzle3 = 3 both rows hold and the first wins, while at 2 only the second does.
    rows.slotCaptions = {{8, {{ge("ipuzzle3", 3)}}, "object 8: press it"},
                         {8, {{ge("ipuzzle3", 1)}}, "object 8: not yet"}};
    start();
    auto caption = [this](int slot) { return std::string(bar().item(slot)->caption()); };
    give({4});
    const std::string plain4 = caption(1);
    EXPECT_EQ(plain4.find("object 8"), std::string::npos);
    level->setVar("ipuzzle3", 2);
    give({8});
    EXPECT_EQ(caption(2), "object 8: not yet");

    level->setVar("ipuzzle3", 3);
    // Handing over another object sets the bar again, which brings slot 2's caption up to date
    // with the new value.
    give({7});
    EXPECT_EQ(caption(2), "object 8: press it");
    EXPECT_EQ(caption(1), plain4);
    // Objects 8 and 7 each move down one slot. The caption has to travel with object 8, and slot 2
    // must not keep it for object 7.
    objects->visiblefalse(4);
    EXPECT_EQ(bar().objectIn(1), 8);
    EXPECT_EQ(caption(1), "object 8: press it");
    EXPECT_EQ(bar().objectIn(2), 7);
    EXPECT_EQ(caption(2).find("object 8"), std::string::npos);
}

// The slots lie along x: the bar moves the strip sideways, never up or down out of the HUD.
TEST_F(InventoryBarTest, TheStripScrollsSidewaysToThePositionInHalfASecondExceptWhilePaused) {
    start();
    // Makes the strip wider than the view, so that there is something to scroll.
    bar().strip()->setBox(3300, 1000);
    const double hidden =
        bar().strip()->contentBounds().x + bar().strip()->contentBounds().width - InventoryBar::kViewWidth;
    ASSERT_GT(hidden, 0);
    objects->update(0.5);
    loop.runFor(250);
    // Positions run to negative x, so a greater value means the strip is still on its way after
    // 250 ms. The next 300 ms take it past the half second.
    EXPECT_GT(bar().strip()->x(), -std::floor(hidden / 2 + 0.5));
    loop.runFor(300);
    // Halfway is rounded to a whole pixel: 1501 hidden pixels would give floor(750.5 + 0.5), so x
    // = -751.
    EXPECT_DOUBLE_EQ(bar().strip()->x(), -std::floor(hidden / 2 + 0.5));
    EXPECT_DOUBLE_EQ(bar().strip()->y(), 0);
    objects->update(1);
    loop.runFor(600);
    EXPECT_DOUBLE_EQ(bar().strip()->x(), -hidden);
    EXPECT_DOUBLE_EQ(bar().strip()->y(), 0);
    objects->update(0);
    loop.runFor(600);
    EXPECT_DOUBLE_EQ(bar().strip()->x(), 0);
    // The strip is back at 0 first, so any movement while paused would show.
    level->setPaused(true);
    objects->update(1);
    loop.runFor(600);
    EXPECT_DOUBLE_EQ(bar().strip()->x(), 0);
}

TEST_F(InventoryBarTest, TheTeardownTakesThePressOffAndTheResumePutsItBack) {
    start();
    give({7});
    level->removel();
    EXPECT_FALSE(bar().item(1)->hasEventListener(EventType::PointerDown, "downFun"));
    EXPECT_FALSE(level->gameMc->hasEventListener(EventType::PointerUp, "upFun"));
    // The listeners sit on two objects, the press on the slot's item and the release on gameMc.
    // This one call must restore both, without the object being handed over again.
    objects->restoreInput();
    EXPECT_TRUE(bar().item(1)->hasEventListener(EventType::PointerDown, "downFun"));
    EXPECT_TRUE(level->gameMc->hasEventListener(EventType::PointerUp, "upFun"));
}

}  // namespace
}  // namespace qm::objects_test
