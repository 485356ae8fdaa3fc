#pragma once
// The sliding board (SlidingBoardPuzzle) on its art: the clip zm52 of gameMc on "zoom52",
// label "a1" on its first frame (the board: cells a1..a24, whose frame is their content, and
// the reset button rst) and "a2" at the end of its solved animation.
//
//   bind()         the screen's entry: zm52's labels bound; zm52fun11 runs at the next redraw
//   zm52fun11()    "a1": input on; puzzle52 >= 1 shows "a2", else the board is laid out and
//                  the bar opens (openBar)
//   zm52fun1()     the start layout: cells pressable, their places remembered, rst armed
//   funz21(c)      a press on a cell ("buttonclick", glow): select, cancel, or a move, which
//                  locks input, plays "puzzle2" and slides the piece and its target to each
//                  other's place in 0.5 s
//   tweenEndFun()  both slides done: cells home, the move made, the blockers' steps, input
//                  back, the piece still selected with its empty neighbours lit; goal test
//   checkkk()      solved: the cells go deaf, puzzle52 = 1 (saved), input locked and zm52
//                  plays its solved animation to "a2"
//   zm52fun22()    "a2": input back, the frame's puzzle_Completed
//   reset51()      rst: the start layout again
//
// Both locks are InputLock handles, and the screen drops them when zm52 leaves the stage
// (a close, the bar's reset, a skip, the level leaving), so no way out leaves input off. A
// board solved but left before "a2" keeps puzzle52 = 1: the next entry applies the result.
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "level_kit/LevelFwd.h"
#include "level_runtime/InputLock.h"
#include "levels/level26/puzzles/SlidingBoardPuzzle.h"
#include "platform/display/DisplayObject.h"
#include "platform/display/Filter.h"

namespace qm {

class SlidingBoardScreen {
public:
    SlidingBoardScreen(LevelContainer& level, std::function<void()> openBar, std::function<void()> completed);

    void bind();
    void zm52fun11();
    void zm52fun22();
    void zm52fun1();
    void funz21(int cell);
    void tweenEndFun();
    void checkkk();
    void reset51();

    const SlidingBoardPuzzle& puzzle() const { return puzzle_; }
    static GlowFilter glow1();

private:
    // The board and its cells as found under gameMc, kept while the stage's tree stands still
    // (every object on it keeps its path meanwhile): a press reaches every cell two or three
    // times, and the tree changes far less often than that.
    struct Found {
        std::weak_ptr<DisplayObject> root;  // gameMc when found
        const Stage* stage = nullptr;
        std::uint64_t tree = 0;  // the stage's treeChangeCount() then
        std::weak_ptr<Clip> board;
        std::array<std::weak_ptr<DisplayObject>, SlidingBoardPuzzle::kCells> cells;
    };
    // Null while gameMc is not on a stage (nothing is kept then).
    const Found* found() const;
    std::shared_ptr<Clip> board() const;
    std::shared_ptr<DisplayObject> cell(int n) const;
    bool current() const;
    void draw();
    void glowOff();
    void left();

    LevelContainer& level_;
    std::function<void()> openBar_;
    std::function<void()> completed_;
    SlidingBoardPuzzle puzzle_;
    std::weak_ptr<Clip> bound_;
    std::array<std::pair<double, double>, SlidingBoardPuzzle::kCells> home_{};
    // Each place's words for its frames, made once: the board is drawn at every press.
    std::array<DisplayObject::Captions, SlidingBoardPuzzle::kCells> captions_{};
    mutable Found found_;
    // The board's words and the board they were written for: a draw that finds the board as
    // it was writes them again without making them again.
    std::optional<SlidingBoardPuzzle> worded_;
    std::string words_;
    int correctCountz21_ = 0;
    InputLockHandle moveLock_;
    InputLockHandle solveLock_;
};

}  // namespace qm
