// The text form of values that tests and the terminal view print.
#include <gtest/gtest.h>

#include <limits>

#include "platform/values/Value.h"

namespace qm {
namespace {

TEST(ValueDump, ShowsEveryKindDistinctly) {
    Value withKeys = Value::array({1});
    withKeys.set("k", true);
    Value named = Value::object("Foo");
    named.set("a", 1);
    Value record = Value::object();
    record.set("tcoin", 40);
    record.set("Language", "english");
    record.set("PlayingLevel", Value::array({3, 26}));

    struct Row {
        Value in;
        const char* dump;
    };
    // A whole double keeps its ".0", so Value(2) and Value(2.0) can be told apart in a failure
    // message. Control bytes are escaped, while the UTF-8 bytes of a letter pass through
    // unchanged.
    const Row rows[] = {
        {Value(), "undefined"},
        {Value(nullptr), "null"},
        {Value(false), "false"},
        {Value(2), "2"},
        {Value(2.0), "2.0"},
        {Value(-3.0), "-3.0"},
        {Value(1.5), "1.5"},
        {Value(1e21), "1e+21"},
        {Value(std::numeric_limits<double>::quiet_NaN()), "NaN"},
        {Value("a\"b\\\n\x01"), R"("a\"b\\\n\u0001")"},
        {Value("\xc3\xa9"), "\"\xc3\xa9\""},
        {Value::array(), "[]"},
        {withKeys, R"([1, "k": true])"},
        {Value::object(), "{}"},
        {named, R"(Foo{"a": 1})"},
        {Value::bytes({1, 0xff}), "<bytes 01 ff>"},
        {Value::bytes(), "<bytes>"},
        {Value::date(1000), "date(1000)"},
        {record, R"({"tcoin": 40, "Language": "english", "PlayingLevel": [3, 26]})"},
    };
    for (const auto& r : rows) EXPECT_EQ(r.in.dump(), r.dump);
}

// A container met more than once gets a label such as &1 where it is first printed; later places
// show only *1, which also ends a cycle.
TEST(ValueDump, PrintsASharedContainerOnceAndACycleWithoutEnd) {
    Value list = Value::array({1});
    Value record = Value::object();
    record.set("a", list);
    record.set("b", list);
    record.set("c", Value::array({list}));
    EXPECT_EQ(record.dump(), R"({"a": &1 [1], "b": *1, "c": [*1]})");

    Value loop = Value::object();
    loop.set("self", loop);
    loop.set("list", list);
    // Labels count meetings within one dump: list has no label here, since loop reaches it once,
    // although record still holds it too.
    EXPECT_EQ(loop.dump(), R"(&1 {"self": *1, "list": [1]})");
    // Removes the member that closes the cycle, so the object no longer holds itself.
    loop.erase("self");
}

}  // namespace
}  // namespace qm
