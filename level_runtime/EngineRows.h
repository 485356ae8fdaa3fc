#pragma once
// The rows a level hands the engine's play parts: which text the task banner shows when, what
// a finished task leads to, the secret drawer's gate and items, the message and need-object
// tables, the dialogue pages and their endings, the help panel, the hint engine's text frames
// and solution sheets. Every table here is walked by engine code; a level fills the ones it
// uses and leaves the others empty, which means "none".
//
// Tests on the level's saved integers are written as ranges: {"puzzle11", 1, 2} holds while
// 1 <= puzzle11 < 2. A VarTest holds when all its ranges hold (an empty one always holds).
// Where a row needs more than that (a dial frame, a story branch), it carries a function.
#include <climits>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace qm {

class LevelContainer;

struct VarRange {
    std::string var{};
    int atLeast = INT_MIN;
    int below = INT_MAX;
};
inline VarRange eq(std::string var, int v) {
    return {std::move(var), v, v + 1};
}
inline VarRange ge(std::string var, int v) {
    return {std::move(var), v, INT_MAX};
}
inline VarRange lt(std::string var, int v) {
    return {std::move(var), INT_MIN, v};
}
inline VarRange within(std::string var, int from, int below) {
    return {std::move(var), from, below};
}

struct VarTest {
    std::vector<VarRange> all{};
    bool holds(const LevelContainer& level) const;
};

// Saved integers a row sets, in order, each into memory and the record at once.
using VarSets = std::vector<std::pair<std::string, int>>;
void applySets(LevelContainer& level, const VarSets& sets);

using LevelAction = std::function<void(LevelContainer&)>;
using LevelTest = std::function<bool(const LevelContainer&)>;
// A range test as a row function.
inline LevelTest when(VarTest test) {
    return [t = std::move(test)](const LevelContainer& level) { return t.holds(level); };
}

// ---------------------------------------------------------------- play and sounds

// A screen's music volume and the alpha of the HUD's hint button, while no close-up shows.
struct MusicVolumeRow {
    std::vector<std::string> screens{};
    double volume = 0.3;
    double hintAlpha = 0.5;
};

// A finished inner window: its object leaves the bar at every scene entry.
struct InnerWindowRow {
    VarTest test{};
    int object = 0;
};

// One row of a level's progress rule: while the mode and branch match and procount lies in
// [from, below), a step adds `points` (0: the step gives nothing). The first row that holds
// gives the step; a level without rows steps by 1.
struct ProgressStepRow {
    enum class Mode { Any, Medium, NotMedium };
    enum class Branch { Any, On, Off };  // dynamicgame true / false
    Mode mode = Mode::Any;
    Branch branch = Branch::Any;
    VarTest test{};
    int from = INT_MIN;
    int below = INT_MAX;
    int points = 1;
    bool holds(const LevelContainer& level) const;
};

// What the start of play does after the first screen showed: a finished level goes on to its
// end screen, and in Medium mode some content steps start solved (in memory only: nothing is
// written, so they are made again at every start).
struct StartRows {
    // While `finished` holds (and is given), `finishedSets` are made (memory and record), the
    // input lock is released and gameMc shows `finishedLabel`.
    std::optional<VarTest> finished{};
    VarSets finishedSets{};
    std::string finishedLabel{};
    // Medium mode: each preset sets its variables to its value while its test holds.
    struct Preset {
        VarTest when{};
        std::vector<std::string> vars{};
        int value = 1;
    };
    std::vector<Preset> mediumPresets{};
    bool mediumBranchOff = false;  // Medium mode also starts off the story branch (dynamicgame false)
};

struct NavigationRows {
    // Closing a close-up shows again the inventory item whose inner window was open, unless
    // the inner window was opened from this screen ("" with reshow: always).
    bool closeReshowsLastItem = false;
    std::string reshowExceptFrom{};
};

// ---------------------------------------------------------------- tasks

// The banner's heading frame (1..3) and the task whose text it shows (key task_<k>).
struct TaskTextRow {
    VarTest test{};
    int heading = 0;  // 0: the stop rows' text only, heading unchanged
    int task = 0;
};

// Acknowledging the first achieved task: task -> 2, then the next task's heading and text
// while showNextWhen holds (else the banner keeps its tick), then taskStop; or, for the last
// task of some levels, straight to a screen.
struct TaskAckRow {
    int task = 0;
    bool showNext = true;
    VarTest showNextWhen{};
    int nextHeading = 0;
    int nextTask = 0;
    bool thenTaskStop = true;
    std::string gotoLabel{};  // "": none; the input lock is released before the move
};

// 1700 ms after a banner went away: the first row whose test holds.
struct TaskFollowUpRow {
    VarTest test{};
    VarSets sets{};
    std::string gotoLabel{};
    int hook = 0;  // >0: the script's taskFollowUp(hook)
};

struct TaskRows {
    // Applied one group after another, a later match overwriting an earlier one; in a group
    // the first row whose test holds wins.
    std::vector<std::vector<TaskTextRow>> bannerGroups{};
    std::vector<TaskTextRow> stopRows{};  // first match: the text taskStop writes
    std::vector<TaskAckRow> ackRows{};    // first match
    std::vector<TaskFollowUpRow> followUps{};
    VarTest buttonTest{};               // the task button acts while this holds
    std::optional<VarTest> holdTest{};  // the banner stays (input locked) while this holds; none: never
    VarTest firstShowTest{};            // task1 becomes 1 at the first taskStop only while this holds
    bool firstShowRefreshesScene = false;
};

// ---------------------------------------------------------------- secret drawer

struct DrawerRows {
    bool present = false;
    VarTest gate{};
    std::string targetPanel{};  // label of gameMc.panell
    VarTest slideInTest{};      // further test before the drawer slides in
    std::string dropTarget{};   // path inside gameMc.panell
    int completionItem = 0;     // 1..6
    // A release tries the dragged item only, not every unused item resting over the target.
    bool releaseTriesDraggedOnly = false;
    VarSets completionSets{};
    std::vector<std::string> itemSounds{};        // 6 level effect names; "" none
    std::string itemAnimation{};                  // path inside gameMc.panell with "<k>" for the item number
    std::string tryReason = "the item is tried";  // what the input lock of a drop tells the player
    int gateRefusal = 0;                          // message when the gate fails
    int panelRefusal = 0;                         // message when the gate holds and another panel shows
};

// ---------------------------------------------------------------- texts

// The fail panel of a tool trial (a clip of gameMc, one frame per failing tool): every frame
// shows the text of one message key; a caller shows it for `showMs`, then hides it and
// releases the input lock.
struct FailPanelRows {
    std::string clip{};  // "": the level has none
    int frames = 0;
    int message = 0;  // interacttext_<message>
    double showMs = 2500;
};

// The glitter marks: the mark `gl` of every hotspot mov<from>..mov<to> of a scene follows the
// glitter switch (visibility only).
struct GlitterRow {
    std::string scene{};
    int from = 0;
    int to = -1;
};

struct NeedObjectRow {
    std::string panel{};  // label of gameMc.panell
    VarTest test{};
    int message = 0;
};

// How a dialogue ends on its close or skip button: saved values, a clip of gameMc played on
// from a label, a level effect, and what else the level does.
struct DialogueEnding {
    VarSets sets{};
    std::string playClip{};
    std::string fromLabel{};
    std::string effect{};
    bool stopChannels = false;  // voice and music channels stopped first (skip endings)
    LevelAction then{};
};

struct DialoguePage {
    int speaker = 0;      // starttextname_<k>; 0: none
    std::string voice{};  // level voice line; "" none
    int closeEnding = 0;  // index into DialogueRows::endings, 1-based; 0 none
    int skipEnding = 0;
};

struct DialogueRows {
    std::vector<DialoguePage> pages{};  // page k is pages[k-1]; its text is starttext_<k>
    std::vector<DialogueEnding> endings{};
    bool skipStopsChannels = false;        // every skip stops the voice and music channels
    bool firstPageVoiceWhenShown = false;  // page 1 plays its line only while the box shows
};

// The puzzle help panel: the first row of the open panel whose test holds.
struct HelpRow {
    std::string panel{};
    VarTest test{};
    int hintKind = 4;
    int hintId = 0;         // n1: 0 none
    LevelAction restart{};  // n2
    int skipVideoId = 0;    // n3: 0 none; the skip is charged and remembered under it
    LevelAction skip{};     // n3: the level's paid puzzle skip
};

struct HelpRows {
    std::vector<HelpRow> rows{};
    std::string pressSound{};  // level effect on every press; "" none
};

// ---------------------------------------------------------------- hints

// Closing a text hint reveals a puzzle's solution sheet the first time.
struct SlideRow {
    std::string panel{};
    int hintId = 0;
    std::string sheet{};  // path inside gameMc.panell
    std::string flag{};   // slide<k>
    LevelTest test{};     // a further test; empty: none
};

struct HintRows {
    // Screens from which a scene hint first closes the open close-up.
    std::vector<std::string> sceneScreens{};
    // Text frames filled from the table: frame -> key ("" the frame's own text, laid out).
    std::map<int, std::string> textFrames{};
    std::vector<SlideRow> slides{};
    // While this panel shows and the test holds, an inventory hint starts from slot 1 in
    // window 1 and marks no cell (the object still waits in the secret drawer).
    std::string drawerHandPanel{};
    VarTest drawerHandTest{};
    // The drawer's object that hint means, under gameMc: what a reader of the hand's path
    // is told it carries, since slot 1 of the bar is only where the hand starts.
    std::string drawerHandObject{};
    // How often a hotspot glow sounds "Mglowsnd1".
    int hotspotGlowSounds = 1;
};

}  // namespace qm
