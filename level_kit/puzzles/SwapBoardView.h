#pragma once
// A swap board (SwapBoard) on its art: the board clip's children piecePrefix + n, whose frame is
// their face. The screen that owns the board keeps its own timing, sounds and input; the view
// does what both levels' boards do on the display tree:
//
//   arm(onPress)   every piece on its face, no glow, its press armed, its place remembered
//   glow(n, on)    the chosen look of a piece
//   slide(...)     the swapping pair slides to each other's place; done() once both arrived
//   settle()       both pieces home again with their faces exchanged, every glow off
//   disarm()       the pieces take no more presses (a solved board)
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "level_kit/puzzles/SwapBoard.h"
#include "platform/display/Filter.h"
#include "platform/tween/Tweener.h"

namespace qm {

class DisplayObject;
class LevelContainer;

struct SwapBoardLook {
    std::string piecePrefix;  // piece n is the board clip's child piecePrefix + n
    std::string pressKey;     // the handler key of a piece's press
    GlowFilter chosen{};      // the glow of a chosen piece
    double slideMs = 500;
    Ease ease = Ease::Linear;
};

// The glow of a chosen piece on a board of swapping or sliding pieces: a wide ring of color.
GlowFilter chosenPieceGlow(std::uint32_t color);

class SwapBoardView {
public:
    using BoardClip = std::function<std::shared_ptr<DisplayObject>()>;
    // What a level adds to a piece as it is armed (before its face is shown).
    using Dress = std::function<void(DisplayObject& piece, int n)>;

    SwapBoardView(LevelContainer& level, SwapBoard& board, SwapBoardLook look, BoardClip clip);

    std::shared_ptr<DisplayObject> piece(int n) const;
    void arm(std::function<void(int)> onPress, const Dress& dress = {});
    void glow(int n, bool on);
    void glowOff();
    // Slides the swapping pair; a completion while current() is false is ignored (a set-up
    // or a close came in between). A pair with a piece missing is done at once.
    void slide(std::function<bool()> current, std::function<void()> done);
    // False, and nothing changes, when no swap is under way.
    bool settle();
    void stopSlides();
    void disarm();

private:
    LevelContainer& level_;
    SwapBoard& board_;
    SwapBoardLook look_;
    BoardClip clip_;
    std::vector<std::pair<double, double>> home_;
    int slidesDone_ = 0;
};

}  // namespace qm
