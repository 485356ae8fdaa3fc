#pragma once
// The When of a hint row, written as the level designers write it and read once into a small
// tree:
//
//   puzzle4 < 1                      a progress variable below a number (the step is not done)
//   puzzle28 = 2   HidPuzvar >= 2    equal to, at least
//   1 <= puzzle27 < 2                a range
//   dynamicgame                      the story branch (true after the hot answer)
//   drawerShut                       a named special test of the level's clips
//   not drawerShut   not dynamicgame   a special test or the branch flag not holding
//   a and b      a or b              "and" binds tighter than "or"
//   otherwise                        always (alone)
//
// Every name must be one the level knows: a variable of its record, its branch flag or one of
// its special tests. A row that breaks any of this is refused with HintTableError naming the
// row and the word, when the table is read, so a typo in the table never reaches play.
#include <functional>
#include <map>
#include <set>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace qm {

class LevelContainer;

class HintTableError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The names a level's conditions may use.
struct HintWords {
    using Special = std::function<bool(const LevelContainer&)>;
    std::set<std::string, std::less<>> variables;  // integers of the level's record
    std::set<std::string, std::less<>> flags;      // Booleans ("dynamicgame")
    std::map<std::string, Special, std::less<>> specials;
};

class HintCondition {
public:
    // Throws HintTableError with `where` ("a27 row 4") in front of the reason.
    static HintCondition parse(std::string_view text, const HintWords& words, const std::string& where);

    bool holds(const LevelContainer& level) const;
    bool always() const { return always_; }
    // Every variable, flag and special test the condition reads, in order of appearance.
    const std::vector<std::string>& names() const { return names_; }

private:
    struct Atom {
        enum class Kind { Range, Flag, Special } kind = Kind::Range;
        std::string name;
        bool negated = false;  // "not": a flag or special test that does not hold
        long atLeast = 0;      // Range: atLeast <= value < below
        long below = 0;
        HintWords::Special special{};
    };
    using Conjunction = std::vector<Atom>;

    static bool holds(const Atom& atom, const LevelContainer& level);

    bool always_ = false;
    std::vector<Conjunction> any_;  // holds when one conjunction holds in full
    std::vector<std::string> names_;
};

}  // namespace qm
