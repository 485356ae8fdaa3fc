#pragma once
// Close-up 16, where the story branches. Pressing object 24 in its inner window "iner8"
// opens it; its first step puts the story question to the player while it has not been
// answered. The hot answer plays the picture on to step "a2", which waits for object 44
// (taken in "iner9"); the cold answer hands object 27 over at once. Step "a3" takes object 44
// back, ends the panel and hands object 27 over.
//
// Object 21 may also be dropped on the picture while the question shows (the drop table's
// row for panel 16). That drop stands for the hot answer: the flower goes back into its
// cage just as the answer would put it. Taken alone it would raise the panel's progress
// without the branch, so the hotspots of panels 17 and 18 (and with them object 44) would
// never come and the level could not be won. Step "a2" therefore finishes what the drop left
// out: it answers the question hot, exactly as the hot button does, before it waits.
//
// Object 27 comes out of this panel once: step "a3" hands it over only while puzzle16 is
// below 3 (its flight raises it to 3 on landing) and no flight of it is under way, however
// often the step runs.
#include <functional>

#include "level_kit/LevelFwd.h"

namespace qm {

class BranchPanel {
public:
    static constexpr int kPanel = 16;
    static constexpr double kHandOverDelayMs = 350;

    // showQuestion: the story's display of its question (texts, language frames, the
    // answer buttons); when empty the question box atxt is only shown.
    static void add(CloseUpPanels& panels, std::function<void(LevelContainer&)> showQuestion);

    // The hot answer's story effects that the drop of object 21 leaves out (the question
    // hidden, the branch taken and saved, the walkthrough link of the branch).
    static void answerHotByDrop(LevelContainer& level);
};

}  // namespace qm
