#pragma once
// The save record's keys: ONE table of (key, field, kind, range), used by the restore and by
// copy-to-record alike, so no save code names a field twice. A key has its field's name
// except "tcoin" (totalCoins) and "completed" (sharedobj.data, CompletedLevels). The
// families L<n>, Level<n>star<k>, levelfinish<n> and hcount<k> have one row per member.
//
// Rows that the restore reads are marked restored; keys that owners write but that no start
// reads back (lpanx, TLevelSelectNO, chaptergloww, ct2, ct3, Plpanx, LastEntryLevel, str3, ...)
// have rows too, so copy-to-record finds them. Keys not in the table (Game<n> of completed
// levels, keys of earlier versions, keys nobody knows) are never read and never removed.
//
//   const SavedKey* row = SaveKeyTable::find("ssst");
//   const SavedKey* row = SaveKeyTable::findField(fields, &fields.ssst);
//   Value v = SaveKeyTable::recordValue(fields, *row);   // what the record would hold
//   bool taken = SaveKeyTable::take(fields, *row, v);     // kind and range checked
#include <cstdint>
#include <limits>
#include <span>
#include <string>
#include <string_view>
#include <variant>

#include "platform/values/Value.h"

namespace qm {

struct RootFields;

enum class FieldKind : std::uint8_t { Boolean, Int, Uint, Number, Text, List, Map };

using FieldPtr = std::variant<bool*, std::int32_t*, std::uint32_t*, double*, std::string*, Value*>;

// The most a balance or counter of a record can hold: nothing the game counts leaves 32 bits.
inline constexpr double kMaxCount = std::numeric_limits<std::int32_t>::max();

struct SavedKey {
    enum class Restore : std::uint8_t {
        IfPresent,  // a present key of the right kind and range is taken; absent keeps the field
        Always,     // as IfPresent, and an absent key sets the (Boolean) field to false
        Never,      // written by its owner, never read back
    };

    std::string key;
    FieldKind kind = FieldKind::Int;
    Restore restore = Restore::IfPresent;
    // PROGRESS_COUNT and StarArray1: the record holds a copy, never the field's own list.
    bool storedAsCopy = false;
    // Int fields: a restored value outside [min, max] (after the cut and wrap) is skipped.
    std::int32_t min = std::numeric_limits<std::int32_t>::min();
    std::int32_t max = std::numeric_limits<std::int32_t>::max();
    // Balances and counters: a stored number below 0 or past kMaxCount, before any cut or
    // wrap, is skipped; so is a list of counts (by level) holding one. Nothing the game
    // writes holds one (the wallet never goes below 0).
    bool counter = false;
    // Text fields: when set, a restored text it refuses is skipped.
    bool (*textAccepted)(std::string_view) = nullptr;
    // Where the field lives in a RootFields; a and b are a family member's numbers.
    FieldPtr (*locate)(RootFields&, int a, int b) = nullptr;
    int a = 0;
    int b = 0;

    FieldPtr field(RootFields& fields) const { return locate(fields, a, b); }
};

class SaveKeyTable {
public:
    static std::span<const SavedKey> rows();
    // nullptr when the key has no row.
    static const SavedKey* find(std::string_view key);
    // The row whose field is at this address in `fields`; nullptr when none is.
    static const SavedKey* findField(RootFields& fields, const void* field);

    // The field's value as the record holds it: Booleans, ints and texts as they are; a uint
    // as an int when it fits; a number as an int when it is whole and fits (the runtime keeps
    // such numbers as ints, and AMF 3 writes them so); a list or map as the same object, or a
    // copy of it for storedAsCopy rows.
    static Value recordValue(RootFields& fields, const SavedKey& row);

    // Takes a stored value into the field. Booleans take Booleans, int/uint/number fields any
    // number (ints cut the fraction and wrap at 32 bits), texts take texts, lists arrays and
    // maps objects (the same object; a copy for storedAsCopy rows). A value of another kind,
    // or outside the row's range (a counter's too), is refused: false, and the field is
    // unchanged.
    static bool take(RootFields& fields, const SavedKey& row, const Value& stored);
};

}  // namespace qm
