// Service events keep listeners by handler key, as the game's "listen again has no effect"
// and "stop listening" rules need, also while a delivery is under way.
#include <gtest/gtest.h>

#include "platform/services/ServiceEvent.h"

namespace qm {
namespace {

TEST(ServiceEvent, ListeningTwiceUnderOneKeyAddsNoSecondCall) {
    ServiceEvent<int> event;
    std::vector<std::string> calls;
    EXPECT_TRUE(event.listen("a", [&](int v) { calls.push_back("a" + std::to_string(v)); }));
    EXPECT_FALSE(event.listen("a", [&](int) { calls.push_back("a-again"); }));
    EXPECT_TRUE(event.listen("b", [&](int v) { calls.push_back("b" + std::to_string(v)); }));
    event.emit(1);
    EXPECT_TRUE(event.remove("a"));
    EXPECT_FALSE(event.remove("a"));
    event.emit(2);
    EXPECT_EQ(calls, (std::vector<std::string>{"a1", "b1", "b2"}));
}

TEST(ServiceEvent, AHandlerMayStopListeningOrRemoveAnotherDuringDelivery) {
    ServiceEvent<> event;
    std::vector<std::string> calls;
    event.listen("once", [&]() {
        calls.push_back("once");
        event.remove("once");  // the sign-out handler stops listening from inside
        event.remove("later");
        event.listen("added", [&]() { calls.push_back("added"); });
    });
    event.listen("later", [&]() { calls.push_back("later"); });
    event.emit();
    event.emit();
    EXPECT_EQ(calls, (std::vector<std::string>{"once", "added"}));
}

}  // namespace
}  // namespace qm
