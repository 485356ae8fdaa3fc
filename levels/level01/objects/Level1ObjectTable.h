#pragma once
// Level 1's 44 objects by the name each shows in the bar: id -> k of its text key
// L1_object_<k>. Objects that look alike share a name; where each comes from and goes is in
// the window steps, panels and drop rows that give and take it.
#include <map>

namespace qm {

// The name table as the object layer takes it.
const std::map<int, int>& level1ObjectNames();

}  // namespace qm
