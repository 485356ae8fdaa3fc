// The level's state record as a visit finds it: a saved inventory order comes back in its
// slots, and what a record holds is checked, since the record comes from a file a player can
// edit: a value of the wrong kind or out of reach reads as its start value, an order keeps
// only objects the bar can show and no more than 34 of them.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "tests/level_objects/ObjectsFixture.h"

namespace qm::objects_test {
namespace {

using RecordRestore = ObjectsFixture;

// The base record for these tests: marked as saved, on the given screen, in hard mode. A test adds
// just the keys it is about, so a difference in the outcome comes from them.
Value progress(const std::string& screen = "main2") {
    Value r = Value::object();
    r.set("saved", Value("saved"));
    r.set("labelname", Value(screen));
    r.set("_Hardmode", Value(true));
    return r;
}

// Takes ready Values rather than ints, so a list can mix numbers, text and fractions as an edited
// file might.
Value ids(std::initializer_list<Value> values) {
    Value a = Value::array();
    for (const Value& v : values) a.push(v);
    return a;
}

TEST_F(RecordRestore, TheSavedOrderFillsTheBarAndStaysTheRecordsList) {
    Value record = progress();
    record.set("invFrameHint", ids({Value(3), Value(7)}));
    start(record, "main2");
    EXPECT_EQ(held(), (std::vector<int>{3, 7}));
    // The level works on the record's own array, not on a copy, so a change to the order is a
    // change to the record.
    EXPECT_TRUE(level->lists().invFrameHint.isSameObject(record.get("invFrameHint")));
    // Two objects fill slots 1 and 2; the rest up to the last slot must stay hidden.
    for (int n = 3; n <= InventoryBar::kSlots; ++n) EXPECT_FALSE(bar().item(n)->visible()) << n;
}

// A stored order and what is left of it. The bar list must not be empty, because the test removes
// its first object.
struct OrderCase {
    const char* name;
    Value order;
    std::vector<int> bar;
};

class RestoredOrder : public RecordRestore, public ::testing::WithParamInterface<OrderCase> {};

TEST_P(RestoredOrder, KeepsOnlyObjectsTheBarCanShowAndAtMostOnePerSlot) {
    Value record = progress();
    record.set("invFrameHint", GetParam().order);
    start(record, "main2");
    EXPECT_EQ(held(), GetParam().bar);
    // The level's list is checked as well as the bar: if the two differed, the next save would
    // bring the dropped ids back.
    std::vector<int> field;
    for (std::size_t i = 0; i < level->lists().invFrameHint.size(); ++i)
        field.push_back(level->lists().invFrameHint.at(i).asInt());
    EXPECT_EQ(field, GetParam().bar);
    // The first change of the bar saves the checked order.
    objects->visiblefalse(GetParam().bar.front());
    // What remains once the first object is gone: {3, 7, 12} leaves {7, 12}.
    std::vector<int> rest(GetParam().bar.begin() + 1, GetParam().bar.end());
    EXPECT_EQ(savedOrder(), rest);
}

// 40 valid ids, six more than there are slots, so length is the sole reason to drop any.
Value longOrder() {
    Value a = Value::array();
    for (int i = 1; i <= 40; ++i) a.push(Value(i));
    return a;
}

// The expected part of longOrder: the first 34 stay and 35 to 40 are cut from the end.
std::vector<int> upTo(int n) {
    std::vector<int> v;
    for (int i = 1; i <= n; ++i) v.push_back(i);
    return v;
}

// In the first row 99, "x", 0, 45, 2.5 and -1 go, while 12.0 stays because it is a whole number
// though given as a double. The survivors keep their order and close up, giving 3, 7, 12. NaN is a
// number by type but goes too.
INSTANTIATE_TEST_SUITE_P(Orders, RestoredOrder,
                         ::testing::Values(OrderCase{"UnknownIdsGo",
                                                     ids({Value(3), Value(99), Value("x"), Value(0), Value(45),
                                                          Value(7), Value(2.5), Value(-1), Value(12.0)}),
                                                     {3, 7, 12}},
                                           OrderCase{"LongerThanTheBar", longOrder(), upTo(34)},
                                           OrderCase{"NotANumberGoes",
                                                     ids({Value(std::numeric_limits<double>::quiet_NaN()), Value(5)}),
                                                     {5}}),
                         [](const auto& info) { return std::string(info.param.name); });

// One record key, what the file holds for it, and what the level must read.
struct ValueCase {
    const char* key;
    Value stored;
    int restored;  // the integer, or 1 / 0 for a flag
};

class RestoredValues : public RecordRestore, public ::testing::WithParamInterface<ValueCase> {};

// Reads a restored key from where the level keeps it: counters in the progress, dynamicgame in the
// mode, collected1 among the flags, anything else as a variable. Flags become 1 or 0 so one table
// can hold both kinds. A new row whose key lives outside the variables needs a branch here.
int restoredOf(const LevelContainer& level, const std::string& key) {
    if (key == "timeCount") return level.progress().timeCount;
    if (key == "procount") return level.progress().procount;
    if (key == "dynamicgame") return level.mode().dynamicgame ? 1 : 0;
    if (key == "collected1") return level.flag(key) ? 1 : 0;
    return level.var(key);
}

TEST_P(RestoredValues, ReadAsTheirStartValueWhenOfTheWrongKindOrOutOfReach) {
    Value record = progress();
    record.set(GetParam().key, GetParam().stored);
    start(record, "main2");
    EXPECT_EQ(restoredOf(*level, GetParam().key), GetParam().restored);
    // The record itself keeps what it held: restoring writes nothing.
    EXPECT_EQ(level->stateRecord().get(GetParam().key), GetParam().stored);
}

// A fraction is cut, not rounded: 2.9 reads as 2. Text, booleans, negatives, infinity and numbers
// too large, the 32-bit maximum included, fall back to the start value, which is 0 for most keys
// but 7 for incval. Some keys have their own upper limit: tasvar2 takes 2 but not 4, labclose
// takes 8 but not 9. A flag needs a real boolean, so 1 does not turn dynamicgame on.
INSTANTIATE_TEST_SUITE_P(
    Values, RestoredValues,
    ::testing::Values(ValueCase{"puzzle24", Value(3), 3}, ValueCase{"puzzle24", Value(2.9), 2},
                      ValueCase{"puzzle24", Value("3"), 0}, ValueCase{"puzzle24", Value(true), 0},
                      ValueCase{"puzzle24", Value(-4), 0}, ValueCase{"puzzle24", Value(1e12), 0},
                      ValueCase{"puzzle24", Value(std::numeric_limits<double>::infinity()), 0},
                      ValueCase{"puzzle24", Value(std::numeric_limits<std::int32_t>::max()), 0},
                      ValueCase{"incval", Value("x"), 7}, ValueCase{"incval", Value(-1), 7},
                      ValueCase{"incval", Value(9), 9}, ValueCase{"tasvar2", Value(2), 2},
                      ValueCase{"tasvar2", Value(4), 0}, ValueCase{"labclose", Value(8), 8},
                      ValueCase{"labclose", Value(9), 0}, ValueCase{"timeCount", Value(125), 125},
                      ValueCase{"timeCount", Value(-1), 0}, ValueCase{"procount", Value(Value::array()), 0},
                      ValueCase{"dynamicgame", Value(true), 1}, ValueCase{"dynamicgame", Value(1), 0},
                      ValueCase{"collected1", Value("yes"), 0}, ValueCase{"collected1", Value(true), 1}));

TEST_F(RecordRestore, ARecordWithOnlyItsScreenRestoresEverythingAsNothing) {
    start(progress(), "main2");
    // Goes through both key lists, the rows' own and the engine's, so a key added to either is
    // covered without a change here.
    for (const std::string& key : objectsTestRecordKeys().ints) EXPECT_EQ(level->var(key), 0) << key;
    for (const std::string& key : LevelContainer::engineIntKeys()) EXPECT_EQ(level->var(key), 0) << key;
    EXPECT_FALSE(level->flag("collected1"));
    EXPECT_EQ(level->lists().invFrameHint.size(), 0u);
    EXPECT_EQ(level->lists().arrShownHint.size(), 0u);
    EXPECT_EQ(level->navigation().currentlabel, "main2");
}

TEST_F(RecordRestore, AListOfTheWrongKindReadsAsAnEmptyList) {
    Value record = progress();
    // Text that looks like a list is not split into one.
    record.set("arrShownHint", Value("3,4"));
    record.set("invFrameHint", Value(12));
    start(record, "main2");
    // It must be a real empty array, not a null or the stored text, for code that goes on to use
    // it as a list.
    EXPECT_TRUE(level->lists().arrShownHint.isArray());
    EXPECT_EQ(level->lists().arrShownHint.size(), 0u);
    EXPECT_TRUE(held().empty());
}

TEST_F(RecordRestore, AFreshStartGivesIncvalSevenAndLeavesCollected1) {
    start(progress(), "main2");
    // Set to true first: a flag that was false anyway would not show whether resets() spares it.
    level->setFlag("collected1", true);
    level->resets();
    EXPECT_EQ(level->var("incval"), 7);
    EXPECT_TRUE(level->flag("collected1"));
    EXPECT_EQ(level->var("puzzle24"), 0);
}

TEST_F(RecordRestore, TheHiddenObjectCounterStaysInTheRecordUnrestored) {
    Value record = progress();
    record.set("countt51", Value(3));
    start(record, "main2");
    // The level's variable stays 0 while the record keeps its 3, so the stored count is neither
    // used nor lost.
    EXPECT_EQ(level->var("countt51"), 0);
    EXPECT_EQ(level->stateRecord().get("countt51").asInt(), 3);
}

}  // namespace
}  // namespace qm::objects_test
