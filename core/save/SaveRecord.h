#pragma once
// The save record in memory (fields.sharedobj3): copy-to-record and the restore, both driven
// by SaveKeyTable. Nothing here touches a file; SaveFiles writes the record.
//
//   fields.NewTotalHintCount += 5;
//   SaveRecord::store(fields, fields.NewTotalHintCount);  // key "NewTotalHintCount" := 15
//   SaveRecord::storeKey(fields, "L" + std::to_string(n)); // a member named at run time
//
// A list or map stored (or restored) is from then on the same object in the field and in the
// record, so a change in place reaches the next write; PROGRESS_COUNT and StarArray1 are
// stored as copies.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

#include "platform/values/Value.h"

namespace qm {

struct RootFields;

class SaveRecord {
public:
    // Sets the field's key in the record to the field's value. A field without a row in the
    // table is a mistake in the calling code: std::logic_error.
    template <class T>
    requires(!std::is_array_v<T> && !std::is_pointer_v<T> &&
             !std::is_same_v<T, std::string_view>) static void store(RootFields& fields, const T& field) {
        storeAt(fields, static_cast<const void*>(&field));
    }
    // The same by key (a literal or a view: "L23"); an unknown key is std::logic_error. A
    // std::string argument is taken for a field, so pass a composed key as storeKey.
    static void store(RootFields& fields, std::string_view key) { storeKey(fields, key); }
    static void storeKey(RootFields& fields, std::string_view key);

    // Restore steps 1 to 3: every restored key present in the record goes into its field
    // ("tcoin" into totalCoins, "completed" into sharedobj.data); absent keys leave the field,
    // except the don't-ask-again flags dontshow_hintvar1, dontshow_videovar and
    // dontshow_skipvar, which an absent key sets to false; a value of the wrong kind, or out
    // of its field's range (ssst 1..50, strlanguageno 1..26, lastEntryNo 1..50, Langstr ""
    // or "1".."26", Language one of the 26 names), is skipped. A record that is not a map
    // restores nothing.
    static void restore(RootFields& fields);

    // Whether a record from elsewhere (the cloud copy) may take the place of the one in use:
    // nothing when it may; otherwise why not. It must be a map holding tcoin, and every key
    // the restore reads must pass the restore's own checks of kind and range, so that a
    // record the restore would take only in part never replaces a whole one.
    static std::optional<std::string> refusal(const Value& record);

    // Restore step 4, once per record: when ArrayChecked1 is false, every level 1..50 that
    // PlayingLevel holds is appended to LevelOpenedArr (also when it is there already), then
    // LevelOpenedArr and ArrayChecked1 (now true) are stored. Writes no file.
    static void migrateOpenedLevels(RootFields& fields);

    // Whether a list of level numbers holds this level (numbers compare by value, int 3 and
    // number 3.0 alike; texts never match).
    static bool containsLevel(const Value& list, std::int32_t level);

private:
    static void storeAt(RootFields& fields, const void* field);
};

}  // namespace qm
