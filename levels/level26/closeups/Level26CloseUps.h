#pragma once
// Level 26's forty close-ups on the kit's panels: one add function a group of panels, each in
// its own file, all called once when the level's panels are made.
//   Scene1CloseUps.cpp   panels 1 to 12 but 9: the tool finds (ToolFinds), the tool box trial
//                        of panel 11 (on the kit's DrawerTrial), the key slot of panel 12 and task 1
//   LockCloseUps.cpp     panels 9, 19 and 37, the reel and dial locks, and the postbox's
//                        wheels of panel 28 (all on level_kit/locks/ReelLock)
//   Scene2CloseUps.cpp   panels 13 to 24 but 19
//   Scene3CloseUps.cpp   panels 25 to 33: the gate's story question (GateQuestion)
//   Scene4CloseUps.cpp   panels 34 to 40 but 37: the wooden blocks of panel 38
//                        (AlternationPuzzle) and task 2
#include "level_kit/LevelFwd.h"
namespace qm {

void addLevel26CloseUps(CloseUpPanels& panels, LevelContainer& level);

void addScene1CloseUps(CloseUpPanels& panels, LevelContainer& level);
void addLockCloseUps(CloseUpPanels& panels, LevelContainer& level);
void addScene2CloseUps(CloseUpPanels& panels, LevelContainer& level);
void addScene3CloseUps(CloseUpPanels& panels, LevelContainer& level);
void addScene4CloseUps(CloseUpPanels& panels, LevelContainer& level);

}  // namespace qm
