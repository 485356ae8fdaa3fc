#pragma once
// Level 1's 44 objects: for each id the name it shows (the text key L1_object_<k>), where it
// comes from (the pick-up slot and the saved integer its landing raises) and where it goes.
// Several objects share a name; objects 29 and 30 are never given in level 1.
//
//   level1ObjectNameKey(17)      // 1: "L1_object_1", as object 1
//   level1ObjectNames()          // id -> k, the name table the object layer shows
//   level1Object(42)->leaves     // "stays": taking it achieves task 3
#include <map>
#include <string>
#include <vector>

namespace qm {

struct Level1Object {
    int id = 0;
    int nameKey = 0;         // k of L1_object_<k>
    std::string from;        // where it is taken (scene clip, panel, window step or story)
    int slot = 0;            // the pick-up slot (1..9); 0 a flight without a slot, or never given
    std::string variable;    // the saved integer the landing raises ("" none)
    int valueAfter = 0;      // its value once the object has landed
    std::string goesTo;      // where it is used or examined
    std::string leaves;      // when it leaves the bar
};

const std::vector<Level1Object>& level1Objects();
// The object of id (1..44), null for any other id.
const Level1Object* level1Object(int id);
// k of its name key L1_object_<k>; 0 for an id without a name.
int level1ObjectNameKey(int id);
// The name table as the object layer takes it: id -> k.
std::map<int, int> level1ObjectNames();

}  // namespace qm
