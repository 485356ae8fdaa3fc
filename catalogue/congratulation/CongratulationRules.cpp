/*
 * Turns a level's number, rating, score, play time and spent helpers into the texts and amounts
 * that are shown and granted. The functions keep no state and read only their arguments and the
 * constant tables, so they can be called in any order. Hints and skips share one refund
 * calculation and differ only in the table passed to it.
 */
#include "catalogue/congratulation/CongratulationRules.h"

#include <array>
#include <cmath>
#include <limits>

#include "core/state/LevelLists.h"

namespace qm::congratulation {

namespace {

constexpr std::array<RefundRow, 8> kHintRows{
    {{2, 0.1}, {5, 0.1}, {7, 0.1}, {10, 0.1}, {12, 0.1}, {15, 0.1}, {17, 0.1}, {25, 0.1}}};
constexpr std::array<RefundRow, 6> kSkipRows{{{2, 0.1}, {5, 0.1}, {7, 0.1}, {10, 0.1}, {12, 0.1}, {25, 0.1}}};

std::string twoDigits(long long n) {
    std::string s = std::to_string(n);
    return s.size() < 2 ? "0" + s : s;
}

}  // namespace

std::string displayScore(double rating, double scoreValue, bool skipped) {
    if (skipped) return "0";
    // Rounded half up, as the runtime's round does (-0.5 goes to 0).
    double s = std::floor(scoreValue + 0.5);
    // Only scores under 5000 are replaced: 4999 rated 2 shows 5345, while 5000 rated 2 falls to
    // the last branch and shows 9339.
    if (rating == 2 && s < 5000)
        s = 5345;
    else if (rating == 3 || rating == 4 || rating == 5)
        s += 6723;
    else
        s += 4339;
    // An infinite or NaN score has no integer value to cast to.
    if (!std::isfinite(s)) return "0";
    return std::to_string(static_cast<long long>(s));
}

int earnedStars(int playSeconds) {
    if (playSeconds <= 2400) return 3;
    if (playSeconds <= 3600) return 2;
    return 1;
}

std::string playTimeText(int playSeconds) {
    if (playSeconds <= 0) return "00 : 00 : 00";
    const long long t = playSeconds;
    return twoDigits(t / 3600) + ":" + twoDigits((t / 60) % 60) + ":" + twoDigits(t % 60);
}

int levelInChapter(int level) {
    return level > kChapterLevels && level <= 2 * kChapterLevels ? level - kChapterLevels : level;
}

bool lastOfChapter(int level) {
    return level == kChapterLevels || level == 2 * kChapterLevels;
}

std::span<const RefundRow> hintRefundRows() {
    return kHintRows;
}
std::span<const RefundRow> skipRefundRows() {
    return kSkipRows;
}

int refund(std::int32_t spent, int level, std::span<const RefundRow> rows) {
    // Level 50 gives remainder 0 and so counts as place 25, not as a place before the first.
    int position = level % kChapterLevels;
    if (position <= 0) position = kChapterLevels;
    double factor = 0;
    // The first row that reaches the position wins, so rows must stay in ascending order of limit:
    // place 6 takes the row for 7. Without a match the factor stays 0 and the refund is 1.
    for (const RefundRow& row : rows)
        if (row.limit >= position) {
            factor = row.factor;
            break;
        }
    const double amount = std::floor(static_cast<double>(spent) * factor);
    if (!(amount >= 1)) return 1;
    if (amount > std::numeric_limits<int>::max()) return std::numeric_limits<int>::max();
    return static_cast<int>(amount);
}

}  // namespace qm::congratulation
