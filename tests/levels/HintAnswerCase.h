#pragma once
// One case of a level's hint-button table: the player on `screen` with the close-up or inner
// window `panel` open ("" none), the progress `sets` on the hot branch or the cold one, and
// what answers: the row of the place (0: none answers), the kind handed to the engine (-1: a
// free row that writes none), the key it is charged under, and whether the host is asked to
// charge it.
#include <utility>
#include <vector>

namespace qm {

using HintSets = std::vector<std::pair<const char*, int>>;

struct HintAnswerCase {
    const char* name;
    const char* screen;
    const char* panel;
    HintSets sets;
    bool hot;
    int row;
    int kind;
    int key;
    bool charged;
};

}  // namespace qm
