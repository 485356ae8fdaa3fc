// Storing a value into a typed field: int fields cut and wrap, text fields take the runtime's
// text form, Boolean fields its truth.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "platform/values/NumberText.h"
#include "platform/values/Value.h"

namespace qm {
namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

struct IntRow {
    Value in;
    std::int32_t asInt;
};

// The fraction is dropped toward zero first, then the whole number is taken modulo 2^32 and read
// as signed: 4294967297.5 becomes 4294967297 and then 1, and 2147483648, one past the top, lands
// on -2147483648. NaN and both infinities give 0. A text counts as a number only as a whole, so
// "12abc" gives 0 and not 12.
TEST(ValueConversions, AsIntCutsTheFractionAndWrapsAt32Bits) {
    const IntRow rows[] = {
        {Value(-5), -5},
        {Value(1.9), 1},
        {Value(-1.9), -1},
        {Value(0.5), 0},
        {Value(-0.0), 0},
        {Value(2147483647.0), 2147483647},
        {Value(2147483648.0), -2147483648},
        {Value(4294967295.0), -1},
        {Value(4294967296.0), 0},
        {Value(4294967297.5), 1},
        {Value(-2147483649.0), 2147483647},
        {Value(1e20), 1661992960},
        {Value(kNaN), 0},
        {Value(kInf), 0},
        {Value(-kInf), 0},
        {Value("12"), 12},
        {Value("  7.8 "), 7},
        {Value("-3.5"), -3},
        {Value("0x1F"), 31},
        {Value("1e3"), 1000},
        {Value("abc"), 0},
        {Value("12abc"), 0},
        {Value(""), 0},
        {Value(true), 1},
        {Value(false), 0},
        {Value(nullptr), 0},
        {Value(), 0},
        {Value::date(86400000.0), 86400000},
        {Value::array({"42"}), 42},
        {Value::object(), 0},
    };
    // The rows carry no label, so the dump of the input tells which one failed.
    for (const auto& r : rows) EXPECT_EQ(r.in.asInt(), r.asInt) << r.in.dump();
}

// The same wrap read as unsigned: -1 becomes 2^32 - 1 = 4294967295 from an int and from a double,
// while 3000000000, too large for a signed int, stays as it is.
TEST(ValueConversions, AsUintWrapsIntoTheUnsignedRange) {
    EXPECT_EQ(Value(-1).asUint(), 4294967295u);
    EXPECT_EQ(Value(-1.0).asUint(), 4294967295u);
    EXPECT_EQ(Value(4294967296.0 + 5).asUint(), 5u);
    EXPECT_EQ(Value(3000000000.0).asUint(), 3000000000u);
    EXPECT_EQ(Value(kNaN).asUint(), 0u);
}

TEST(ValueConversions, NumbersAsTextAreTheShortestThatReadBack) {
    struct Row {
        double in;
        const char* text;
    };
    // The rows sit on both sides of the switch to exponents: 1e20 is written out and 1e21 is not,
    // 0.000001 is written out and 1e-7 is not. The sum 0.1 + 0.2 needs all 17 digits, because
    // "0.3" reads back as a different double.
    const Row rows[] = {
        {1.5, "1.5"},
        {100.0, "100"},
        {-42.0, "-42"},
        {0.1 + 0.2, "0.30000000000000004"},
        {123456789012.5, "123456789012.5"},
        {1e20, "100000000000000000000"},
        {1e21, "1e+21"},
        {2.5e25, "2.5e+25"},
        {0.000001, "0.000001"},
        {1e-7, "1e-7"},
        {1.2345e-10, "1.2345e-10"},
        {-0.0, "0"},
        {kNaN, "NaN"},
        {kInf, "Infinity"},
        {-kInf, "-Infinity"},
    };
    for (const auto& r : rows) {
        EXPECT_EQ(Value(r.in).asText(), r.text);
        // NaN is unequal to itself and would fail this comparison. Negative zero passes although
        // its text "0" has lost the sign, since 0.0 == -0.0.
        if (std::isfinite(r.in)) {
            EXPECT_EQ(textToNumber(r.text), r.in) << r.text;
        }
    }
}

TEST(ValueConversions, TextsAsNumbers) {
    struct Row {
        const char* in;
        double number;
    };
    // Space around the number is ignored, and a text of nothing else is 0, not NaN. Hex digits
    // take no sign, infinity must be spelled out in full, and a value out of range becomes
    // infinity or 0 instead of NaN.
    const Row rows[] = {
        {"42", 42},           {" \t\n42\r ", 42}, {"+5", 5},     {"-2.5", -2.5}, {"1.", 1},     {".5", 0.5},
        {"1E2", 100},         {"1e-2", 0.01},     {"0x10", 16},  {"0XfF", 255},  {"", 0},       {"   ", 0},
        {"-Infinity", -kInf}, {"1e400", kInf},    {"1e-400", 0}, {"1e", kNaN},   {"0x", kNaN},  {"0xg", kNaN},
        {"1 2", kNaN},        {".", kNaN},        {"inf", kNaN}, {"nan", kNaN},  {"--1", kNaN}, {"-0x10", kNaN},
    };
    for (const auto& r : rows) {
        double got = Value(r.in).asNumber();
        // A NaN in the table stands for "not a number" and needs its own check, as EXPECT_EQ can't
        // match NaN with NaN.
        if (std::isnan(r.number)) {
            EXPECT_TRUE(std::isnan(got)) << '"' << r.in << "\" gave " << got;
        } else {
            EXPECT_EQ(got, r.number) << '"' << r.in << '"';
        }
    }
}

TEST(ValueConversions, OtherKindsAsNumberTextAndTruth) {
    struct Row {
        Value in;
        const char* text;
        bool truth;
    };
    Value nested = Value::array({1, "a", nullptr, Value::array({2, 3})});
    Value selfList = Value::array({1});
    // Lists are shared by reference, so this makes the list its own second element. In its text
    // the inner occurrence adds nothing after the comma, giving "1,", just as the null in nested
    // leaves an empty place in "1,a,,2,3".
    selfList.push(selfList);
    // A text is true unless it is empty, so "false" is true; the containers, bytes and date here
    // are true as well.
    const Row rows[] = {
        {Value(), "undefined", false},
        {Value(nullptr), "null", false},
        {Value(true), "true", true},
        {Value(false), "false", false},
        {Value(-7), "-7", true},
        {Value(0), "0", false},
        {Value(0.0), "0", false},
        {Value(kNaN), "NaN", false},
        {Value(""), "", false},
        {Value("false"), "false", true},
        {nested, "1,a,,2,3", true},
        {selfList, "1,", true},
        {Value::object(), "[object Object]", true},
        {Value::bytes({'h', 'i'}), "hi", true},
        {Value::date(1500), "1500", true},
    };
    for (const auto& r : rows) {
        EXPECT_EQ(r.in.asText(), r.text) << r.in.dump();
        EXPECT_EQ(r.in.asBool(), r.truth) << r.in.dump();
    }
    EXPECT_TRUE(std::isnan(Value().asNumber()));
    EXPECT_TRUE(std::isnan(Value::object().asNumber()));
    EXPECT_EQ(Value(nullptr).asNumber(), 0);
    EXPECT_EQ(Value::date(-3.5).asNumber(), -3.5);
    // Takes the list out of itself so that the cycle doesn't outlast the test. The copy in rows
    // refers to the same list, so this must come after the loop.
    selfList.asArray()->dense.clear();
}

// Unlike asText, which gives "5" for the int 5, textView converts nothing: a value that isn't a
// text gives an empty view.
TEST(ValueConversions, TextViewReadsTheHeldTextOnly) {
    Value t = "english";
    EXPECT_EQ(t.textView(), "english");
    EXPECT_TRUE(Value(5).textView().empty());
}

}  // namespace
}  // namespace qm
