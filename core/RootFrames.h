#pragma once
// The root timeline's frames by number, named after their labels. Start-up is frames 1 to 9
// and the screens are 10 to 19; how far the root has come tells what exists yet (the exit
// panel from "preloader", the pop-ups from "Maintitle"), so code compares these numbers.
namespace qm::root_frame {

enum : int {
    Startup = 1,
    Declaration = 2,
    Libraries = 3,
    Ganalytics = 4,
    Admob = 5,
    Promote = 6,
    Coremob = 7,
    Preloader = 8,
    Maintitle = 9,
    Title1 = 10,
    Title = 11,
    GamePage = 14,  // "game page"
    SelectionLevel = 18,
    LangBg = 19,
};

}  // namespace qm::root_frame
