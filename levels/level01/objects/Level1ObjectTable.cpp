#include "levels/level01/objects/Level1ObjectTable.h"

namespace qm {

const std::vector<Level1Object>& level1Objects() {
    static const std::vector<Level1Object> objects = {
        {1, 1, "main1 obj1", 7, "puzzle1a", 1, "examined in iner2", "when iner2 is finished"},
        {2, 2, "main1 obj2", 8, "puzzle1b", 1, "iner2 step 2", "when used"},
        {3, 3, "main1 obj3", 9, "puzzle1c", 1, "iner3 step 2", "when used"},
        {4, 4, "panel 4", 1, "puzzle4", 1, "examined in iner1", "when iner1 is finished"},
        {5, 5, "panel 5", 1, "puzzle5", 1, "iner1 step 2", "when used"},
        {6, 6, "panel 6 step 2", 1, "puzzle6", 2, "panel 7 step 1", "when used"},
        {7, 34, "panel 8", 1, "puzzle8", 1, "panel 11 step 2, iner2 step 1, iner3 step 1, in any order",
         "handed back after each use while another is open; gone after the last"},
        {8, 8, "panel 9", 1, "puzzle9", 1, "iner3 step 3, then examined in iner5",
         "handed back at iner3 step 4; gone when iner5 is finished"},
        {9, 35, "panel 9", 2, "puzzle9a", 1, "iner5 step 6", "when used"},
        {10, 7, "panel 9", 3, "puzzle9b", 1, "iner5 step 4", "when used"},
        {11, 9, "panel 9", 4, "puzzle9c", 1, "iner5 step 2", "when used"},
        {12, 10, "panel 10", 1, "puzzle10", 1, "iner4 step 1", "when used"},
        {13, 11, "panel 10", 2, "puzzle10a", 1, "iner5 step 5", "when used"},
        {14, 12, "panel 11 step 3", 1, "puzzle11", 3, "iner5 step 3", "when used"},
        {15, 6, "iner1 step 3", 1, "ipuzzle1", 3, "panel 6 step 1", "when used"},
        {16, 13, "iner2 step 3", 1, "ipuzzle2", 3, "examined in iner3", "when iner3 is finished"},
        {17, 1, "iner2 step 3", 2, "ipuzzle2a", 1, "examined in iner4", "when iner4 is finished"},
        {18, 14, "iner3 step 4", 1, "ipuzzle3", 4, "iner4 step 2", "when used"},
        {19, 15, "iner4 step 3", 1, "ipuzzle4", 3, "panel 11 step 1", "when used"},
        {20, 16, "iner5 step 7", 1, "ipuzzle5", 7, "panel 12 step 1", "when used"},
        {21, 17, "main2 obj21", 1, "puzzle1d", 1, "panel 13, or panel 16 while its story question shows", "when used"},
        {22, 18, "main2 obj22", 2, "puzzle1e", 1, "iner8 step 1", "when used"},
        {23, 17, "panel 13", 1, "", 0, "examined in iner6", "taken away by panel 15's last step"},
        {24, 19, "panel 15", 1, "", 0, "examined in iner8", "at the first refresh of main2 once puzzle16 is 2"},
        {25, 20, "panel 17, after the answer hot", 1, "", 0, "examined in iner9", "when iner9 is finished"},
        {26, 20, "panel 18, after the answer hot", 1, "", 0, "iner9 step 1", "when used"},
        {27, 21, "story answer of panel 16, or its last step", 0, "", 0, "iner7 step 1", "when used"},
        {28, 22, "main2 obj28", 3, "puzzle1f", 1, "iner6 step 1", "when used"},
        {29, 23, "never given", 0, "", 0, "none", ""},
        {30, 24, "never given", 0, "", 0, "none", ""},
        {31, 10, "panel 19", 1, "", 0, "panel 20", "when used"},
        {32, 25, "panel 21", 1, "", 0, "examined in iner7", "when iner7 is finished"},
        {33, 26, "panel 23", 1, "puzzle23", 2, "none: taking it achieves task 2", "stays"},
        {34, 25, "iner7 step 2", 1, "ipuzzle7", 2, "panel 22", "when used"},
        {35, 10, "main3 obj35", 1, "puzzle1g", 1, "panel 24", "when used"},
        {36, 21, "main3 obj36", 2, "puzzle1h", 1, "panel 24", "when used"},
        {37, 27, "main3 obj37", 3, "puzzle1i", 1, "panel 24", "when used"},
        {38, 28, "main3 obj38", 4, "puzzle1j", 1, "panel 24", "when used"},
        {39, 29, "main3 obj39", 5, "puzzle1k", 1, "panel 27", "when used"},
        {40, 25, "panel 25", 1, "", 0, "panel 26", "when used"},
        {41, 30, "panel 26", 1, "", 0, "panel 28", "when used"},
        {42, 31, "panel 28", 1, "puzzle28", 3, "none: taking it achieves task 3", "stays"},
        {43, 30, "panel 27", 1, "", 0, "panel 28", "when used"},
        {44, 20, "iner9 step 2", 1, "ipuzzle9", 2, "panel 16's last step", "taken away there"},
    };
    return objects;
}

const Level1Object* level1Object(int id) {
    const auto& objects = level1Objects();
    if (id < 1 || id > static_cast<int>(objects.size())) return nullptr;
    return &objects[static_cast<std::size_t>(id - 1)];
}

int level1ObjectNameKey(int id) {
    const Level1Object* o = level1Object(id);
    return o ? o->nameKey : 0;
}

std::map<int, int> level1ObjectNames() {
    std::map<int, int> names;
    for (const Level1Object& o : level1Objects()) names[o.id] = o.nameKey;
    return names;
}

}  // namespace qm
