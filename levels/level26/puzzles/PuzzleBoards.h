#pragma once
// The small text boards that level 26's puzzle screens draw in their field `board`: what a
// player would see on the picture, in words and in the picture's own layout. Each first line
// says what the board is and what it wants; places are named as the captions beside the
// controls name them ("Place 7: piece 5", "Ring 3 shows face 5", "Button 2, lit").
#include <memory>
#include <string>
#include <vector>

#include "level_kit/LevelFwd.h"

namespace qm {

class ButtonPairPuzzle;
class SwapBoard;
class SlidingBoardPuzzle;

namespace boards {

std::string slidingBoard(const SlidingBoardPuzzle& puzzle);
// Captions of the sliding board's place `cell`, one for each frame of its art.
std::shared_ptr<const std::vector<std::string>> slidingBoardCaptions(int cell);

// The toolbox's rings (the swap board on RingSwapRows); a ring's captions say whether it is selected.
std::string ringSwap(const SwapBoard& puzzle);
std::shared_ptr<const std::vector<std::string>> ringCaptions(int ring, bool selected = false);

std::string buttonPairs(const ButtonPairPuzzle& puzzle);
std::shared_ptr<const std::vector<std::string>> pairButtonCaptions(int button);

// A lock of reels, dials or wheels: what each shows, in the order the lock names them.
std::string lock(const std::string& heading, const std::string& part, const std::vector<int>& shows);
// The captions of a lock's k-th reel, dial or wheel with its number in them ("Dial 2 at 3").
std::shared_ptr<const std::vector<std::string>> numbered(
    const std::shared_ptr<const std::vector<std::string>>& captions, int k);

// Writes text into the field `board` under screen, where the screen's art has one.
void write(const std::shared_ptr<DisplayObject>& screen, const std::string& text);

}  // namespace boards
}  // namespace qm
