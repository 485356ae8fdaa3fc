#pragma once
// A known solution of the sliding board, found by search: the (from, to) cells of its 52
// moves from the start layout. Any other solution solves the board as well.
#include <utility>
#include <vector>

namespace qm {

inline const std::vector<std::pair<int, int>>& slidingBoardSolution52() {
    static const std::vector<std::pair<int, int>> moves = {
        {2, 1},   {3, 9},   {4, 10},  {9, 8},   {20, 23}, {22, 24}, {16, 15}, {19, 14}, {12, 11}, {15, 13}, {24, 18},
        {23, 19}, {14, 15}, {18, 17}, {17, 23}, {19, 14}, {23, 20}, {10, 9},  {11, 10}, {13, 12}, {8, 7},   {9, 8},
        {10, 9},  {12, 11}, {15, 13}, {11, 5},  {13, 12}, {7, 13},  {8, 7},   {13, 15}, {7, 13},  {12, 6},  {5, 4},
        {15, 16}, {13, 15}, {16, 22}, {1, 7},   {9, 3},   {15, 16}, {14, 15}, {16, 18}, {18, 24}, {24, 21}, {15, 13},
        {13, 12}, {7, 13},  {13, 15}, {12, 13}, {13, 7},  {7, 1},   {15, 14}, {14, 19}};
    return moves;
}

}  // namespace qm
