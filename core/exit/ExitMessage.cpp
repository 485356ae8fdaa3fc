#include "core/exit/ExitMessage.h"

#include <charconv>

namespace qm {

namespace {

// The bar shows a whole percentage; anything else (empty, words, a fraction) names nothing.
std::optional<int> wholePercentage(std::string_view text) {
    int value = 0;
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, value);
    if (ec != std::errc() || ptr != end || text.empty()) return std::nullopt;
    return value;
}

}  // namespace

ExitMessage ExitMessage::choose(bool levelAttached, bool levelInPlay, std::string_view progressBarText) {
    if (!levelAttached) return {kQuitGame, {}};
    if (!levelInPlay) return {kLeaveLevel, {}};
    const std::optional<int> done = wholePercentage(progressBarText);
    if (!done) return {kLeaveLevel, {}};
    const int left = 100 - *done;
    // Nothing left, or most of the level still ahead: the plain question.
    if (left < 1 || left > 70) return {kLeaveLevel, {}};
    return {kLeaveLevelWithShareLeft, std::to_string(left)};
}

}  // namespace qm
