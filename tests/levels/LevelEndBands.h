#pragma once
// A level's end by play time, as every level's end test checks it: the stars and score the
// report carries for a play time, the score written on the congratulation panel, and the
// bands' edges every level shares (par 600 s, then 300 s more, then twice the par).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "level_runtime/Art.h"
#include "level_runtime/LevelContainer.h"

namespace qm::shell_test {

struct PlayTime {
    int seconds;
    int stars;
    int score;
};

// The edges of the bands, each bound in the band below it, with a level's own cases added.
inline std::vector<PlayTime> bandEdgesAnd(std::initializer_list<PlayTime> own) {
    std::vector<PlayTime> cases = {{600, 5, 4000}, {601, 4, 3999},  {900, 4, 3700},
                                   {901, 3, 3699}, {1200, 3, 3400}, {1201, 0, 3399}};
    cases.insert(cases.end(), own.begin(), own.end());
    return cases;
}

inline std::string playTimeName(const ::testing::TestParamInfo<PlayTime>& info) {
    return "t" + std::to_string(info.param.seconds);
}

// The host's report of level `number` and the panel under `congUI` for play time c.
template <class Report>
void expectEndOf(const Report& r, int number, const PlayTime& c, const LevelContainer& level,
                 const std::shared_ptr<DisplayObject>& congUI) {
    EXPECT_EQ(r.level, number);
    EXPECT_EQ(r.stars, c.stars);
    EXPECT_EQ(r.score, c.score);
    EXPECT_EQ(r.scoreValue, c.score);
    EXPECT_EQ(r.timeValue, c.seconds);
    ASSERT_TRUE(level.pages().mcGameCong);
    EXPECT_EQ(level.pages().mcGameCong->parent(), congUI.get());
    EXPECT_EQ(art::textOf(level.pages().mcGameCong->find("scorepan.score1")), std::to_string(c.score));
}

}  // namespace qm::shell_test
