// The one table of saved keys: its shape, and copy-to-record through it.
#include <gtest/gtest.h>

#include <set>

#include "core/save/SaveKeyTable.h"
#include "tests/core/save/SaveFolder.h"

namespace qm {
namespace {

using test::mapOf;

// Checks that the table ties each saved key to one field, and that SaveRecord::store uses it to
// copy fields into the record in sharedobj3. Rows hand out typed pointers in a variant, and
// addressOf reduces them to plain addresses so that fields of different types can be compared.
// Identity matters to the store as well: it is given the field itself and has to find the key from
// that.
const void* addressOf(const FieldPtr& p) {
    return std::visit([](auto* q) -> const void* { return q; }, p);
}

TEST(SaveKeyTable, EveryKeyAndEveryFieldHasOneRow) {
    RootFields fields;
    std::set<std::string> keys;
    std::set<const void*> addresses;
    for (const SavedKey& row : SaveKeyTable::rows()) {
        EXPECT_TRUE(keys.insert(row.key).second) << "key twice: " << row.key;
        EXPECT_TRUE(addresses.insert(addressOf(row.field(fields))).second) << "field twice: " << row.key;
        // The result must be the row inside the table, not an equal copy of it.
        EXPECT_EQ(SaveKeyTable::find(row.key), &row);
    }
    // The families, member by member.
    EXPECT_NE(SaveKeyTable::find("L1"), nullptr);
    EXPECT_NE(SaveKeyTable::find("L50"), nullptr);
    EXPECT_NE(SaveKeyTable::find("Level50star3"), nullptr);
    EXPECT_NE(SaveKeyTable::find("levelfinish50"), nullptr);
    EXPECT_NE(SaveKeyTable::find("hcount7"), nullptr);
    // One past the end of each family: L stops at 50 and hcount at 7.
    EXPECT_EQ(SaveKeyTable::find("L51"), nullptr);
    EXPECT_EQ(SaveKeyTable::find("hcount8"), nullptr);
}

TEST(SaveKeyTable, TwoValuesAreSavedUnderOtherNames) {
    RootFields fields;
    EXPECT_EQ(addressOf(SaveKeyTable::find("tcoin")->field(fields)), &fields.totalCoins);
    EXPECT_EQ(addressOf(SaveKeyTable::find("completed")->field(fields)), &fields.sharedobj.data);
    for (const char* name : {"totalCoins", "CompletedLevels", "sharedobj", "tgem", "Game5"})
        EXPECT_EQ(SaveKeyTable::find(name), nullptr) << name;
}

TEST(SaveRecordStore, PutsTheFieldUnderItsKeyAsTheRecordHoldsIt) {
    RootFields f;
    f.sharedobj3 = Value::object();
    f.NewTotalHintCount = 15;
    f.TotalGemCount = 2.5;
    // Above 2147483647, so it does not fit a signed 32-bit int and the record has to hold it as a
    // double.
    f.SessionNumber = 4000000000u;
    f.Language = "german";
    f.L[23] = 3;
    f.L[24] = 5;
    f.LevelStar[4][2] = true;
    f.sharedobj.data.set("Game4", true);

    SaveRecord::store(f, f.NewTotalHintCount);
    SaveRecord::store(f, f.TotalGemCount);
    SaveRecord::store(f, f.SessionNumber);
    SaveRecord::store(f, f.Language);
    SaveRecord::store(f, "L23");  // a key by name
    SaveRecord::storeKey(f, "L" + std::to_string(24));
    SaveRecord::store(f, f.LevelStar[4][2]);
    SaveRecord::store(f, f.sharedobj.data);
    SaveRecord::store(f, f.LevelOpenedArr);
    SaveRecord::store(f, f.StarArray1);

    const Value& r = f.sharedobj3;
    // A whole number in a number field is kept as an int, as the runtime keeps it, and goes to
    // the file as an AMF 3 integer.
    EXPECT_EQ(r.get("NewTotalHintCount"), Value(15));
    EXPECT_EQ(r.get("TotalGemCount"), Value(2.5));
    EXPECT_EQ(r.get("SessionNumber"), Value(4000000000.0));
    EXPECT_EQ(r.get("Language"), Value("german"));
    EXPECT_EQ(r.get("L23"), Value(3));
    EXPECT_EQ(r.get("L24"), Value(5));
    EXPECT_EQ(r.get("Level4star2"), Value(true));
    // The record shares these two containers with the fields, so later changes to them show in it
    // without another store. StarArray1 below is not shared, so a change to it has to be stored
    // again.
    EXPECT_TRUE(r.get("completed").isSameObject(f.sharedobj.data));
    EXPECT_TRUE(r.get("LevelOpenedArr").isSameObject(f.LevelOpenedArr));
    EXPECT_FALSE(r.get("StarArray1").isSameObject(f.StarArray1));
}

TEST(SaveRecordStore, AFieldOrKeyWithoutARowIsAMistake) {
    RootFields f;
    EXPECT_THROW(SaveRecord::store(f, f.walkNO), std::logic_error);
    // The L family starts at 1, so index 0 has no key.
    EXPECT_THROW(SaveRecord::storeKey(f, "L0"), std::logic_error);
    // Same type and value as ssst but at another address, so no row matches it.
    const std::int32_t copy = f.ssst;
    EXPECT_THROW(SaveRecord::store(f, copy), std::logic_error);  // a copy is not the field
}

}  // namespace
}  // namespace qm
