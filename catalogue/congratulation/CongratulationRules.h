#pragma once
// The numbers the congratulation screen and the level reward panel show and grant: the score
// by the level's own rating, the stars earned by play time, the play time as text, the level's
// number within its chapter and the first-completion refund.
//
// Two star systems meet here. The level rates its own play 5, 4, 3 or 0 (by 600, 900 and
// 1200 s) and that rating only chooses the score's bonus and goes into StarArray1; the stars
// the player collects for the star track are 3, 2 or 1 by 2400 and 3600 s.
#include <cstdint>
#include <span>
#include <string>

namespace qm::congratulation {

// The score text: the level's score rounded, then by its rating: 2 with a score below 5000
// shows 5345; 3, 4 or 5 add 6723; anything else adds 4339. A skipped level shows "0".
std::string displayScore(double rating, double scoreValue, bool skipped);

// Stars earned by play time t in seconds: 3 up to 2400, 2 up to 3600, else 1.
int earnedStars(int playSeconds);

// "hh:mm:ss" with two digits at least for each part; no time at all shows "00 : 00 : 00".
std::string playTimeText(int playSeconds);

// Levels 26 to 50 are 1 to 25 of the second chapter.
int levelInChapter(int level);

// The last level of a chapter: Next leads to the title from there.
bool lastOfChapter(int level);

// One row of a refund factor table: positions in the chapter up to `limit` take `factor`.
struct RefundRow {
    int limit;
    double factor;
};
std::span<const RefundRow> hintRefundRows();
std::span<const RefundRow> skipRefundRows();

// The refund of a first completion for `spent` hints or skips on level `level`: the integer
// part of spent times the factor of the level's place in its chapter, at least 1.
int refund(std::int32_t spent, int level, std::span<const RefundRow> rows);
inline int NumofHintRewardsGiven(std::int32_t spent, int level) {
    return refund(spent, level, hintRefundRows());
}
inline int NumofSkipRewardsGiven(std::int32_t spent, int level) {
    return refund(spent, level, skipRefundRows());
}

}  // namespace qm::congratulation
