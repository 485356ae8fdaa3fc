#pragma once
// The small pieces of behaviour that several close-ups of scenes 2 and 3 share and that the
// panel rows cannot say by themselves: a tap on the whole picture that starts its animation,
// a need-object prompt without the sparkle, the puzzle hint button that a puzzle panel shows
// in its holder hintUI2, the solution slide's rule, and a pick-up armed from code.
//
// Each takes the panel's number and reaches the panel's art through the mechanism, so it does
// nothing while another frame of the panel clip shows.
#include <memory>
#include <string>

#include "level_kit/LevelFwd.h"

namespace qm {

namespace closeups {

// A tap anywhere on the StepClip: the sound ("" none), input locked, variable + 1, the
// StepClip plays on from "a1", one progress step (the level objects' click trigger).
void armTapOnPicture(CloseUpPanels& panels, LevelContainer& level, int number, const std::string& variable,
                     const std::string& sound);

// objtext answers a tap with the open panel's need-object message; no sparkle marker.
void promptWithoutMarker(CloseUpPanels& panels, LevelContainer& level, int number);

// The puzzle hint button `hintUI` into n<N>.hintUI2, answering taps with the hint table; and
// out of it again (nothing when that holder does not hold it).
void showHintButton(CloseUpPanels& panels, LevelContainer& level, int number);
void removeHintButton(CloseUpPanels& panels, LevelContainer& level, int number);

// The solution slide n<N>.<slide> shows at set-up while its flag is set, the puzzle is not
// solved (puzzleVar below 2) and the panel's close button shows; else it is hidden.
void applySlideRule(CloseUpPanels& panels, LevelContainer& level, int number, const std::string& slide,
                    const std::string& puzzleVar);
void hideSlide(CloseUpPanels& panels, int number, const std::string& slide);

// Pick-up slot 1 on a clip of the panel (path inside n<N>) for object id with the variable's
// value now; or the clip hidden once the variable reaches takenAt.
void offerObject(CloseUpPanels& panels, LevelContainer& level, int number, const std::string& clip, int object,
                 const std::string& variable, int takenAt);

}  // namespace closeups
}  // namespace qm
