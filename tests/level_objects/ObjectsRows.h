#pragma once
// The object layer's rows of the objects tests' own, on the places ObjectsFixture's art has
// (five scenes, 28 close-ups, nine inner windows): only what the tests reach — two objects'
// names, the objects that open windows, what a pick-up's end checks, the drop rows the drop
// walk's cases name — and the saved integers these and the tests name.
#include "level_objects/ObjectRows.h"
#include "level_runtime/LevelScript.h"

namespace qm::objects_test {

const ObjectRows& objectsTestRows();
RecordKeys objectsTestRecordKeys();

}  // namespace qm::objects_test
