#pragma once
// The level page's buttons as far as a level can be played today: each level of the chosen
// chapter that can be loaded here gets its button L<n> armed (LoadCheck1). A press makes n the
// current level (ssst, and one more entry in PlayingLevel), asks for the level's text table
// before anything loads, and shows the game page, whose entry script loads the level.
//
// The full level panel (its pages and scroller, the locked and not-yet-released levels, the
// download of a level that is not stored) takes this one's place; the press does the same.
#include <filesystem>
#include <functional>

#include "core/text/LevelTextTableLoader.h"

namespace qm {

class RootHost;

class LevelButtons {
public:
    // `loadable` answers whether level n can be loaded here.
    LevelButtons(RootHost& root, std::filesystem::path packageDir, std::function<bool(int)> loadable);
    LevelButtons(const LevelButtons&) = delete;
    LevelButtons& operator=(const LevelButtons&) = delete;

    // Arms the buttons of the current chapter's loadable levels on the level page.
    void wire();
    // A level button: level n becomes the current level and the game page shows.
    void LoadCheck1(int level);

    const LevelTextTableLoader& textTables() const { return textTables_; }

    static constexpr int kChapterLevels = 25;

private:
    RootHost& root_;
    std::function<bool(int)> loadable_;
    LevelTextTableLoader textTables_;
};

}  // namespace qm
