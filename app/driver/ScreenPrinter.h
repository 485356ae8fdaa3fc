#pragma once
// What `look` prints: enough to play the game from the text alone, and deterministic, so
// play scripts can keep their expected output beside them.
//
//   screen at 1250 ms
//   root: Title (frame 11)
//   level: main1 (frame 6)                the level's screen, while a level plays
//   wait: the task panel slides in, 1.5 s what holds the level's input now, and for how long
//   see:
//     <path>: "<caption>"                 a clip showing a state: the caption of its frame
//   press:
//     <path> "<caption>" / [<label or text>]   every visible object a tap would reach
//   texts:
//     <path>: "<text>"                    every visible, non-empty text field
//   board:
//     <line>                              a puzzle's board (the text field `board`), as drawn
//   <inventory, hint, dialogue, message>  while a level plays (LevelView.h)
//   sounds:
//     <name> (looped, volume 0.5)         what is playing now
//   <extra lines the host adds: links opened, balances...>
//
// The same screen is also kept as a ScreenView, which ScreenChanges.h compares with the one
// printed before to tell what changed.
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/display/Stage.h"
#include "platform/sound/SoundService.h"

namespace qm::driver {

class PathIndex;
class ScreenLines;
class StageListing;
struct ScreenView;

struct ScreenSources {
    Stage* stage = nullptr;
    DisplayObject* root = nullptr;                         // the game's root clip; may be null
    const SoundService* sound = nullptr;                   // may be null
    std::function<std::vector<std::string>()> extraLines;  // may be empty
    // The stage's names, kept from an earlier screen while they hold; null: made afresh.
    const PathIndex* names = nullptr;
    // The stage's shown objects and controls, kept from an earlier screen and brought up to
    // date; null: listed afresh.
    StageListing* listing = nullptr;
    // The lines told of the objects on earlier screens, made again where they changed; null:
    // made afresh.
    ScreenLines* lines = nullptr;
    // A screen no longer needed: the new one writes its lines into that one's strings and lists,
    // which it empties, rather than allocating its own; null: none.
    ScreenView* spare = nullptr;
};

// One section of the screen: a title and its lines (printed indented under it). An inline
// section prints its one line beside its title ("message: ..."); the host's own lines have no
// title and print as they stand.
struct ScreenSection {
    std::string title;
    std::vector<std::string> lines;
    bool inlined = false;
};

struct ScreenView {
    double ms = 0;
    std::string root;   // "Title (frame 11)"; "" without a root clip
    std::string level;  // the level's screen, "main1 (frame 6)"; "" outside a level
    std::string wait;   // "wait: ..." while a lock holds the level's input, else ""
    std::string waitReason;
    std::string clockKey;                 // the texts line of the level's clock, which ticks by itself
    std::vector<ScreenSection> sections;  // in print order

    const ScreenSection* section(const std::string& title) const;
};

ScreenView viewScreen(const ScreenSources& sources);
std::string printView(const ScreenView& view);
std::string printScreen(const ScreenSources& sources);

// A time on the loop's clock as the driver prints it: whole milliseconds, never in exponent
// form (1745030, not 1.74503e+06).
std::string wholeMs(double ms);

// A text as look prints it: in double quotes, line breaks as \n, quotes escaped.
std::string quotedText(const std::string& text);
// The same, added to the end of out.
void appendQuoted(std::string& out, std::string_view text);

// Where a finger aims at o: the centre of the part of its box that lies on the screen (a strip
// reaching past the screen's edge is pressed where it shows); none when no part shows there.
std::optional<Point> aimPoint(const DisplayObject& o);

// The objects that a press at their aim point would reach (they or one of their descendants is
// what the hit test finds, so the press bubbles to them), in display-list order.
std::vector<DisplayObject*> pressableObjects(Stage& stage);
// The same, for the stage's shown objects as shownObjects (ObjectPaths.h) lists them.
std::vector<DisplayObject*> pressableAmong(Stage& stage, const std::vector<DisplayObject*>& shown);
// Whether one object on the stage is among those.
bool pressableNow(Stage& stage, DisplayObject& object);
// Whether o listens for presses (down, up or click): a press that reaches o or one of its
// descendants is taken.
bool listensForPress(const DisplayObject& o);
// Whether o may be a control at all: it shows the hand, or listens for presses.
bool mayBeControl(const DisplayObject& o);
// Whether a tap at o's aim point that the hit test sends to hit makes o a control.
bool takenAsControl(DisplayObject& o, DisplayObject* hit);

}  // namespace qm::driver
