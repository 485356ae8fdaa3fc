#pragma once
// The tile-swap puzzle of level 1's screen "zoom52": twelve picture tiles in four rows of three;
// the player picks a tile, then one next to it in its row or column, and the two exchange
// their pictures, until every tile shows its goal picture.
//
// How the screen uses it: `funz421` (the set-up, run again by every entry and every reset)
// calls reset(), shows each tile `q<n>` of `puz44` at picture(n) without glow and remembers its
// place. `puz44_fun` plays "sound59" and calls press(n):
//   Selected  - the tile glows;
//   Cleared   - the pair was no neighbours: all glows go off (`resetfun6554`);
//   Swapping  - the second tile glows, input stays locked; 200 ms later "swaping" and both tiles
//               tween to each other's place;
//   Refused   - nothing (a swap is under way or the board is solved).
// When both tweens have ended `tweenEndFun6533` puts the tiles back home and calls finishSwap(),
// redraws the two tiles, clears the glows and 200 ms later releases input and runs `puz44_check`,
// which on isSolved() unbinds the tiles and sends the level to "zoom58". A granted skip writes
// `puzzle52` = 1 and leaves for close-up 6 of "main2"; solve() gives the board it stands for.
// Nothing here is saved: the board always starts from its start layout.
#include <array>
#include <optional>
#include <string_view>
#include <vector>

namespace qm {

class TileSwapPuzzle {
  public:
    static constexpr int kTileCount = 12;  // tiles q1 to q12, row by row
    static constexpr int kColumns = 3;
    static constexpr int kRows = 4;
    // Level record variable that a granted skip of this puzzle sets to 1.
    static constexpr std::string_view kSkipVariable = "puzzle52";

    enum class Press { Refused, Selected, Cleared, Swapping };

    TileSwapPuzzle() { reset(); }

    // Start pictures, nothing selected, no swap under way.
    void reset();

    // A press on tile 1 to 12. With nothing selected the tile becomes the first; otherwise it
    // becomes the second, and the pair either starts a swap (a row or column neighbour of the
    // first) or is dropped (the first tile itself, or any other tile). Refused while a swap is
    // under way and once the board is solved.
    Press press(int tile);

    // The end of the swap animation: the two tiles exchange pictures and the selection clears.
    // False, and nothing changes, when no swap is under way.
    bool finishSwap();

    // Every tile shows its own goal picture. Picture 3 is on two tiles, so this is a test per
    // tile, not per picture.
    bool isSolved() const;

    // The board a skip stands for: every tile at its goal picture.
    void solve();

    int picture(int tile) const;
    const std::array<int, kTileCount>& pictures() const { return picture_; }
    static int startPicture(int tile);
    static int goalPicture(int tile);
    // Row and column neighbours of a tile, in tile order.
    static std::vector<int> neighbours(int tile);

    std::optional<int> firstTile() const { return first_; }
    std::optional<int> secondTile() const { return second_; }
    bool swapping() const { return second_.has_value(); }

    friend bool operator==(const TileSwapPuzzle&, const TileSwapPuzzle&) = default;

  private:
    std::array<int, kTileCount> picture_{};
    std::optional<int> first_;
    std::optional<int> second_;  // set only while a swap is under way
};

}  // namespace qm
