// Values as the game's records use them: lists and maps shared by reference, texts and numbers
// by value, absent members read as undefined, keys in the order they were added.
#include <gtest/gtest.h>

#include <limits>
#include <stdexcept>

#include "platform/values/Value.h"

namespace qm {
namespace {

TEST(ValueSharing, ListInAFieldAndInTheRecordIsOneList) {
    Value record = Value::object();
    Value levelOpened = Value::array();  // the root field
    record.set("LevelOpenedArr", levelOpened);

    levelOpened.push(3);  // changed in place, key not set again
    EXPECT_EQ(record.get("LevelOpenedArr").size(), 1u);
    EXPECT_TRUE(record.get("LevelOpenedArr").isSameObject(levelOpened));

    Value recordCopy = record;  // copies the reference, not the map
    recordCopy.set("tcoin", 40);
    EXPECT_EQ(record.get("tcoin").asInt(), 40);
}

TEST(ValueSharing, ScalarsAreCopiedAndIdentityIsForContainersOnly) {
    Value a = "english";
    Value b = a;
    b = "french";
    EXPECT_EQ(a.asText(), "english");
    EXPECT_FALSE(Value(1).isSameObject(Value(1)));
    EXPECT_FALSE(Value::array().isSameObject(Value::array()));
    Value bytes = Value::bytes({1});
    Value same = bytes;
    same.asBytes()->push_back(2);
    EXPECT_EQ(bytes.asBytes()->size(), 2u);
}

// Short texts live inside the value and longer ones in a block the copies share: either way a
// text reads back whole, and copies, moves and overwrites leave every other holder's text as
// it was.
TEST(ValueTexts, ReadBackWholeAcrossCopiesMovesAndOverwritesAtEveryLength) {
    for (std::size_t length : {0u, 1u, 2u, 3u, 4u, 5u, 7u, 8u, 9u, 13u, 14u, 15u, 16u, 300u}) {
        SCOPED_TRACE(length);
        std::string text(length, 'x');
        for (std::size_t i = 0; i < length; ++i) text[i] = static_cast<char>('a' + i % 26);
        Value original(text);
        ASSERT_TRUE(original.isText());
        EXPECT_EQ(original.textView(), text);
        EXPECT_EQ(original.asText(), text);

        Value copy = original;
        Value moved = std::move(copy);
        EXPECT_TRUE(copy.isUndefined()) << "a moved-from value is left undefined";
        EXPECT_EQ(moved.textView(), text);
        {
            Value shortLived = original;
            shortLived = Value("other");
        }
        original = Value(std::string(400, 'z'));  // the old text's last holder but one lets go
        EXPECT_EQ(moved.textView(), text);
        const Value& same = moved;
        moved = same;  // assignment to itself keeps the text
        EXPECT_EQ(moved.textView(), text);
        EXPECT_EQ(moved, Value(text));
        EXPECT_FALSE(moved == Value(text + "!"));
        EXPECT_EQ(original.textView(), std::string(400, 'z'));
    }
}

TEST(ValueMembers, KeepInsertionOrderThroughSetReplaceAndErase) {
    Value o = Value::object();
    // Past the size where the map starts indexing, so both ways of finding a key are used.
    for (int i = 0; i < 40; ++i) o.set("k" + std::to_string(i), i);
    o.set("k5", "five");  // replacing keeps the place
    EXPECT_TRUE(o.erase("k0"));
    EXPECT_FALSE(o.erase("k0"));
    EXPECT_FALSE(o.erase("never"));
    o.set("k0", 0);  // back, now last

    auto keys = o.keys();
    ASSERT_EQ(keys.size(), 40u);
    EXPECT_EQ(keys.front(), "k1");
    EXPECT_EQ(keys[4], "k5");
    EXPECT_EQ(keys.back(), "k0");
    EXPECT_EQ(o.get("k5").asText(), "five");
    EXPECT_EQ(o.get("k39").asInt(), 39);
    for (int i = 1; i < 40; ++i) EXPECT_TRUE(o.has("k" + std::to_string(i))) << i;
}

// Keys of every length a record uses (in place up to 14 bytes, in a block past that), in maps
// small enough to be searched in order and large enough to be indexed, read back through a
// copy of the map that outlives the original's changes.
TEST(ValueMembers, KeysOfEveryLengthReadBackThroughCopiesOfTheMap) {
    for (int count : {3, 40}) {
        for (std::size_t length : {2u, 13u, 14u, 15u, 16u, 300u}) {
            SCOPED_TRACE(testing::Message() << count << " keys of " << length << " bytes");
            auto keyOf = [&](int i) {
                std::string key(length, 'k');
                key.back() = static_cast<char>('A' + i % 26);
                key.front() = static_cast<char>('a' + i / 26);
                return key;
            };
            Value o = Value::object();
            for (int i = 0; i < count; ++i) o.set(keyOf(i), i);
            ValueMap copy = o.asObject()->members;
            for (int i = 0; i < count; ++i) o.set(keyOf(i), "changed");
            EXPECT_TRUE(o.erase(keyOf(0)));
            o.set(std::string(length + 1, 'n'), true);
            ASSERT_EQ(copy.size(), static_cast<std::size_t>(count));
            std::size_t at = 0;
            for (const auto& [key, member] : copy) {
                EXPECT_EQ(key.view(), keyOf(static_cast<int>(at)));
                EXPECT_EQ(member, Value(static_cast<int>(at)));
                ++at;
            }
            for (int i = 0; i < count; ++i) EXPECT_EQ(copy.get(keyOf(i)), Value(i)) << i;
            EXPECT_FALSE(copy.has(std::string(length + 1, 'n')));
            EXPECT_EQ(o.keys().back(), std::string(length + 1, 'n'));
            EXPECT_EQ(o.get(keyOf(count - 1)).asText(), "changed");
            EXPECT_FALSE(o.has(keyOf(0)));
        }
    }
}

// A reader fills each map at once from the members it read; a repeated key stops it there.
TEST(ValueMembers, FillTakesEntriesInOrderAndStopsAtTheFirstRepeatedKey) {
    auto entries = [](std::initializer_list<std::string> keys) {
        std::vector<ValueMap::Entry> out;
        int i = 0;
        for (const std::string& k : keys) out.emplace_back(k, Value(i++));
        return out;
    };
    std::vector<std::string> many;
    for (int i = 0; i < 40; ++i) many.push_back("level" + std::to_string(i) + "star");
    const struct {
        const char* name;
        std::vector<std::string> keys;
        std::size_t repeatAt;  // keys.size(): none repeats
    } kCases[] = {
        {"few keys", {"a", "b", "c"}, 3},
        {"few keys, one repeated", {"a", "b", "a", "c"}, 2},
        {"many keys", many, many.size()},
        {"many keys, the last repeating the first",
         [&] {
             auto k = many;
             k.push_back(many.front());
             return k;
         }(),
         many.size()},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.name);
        std::vector<ValueMap::Entry> from;
        for (std::size_t i = 0; i < c.keys.size(); ++i) from.emplace_back(c.keys[i], Value(static_cast<int>(i)));
        ValueMap map;
        ASSERT_EQ(map.fill(from), c.repeatAt);
        ASSERT_EQ(map.size(), c.repeatAt);
        std::size_t at = 0;
        for (const auto& [key, value] : map) {
            EXPECT_EQ(key.view(), c.keys[at]);
            EXPECT_EQ(map.get(c.keys[at]), Value(static_cast<int>(at)));
            ++at;
        }
        if (c.repeatAt < c.keys.size()) {
            EXPECT_EQ(from[c.repeatAt].key.view(), c.keys[c.repeatAt]) << "the repeated entry is left to be named";
        }
        EXPECT_FALSE(map.has("absent"));
        map.set("added", true);  // the index made by fill takes more keys
        EXPECT_EQ(map.get("added"), Value(true));
        EXPECT_EQ(map.keys().back(), "added");
    }
    ValueMap filled;
    filled.set("kept", 1);
    auto more = entries({"x", "kept", "y"});
    EXPECT_EQ(filled.fill(more), 1u) << "a key already in the map is a repeat too";
    EXPECT_EQ(filled.keys(), (std::vector<std::string>{"kept", "x"}));
}

TEST(ValueMembers, AbsentReadsAsUndefinedAndStoredUndefinedIsStillPresent) {
    Value o = Value::object();
    o.set("stored", Value());
    EXPECT_TRUE(o.has("stored"));
    EXPECT_FALSE(o.has("missing"));
    EXPECT_TRUE(o.get("missing").isUndefined());
    EXPECT_TRUE(o.get("missing").get("deeper").isUndefined());  // chains without throwing
    EXPECT_TRUE(Value(5).get("x").isUndefined());
    EXPECT_TRUE(Value(5).keys().empty());
    EXPECT_FALSE(Value("x").erase("x"));
}

TEST(ValueMembers, ArrayHasAnAssociativePartBesideItsDenseOne) {
    Value a = Value::array({1, 2});
    a.set("name", "x");
    EXPECT_EQ(a.size(), 2u);
    EXPECT_EQ(a.get("name").asText(), "x");
    EXPECT_EQ(a.keys(), std::vector<std::string>{"name"});
}

TEST(ValueDense, AtPastTheEndIsUndefinedAndSetAtGrows) {
    Value progress = Value::array({""});
    EXPECT_TRUE(progress.at(1).isUndefined());
    EXPECT_TRUE(Value(3).at(0).isUndefined());
    EXPECT_EQ(Value(3).size(), 0u);
    progress.setAt(3, 7);
    ASSERT_EQ(progress.size(), 4u);
    EXPECT_TRUE(progress.at(2).isUndefined());
    EXPECT_EQ(progress.at(3).asInt(), 7);
    progress.setAt(0, "first");
    EXPECT_EQ(progress.at(0).asText(), "first");
}

TEST(ValueWrites, IntoAValueWithoutMembersAreProgrammingErrors) {
    Value n = 5;
    EXPECT_THROW(n.set("a", 1), std::logic_error);
    EXPECT_THROW(n.push(1), std::logic_error);
    EXPECT_THROW(Value::object().push(1), std::logic_error);
    EXPECT_THROW(Value::object().setAt(0, 1), std::logic_error);
}

TEST(ValueKinds, EachFactoryGivesItsKind) {
    struct Row {
        Value v;
        Value::Kind kind;
    };
    const Row rows[] = {
        {Value(), Value::Kind::Undefined},        {Value(nullptr), Value::Kind::Null},
        {Value(true), Value::Kind::Boolean},      {Value(1), Value::Kind::Int},
        {Value(1.0), Value::Kind::Number},        {Value("a"), Value::Kind::Text},
        {Value::array(), Value::Kind::Array},     {Value::object(), Value::Kind::Object},
        {Value::bytes(), Value::Kind::ByteArray}, {Value::date(0), Value::Kind::Date},
    };
    for (const auto& r : rows) EXPECT_EQ(r.v.kind(), r.kind) << r.v.dump();
    EXPECT_TRUE(Value(1).isNumeric());
    EXPECT_TRUE(Value(1.5).isNumeric());
    EXPECT_FALSE(Value("1").isNumeric());
}

TEST(ValueEquality, ComparesDeeplyAndStrictlyByKind) {
    auto record = [](int coins) {
        Value o = Value::object();
        o.set("tcoin", coins);
        o.set("list", Value::array({1, "a"}));
        return o;
    };
    EXPECT_EQ(record(40), record(40));
    EXPECT_NE(record(40), record(41));
    EXPECT_NE(Value(1), Value(1.0));
    EXPECT_EQ(Value(std::numeric_limits<double>::quiet_NaN()), Value(std::numeric_limits<double>::quiet_NaN()));
    EXPECT_NE(Value::object("Foo"), Value::object());

    Value ab = Value::object();
    ab.set("a", 1);
    ab.set("b", 2);
    Value ba = Value::object();
    ba.set("b", 2);
    ba.set("a", 1);
    EXPECT_NE(ab, ba);  // order is part of a record

    Value dense = Value::array({1});
    Value withKey = Value::array({1});
    withKey.set("k", 1);
    EXPECT_NE(dense, withKey);
    EXPECT_NE(Value::bytes({1}), Value::bytes({2}));
    EXPECT_NE(Value::date(1), Value::date(2));
}

TEST(ValueEquality, EndsOnCyclesAndTellsDifferentCyclesApart) {
    auto loop = [](int tag) {
        Value o = Value::object();
        o.set("tag", tag);
        o.set("self", o);
        return o;
    };
    Value a = loop(1), b = loop(1), c = loop(2);
    EXPECT_EQ(a, b);
    EXPECT_NE(a, c);
    for (Value* v : {&a, &b, &c}) v->erase("self");
}

TEST(ValueEquality, StaysQuickOnAValueThatSharesOneListManyTimes) {
    // Forty levels of a list holding the level below twice: 2^40 paths through 41 lists.
    Value a = Value::array({1}), b = Value::array({1});
    for (int i = 0; i < 40; ++i) {
        a = Value::array({a, a});
        b = Value::array({b, b});
    }
    EXPECT_EQ(a, b);
}

}  // namespace
}  // namespace qm
