#include "level_runtime/LevelScript.h"

#include "level_runtime/LevelContainer.h"

namespace qm {

std::string LevelScript::firstScreen() { return container().currentlabel; }

int LevelScript::progressPoints(int /*procount*/) const { return 1; }

}  // namespace qm
