// The panel libraries: one request at a time in list order, 10 ms after the last.
#include <gtest/gtest.h>

#include "core/startup/StartupModuleLoader.h"
#include "core/state/StartupFields.h"

namespace qm {
namespace {

// Stands in for the real module source: each request is logged with its time and its callback
// held, so a test decides when a module arrives. The loader's callbacks capture this, so a copied
// or moved Loads would still report to the old object.
struct Loads {
    EventLoop loop;
    StartupFields fields;
    std::vector<std::pair<std::string, double>> requests;  // module, time asked
    std::vector<std::function<void()>> waiting;
    // Stays negative until the loader finishes, as loop time starts at 0.
    double finishedAt = -1;
    StartupModuleLoader loader{loop, fields,
                               [this](const std::string& m, std::function<void()> arrived) {
                                   requests.emplace_back(m, loop.now());
                                   waiting.push_back(std::move(arrived));
                               },
                               [this] { finishedAt = loop.now(); }};

    // Needs a request outstanding. The callback leaves the queue before it runs, because it may
    // ask for the next module at once and so push onto the same vector.
    void arriveAfter(double ms) {
        loop.runFor(ms);
        auto next = std::move(waiting.front());
        waiting.erase(waiting.begin());
        next();
    }
};

TEST(StartupModuleLoader, OneModuleThenTenMs) {
    Loads l;
    l.fields.arrSwfUrl = Value::array({Value("DesignPanel")});
    // One before the first index; after three modules it stands at 2.
    l.fields.EFFNO = -1;
    l.loader.loadSwf();
    ASSERT_EQ(l.requests.size(), 1u);
    EXPECT_EQ(l.requests[0].first, "DesignPanel");
    l.arriveAfter(30);
    // Arrival at 30 plus 9 is 39, one short of the end.
    l.loop.runFor(9);
    EXPECT_LT(l.finishedAt, 0);
    l.loop.runFor(1);
    EXPECT_DOUBLE_EQ(l.finishedAt, 40);
    EXPECT_EQ(l.requests.size(), 1u);
}

TEST(StartupModuleLoader, ThreeModulesOneAfterTheOther) {
    Loads l;
    l.fields.arrSwfUrl = Value::array({Value("A"), Value("B"), Value("C")});
    l.fields.EFFNO = -1;
    l.loader.loadSwf();
    ASSERT_EQ(l.requests.size(), 1u);  // B only once A has come
    l.arriveAfter(5);
    ASSERT_EQ(l.requests.size(), 2u);
    l.arriveAfter(7);
    ASSERT_EQ(l.requests.size(), 3u);
    EXPECT_EQ(l.requests, (std::vector<std::pair<std::string, double>>{{"A", 0}, {"B", 5}, {"C", 12}}));
    EXPECT_LT(l.finishedAt, 0);
    l.arriveAfter(3);
    l.loop.runFor(20);
    // C was asked for at 12 and came at 15; 10 ms more gives 25.
    EXPECT_DOUBLE_EQ(l.finishedAt, 25);
    EXPECT_EQ(l.fields.EFFNO, 2);
}

TEST(StartupModuleLoader, AnEmptyListWaitsForNothing) {
    Loads l;
    l.fields.arrSwfUrl = Value::array();
    l.fields.EFFNO = -1;
    l.loader.loadSwf();
    EXPECT_TRUE(l.requests.empty());
    // Even with nothing to load, the finish comes through the loop after the same 10 ms.
    l.loop.runFor(10);
    EXPECT_DOUBLE_EQ(l.finishedAt, 10);
}

}  // namespace
}  // namespace qm
