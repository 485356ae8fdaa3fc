/*
 * Serves one fixed table, built at the first call and returned by reference, that pairs scene
 * labels with panel numbers for set-up and close.
 */
#include "levels/level01/scenes/Level1SceneRanges.h"

namespace qm {

const std::vector<SceneRangeRow>& level1SceneRanges() {
    static const std::vector<SceneRangeRow> ranges = {
        {"main1", {1, 12}, {1, 12}},
        {"main2", {13, 23}, {13, 23}},
        {.scene = "main3", .setUp = {24, 28}, .close = {24, 28}, .closeSlidesDrawerIn = true},
        {"main4", {19, 23}, {19, 23}},
        {"main5", {24, 24}, {24, 24}},
        {"main6", {15, 20}, {}},
    };
    return ranges;
}

}  // namespace qm
