// The AMF 3 byte sequences of every kind of value the game stores, written and read back.
#include <gtest/gtest.h>

#include <cctype>
#include <cmath>
#include <functional>
#include <limits>

#include "platform/values/Amf3.h"
#include "tests/platform/values/HexBytes.h"

namespace qm {
namespace {

using test::hex;
using test::toHex;

// Values are made by a function so that the writing test and the reading test each build their
// own.
struct Sample {
    const char* name;
    std::function<Value()> make;
    const char* bytes;
    std::function<Value()> readBack = nullptr;  // when reading gives another kind than was written
};

// Members are set in the order listed, and the expected bytes rely on that order.
Value objectWith(std::initializer_list<std::pair<const char*, Value>> members, std::string className = {}) {
    Value o = Value::object(std::move(className));
    for (const auto& [k, v] : members) o.set(k, v);
    return o;
}

// In the bytes, a length or count is shifted left by one and its low bit tells inline data (1)
// from a table reference (0). So 0b before 'hello' is 5 << 1 | 1, while 06 00 is text 0 again. For
// an object, 0b means inline traits, dynamic members and no sealed ones, and the 01 after it is
// the empty class name.
const Sample kSamples[] = {
    {"undefined", [] { return Value(); }, "00"},
    {"null", [] { return Value(nullptr); }, "01"},
    {"false", [] { return Value(false); }, "02"},
    {"true", [] { return Value(true); }, "03"},
    // U29 integers at the edges of one, two, three and four bytes.
    {"int 0", [] { return Value(0); }, "04 00"},
    {"int 127", [] { return Value(127); }, "04 7f"},
    {"int 128", [] { return Value(128); }, "04 81 00"},
    {"int 16383", [] { return Value(16383); }, "04 ff 7f"},
    {"int 16384", [] { return Value(16384); }, "04 81 80 00"},
    {"int 2097151", [] { return Value(2097151); }, "04 ff ff 7f"},
    {"int 2097152", [] { return Value(2097152); }, "04 80 c0 80 00"},
    {"int 2^28-1", [] { return Value((1 << 28) - 1); }, "04 bf ff ff ff"},
    {"int -1", [] { return Value(-1); }, "04 ff ff ff ff"},
    {"int -2^28", [] { return Value(-(1 << 28)); }, "04 c0 80 80 00"},
    // Outside 29 bits an int travels as a double.
    {"int 2^28 as double", [] { return Value(1 << 28); }, "05 41 b0 00 00 00 00 00 00",
     [] { return Value(268435456.0); }},
    {"int -2^28-1 as double", [] { return Value(-(1 << 28) - 1); }, "05 c1 b0 00 00 01 00 00 00",
     [] { return Value(-268435457.0); }},
    {"int max as double", [] { return Value(std::numeric_limits<std::int32_t>::max()); }, "05 41 df ff ff ff c0 00 00",
     [] { return Value(2147483647.0); }},
    {"int min as double", [] { return Value(std::numeric_limits<std::int32_t>::min()); }, "05 c1 e0 00 00 00 00 00 00",
     [] { return Value(-2147483648.0); }},
    {"number 0.5", [] { return Value(0.5); }, "05 3f e0 00 00 00 00 00 00"},
    {"number 1.0 stays a double", [] { return Value(1.0); }, "05 3f f0 00 00 00 00 00 00"},
    {"number -0", [] { return Value(-0.0); }, "05 80 00 00 00 00 00 00 00"},
    {"number 1e300", [] { return Value(1e300); }, "05 7e 37 e4 3c 88 00 75 9c"},
    {"empty text", [] { return Value(""); }, "06 01"},
    {"text", [] { return Value("hello"); }, "06 0b 'hello'"},
    {"non-ASCII text", [] { return Value("\xc3\xa9t\xc3\xa9"); }, "06 0b c3 a9 74 c3 a9"},
    {"text of three-byte characters", [] { return Value("\xe6\x97\xa5\xe6\x9c\xac"); }, "06 0d e6 97 a5 e6 9c ac"},
    {"text of 64 bytes has a two-byte length", [] { return Value(std::string(64, 'a')); },
     "06 81 01 'aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa'"},
    {"repeated text by reference, the empty text never",
     [] {
         // The first hello becomes text 0 and returns as 06 00. The empty text takes no place in
         // the table and is written as 06 01 both times.
         return Value::array({"hello", "", "hello", ""});
     },
     "09 09 01 06 0b 'hello' 06 01 06 00 06 01"},
    {"empty array", [] { return Value::array(); }, "09 01 01"},
    {"dense array",
     [] {
         // The header 07 is 3 << 1 | 1 for three dense entries. The 01 after it is the empty key
         // that closes the named part, which comes first even when there is nothing in it.
         return Value::array({1, 2, 3});
     },
     "09 07 01 04 01 04 02 04 03"},
    {"associative and dense parts",
     [] {
         // The header counts the dense entries alone, so 03 stands for the one Boolean. The named
         // entry follows up to the empty key 01, and the dense value 03 (true) comes last.
         Value a = Value::array({true});
         a.set("a", 1);
         return a;
     },
     "09 03 03 'a' 04 01 01 03"},
    {"empty anonymous object", [] { return Value::object(); }, "0a 0b 01 01"},
    {"anonymous object",
     [] {
         return objectWith({{"a", 1}, {"b", "x"}});
     },
     "0a 0b 01 03 'a' 04 01 03 'b' 06 03 'x' 01"},
    {"keys keep their order",
     [] {
         return objectWith({{"b", 1}, {"a", 2}});
     },
     "0a 0b 01 03 'b' 04 01 03 'a' 04 02 01"},
    {"second object by traits reference, key by string reference",
     [] {
         // In the second object, 0a 01 is an inline object using traits 0, and its key 00 is text
         // 0, the a of the first object.
         return Value::array({objectWith({{"a", 1}}), objectWith({{"a", 2}})});
     },
     "09 05 01 0a 0b 01 03 'a' 04 01 01 0a 01 00 04 02 01"},
    {"object referenced twice",
     [] {
         Value o = objectWith({{"x", 1}});
         return Value::array({o, o});
     },
     // The outer array is entry 0 of the object table, the object entry 1.
     "09 05 01 0a 0b 01 03 'x' 04 01 01 0a 02"},
    {"array shared by two keys",
     [] {
         // The object is entry 0 and the list entry 1, so the second key holds 09 02, which is 1
         // << 1 with the low bit clear.
         Value list = Value::array({7});
         return objectWith({{"a", list}, {"b", list}});
     },
     "0a 0b 01 03 'a' 09 03 01 04 07 03 'b' 09 02 01"},
    {"class name kept",
     [] {
         return objectWith({{"v", 1}}, "Foo");
     },
     "0a 0b 07 'Foo' 03 'v' 04 01 01"},
    {"date", [] { return Value::date(1234567890123.0); }, "08 01 42 71 f7 1f b0 4c b0 00"},
    {"date takes a place in the object table",
     [] {
         // The array is entry 0, the date 1 and the object 2, so the repeat is 0a 04. If the date
         // were not counted, it would come out as 0a 02.
         Value o = Value::object();
         return Value::array({Value::date(0), o, o});
     },
     "09 07 01 08 01 00 00 00 00 00 00 00 00 0a 0b 01 01 0a 04"},
    {"byte array",
     [] {
         return Value::bytes({1, 2, 0xff});
     },
     "0c 07 01 02 ff"},
    {"byte array referenced twice",
     [] {
         // Byte arrays share the object table with arrays: the outer array is entry 0, the bytes
         // entry 1, hence 0c 02.
         Value b = Value::bytes({9});
         return Value::array({b, b});
     },
     "09 05 01 0c 03 09 0c 02"},
};

// GoogleTest finds this function by argument type and prints the name for a failing case instead
// of the raw bytes of the struct.
void PrintTo(const Sample& s, std::ostream* os) {
    *os << s.name;
}

class Amf3Bytes : public ::testing::TestWithParam<Sample> {};

TEST_P(Amf3Bytes, EncodesToThePublishedBytes) {
    // The expected text goes through hex and back through toHex, so its spaces and quoted
    // characters do not matter to the comparison.
    EXPECT_EQ(toHex(amf3::encode(GetParam().make())), toHex(hex(GetParam().bytes)));
}

TEST_P(Amf3Bytes, DecodesFromThePublishedBytes) {
    Value read = amf3::decode(hex(GetParam().bytes));
    // An int outside 29 bits comes back as a double: 1 << 28 is read as 268435456.0. Comparing
    // with the value that was written would then expect the wrong kind.
    Value expected = GetParam().readBack ? GetParam().readBack() : GetParam().make();
    EXPECT_EQ(read, expected) << read.dump() << " vs " << expected.dump();
}

INSTANTIATE_TEST_SUITE_P(EveryKind, Amf3Bytes, ::testing::ValuesIn(kSamples), [](const auto& info) {
    std::string name;
    // GoogleTest accepts only ASCII letters, digits and underscores in a parameter name, so spaces
    // and signs are replaced.
    for (const char* p = info.param.name; *p; ++p) name += std::isalnum(static_cast<unsigned char>(*p)) ? *p : '_';
    return name;
});

// Each write starts with empty tables of texts, objects and traits, however the writes before
// it ended: a reference into an earlier write's table would make this one unreadable.
TEST(Amf3Writes, EachStartsWithEmptyReferenceTables) {
    // The record puts entries in all three tables and is expected with everything inline. A table
    // left over from an earlier write would show as a reference in place of 'name', 'PLAYER001' or
    // the traits.
    const Value record = objectWith({{"name", "PLAYER001"}, {"list", Value::array({1})}});
    const char* recordBytes = "0a 0b 01 09 'name' 06 13 'PLAYER001' 09 'list' 09 03 01 04 01 01";
    Value large = Value::array();  // tables far past the size kept between writes
    // Each text is different, so each one adds an entry to the table of texts.
    for (int i = 0; i < 70'000; ++i) large.push("text" + std::to_string(i));
    Value tooDeep = objectWith({{"name", "PLAYER001"}});  // every table has entries when it is refused
    Value at = tooDeep;
    // The object itself is the first level, so kMaxDepth arrays below it make one level too many,
    // and the refusal comes only at the innermost.
    for (int i = 1; i <= amf3::kMaxDepth; ++i) {
        Value inner = Value::array();
        at.set("list", inner);
        // The handle moves on to the list just stored, so the next round adds inside it; this
        // relies on copies of a Value sharing one array.
        at = inner;
    }
    const std::function<void()> before[] = {
        [] {},
        [&] { amf3::encode(record); },
        [&] { EXPECT_THROW(amf3::encode(tooDeep), Amf3Error); },
        [&] { EXPECT_EQ(amf3::decode(amf3::encode(large)), large); },
    };
    // The cases run in sequence in one process, so each check also follows all the earlier cases.
    // The first does nothing and shows the bytes are right to begin with.
    for (std::size_t i = 0; i < std::size(before); ++i) {
        SCOPED_TRACE(i);
        before[i]();
        EXPECT_EQ(toHex(amf3::encode(record)), toHex(hex(recordBytes)));
    }
}

}  // namespace
}  // namespace qm
