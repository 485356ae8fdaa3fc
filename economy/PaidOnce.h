#pragma once
// The lists of help already paid for, which is free from then on. An entry of the hint,
// puzzle-skip and puzzle-video lists is the level number followed directly by the help's id,
// as text (level 2 and hint 71 give "271"), the form save files and cloud copies hold; the
// walkthrough and glitter lists hold bare level numbers.
//
// The lists of hints (but for kind 0), skips, walkthroughs and puzzle videos exist once per
// difficulty, chosen by one rule: the Hard list while Hardmode is on, otherwise the Medium one.
#include <string>

#include "platform/values/Value.h"

namespace qm {

struct RootFields;

namespace paid {

std::string key(int level, int id);
// Entries are compared as text, so a number an older save holds still matches.
bool holdsKey(const Value& list, const std::string& key);
bool holdsLevel(const Value& list, int level);
// Adds when absent; false when it was there (or the list is no list).
bool addKey(Value& list, const std::string& key);
bool addLevel(Value& list, int level);
bool removeLevel(Value& list, int level);

enum class List { Hints, Skips, Walkthroughs, PuzzleVideos };
// The list of the difficulty in play, and its save-record key.
Value& ofDifficulty(RootFields& fields, List list);
std::string keyOfDifficulty(const RootFields& fields, List list);

}  // namespace paid
}  // namespace qm
