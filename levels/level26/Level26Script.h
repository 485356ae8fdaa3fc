#pragma once
// Level 26's script: its rows for the engine (Level26PlayRows, Level26ObjectRows) and its
// label table: how each of its screens is entered (recorded as the screen to resume, its
// way back, its music), the scene refresh's common part and the closing of its close-ups
// on the kit's panels with its scene ranges. Its scenes' content, close-ups, hint table and
// mini-games are added to the same script as they are built.
#include <memory>
#include <string>

#include "level_kit/closeups/CloseUpPanels.h"
#include "levels/level26/Level26CutScenes.h"
#include "level_runtime/LevelScript.h"

namespace qm {

class Level26Script final : public LevelScript {
public:
    static constexpr int kLevel = 26;

    Level26Script();
    ~Level26Script() override;
    // The script of a level 26 container (std::bad_cast for any other level).
    static Level26Script& of(LevelContainer& level);

    const LevelRows& rows() const override;
    LabelHandlers handlers() override;

    // The refresh every scene runs first: the glitter marks, the drawer's hand put away and
    // an open drawer slid back out.
    void updatecheckFun() override;
    void closezoom() override;

    CloseUpPanels& panels();
    // The intro of "zoom1" and the throw scene of "zoom2".
    Level26CutScenes& cutScenes();

    // How each screen of the level is entered (also the rows of the tests).
    struct ScreenEntry {
        enum class Music { Restart, Stop, Keep };
        std::string label;
        std::string backFrame;  // "" leaves it
        Music music = Music::Restart;
    };
    static const std::vector<ScreenEntry>& screenEntries();

private:
    void enterScreen(const std::string& label);
    void enterScene(int k);
    void enterZoom(const ScreenEntry& entry);

    std::unique_ptr<CloseUpPanels> panels_;
    std::unique_ptr<Level26CutScenes> cutScenes_;
};

}  // namespace qm
