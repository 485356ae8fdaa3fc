#include "levels/level01/Level1Script.h"

#include "level_runtime/Art.h"
#include "level_runtime/EngineRows.h"
#include "level_runtime/LevelContainer.h"
#include "level_runtime/LevelSoundChannels.h"
#include "level_runtime/PlayClock.h"
#include "levels/level01/Level1ObjectRows.h"
#include "levels/level01/Level1PlayRows.h"
#include "levels/level01/hints/Level1Hints.h"
#include "levels/level01/puzzles/Level1Puzzles.h"

namespace qm {

namespace {

LevelRows makeRows() {
    LevelRows r;
    r.level = Level1Script::kLevel;
    r.textPrefix = "L1_";
    // Every saved variable of the level (Level1ObjectRows.cpp): restore and reset walk it.
    r.record = level1RecordKeys();
    r.walkthrough = {"https://video.example.invalid/quellmere/walkthrough/level-1-hard-hot",
                     "https://video.example.invalid/quellmere/walkthrough/level-1-hard-cold",
                     "https://video.example.invalid/quellmere/walkthrough/level-1-medium"};
    r.music = {{"main1", "MsoundBg1"}, {"main2", "MsoundBg2"}, {"main3", "MsoundBg2"}, {"main4", "MsoundBg2"},
               {"main5", "MsoundBg2"}, {"zoom1", "MsoundBg2"}, {"zoom2", "MsoundBg2"}, {"zoom3", "MsoundBg3"},
               {"zoom5", "MsoundBg3"}};
    r.messages = {{1, 14, 1}, {15, 23, 19}};
    r.taskCount = 3;
    r.hintLocations = {"zoom1", "zoom2", "zoom3", "zoom6", "zoom4", "zoom5", "zoom7"};
    r.LastFNo = 45;
    r.inventaryitemcount = 34;
    r.finishedInnerWindows = {{{{ge("ipuzzle1", 3)}}, 4},
                              {{{ge("ipuzzle2", 3), ge("ipuzzle2a", 1)}}, 1},
                              {{{ge("ipuzzle3", 4)}}, 16},
                              {{{ge("ipuzzle4", 3)}}, 17},
                              {{{ge("ipuzzle5", 7)}}, 8},
                              {{{ge("ipuzzle7", 2)}}, 32},
                              {{{ge("ipuzzle9", 2)}}, 25}};
    r.navigation.closeReshowsLastItem = true;
    r.navigation.reshowExceptFrom = "zoom53";
    addLevel1PlayRows(r);
    return r;
}

}  // namespace

const LevelRows& Level1Script::rows() const {
    static const LevelRows rows = makeRows();
    return rows;
}

LabelHandlers Level1Script::handlers() {
    LevelContainer& level = container();
    LabelHandlers h = {
        {"emptyHandler", [&level] { level.gameMc->gotoAndStop("start"); }},
        {"resetHandler", [&level] { level.gameMc->gotoAndStop(level.currentlabel); }},
        {"complaintHandler", [] {}},
    };
    for (int k = 1; k <= 8; ++k) h.push_back({"main" + std::to_string(k) + "Handler", [this, k] { enterScene(k); }});
    for (int k = 1; k <= 6; ++k) {
        const std::string label = "zoom" + std::to_string(k);
        h.push_back({label + "Handler", [this, label] { enterCloseScreen(label); }});
    }
    puzzles_ = std::make_unique<Level1Puzzles>(level);
    puzzles_->addHandlers(h);
    hints_ = std::make_unique<Level1Hints>(level);
    zoom4_ = std::make_unique<Zoom4Screen>(level);
    h.push_back({"zoom4Handler", [this] { zoom4_->zoom4Handler(); }});
    return h;
}

void Level1Script::enterScreen(const std::string& label) {
    LevelContainer& level = container();
    level.currentlabel = label;
    level.store("labelname", Value(label));
    level.store("saved", Value("saved"));
}

void Level1Script::enterScene(int k) {
    LevelContainer& level = container();
    art::alpha(art::at(level.mcGamePlayUI, "s_hint"), 1);
    enterScreen("main" + std::to_string(k));
    level.setVar("labclose", k);
    level.sounds().gamesound();
    level.clock().inerwindowfun();
    level.clock().NProgresscheck1();
}

void Level1Script::enterCloseScreen(const std::string& label) {
    enterScreen(label);
    container().sounds().gamesound();
}

std::string Level1Script::firstScreen() {
    const LevelContainer& level = container();
    if (level.var("puzzle40") < 3 || level.var("panel6") < 1) return "zoom3";
    if (level.var("puzzle41") < 1 || level.var("panel1") < 1) return "zoom5";
    return level.currentlabel;
}

void Level1Script::afterFirstScreen() {
    LevelContainer& level = container();
    if (level.var("tasvar3") >= 1) {
        level.setVar("tasvar3", 3);
        level.gameMc->gotoAndStop("main4");
    }
    level._Mediummode = false;
    level.store("_Mediummode", Value(false));
}

int Level1Script::progressPoints(int procount) const {
    if (container()._Mediummode) return procount < 69 ? 3 : 2;
    return procount < 68 ? 1 : 2;
}

bool Level1Script::progressFinished() const {
    return container().var("tasvar3") >= 2 && container().var("tasvar2") >= 2;
}

void Level1Script::HintCountFun1() {
    if (hints_) hints_->HintCountFun1();
}

}  // namespace qm
