#pragma once
// A level's drop table: the entries the release of a dragged inventory object is tested
// against (DropWalk walks them). One table form serves every level; where levels differ
// (level 26's `hit` children, its parts' sound first and 150 ms completion, its guarded rows)
// the difference is a field of the entry, not another walk.
//
// Places. Every entry names where it applies:
//   scene ""      any scene (inner-window entries)       scene "main3"  only while gameMc shows it
//   panel "a24"   panell visible and at that label      panel ""       panell hidden (a scene clip)
// The place is tested before any clip of the entry is looked at: a close-up's clips exist only
// while panell shows it. Paths of targets are instance paths from gameMc ("panell.mc",
// "panell.n24.mc24.mc24a", "mc25"); paths of hit, overlap and part clips are from the target
// ("" is the target itself, "objtext", "hit").
//
// Writing a level's table (level 1's is levels/level01/objects/Level1DropRows.cpp):
//   DropEntry::row({"", "iner1"}, "panell.mc", "a2", 5, "ipuzzle1"),
//   DropEntry::row({"main2", "a13"}, "panell.n13.mc13.mc13a", "a1", 21, "puzzle13", "candleheat"),
//   DropEntry::parts({"main3", "a28"}, "panell.n28.mc28.mc28a", "a2", {{41, "puzzle28a", "l1"}, ...}, ...)
#include <string>
#include <vector>

namespace qm {

struct DropPlace {
    std::string scene{};  // "" any
    std::string panel{};  // "" panell hidden
};

// Further conditions of a row, tried with its place (level 26's rows carry them).
struct DropGuard {
    bool mediumOnly = false;   // only while _Mediummode
    std::string hiddenClip{};  // this clip (path from gameMc) must be hidden
    std::string alsoClip{};    // this clip (path from gameMc) must show alsoLabel too
    std::string alsoLabel{};
    // Tried only while this flag is below 1; trying sets it to 1 (memory and record) before
    // the success test, so the row is tried on one release, match or miss.
    std::string onceFlag{};
};

// One part of a multi-part target.
struct DropPart {
    int object = 0;
    std::string flag{};  // 0 missing, 1 placed (a saved integer)
    std::string clip{};  // child of the target shown once the part is placed
};

// One stage of a staged target: tried while the variable is below value and the target shows
// step; placing it sets the variable to value.
struct DropStage {
    std::string step{};
    int object = 0;
    int value = 0;
};

struct DropEntry {
    enum class Kind { Row, Parts, Stages };
    Kind kind = Kind::Row;
    DropPlace place{};
    std::string target{};  // path from gameMc
    std::string step{};    // the label the target must show (Row, Parts)

    // ---- Row: object id accepted, the hit clip its `mj` must touch, the variable raised by 1
    int object = 0;
    std::string hit{};  // path from the target; "" the target itself
    std::string variable{};
    std::string sound{};  // level effect on success; "" none
    DropGuard guard{};

    // ---- Parts: placed in any order; the whole item clip must touch the overlap clip
    std::string overlap{};  // path from the target; "" the target itself
    std::vector<DropPart> parts{};
    std::string partSound{};       // "" none
    bool partSoundFirst = false;   // level 26: the sound before the flag is set
    double completionDelayMs = 0;  // level 26: 150; 0 at once
    std::string finalVariable{};
    int finalValue = 0;

    // ---- Stages (overlap and sound as for Parts; variable is the stages' shared variable)
    std::vector<DropStage> stages{};

    static DropEntry row(DropPlace place, std::string target, std::string step, int object, std::string variable,
                         std::string sound = {}, std::string hit = {}, DropGuard guard = {});
    static DropEntry multiPart(DropPlace place, std::string target, std::string step, std::vector<DropPart> parts,
                               std::string finalVariable, int finalValue, std::string partSound = {},
                               std::string overlap = {});
    static DropEntry staged(DropPlace place, std::string target, std::string variable, std::vector<DropStage> stages,
                            std::string sound = {}, std::string overlap = {});
};

using DropTable = std::vector<DropEntry>;

}  // namespace qm
