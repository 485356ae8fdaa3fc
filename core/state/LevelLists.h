#pragma once
// The saved lists of level numbers the road keeps (LevelOpenedArr, RarrWaitingRemove,
// PlayingLevel, DeleteCheckArray): every reader only asks whether a level is in one, so each
// level goes in once and the save record stops growing with every visit. And the one check
// of a level number before it indexes a per-level list.
#include "level_runtime/library/HostLists.h"
#include "platform/values/Value.h"

namespace qm {

inline constexpr int kCatalogueLevels = 50;
inline constexpr int kChapterLevels = 25;

// 1 to 50.
inline bool isLevelNumber(int level) {
    return level >= 1 && level <= kCatalogueLevels;
}

// Appends the level unless the list holds it already; true when it was appended.
inline bool addLevelOnce(Value& list, int level) {
    if (!list.isArray() || listHoldsLevel(list, level)) return false;
    list.push(Value(level));
    return true;
}

// Takes the first entry of the level out of the list; true when there was one.
inline bool removeLevelOnce(Value& list, int level) {
    ValueArray* a = list.isArray() ? list.asArray() : nullptr;
    if (!a) return false;
    for (std::size_t i = 0; i < list.size(); ++i) {
        const Value v = list.at(i);
        if ((v.isNumeric() || v.isText()) && v.asNumber() == level) {
            a->dense.erase(a->dense.begin() + static_cast<std::ptrdiff_t>(i));
            return true;
        }
    }
    return false;
}

// The list's first entry as a level number, 0 when it is empty or not a number.
inline int firstLevel(const Value& list) {
    if (!list.isArray() || list.size() == 0 || !list.at(0).isNumeric()) return 0;
    return list.at(0).asInt();
}

// The entry of a per-level list (index = level), or `fallback` when the list has none there.
inline double levelEntry(const Value& list, int level, double fallback = 0) {
    if (!list.isArray() || level < 0 || static_cast<std::size_t>(level) >= list.size()) return fallback;
    const Value v = list.at(static_cast<std::size_t>(level));
    return v.isNumeric() ? v.asNumber() : fallback;
}

// Sets the entry when the list reaches that far; a level beyond the list changes nothing.
inline bool setLevelEntry(Value& list, int level, const Value& value) {
    if (!list.isArray() || level < 0 || static_cast<std::size_t>(level) >= list.size()) return false;
    list.setAt(static_cast<std::size_t>(level), value);
    return true;
}

}  // namespace qm
