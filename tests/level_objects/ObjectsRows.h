#pragma once
// The object layer's rows of the objects tests' own: a small level of five scenes with 28
// close-ups and nine inner windows (the places ObjectsFixture's art has), its objects' names,
// the objects that open inner windows, what a pick-up's end checks, its drop table and the
// saved integers all of these name.
#include "level_objects/ObjectRows.h"
#include "level_runtime/LevelScript.h"

namespace qm::objects_test {

const ObjectRows& objectsTestRows();
RecordKeys objectsTestRecordKeys();

}  // namespace qm::objects_test
