#include "levels/level26/scenes/Level26PlayRows.h"

#include <string>

#include "level_runtime/LevelContainer.h"
#include "levels/level26/objects/Level26Windows.h"
#include "levels/level26/puzzles/AlternationPuzzle.h"

namespace qm {

namespace {

using Step = ProgressStepRow;

// Until the story question of close-up 26 is answered the bar stands at 38; the answer
// decides how long steps of 2 last: to 76 after yes, to 86 after no.
std::vector<ProgressStepRow> progressRows() {
    return {
        {Step::Mode::Medium, Step::Branch::Any, {}, INT_MIN, 70, 2},
        {Step::Mode::Medium, Step::Branch::Any, {}, 70, INT_MAX, 1},
        {Step::Mode::Any, Step::Branch::On, {}, INT_MIN, 38, 1},
        {Step::Mode::Any, Step::Branch::On, {{ge("puzzle26a", 1)}}, 38, 76, 2},
        {Step::Mode::Any, Step::Branch::On, {{ge("puzzle26a", 1)}}, 76, INT_MAX, 1},
        {Step::Mode::Any, Step::Branch::On, {{lt("puzzle26a", 1)}}, 38, INT_MAX, 0},
        {Step::Mode::Any, Step::Branch::Off, {}, INT_MIN, 38, 1},
        {Step::Mode::Any, Step::Branch::Off, {{ge("puzzle26b", 1)}}, 38, 86, 2},
        {Step::Mode::Any, Step::Branch::Off, {{ge("puzzle26b", 1)}}, 86, INT_MAX, 1},
        {Step::Mode::Any, Step::Branch::Off, {{lt("puzzle26b", 1)}}, 38, INT_MAX, 0},
    };
}

// A game whose last task was achieved opens on its end; a Medium game starts with the easy
// steps done.
StartRows startRows() {
    StartRows s;
    s.finished = VarTest{{ge("tasvar2", 1)}};
    s.finishedSets = {{"tasvar2", 2}};
    s.finishedLabel = "cong";
    s.mediumPresets = {
        {{},
         {"puzzle1", "puzzle2", "puzzle3", "puzzle4", "puzzle4d", "puzzle5a", "puzzle9b", "puzzle9c", "puzzle9d",
          "puzzle13", "puzzle17a", "puzzle18", "puzzle20", "puzzle22", "puzzle23", "puzzle25", "puzzle26b",
          "puzzle26c"},
         1},
        {{},
         {"puzzle5", "puzzle6", "puzzle9", "puzzle17", "puzzle24", "puzzle26", "puzzle52", "puzzle71", "puzzle72",
          "puzzle73", "puzzle74", "puzzle75", "puzzle76", "HidPuzvar2"},
         2},
        {{{within("ipuzzle2", 1, 2)}}, {"ipuzzle2a", "ipuzzle2b", "ipuzzle2c", "ipuzzle2d"}, 1},
    };
    s.mediumBranchOff = true;
    return s;
}

// Task 1 opens the door, task 2 repairs the car; acknowledging task 2 ends the level.
TaskRows taskRows() {
    TaskRows t;
    const VarRange noThird = lt("tasvar3", 1);
    t.bannerGroups = {{{{{lt("tasvar1", 1)}}, 1, 1},
                       {{{ge("tasvar1", 1), lt("tasvar2", 1)}}, 2, 2},
                       {{{ge("tasvar2", 2), noThird}}, 3, 3}}};
    t.stopRows = {{{{lt("tasvar1", 1), noThird}}, 0, 1},
                  {{{lt("tasvar2", 1), noThird}}, 0, 2},
                  {{{ge("tasvar2", 2), noThird}}, 0, 3}};
    t.ackRows = {{1, true, {}, 2, 2, true, ""}, {2, false, {}, 0, 0, false, "cong"}};
    t.followUps = {{{{ge("tasvar2", 2)}}, {}, "cong", 0}};
    t.buttonTest = {{lt("tasvar2", 1)}};
    t.holdTest = VarTest{{ge("tasvar2", 1)}};
    // The first showing counts once the intro's first dialogue page was closed.
    t.firstShowTest = {{ge("panel1", 1)}};
    return t;
}

// The drawer opens over close-up 11 once the six tools of scene 1 are found; the sixth tool
// is the one that works.
DrawerRows drawerRows() {
    DrawerRows d;
    d.present = true;
    d.gate = {{ge("HidPuzvar", 1)}};
    d.targetPanel = "a11";
    d.dropTarget = "n11.mc11.hit";
    d.completionItem = 6;
    // Only the tool the player brings counts: one left lying over the box is not tried.
    d.releaseTriesDraggedOnly = true;
    d.itemSounds = {"h1", "h2", "", "", "", ""};
    d.itemAnimation = "n11.mc11.h<k>";
    d.tryReason = "the tool is tried";
    d.gateRefusal = 32;
    d.panelRefusal = 33;
    return d;
}

// The clock's empty keyhole has a message of its own (37): message 1 is the back door's.
std::vector<NeedObjectRow> needObjectRows() {
    return {{"a6", {{lt("puzzle6", 1)}}, 19},          {"a9", {{lt("puzzle11a", 1)}}, 2},
            {"a11", {{lt("puzzle11", 1)}}, 16},        {"a12", {{lt("puzzle12", 1)}}, 4},
            {"a14", {{lt("puzzle14", 1)}}, 7},         {"a15", {{lt("puzzle15", 1)}}, 8},
            {"a16", {{lt("puzzle16", 1)}}, 9},         {"a17", {{lt("puzzle17", 2)}}, 5},
            {"a19", {{lt("puzzle19", 2)}}, 6},         {"a24", {{lt("puzzle24", 1)}}, 20},
            {"a25", {{lt("puzzle25", 1)}}, 21},        {"a26", {{lt("puzzle26", 1)}}, 22},
            {"a28", {{within("puzzle28", 1, 2)}}, 23}, {"a29", {{within("puzzle29", 1, 2)}}, 19},
            {"a32", {{lt("puzzle32", 2)}}, 11},        {"a33", {{lt("puzzle33", 2)}}, 11},
            {"a36", {{within("puzzle36", 1, 3)}}, 12}, {"a37", {{ge("puzzle37", 1), lt("puzzle36", 3)}}, 13},
            {"a38", {{within("puzzle38", 1, 2)}}, 19}, {"a40", {{lt("puzzle40", 2)}}, 25},
            {"iner2", {{lt("ipuzzle2", 1)}}, 37},      {"iner2", {{within("ipuzzle2", 1, 2)}}, 3},
            {"iner3", {{lt("ipuzzle3", 1)}}, 31}};
}

// The intro's two dialogues: page 1, then pages 2 to 12. Closing page 1 lets the intro run
// on to its second stop; closing page 12, or skipping from pages 3 to 11, to its end.
DialogueRows dialogueRows() {
    enum Ending : int { kFirstClosed = 1, kSecondDone };
    DialogueRows d;
    for (int k = 1; k <= 12; ++k) d.pages.push_back({0, "text" + std::to_string(k), 0, 0});
    d.pages[0].closeEnding = kFirstClosed;
    d.pages[11].closeEnding = kSecondDone;
    for (int k = 3; k <= 11; ++k) d.pages[static_cast<std::size_t>(k - 1)].skipEnding = kSecondDone;
    d.endings = {{{{"panel1", 1}}, "cutscene1", "a2", "", false, {}},
                 {{{"panel2", 1}}, "cutscene1", "a3", "", false, {}}};
    d.skipStopsChannels = true;
    d.firstPageVoiceWhenShown = true;
    return d;
}

// The help panel of close-up 38's alternation puzzle and inner window 1's ring swap. Their
// restart and the paid skip belong to the puzzles themselves.
HelpRows helpRows() {
    HelpRows h;
    h.rows = {{"a38",
               {{lt("puzzle38", 3)}},
               4,
               9,
               AlternationPuzzle::restart,
               AlternationPuzzle::kSkipPuzzle,
               AlternationPuzzle::askSkip},
              {"iner1",
               {{lt("ipuzzle1", 1)}},
               4,
               8,
               level26RingSwapRestart,
               Level26Windows::kRingSwapPuzzle,
               level26RingSwapSkip}};
    return h;
}

HintRows hintRows() {
    HintRows h;
    h.sceneScreens = {"main1", "main2", "main3", "main4", "main5", "zoom6"};
    // Page 17, the frog pond's, keeps the text its art gives it: when to jump from each stone.
    h.textFrames = {
        {8, "L26_paid_hint_3"}, {9, "L26_paid_hint_4"}, {14, "L26_paid_hint_1"}, {16, "L26_paid_hint_2"}, {17, ""}};
    h.slides = {
        {"a9", 1, "n9.slide1", "slide1", {}},
        {"iner1", 2, "mc.slide2", "slide2", [](const LevelContainer& level) { return !level.mode()._Mediummode; }},
        {"a19", 3, "n19.slide3", "slide3", {}},
        {"a28", 4, "n28.slide4", "slide4", {}},
        {"a38", 6, "n38.slide5", "slide5", {}},
        {"a37", 5, "n37.slide6", "slide6", {}}};
    // The sixth tool still waits in the drawer.
    h.drawerHandPanel = "a11";
    h.drawerHandTest = {{lt("puzzle76", 1)}};
    // The hand leaves from the drawer's window of the tool that opens the box, the sixth.
    h.drawerHandObject = "hiddenbox.i6";
    h.hotspotGlowSounds = 2;
    return h;
}

}  // namespace

void addLevel26PlayRows(LevelRows& rows) {
    rows.progressSteps = progressRows();
    rows.progressFullWhen = VarTest{{ge("tasvar3", 1)}};
    rows.start = startRows();
    rows.tasks = taskRows();
    rows.drawer = drawerRows();
    rows.needObjects = needObjectRows();
    rows.messageTopRestoredOnHide = true;
    rows.failPanel = {"failpanel", 5, 30, 2500};
    rows.dialogue = dialogueRows();
    rows.help = helpRows();
    rows.hints = hintRows();
    rows.glitter = {{"main1", 1, 12}, {"main2", 13, 19}, {"main3", 20, 31}, {"main4", 34, 40}};
}

}  // namespace qm
