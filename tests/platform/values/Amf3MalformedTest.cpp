// Damaged and hostile files: each is refused with an error that says what was wrong and where.
#include <gtest/gtest.h>

#include <cctype>

#include "platform/values/Amf3.h"
#include "tests/platform/values/HexBytes.h"

namespace qm {
namespace {

using test::hex;

// The message needs to be only a part of the error text, while the offset must match exactly,
// counted in bytes from the start of the input.
struct Malformed {
    const char* name;
    std::vector<std::uint8_t> bytes;
    const char* message;
    std::size_t offset;
};

// The pieces are joined as text and converted once. The tail supplies the innermost value, which
// the repeated piece leaves open.
std::vector<std::uint8_t> repeat(const char* spec, int times, const char* tail) {
    std::string all;
    for (int i = 0; i < times; ++i) (all += spec) += ' ';
    return hex(all + tail);
}

// A bad marker is reported at the marker, a bad length, count or reference at its header, and a
// header that runs out at the end of the input. For nesting, each array takes 3 bytes, so the 65th
// marker is at 192 and the error at its header, 193. In the first repeated-key case the second a
// is written as 00, a reference to text 0, so the error points at byte 10: keys must be compared
// after references are resolved.
const Malformed kMalformed[] = {
    {"empty input", {}, "input ends where a value should start", 0},
    {"integer cut short", hex("04"), "input ends inside an integer", 1},
    {"U29 cut short after continuation bytes", hex("04 ff ff"), "input ends inside an integer", 3},
    {"double cut short", hex("05 3f f0 00"), "input ends inside a double", 1},
    {"date cut short", hex("08 01 00"), "input ends inside a date", 2},
    {"text length past the end", hex("06 0b 'he'"), "text of 5 bytes runs past the end (2 left)", 1},
    {"text header cut short", hex("06 81"), "input ends inside a text header", 2},
    {"string reference outside its table", hex("06 00"), "string reference 0 outside the table of 0", 1},
    {"string reference past the strings read", hex("09 05 01 06 03 'a' 06 02"),
     "string reference 1 outside the table of 1", 7},
    {"object reference outside its table", hex("0a 00"), "object reference 0 outside the table of 0", 1},
    {"array reference outside its table", hex("09 05 01 09 04"), "object reference 2 outside the table of 1", 4},
    {"date reference outside its table", hex("08 00"), "object reference 0 outside the table of 0", 1},
    {"traits reference outside its table", hex("0a 05"), "traits reference 1 outside the table of 0", 1},
    {"externalizable object", hex("0a 07 07 'Foo'"), "externalizable class \"Foo\"", 1},
    {"sealed member without a name", hex("0a 13 01 01"), "sealed member without a name", 3},
    {"sealed member count past the end", hex("0a fd 03 01"),
     "sealed member list of 1000 entries is longer than the 0 bytes left", 1},
    {"array count past the end", hex("09 83 ff ff ff"), "array of 8388607 entries is longer than the 0 bytes left", 1},
    {"array count past the end, small", hex("09 07 01 04 01"), "input ends where a value should start", 5},
    {"byte array past the end", hex("0c 07 01"), "byte array of 3 bytes runs past the end (1 left)", 1},
    {"object without its end", hex("0a 0b 01 03 'a' 04 01"), "input ends inside a text header", 7},
    {"member without its value", hex("0a 0b 01 03 'a'"), "input ends where a value should start", 5},
    {"nesting past the limit", repeat("09 03 01", amf3::kMaxDepth + 1, "01"), "nesting deeper than 64 levels",
     3 * 64 + 1},
    {"objects nested past the limit", repeat("0a 0b 01 03 'a'", amf3::kMaxDepth + 1, "01"),
     "nesting deeper than 64 levels", 5 * 64 + 1},
    {"repeated key", hex("0a 0b 01 03 'a' 04 01 03 'b' 01 00 04 02 01"), "key \"a\" appears twice", 10},
    {"repeated key in an array", hex("09 01 03 'a' 01 00 01 01"), "key \"a\" appears twice", 5},
    {"dynamic key repeating a sealed one", hex("0a 1b 01 03 'a' 04 01 00 04 02 01"), "key \"a\" appears twice", 7},
    {"sealed member named twice", hex("0a 23 01 03 'a' 00 04 01 04 02"), "sealed member \"a\" appears twice", 8},
    {"bytes left over", hex("01 01"), "1 byte left over after the value", 1},
    {"bytes left over after an object", hex("0a 0b 01 01 00 00 00"), "3 bytes left over after the value", 4},
    {"XML document", hex("07 01"), "unsupported marker 0x07 (XML document)", 0},
    {"XML", hex("0b 01"), "unsupported marker 0x0b (XML)", 0},
    {"vector", hex("09 03 01 0d 01 00"), "unsupported marker 0x0d (vector of int)", 3},
    {"dictionary", hex("11 01 00"), "unsupported marker 0x11 (dictionary)", 0},
    {"unknown marker", hex("12"), "unknown marker 0x12", 0},
    {"unknown marker inside an object", hex("0a 0b 01 03 'a' ff"), "unknown marker 0xff", 5},
    // Refused after building an object that refers to itself: the leak check of the
    // sanitizer build fails this if the half-read cycle is not released.
    {"refused after a cycle was read", hex("0a 0b 01 09 'self' 0a 00 03 'x' ff"), "unknown marker 0xff", 12},
};

// Failure output then names the damaged input rather than dumping the struct.
void PrintTo(const Malformed& m, std::ostream* os) {
    *os << m.name;
}

class Amf3Malformed : public ::testing::TestWithParam<Malformed> {};

TEST_P(Amf3Malformed, IsRefusedNamingWhatAndWhere) {
    try {
        Value v = amf3::decode(GetParam().bytes);
        // FAIL leaves the test at once, and the dump shows what the reader made of input it should
        // have refused. An exception of another type is not caught here and fails the test as
        // well.
        FAIL() << "decoded as " << v.dump();
    } catch (const Amf3Error& e) {
        EXPECT_NE(std::string(e.what()).find(GetParam().message), std::string::npos) << e.what();
        EXPECT_EQ(e.offset(), GetParam().offset) << e.what();
    }
}

INSTANTIATE_TEST_SUITE_P(Inputs, Amf3Malformed, ::testing::ValuesIn(kMalformed), [](const auto& info) {
    std::string name;
    // Two case names that differ only in punctuation would become the same test name, which
    // GoogleTest rejects when the suite is registered. New cases need names that stay distinct
    // after this replacement.
    for (const char* p = info.param.name; *p; ++p) name += std::isalnum(static_cast<unsigned char>(*p)) ? *p : '_';
    return name;
});

// Each read starts with empty tables of strings, objects and traits, whatever the reads
// before it filled in or where they stopped: a reference into the table of an earlier file
// would read that file's data as this one's.
TEST(Amf3Hostile, AReferenceNeverReachesWhatAnEarlierReadTabled) {
    // This read tables the text a, the object and its list, and one set of traits, so a leftover
    // of any kind would make one of the references below resolve.
    const Value read = amf3::decode(hex("0a 0b 01 03 'a' 09 01 01 01"));  // {a: []}: one of each
    ASSERT_TRUE(read.get("a").isArray());
    // The list promises one entry and the input ends there. The read is abandoned with text,
    // objects and traits already tabled, so the tables must be emptied on the error path or at the
    // next start.
    EXPECT_THROW(amf3::decode(hex("0a 0b 01 03 'b' 09 03 01")), Amf3Error);  // stops inside a list
    // Each input is a bare reference to entry 0 of one table. The expected "table of 0" shows that
    // the table is empty, not merely that the index was out of range.
    const struct {
        const char* bytes;
        const char* message;
    } kReferences[] = {
        {"06 00", "string reference 0 outside the table of 0"},
        {"09 00", "object reference 0 outside the table of 0"},
        {"0a 01", "traits reference 0 outside the table of 0"},
    };
    for (const auto& r : kReferences) {
        SCOPED_TRACE(r.bytes);
        try {
            amf3::decode(hex(r.bytes));
            // This records the failure without leaving the loop, so the remaining tables are still
            // checked.
            ADD_FAILURE() << "read without an error";
        } catch (const Amf3Error& e) {
            EXPECT_NE(std::string(e.what()).find(r.message), std::string::npos) << e.what();
        }
    }
    // The list was empty when read, so any size but 0 would mean a later read had written into it.
    EXPECT_EQ(read.get("a").size(), 0u) << "what the first read made is still whole";
}

TEST(Amf3Hostile, InputPastTheSizeLimitIsRefusedBeforeReading) {
    // Every byte is the marker for null, so the first alone is a complete value. A reader that
    // started before checking the size would complain of bytes left over at offset 1 instead of
    // refusing at 0.
    std::vector<std::uint8_t> big(amf3::kMaxEncodedBytes + 1, 0x01);
    try {
        amf3::decode(big);
        FAIL();
    } catch (const Amf3Error& e) {
        EXPECT_NE(std::string(e.what()).find("larger than the limit"), std::string::npos) << e.what();
        EXPECT_EQ(e.offset(), 0u);
    }
}

TEST(Amf3Hostile, SmallFileStandingForAHugeValueIsRefused) {
    // One text of 1 MiB, then 300 references to it: a file of about 1 MiB that would take
    // 300 MiB of texts once read.
    std::string spec = "09 ";
    const std::uint32_t count = 300;
    // For 300 entries the header is 601, which needs two bytes: 601 >> 7 is 4, giving 84, and the
    // low seven bits are 59. The array therefore starts 09 84 59.
    const std::uint32_t header = (count << 1) | 1;
    const char* d = "0123456789abcdef";
    // Appends one byte as two hex digits and a space, in the notation that hex reads.
    auto byte = [&](std::uint32_t b) { (spec += d[(b >> 4) & 0xF]) += d[b & 0xF], spec += ' '; };
    byte((header >> 7) | 0x80);
    byte(header & 0x7F);
    // The 01 closes the empty named part, and 06 marks the text whose header comes next.
    spec += "01 06 ";
    const std::uint32_t length = (1u << 20);
    // The value is 2097153, just past the 2097151 that three bytes can hold. The last byte of the
    // long form carries eight bits instead of seven, hence the shifts by 22, 15 and 8, and the
    // result is 80 c0 80 01.
    const std::uint32_t textHeader = (length << 1) | 1;  // four-byte U29
    byte((textHeader >> 22) | 0x80);
    byte(((textHeader >> 15) & 0x7F) | 0x80);
    byte(((textHeader >> 8) & 0x7F) | 0x80);
    byte(textHeader & 0xFF);
    std::vector<std::uint8_t> bytes = hex(spec);
    // The text itself is added as raw bytes, which avoids spelling a megabyte in hex.
    bytes.insert(bytes.end(), length, 'x');
    // Counting starts at 1 because the text is the first of the 300 entries, so 299 references of
    // two bytes follow. Together they add only 598 bytes to the file.
    for (std::uint32_t i = 1; i < count; ++i) bytes.insert(bytes.end(), {0x06, 0x00});

    try {
        amf3::decode(bytes);
        FAIL();
    } catch (const Amf3Error& e) {
        EXPECT_NE(std::string(e.what()).find("decoded value grows past the limit"), std::string::npos) << e.what();
    }
}

}  // namespace
}  // namespace qm
