#include "levels/level01/objects/Level1ObjectTable.h"

namespace qm {

const std::map<int, int>& level1ObjectNames() {
    // Objects 29 and 30 are never given in level 1; keys 32 and 33 name none of its objects.
    // Every object a player may hold beside another or must tell apart has a name of its own
    // (keys 36 to 46): the flower and the flower pot it goes into, the two gears, the keys.
    static const std::map<int, int> names = {
        {1, 1},   {2, 2},   {3, 3},   {4, 4},   {5, 5},   {6, 36},  {7, 34},  {8, 8},   {9, 35},  {10, 7},  {11, 9},
        {12, 10}, {13, 11}, {14, 12}, {15, 6},  {16, 13}, {17, 37}, {18, 14}, {19, 15}, {20, 16}, {21, 17}, {22, 18},
        {23, 38}, {24, 19}, {25, 39}, {26, 20}, {27, 21}, {28, 22}, {29, 23}, {30, 24}, {31, 41}, {32, 44}, {33, 26},
        {34, 25}, {35, 42}, {36, 43}, {37, 27}, {38, 28}, {39, 29}, {40, 45}, {41, 30}, {42, 31}, {43, 46}, {44, 40}};
    return names;
}

}  // namespace qm
