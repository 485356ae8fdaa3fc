#include "levels/level26/Level26Script.h"

#include "level_kit/scenes/SceneEntry.h"
#include "level_objects/LevelObjectLayer.h"
#include "level_runtime/Art.h"
#include "level_runtime/LevelContainer.h"
#include "level_runtime/LevelSoundChannels.h"
#include "levels/level26/closeups/Level26CloseUps.h"
#include "levels/level26/closeups/ToolFinds.h"
#include "levels/level26/hints/Level26Hints.h"
#include "levels/level26/objects/Level26ObjectRows.h"
#include "levels/level26/objects/Level26Windows.h"
#include "levels/level26/puzzles/AlternationPuzzle.h"
#include "levels/level26/puzzles/Level26Games.h"
#include "levels/level26/puzzles/Level26PuzzleScreens.h"
#include "levels/level26/scenes/Level26PlayRows.h"
#include "levels/level26/scenes/Level26SpotRows.h"

namespace qm {

namespace {

// The in-level panels: the engine's table without level 1's glitter sparkle, and twelve
// panels made afresh at every entry of "game" (the host's cached one stays for later levels).
std::vector<PanelRole> panelRoles() {
    std::vector<PanelRole> roles;
    const std::vector<std::string> fresh = {"invUI_mc",  "settingMc",   "Hand_mc1",      "hintGlow",
                                            "hintGlow1", "hintGlow2",   "puzzle_design", "mcGamePlayUI",
                                            "GlowObjMc", "level_comps", "pauseMc",       "hintpanel"};
    for (PanelRole role : LevelContainer::standardPanels()) {
        if (role.field == "Glitter") continue;
        role.freshEachEntry = std::find(fresh.begin(), fresh.end(), role.field) != fresh.end();
        roles.push_back(std::move(role));
    }
    return roles;
}

// The close-ups of each scene: frames of panell the scene's set-ups serve and its close plays.
std::vector<SceneRangeRow> sceneRanges() {
    return {{"main1", {1, 12}, {1, 12}, false},
            {"main2", {13, 19}, {13, 19}, false},
            {"main3", {20, 31}, {20, 31}, false},
            {"main4", {34, 40}, {34, 40}, false},
            {"main5", {41, 41}, {41, 41}, false}};
}

}  // namespace

LevelRows Level26Script::makeRows() {
    LevelRows r = startRows();
    r.record = level26RecordKeys();
    r.walkthrough = {"https://video.example.invalid/quellmere/walkthrough/level-26-hard-yes",
                     "https://video.example.invalid/quellmere/walkthrough/level-26-hard-no",
                     "https://video.example.invalid/quellmere/walkthrough/level-26-medium", true};
    r.music = {{"main1", "MsoundBg1"}, {"main2", "MsoundBg2"}, {"main3", "MsoundBg3"},
               {"main4", "MsoundBg4"}, {"main5", "MsoundBg4"}, {"zoom1", "MsoundBg5"}};
    r.messages = {{1, 37, 1}};
    r.taskCount = 2;
    r.hintLocations = {"zoom1", "zoom2", "zoom3", "zoom6", "zoom4", "zoom5", "zoom7"};
    r.LastFNo = 39;
    r.inventaryitemcount = 34;
    r.panels = panelRoles();
    r.bagToFirstFrame = true;
    // Every scene plays its music at full volume with the hint mark lit, the garage and the
    // car's engine as the first three.
    r.musicVolumes = {{{"zoom1", "zoom2"}, 0.5, 1.0}, {{"main1", "main2", "main3", "main4", "main5"}, 1.0, 1.0}};
    addLevel26PlayRows(r);
    return r;
}

Level26Script::Level26Script() = default;
Level26Script::~Level26Script() = default;

CloseUpPanels& Level26Script::panels() {
    if (!panels_) {
        panels_ = std::make_unique<CloseUpPanels>(container(), sceneRanges());
        // Every close forgets the inventory item pressed last.
        panels_->setLastItemClear([this] {
            if (auto* layer = LevelObjectLayer::in(container())) layer->drag().CFrameL = 0;
        });
        // Every set-up binds afresh the clips of its close-up that the hint table reads.
        panels_->setSetUpWatcher([this](int number) { hints().clips().bindPanel(number); });
        addLevel26CloseUps(*panels_, container());
    }
    return *panels_;
}

Level26Scenes& Level26Script::scenes() {
    if (!scenes_) {
        scenes_ = std::make_unique<Level26Scenes>(container(), panels());
        // A scene's refresh binds its animated spots at the point its rules name.
        scenes_->setSpotBinder([this](const std::string&) { spots().refresh(); });
        // Scene 1's first entry shows the intro instead.
        scenes_->setIntro([](LevelContainer& level) { level.gameMc->gotoAndStop("zoom1"); });
    }
    return *scenes_;
}

SceneSpots& Level26Script::spots() {
    if (!spots_) spots_ = std::make_unique<SceneSpots>(container(), level26SpotSpecs());
    return *spots_;
}

// One puzzle bar for the level: every puzzle screen's rows in one frame, so a skip answered
// anywhere finds the row of the place the player is on.
PuzzleFrame& Level26Script::puzzleFrame() {
    if (!puzzleFrame_) {
        PuzzleFrameRows rows = Level26PuzzleScreens::rows(panels());
        for (auto* more : {Level26Games::skipRows, Level26Windows::skipRows, AlternationPuzzle::skipRows})
            for (PuzzleSkipRow& row : more()) rows.skips.push_back(std::move(row));
        puzzleFrame_ = std::make_unique<PuzzleFrame>(container(), std::move(rows));
    }
    return *puzzleFrame_;
}

Level26Windows& Level26Script::windows() {
    if (!windows_) windows_ = std::make_unique<Level26Windows>(container(), puzzleFrame());
    return *windows_;
}

Level26PuzzleScreens& Level26Script::puzzleScreens() {
    if (!puzzleScreens_) puzzleScreens_ = std::make_unique<Level26PuzzleScreens>(container(), panels(), puzzleFrame());
    return *puzzleScreens_;
}

Level26CutScenes& Level26Script::cutScenes() {
    if (!cutScenes_) cutScenes_ = std::make_unique<Level26CutScenes>(container());
    return *cutScenes_;
}

Level26Games& Level26Script::games() {
    if (!games_) games_ = std::make_unique<Level26Games>(container(), puzzleFrame());
    return *games_;
}

void Level26Script::onResets() {
    if (games_) games_->levelReset();
}

void Level26Script::door1() {
    spots().run("door");
}

Level26Hints& Level26Script::hints() {
    if (!hints_) hints_ = std::make_unique<Level26Hints>(container());
    return *hints_;
}

const Level26HintClips* Level26Script::hintClips() const {
    return hints_ ? &hints_->clips() : nullptr;
}

void Level26Script::HintCountFun1() {
    hints().button().press();
}

const std::vector<Level26Script::ScreenEntry>& Level26Script::screenEntries() {
    using M = ScreenEntry::Music;
    static const std::vector<ScreenEntry> entries = {
        {"zoom1", "main1", M::Restart}, {"zoom2", "main3", M::Restart}, {"zoom3", "main2", M::Restart},
        {"zoom6", "main1", M::Restart}, {"zoom7", "main1", M::Restart}, {"zoom51", "", M::Stop},
        {"zoom52", "", M::Keep},        {"zoom53", "main5", M::Keep},   {"zoom58", "", M::Keep},
    };
    return entries;
}

LabelHandlers Level26Script::handlers() {
    scenes();
    LabelHandlers h = {
        // The level's end: stars and score by play time, the report, then a fresh record. The
        // car mended from inside close-up 40 leaves it open: the end shows over no close-up.
        {"congHandler",
         [this] {
             auto panel = art::at(container().gameMc, "panell");
             art::visible(panel, false);
             art::frame(panel, 1);
             puzzleFrame().congHandler();
         }},
    };
    for (int k = 1; k <= 5; ++k)
        h.push_back({"main" + std::to_string(k) + "Handler", [this, k] {
                         cutScenes().screenEntered();
                         // A record saved with every tool found but the drawer still shut.
                         if (k == 1) ToolFinds::sixFindsCheck(container());
                         scenes().enterScene(k);
                         // The bag's count follows the finds from the first scene shown,
                         // a level resumed from its record included.
                         ToolFinds::captionBag(container());
                     }});
    for (const ScreenEntry& entry : screenEntries())
        h.push_back({entry.label + "Handler", [this, &entry] { enterZoom(entry); }});
    for (auto& window : windows().handlers()) h.push_back(std::move(window));
    // "zoom51" and "zoom52": the puzzle screens' own entries, which take these labels over
    // their rows of screenEntries (a later row of the table wins).
    puzzleScreens().addHandlers(h);
    // The table is read with the labels, so a malformed row stops the level's load.
    hints();
    return h;
}

void Level26Script::enterZoom(const ScreenEntry& entry) {
    LevelContainer& level = container();
    if (entry.label == "zoom1") {
        level.sounds().stopVoice();
        level.sounds().stopMusic();
    }
    cutScenes().screenEntered();
    recordScreen(container(), panels(), entry.label);
    hints().clips().bindScreen(entry.label);
    if (!entry.backFrame.empty()) level.setBackFrame(entry.backFrame);
    if (entry.music == ScreenEntry::Music::Restart)
        level.sounds().gamesound();
    else if (entry.music == ScreenEntry::Music::Stop)
        level.sounds().stopMusic();
    if (entry.label == "zoom1")
        cutScenes().enterIntro();
    else if (entry.label == "zoom2")
        cutScenes().enterThrow();
    else if (entry.label == "zoom53")
        puzzleFrame().zoom53Handler();
    else if (entry.label == "zoom58")
        puzzleFrame().zoom58Handler();
    else
        games().enter(entry.label);
}

void Level26Script::updatecheckFun() {
    scenes().updatecheckFun();
    ToolFinds::captionBag(container());
}

void Level26Script::closezoom() {
    panels().closezoom();
}

}  // namespace qm
