// Reading what other writers produce, and what the game relies on when a record goes to disk
// and back: shared lists stay shared, unknown keys survive, limits hold at their edge.
#include <gtest/gtest.h>

#include <cctype>
#include <functional>
#include <limits>

#include "platform/values/Amf3.h"
#include "tests/platform/values/HexBytes.h"

namespace qm {
namespace {

using test::hex;
using test::toHex;

// The dump shows what the reader understood, and the last field is the same value in the writer's
// own form. Sealed members come back as dynamic keys, so traits 23 (two sealed members, not
// dynamic) turn into 0b with both names written out, and a date read by reference is written in
// full again.
struct ForeignForm {
    const char* name;
    const char* bytes;
    const char* dump;
    const char* writtenBack;
};

// Forms our writer never produces but a reader must take.
const ForeignForm kForeignForms[] = {
    {"sealed traits", "0a 23 07 'Foo' 03 'a' 03 'b' 04 01 04 02", R"(Foo{"a": 1, "b": 2})",
     "0a 0b 07 'Foo' 03 'a' 04 01 03 'b' 04 02 01"},
    {"sealed and dynamic members", "0a 2b 07 'Foo' 03 'a' 03 'b' 04 01 04 02 03 'c' 04 03 01",
     R"(Foo{"a": 1, "b": 2, "c": 3})", "0a 0b 07 'Foo' 03 'a' 04 01 03 'b' 04 02 03 'c' 04 03 01"},
    {"sealed traits by reference", "09 05 01 0a 23 07 'Foo' 03 'a' 03 'b' 04 01 04 02 0a 01 04 03 04 04",
     R"([Foo{"a": 1, "b": 2}, Foo{"a": 3, "b": 4}])",
     "09 05 01 0a 0b 07 'Foo' 03 'a' 04 01 03 'b' 04 02 01 0a 01 02 04 03 04 04 04 01"},
    {"class name by string reference", "09 05 01 06 07 'Foo' 0a 0b 00 01", R"(["Foo", Foo{}])",
     "09 05 01 06 07 'Foo' 0a 0b 00 01"},
    {"overlong U29", "04 80 00", "0", "04 00"},
    {"date by reference", "09 05 01 08 01 3f f0 00 00 00 00 00 00 08 02", "[date(1), date(1)]",
     "09 05 01 08 01 3f f0 00 00 00 00 00 00 08 01 3f f0 00 00 00 00 00 00"},
};

// A failing case is then reported under its name instead of as four pointers.
void PrintTo(const ForeignForm& f, std::ostream* os) {
    *os << f.name;
}

class Amf3ForeignForm : public ::testing::TestWithParam<ForeignForm> {};

TEST_P(Amf3ForeignForm, ReadsAndWritesBackInOurForm) {
    Value v = amf3::decode(hex(GetParam().bytes));
    // Checking the dump first separates a misread input from a value that was read correctly but
    // written differently.
    EXPECT_EQ(v.dump(), GetParam().dump);
    EXPECT_EQ(toHex(amf3::encode(v)), toHex(hex(GetParam().writtenBack)));
}

INSTANTIATE_TEST_SUITE_P(Forms, Amf3ForeignForm, ::testing::ValuesIn(kForeignForms), [](const auto& info) {
    std::string name;
    // The cast matters because isalnum is undefined for a negative char, which a byte above 7f can
    // be.
    for (const char* p = info.param.name; *p; ++p) name += std::isalnum(static_cast<unsigned char>(*p)) ? *p : '_';
    return name;
});

// Equal contents would not be enough here: the game changes the list through one key and expects
// to see it through the other.
TEST(Amf3Read, ListSharedByTwoKeysIsOneListAfterReading) {
    Value list = Value::array({1});
    Value record = Value::object();
    record.set("PlayingLevel", list);
    record.set("LevelOpenedArr", list);

    Value read = amf3::decode(amf3::encode(record));
    // A fatal check, since the push below would tell nothing if the two keys held separate lists.
    ASSERT_TRUE(read.get("PlayingLevel").isSameObject(read.get("LevelOpenedArr")));
    read.get("PlayingLevel").push(26);
    EXPECT_EQ(read.get("LevelOpenedArr").dump(), "[1, 26]");
}

TEST(Amf3Read, ObjectThatContainsItselfReadsAsOneObjectAndWritesBack) {
    // The inner 0a 00 refers to object 0, the one still being read. The reader must therefore
    // table an object before its members, or this reference would fall outside the table.
    const auto bytes = hex("0a 0b 01 09 'self' 0a 00 01");
    Value o = amf3::decode(bytes);
    EXPECT_TRUE(o.get("self").isSameObject(o));
    // In the dump &1 labels the object and *1 points back to it, so printing a cycle comes to an
    // end.
    EXPECT_EQ(o.dump(), R"(&1 {"self": *1})");
    EXPECT_EQ(toHex(amf3::encode(o)), toHex(bytes));
    o.erase("self");  // shared ownership cannot free a cycle by itself
}

// Comparing whole byte strings asks for more than equal values: key order, kinds, the reused
// traits and the text references must all come back as they were.
TEST(Amf3Read, UnknownKeysOfARecordSurviveAChangeAndAWrite) {
    // A save record as a later version might write it: the known key tcoin among keys and
    // kinds this version knows nothing about.
    const char* before =
        "0a 0b 01"
        " 0b 'tcoin' 04 28"
        " 17 'futureFlags' 09 05 09 'mode' 06 09 'hard' 01 02 05 3f f8 00 00 00 00 00 00"
        " 13 'futureMap' 0a 01 0b 'inner' 0c 05 de ad 0b 'stamp' 08 01 42 71 f7 1f b0 4c b0 00 01"
        " 0b 'again' 06 06"
        " 01";
    // The last key, 'again', holds 06 06, a reference to text 3. The texts are tcoin, futureFlags,
    // mode and hard in the order read, so it means hard, and it stays right only if the writer
    // numbers the texts in the same order.
    Value record = amf3::decode(hex(before));
    // Setting an existing key must keep its place; moving it to the end would change far more than
    // one byte.
    record.set("tcoin", 41);
    std::string after = toHex(amf3::encode(record));

    std::string expected = toHex(hex(before));
    // The replacement hits the first 28 in the text, which is the value of tcoin (40), and turns
    // it into 41. This holds as long as no earlier byte in the record spells 28.
    expected.replace(expected.find("28"), 2, "29");  // the only byte that may change
    EXPECT_EQ(after, expected);
}

TEST(Amf3Read, NestingUpToTheLimitReadsAndOneMoreIsRefused) {
    // Each level is an array with one dense entry, and the final 01 is the null in the innermost.
    // The null does not count as a level.
    auto nested = [](int depth) {
        std::string spec;
        for (int i = 0; i < depth; ++i) spec += "09 03 01 ";
        return hex(spec + "01");
    };
    Value v = amf3::decode(nested(amf3::kMaxDepth));
    // Writing the same depth back shows that the writer's limit is no tighter than the reader's.
    EXPECT_EQ(toHex(amf3::encode(v)), toHex(nested(amf3::kMaxDepth)));
    EXPECT_THROW(amf3::decode(nested(amf3::kMaxDepth + 1)), Amf3Error);
}

TEST(Amf3Read, RecordOfEveryKindRoundTrips) {
    Value record = Value::object();
    record.set("tcoin", 40);
    record.set("NewTotalHintCount", 10.0);
    // NaN differs from itself as a plain double, so the comparison at the end can hold only
    // because Value treats two NaNs as equal.
    record.set("nan", std::numeric_limits<double>::quiet_NaN());
    record.set("inf", -std::numeric_limits<double>::infinity());
    record.set("Language", "english");
    record.set("nameStr", "PLAYER001");
    // Repeats the text of an earlier key, so it is written as a reference and must read back as
    // the full text.
    record.set("again", "english");
    record.set("LangPanelSaw", false);
    record.set("nothing", Value());
    record.set("none", nullptr);
    Value spent = Value::array({""});
    // With the empty text already there, the list ends up with 102 entries, of two kinds.
    for (int i = 0; i < 101; ++i) spent.push(0);
    record.set("SpentCount", spent);
    record.set("SpentCountskip", spent);
    Value band = Value::object();
    Value level = Value::object();
    level.set("pcount", 7);
    level.set("items", Value::array({"key", "lamp"}));
    band.set("Game3", level);
    record.set("Object1to10", band);
    record.set("PromoDataFull", Value::bytes());
    // Both negative and fractional: a date is carried as a double of milliseconds, so neither the
    // sign nor the half may be lost.
    record.set("when", Value::date(-1.5));

    Value read = amf3::decode(amf3::encode(record));
    EXPECT_EQ(read, record) << read.dump();
    // The equality above compares contents and would also accept two separate equal lists, so
    // sharing is checked on its own.
    EXPECT_TRUE(read.get("SpentCount").isSameObject(read.get("SpentCountskip")));
}

struct WriteRefusal {
    const char* name;
    std::function<Value()> make;
    const char* message;
};

// A key of length zero is what ends a list of keys in the format, so writing one would cut the
// object or array short when read. In the nesting case the root and kMaxDepth inner arrays make 65
// levels, one more than the reader takes.
const WriteRefusal kWriteRefusals[] = {
    {"empty key in an object",
     [] {
         Value o = Value::object();
         o.set("", 1);
         return o;
     },
     "empty key"},
    {"empty key in an array",
     [] {
         Value a = Value::array();
         a.set("", 1);
         return a;
     },
     "empty key"},
    {"nesting past the limit",
     [] {
         Value root = Value::array();
         Value at = root;
         for (int i = 1; i <= amf3::kMaxDepth; ++i) {
             Value inner = Value::array();
             at.push(inner);
             // Moves to the array just pushed, so the next one goes inside it rather than beside
             // it.
             at = inner;
         }
         return root;
     },
     "nesting deeper than 64"},
};

void PrintTo(const WriteRefusal& r, std::ostream* os) {
    *os << r.name;
}

class Amf3WriteRefusal : public ::testing::TestWithParam<WriteRefusal> {};

// What could not be read back is refused up front, so a save never replaces a good file with
// one that reads differently.
TEST_P(Amf3WriteRefusal, IsAnErrorNamingTheCause) {
    try {
        // The value is built inside the try as well, but it must be the write that refuses: an
        // empty key can be set in memory without an error.
        amf3::encode(GetParam().make());
        FAIL() << "expected Amf3Error";
    } catch (const Amf3Error& e) {
        EXPECT_NE(std::string(e.what()).find(GetParam().message), std::string::npos) << e.what();
    }
}

INSTANTIATE_TEST_SUITE_P(Refusals, Amf3WriteRefusal, ::testing::ValuesIn(kWriteRefusals), [](const auto& info) {
    std::string name;
    // The test names come from the descriptions, so a refusal added here needs one that is still
    // unique once punctuation becomes underscores.
    for (const char* p = info.param.name; *p; ++p) name += std::isalnum(static_cast<unsigned char>(*p)) ? *p : '_';
    return name;
});

}  // namespace
}  // namespace qm
