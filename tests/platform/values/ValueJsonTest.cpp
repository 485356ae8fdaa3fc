// The JSON form of a record: what survives the trip, what JSON can't hold, and what is refused.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "platform/values/ValueCycles.h"
#include "platform/values/ValueJson.h"

namespace qm {
namespace {

TEST(ValueJson, ARecordComesBackAsItWent) {
    Value record = Value::object();
    record.set("tcoin", Value(40));
    record.set("Language", Value("german"));
    record.set("bgsoundon", Value(true));
    record.set("timeValue", Value(12.5));
    record.set("LevelOpenedArr", Value::array({Value(1), Value(2)}));
    Value completed = Value::object();
    completed.set("Game1", Value(true));
    record.set("completed", completed);
    record.set("nothing", Value::null());

    const std::optional<std::string> text = toJsonText(record);
    ASSERT_TRUE(text);
    // Members are written in the order they were set, without spaces, so the whole text can be
    // compared.
    EXPECT_EQ(*text, R"({"tcoin":40,"Language":"german","bgsoundon":true,"timeValue":12.5,"LevelOpenedArr":[1,2],)"
                     R"("completed":{"Game1":true},"nothing":null})");
    const std::optional<Value> back = fromJsonText(*text);
    ASSERT_TRUE(back);
    // Equality of values is strict about kind and member order, so this also fails if 40 came back
    // as a double or the keys were rearranged.
    EXPECT_EQ(*back, record);
    EXPECT_TRUE(back->get("tcoin").isInt());
    EXPECT_TRUE(fromJsonText("{\"n\": 7.0, \"big\": 5000000000}")->get("n").isInt())
        << "a whole number is the game's int";
    // 5000000000 is whole but above 2147483647, the largest 32-bit int, so it has to stay a
    // double.
    EXPECT_TRUE(fromJsonText("{\"big\": 5000000000}")->get("big").isNumber());
}

TEST(ValueJson, WhatJsonCannotHoldIsLeftOut) {
    Value record = Value::object();
    record.set("unset", Value());
    record.set("bytes", Value::bytes({1, 2}));
    record.set("nan", Value(std::numeric_limits<double>::quiet_NaN()));
    // Inside a list, an element JSON can't hold becomes null instead of vanishing, so the 3 keeps
    // its index 2. As a member of an object it is dropped together with its key.
    record.set("list", Value::array({Value(), Value(std::numeric_limits<double>::infinity()), Value(3)}));
    EXPECT_EQ(toJsonText(record), R"({"list":[null,null,3]})");
    // The byte ff is never valid in UTF-8; the replacement character U+FFFD, bytes ef bf bd, is
    // written in its place.
    EXPECT_EQ(toJsonText(Value("a\xff")), "\"a\xef\xbf\xbd\"") << "a text that is not UTF-8 still goes";
}

TEST(ValueJson, RefusesRingsDeepNestingAndBrokenText) {
    Value ring = Value::array();
    ring.push(ring);
    EXPECT_FALSE(toJsonText(ring));
    // The ring is taken apart by hand once the refusal is checked, since the list still holds
    // itself.
    releaseCycles(ring);

    // Tests the limit from both sides: kMaxJsonDepth + 1 nested lists are refused, exactly
    // kMaxJsonDepth are read. Every bracket is closed, so depth is the only reason to refuse.
    std::string deep(kMaxJsonDepth + 1, '[');
    deep += std::string(kMaxJsonDepth + 1, ']');
    EXPECT_FALSE(fromJsonText(deep));
    EXPECT_TRUE(fromJsonText(std::string(kMaxJsonDepth, '[') + std::string(kMaxJsonDepth, ']')));
    // Brackets inside a text are no nesting.
    EXPECT_TRUE(fromJsonText("{\"a\": \"" + std::string(200, '[') + "\\\"\"}"));
    // In turn: no value at all, an object left open, a comma before the closing brace, text after
    // a complete value, and a literal cut short.
    for (const char* broken : {"", "{", "{\"a\": 1,}", "{\"a\": 1} trailing", "nul"})
        EXPECT_FALSE(fromJsonText(broken)) << broken;
}

}  // namespace
}  // namespace qm
