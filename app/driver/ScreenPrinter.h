#pragma once
// What `look` prints: enough to play the game from the text alone, and deterministic, so
// play scripts can keep their expected output beside them.
//
//   screen at 1250 ms
//   root: Title (frame 11)
//   clips:
//     <path>: <label> (frame <n>)         every visible clip with labels
//   press:
//     <path> [<label or text>]            every visible object a tap would reach
//   texts:
//     <path>: "<text>"                    every visible, non-empty text field
//   <inventory, hint, dialogue, message>  while a level plays (LevelView.h)
//   sounds:
//     <name> (looped, volume 0.5)         what is playing now
//   <extra lines the host adds: links opened, balances...>
#include <functional>
#include <string>
#include <vector>

#include "platform/display/Stage.h"
#include "platform/sound/SoundService.h"

namespace qm::driver {

struct ScreenSources {
    Stage* stage = nullptr;
    DisplayObject* root = nullptr;         // the game's root clip; may be null
    const SoundService* sound = nullptr;   // may be null
    std::function<std::vector<std::string>()> extraLines;  // may be empty
};

std::string printScreen(const ScreenSources& sources);

// A text as look prints it: in double quotes, line breaks as \n, quotes escaped.
std::string quotedText(const std::string& text);

// The objects that a press at their centre would reach (they or one of their descendants is
// what the hit test finds, so the press bubbles to them), in display-list order.
std::vector<DisplayObject*> pressableObjects(Stage& stage);

}  // namespace qm::driver
