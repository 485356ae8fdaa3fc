#pragma once
// The types a level's screens and rows hold by reference: the level engine, the close-up
// panels and the display tree's objects. A level header includes this in place of
// declaring them again.
namespace qm {

class Clip;
class CloseUpPanels;
class DisplayObject;
class LevelContainer;

}  // namespace qm
