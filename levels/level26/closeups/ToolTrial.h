#pragma once
// Close-up 11's locked box and the six tools of the secret drawer tried on it. The drawer
// itself (the bag, the slides, the drag and the release over the box) is the engine's, with
// level 26's drawer rows; a tool released over the box plays its tool clip h<k> in mc11 from
// "a1". This is the box's side: each tool clip's labels ("a1" stop, or straight to its end
// state once the tool was used; "s1" its sound; "a2" its result), the five failures shown
// once each on the fail panel, and tool 6, which sends the drawer away and opens the box.
//
// A tool clip cut short by leaving the level finishes when the panel is next shown: its
// variable was saved at the drop, so its "a1" goes straight on to its result, and tool 6's
// result opens the box then (object 10 is never lost).
#include <memory>

namespace qm {

class CloseUpPanels;
class Clip;
class LevelContainer;

class ToolTrial {
public:
    static constexpr int kTools = 6;
    static constexpr int kOpeningTool = 6;

    // Step "a1" of close-up 11 while the box is shut: the hand pointer at the bag while the
    // drawer can come, the tool clips on their first frame with their labels bound.
    static void armBox(CloseUpPanels& panels, LevelContainer& level);
    // Step "a2": the box open, its magnet gone once object 10 is taken.
    static void openBox(CloseUpPanels& panels, LevelContainer& level);
};

}  // namespace qm
