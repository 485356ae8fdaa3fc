#pragma once
// Level 1's 44 objects by the name each shows in the bar: id -> k of its text key
// L1_object_<k>, the same word the scenes and close-ups use for it; no two objects share a
// name. Where each comes from and goes is in the window steps, panels and drop rows.
#include <map>

namespace qm {

// The name table as the object layer takes it.
const std::map<int, int>& level1ObjectNames();

}  // namespace qm
