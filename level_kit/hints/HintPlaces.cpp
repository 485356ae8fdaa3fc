/*
 * Builds the texts of hint places through one shared helper, which adds the closing 'otherwise'
 * row; the public functions differ in the default they hand it.
 */
#include "level_kit/hints/HintPlaces.h"

namespace qm {

namespace {

HintPlaceText place(std::string name, std::vector<HintRowText> rows, HintPlaceOptions options, const char* otherwise) {
    // An unset option takes the default, while one set to an empty string suppresses the closing
    // row, even for a close-up.
    const std::string last = options.otherwise.value_or(otherwise);
    if (!last.empty()) rows.push_back({"otherwise", last});
    return {std::move(name), std::move(options.scene), std::move(options.guard), std::move(rows)};
}

}  // namespace

HintPlaceText hintPlace(std::string name, std::vector<HintRowText> rows, HintPlaceOptions options) {
    return place(std::move(name), std::move(rows), std::move(options), "");
}

HintPlaceText closeUpHints(std::string name, std::vector<HintRowText> rows, HintPlaceOptions options) {
    return place(std::move(name), std::move(rows), std::move(options), "LeavePanelHint");
}

HintPlaceText puzzleTextHint(std::string name, int frame) {
    // With no rows of its own, only the closing row is left: frame 14 gives 'TextHint 14'.
    return hintPlace(std::move(name), {}, {.otherwise = "TextHint " + std::to_string(frame)});
}

std::vector<HintRowText> joinHintRows(std::initializer_list<std::vector<HintRowText>> parts) {
    std::vector<HintRowText> rows;
    for (const auto& part : parts) rows.insert(rows.end(), part.begin(), part.end());
    return rows;
}

}  // namespace qm
