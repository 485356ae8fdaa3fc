#pragma once
// Letting go of a value that may refer to itself. Arrays and objects are shared by reference,
// so a record read from a file can hold a list that contains itself (directly or further
// down); shared ownership never frees such a ring. Whoever drops a decoded record for good
// calls this first: it empties every array and object reachable from the value, which breaks
// each ring, so the last handle frees them all.
//
// Only for values nothing else still reads: every container reached is left empty, also one
// that another holder shares.
#include "platform/values/Value.h"

namespace qm {

void releaseCycles(const Value& root);

}  // namespace qm
