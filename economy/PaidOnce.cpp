/*
 * Keeps the stored lists that tell whether a piece of help was already bought. Callers take a list
 * by reference from ofDifficulty, test it with holdsKey or holdsLevel, change it in place, and use
 * keyOfDifficulty to name the record to save. Nothing here writes the save itself, so the caller
 * has to store a changed list.
 */
#include "economy/PaidOnce.h"

#include <cmath>

#include "core/state/RootFields.h"
#include "platform/values/ValueMap.h"

namespace qm::paid {

std::string key(int level, int id) {
    return std::to_string(level) + std::to_string(id);
}

bool holdsKey(const Value& list, const std::string& key) {
    if (!list.isArray()) return false;
    for (std::size_t i = 0; i < list.size(); ++i)
        if (list.at(i).asText() == key) return true;
    return false;
}

bool holdsLevel(const Value& list, int level) {
    if (!list.isArray()) return false;
    for (std::size_t i = 0; i < list.size(); ++i) {
        const Value entry = list.at(i);
        // A level may be held as a number or as text, so for level 7 both 7 and "7" match, while
        // "07" does not.
        if (entry.isNumeric() ? entry.asNumber() == level : entry.asText() == std::to_string(level)) return true;
    }
    return false;
}

bool addKey(Value& list, const std::string& key) {
    if (!list.isArray() || holdsKey(list, key)) return false;
    list.push(Value(key));
    return true;
}

bool addLevel(Value& list, int level) {
    if (!list.isArray() || holdsLevel(list, level)) return false;
    list.push(Value(static_cast<std::int32_t>(level)));
    return true;
}

bool removeLevel(Value& list, int level) {
    if (!list.isArray() || !holdsLevel(list, level)) return false;
    // In place: the save record holds this same list.
    auto& dense = list.asArray()->dense;
    // erase returns the position after the removed entry, so neighbouring matches are not skipped:
    // taking 3 out of [3, "3", 5] leaves [5].
    for (auto it = dense.begin(); it != dense.end();) {
        const bool match = it->isNumeric() ? it->asNumber() == level : it->asText() == std::to_string(level);
        it = match ? dense.erase(it) : it + 1;
    }
    return true;
}

namespace {
const char* baseName(List list) {
    switch (list) {
        case List::Hints:
            return "ZSarrShownHint";
        case List::Skips:
            return "SSKarrShownHint";
        case List::Walkthroughs:
            return "arrWalkthroughEnabled";
        case List::PuzzleVideos:
            break;
    }
    return "arrpuzzvideoEnabled";
}
}  // namespace

Value& ofDifficulty(RootFields& f, List list) {
    const bool hard = f.Hardmode;
    switch (list) {
        case List::Hints:
            return hard ? f.ZSarrShownHint_Hard : f.ZSarrShownHint_Medium;
        case List::Skips:
            return hard ? f.SSKarrShownHint_Hard : f.SSKarrShownHint_Medium;
        case List::Walkthroughs:
            return hard ? f.arrWalkthroughEnabled_Hard : f.arrWalkthroughEnabled_Medium;
        case List::PuzzleVideos:
            break;
    }
    return hard ? f.arrpuzzvideoEnabled_Hard : f.arrpuzzvideoEnabled_Medium;
}

// Has to follow the same Hardmode test as ofDifficulty, or a changed list would be saved under the
// other difficulty's key. Skips with Hardmode on gives "SSKarrShownHint_Hard".
std::string keyOfDifficulty(const RootFields& f, List list) {
    return std::string(baseName(list)) + (f.Hardmode ? "_Hard" : "_Medium");
}

}  // namespace qm::paid
