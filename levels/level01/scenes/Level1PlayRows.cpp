#include "levels/level01/scenes/Level1PlayRows.h"

#include <string>

#include "level_runtime/Art.h"
#include "level_runtime/EngineRows.h"
#include "level_runtime/LevelContainer.h"
#include "level_runtime/TaskBoard.h"
#include "levels/level01/Level1Script.h"

namespace qm {

namespace {

// Task 1 finds the way in; task 2 is told on scene 2 and task 3 on scenes 3 and 4. Tasks 2
// and 3 both lead back to the hub, scene 4; task 1 leads to the crow's visit instead.
TaskRows taskRows() {
    TaskRows t;
    t.bannerGroups = {
        {{{{eq("tasvar1", 0)}}, 1, 1}},
        {{{{ge("tasvar1", 1), eq("tasvar2", 0), eq("labclose", 2)}}, 2, 2}},
        {{{{eq("tasvar3", 0), eq("labclose", 3)}}, 3, 3},
         {{{eq("tasvar3", 0), eq("labclose", 4)}}, 3, 3},
         {{{ge("tasvar3", 1), eq("tasvar2", 0)}}, 2, 2}},
    };
    t.stopRows = {{{{eq("tasvar1", 0)}}, 0, 1},
                  {{{ge("tasvar1", 1), eq("tasvar2", 0), eq("labclose", 2)}}, 0, 2},
                  {{{eq("tasvar3", 0), eq("labclose", 3)}}, 0, 3},
                  {{{eq("tasvar3", 0), eq("labclose", 4)}}, 0, 3},
                  {{{ge("tasvar3", 1), eq("tasvar2", 0)}}, 0, 2},
                  {{{ge("tasvar1", 1), eq("tasvar2", 0)}}, 0, 2},
                  {{{ge("tasvar2", 1), eq("tasvar3", 0)}}, 0, 3}};
    t.ackRows = {{1, true, {}, 2, 2}, {2, true, {{lt("tasvar3", 2)}}, 3, 3}, {3, true, {{lt("tasvar2", 2)}}, 2, 2}};
    // Hook 1 is the crow's visit after task 1, which the scenes' content brings.
    t.followUps = {{{{ge("tasvar1", 2), eq("puzzle2a", 0)}}, {}, "", 1},
                   {{{eq("tasvar2", 2)}}, {{"tasvar2", 3}}, "main4", 0},
                   {{{eq("tasvar3", 2)}}, {{"tasvar3", 3}}, "main4", 0}};
    t.buttonTest = {{eq("tasvar3", 0)}};
    t.holdTest = VarTest{{ge("tasvar2", 2), ge("tasvar3", 2)}};
    t.firstShowRefreshesScene = true;
    return t;
}

// The drawer opens over panel 27 once the hidden-object game's reward is collected; item 5
// is the right key.
DrawerRows drawerRows() {
    DrawerRows d;
    d.present = true;
    d.gate = {{ge("HidPuzvar", 2)}};
    d.targetPanel = "a27";
    d.slideInTest = {{ge("puzzle27", 1)}};
    d.dropTarget = "n27.mc27";
    d.completionItem = 5;
    d.tryReason = "the key is tried in the keyhole";
    d.completionSets = {{"puzzle27", 2}};
    // Only the key the player lets go of is tried: a key left in the drawer whose box happens
    // to touch the fireplace must not be used up in its place (that lost key 6 when key 5 went in).
    d.releaseTriesDraggedOnly = true;
    d.itemSounds = {"keymelting", "keymelting", "keymelting", "keymelting", "tap", "keymelting"};
    d.itemAnimation = "n27.mc27.mc27a.a<k>";
    d.gateRefusal = 16;
    d.panelRefusal = 16;
    return d;
}

std::vector<NeedObjectRow> needObjectRows() {
    return {{"a6", {{lt("puzzle6", 1)}}, 8},
            {"a7", {{lt("puzzle7", 1)}}, 7},
            {"a11", {{lt("puzzle11", 1)}}, 11},
            {"a11", {{within("puzzle11", 1, 2)}}, 4},
            {"a12", {{lt("puzzle12", 1)}}, 4},
            {"a13", {{lt("puzzle13", 1)}}, 4},
            {"a16", {{within("puzzle16", 1, 2)}}, 4},
            {"a20", {{lt("puzzle20", 1)}}, 22},
            {"a22", {{lt("puzzle22", 1)}}, 19},
            {"a24", {{lt("puzzle24", 4)}}, 12},
            {"a26", {{lt("puzzle26", 1)}}, 19},
            {"a27", {{lt("puzzle27", 1)}}, 21},
            {"a27", {{lt("puzzle27", 2)}}, 21},
            {"a28", {{lt("puzzle28", 2)}}, 4},
            {"iner1", {{lt("ipuzzle1", 2)}}, 13},
            {"iner2", {{lt("ipuzzle2", 2)}}, 9},
            {"iner3", {{lt("ipuzzle3", 3)}}, 10},
            {"iner4", {{lt("ipuzzle4", 1)}}, 22},
            {"iner4", {{within("ipuzzle4", 1, 2)}}, 10},
            {"iner5", {{within("ipuzzle5", 1, 6)}}, 4},
            {"iner6", {{lt("ipuzzle6", 1)}}, 4},
            {"iner7", {{lt("ipuzzle7", 1)}}, 20},
            {"iner8", {{lt("ipuzzle8", 1)}}, 14},
            {"iner9", {{lt("ipuzzle9", 1)}}, 4},
            {"a15", {{lt("puzzle14a", 1)}}, 2},
            {"a21", {{lt("puzzle20", 1)}}, 2},
            {"a25", {{lt("puzzle24", 4)}}, 2}};
}

// The endings, by their place in DialogueRows::endings (1-based).
enum Ending : int {
    kIntroDone = 1,  // pages 1-2, the cut-scene of zoom3
    kArrivalClosed,  // pages 3-7, the cut-scene of zoom5
    kArrivalSkipped,
    kHubFirstTalk,       // pages 8-10, entering main4
    kHubLastTalkClosed,  // pages 11-17, entering main4 with the last steps done
    kHubLastTalkSkipped,
    kCrowInHall,      // page 18, main1
    kCrowInCutScene,  // page 19, the cut-scene of zoom1
};

DialogueRows dialogueRows() {
    DialogueRows d;
    for (int k = 1; k <= 7; ++k) d.pages.push_back({0, "text" + std::to_string(k), 0, 0});
    const int speakers[] = {4, 2, 5, 2, 4, 5, 2, 5, 4, 2};
    for (int k = 8; k <= 17; ++k) d.pages.push_back({speakers[k - 8], "text" + std::to_string(k), 0, 0});
    d.pages.push_back({7, "crowvoice", 0, 0});
    d.pages.push_back({7, "crowvoice1", 0, 0});
    auto page = [&d](int k) -> DialoguePage& { return d.pages[static_cast<std::size_t>(k - 1)]; };
    page(2).closeEnding = kIntroDone;
    // The story's skip on the intro goes on with the opening as its close does: hiding the
    // page alone left zoom3 standing at its stop, with nothing that moves it on but the
    // opening's own skip.
    for (int k = 1; k <= 2; ++k) page(k).skipEnding = kIntroDone;
    page(7).closeEnding = kArrivalClosed;
    // A skip on page 3, the first page of the arrival, ends the arrival as pages 4 to 6 do:
    // the intro's ending would play a clip that is no longer on the screen, and hiding the
    // page alone would leave zoom5 standing at its stop with its own skip button hidden.
    for (int k = 3; k <= 7; ++k) page(k).skipEnding = kArrivalSkipped;
    page(10).closeEnding = kHubFirstTalk;
    page(17).closeEnding = kHubLastTalkClosed;
    for (int k = 11; k <= 17; ++k) page(k).skipEnding = kHubLastTalkSkipped;
    page(18).closeEnding = kCrowInHall;
    page(19).closeEnding = kCrowInCutScene;
    // The crow's cut-scene stops for its line and nothing opens it again: a skip there goes
    // on as the close does, or zm1 would stand at "s1" with nothing to press.
    page(19).skipEnding = kCrowInCutScene;

    const VarSets arrival = {{"panel1", 1}, {"puzzle41", 2}};
    auto toCong = [](LevelContainer& level) {
        if (level.gameMc->hasLabel("cong")) level.gameMc->gotoAndStop("cong");
    };
    d.endings = {
        {{{"panel6", 1}, {"puzzle40", 2}}, "zm3", "a2", "", false, {}},
        {arrival, "zm5", "a2", "footstep", false, {}},
        {arrival, "zm5", "a2", "footstep", true, {}},
        {{{"panel3", 1}}, "", "", "", false, {}},
        {{{"panel5", 1}}, "", "", "", false, toCong},
        {{{"panel5", 1}}, "", "", "", true, toCong},
        {{{"panel4", 1}},
         "",
         "",
         "",
         false,
         [](LevelContainer& level) {
             art::visible(art::at(level.gameMc, "panell"), false);
             if (level.var("task1") < 1) level.tasks().taskappearfun();
         }},
        // The crow's cut-scene runs its stop again, which now plays on.
        {{{"panel2", 1}},
         "",
         "",
         "",
         false,
         [](LevelContainer& level) { Level1Script::of(level).cutScenes().zm1funs1(); }},
    };
    return d;
}

HelpRows helpRows() {
    HelpRows h;
    // No close-up of level 1 places the help panel, so this row waits for one that does.
    h.rows = {{"a12", {{lt("puzzle12", 2)}}, 4, 6, {}, 4, {}}};
    h.pressSound = "sound59";
    return h;
}

HintRows hintRows() {
    HintRows h;
    h.sceneScreens = {"main1", "main2", "main3", "main4", "main5"};
    // The locks' text hints (frames 1 to 3) say where their code is and that closing the hint
    // lays the solution slide; the maze's are its rules (6, 7) and its solution (14).
    h.textFrames = {{1, "L1_paid_hint_3"}, {2, "L1_paid_hint_4"}, {3, "L1_paid_hint_5"},
                    {6, "L1_paid_hint_1"}, {7, "L1_paid_hint_1"}, {14, "L1_paid_hint_2"}};
    h.slides = {{"a15", 1, "n15.slide1", "slide1", {}},
                {"a21", 2, "n21.slide2", "slide2", {}},
                {"a25", 3, "n25.slide3", "slide3", {}}};
    // The right key of panel 27 still waits in the drawer.
    h.drawerHandPanel = "a27";
    h.drawerHandTest = {{eq("puzzle27", 1), eq("puzzle75", 0)}};
    h.drawerHandObject = "hiddenbox.i" + std::to_string(drawerRows().completionItem);
    return h;
}

}  // namespace

void addLevel1PlayRows(LevelRows& rows) {
    rows.tasks = level1TaskRows();
    rows.drawer = level1DrawerRows();
    rows.needObjects = needObjectRows();
    rows.dialogue = dialogueRows();
    rows.help = helpRows();
    rows.hints = hintRows();
}

TaskRows level1TaskRows() {
    return taskRows();
}
DrawerRows level1DrawerRows() {
    return drawerRows();
}

}  // namespace qm
