#pragma once
// The level page's strip: the 25 level buttons of the chosen chapter on four pages, each
// button in its state, the page buttons, the touch scroller, and the choice of a level.
//
// A button's state, the last row that applies winning:
//   1 locked  always first
//   2 open    in LevelOpenedArr
//   5 started in PlayingLevel
//   3 done    CompletedLevels holds Game<n> as true
//   4 last    n is lastEntryNo
// A button on frame 2 or more starts its level; frame 1 offers to open it for keys; a level
// beyond the released count (swftotal) only says that it is not released yet.
//
// The art: mMc2.levePanel (level_mc) on frame 2 or 3 holds levels1 or levels2, whose page clip
// lpan shows L<n> and d<n> on pages 1 to 3 and three teasers on page 4.
#include <filesystem>
#include <memory>
#include <string>

#include "core/text/LevelTextTableLoader.h"

namespace qm {

class Clip;
class DisplayObject;
class RootHost;
class TouchScroller;

class LevelPage {
public:
    LevelPage(RootHost& root, std::filesystem::path packageDir);
    ~LevelPage();
    LevelPage(const LevelPage&) = delete;
    LevelPage& operator=(const LevelPage&) = delete;

    // The frame a level button shows, by the table above.
    static int buttonState(RootHost& root, int level);

    // Page 1, the chapter's buttons wired, their states applied.
    void goTotalLevel();
    void levelCheck_fun2();
    void nextPage();
    void prevPage();
    // The strip at the x it had at the last touch-up, and its scroller: it stops at the
    // strip's ends and a fling eases out within them; a touch-up anywhere on the stage keeps
    // the strip's x.
    void start();
    // A tap on level button n: LoadCheck1.
    void onSlideChange(int level);
    void LoadCheck1();
    // After the level was opened with keys.
    void LoadCheck2();

    const LevelTextTableLoader& textTables() const { return textTables_; }
    void requestTextTable(int level) { textTables_.request(level); }
    // The chapter strip "mMc2.levePanel.levels<c>" (null without a chapter).
    std::shared_ptr<DisplayObject> strip() const;
    std::shared_ptr<Clip> pages() const;
    int page() const;

    static constexpr double kHoldArea = 10;
    static constexpr double kFlingMs = 800;

private:
    void dressPage();
    void wirePageButtons();
    void turnTo(int page);
    void followStrip();
    void onTouchDown();
    void onTouchUp();
    int chapter() const;

    RootHost& root_;
    LevelTextTableLoader textTables_;
    std::unique_ptr<TouchScroller> scroller_;
    bool following_ = true;
    double downMove_ = 0;
    // The stage's touch-up listener checks that the page is still there.
    std::shared_ptr<int> life_ = std::make_shared<int>(0);
};

}  // namespace qm
