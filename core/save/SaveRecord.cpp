#include "core/save/SaveRecord.h"

#include <memory>
#include <stdexcept>
#include <string>

#include "core/save/SaveKeyTable.h"
#include "core/state/RootFields.h"

namespace qm {
namespace {

void copyToRecord(RootFields& fields, const SavedKey& row) {
    // The record is a map from the first frame on; anything else came from a caller that
    // replaced it wrongly, and the key has nowhere to go.
    if (!fields.sharedobj3.isObject()) return;
    fields.sharedobj3.set(row.key, SaveKeyTable::recordValue(fields, row));
}

}  // namespace

void SaveRecord::storeAt(RootFields& fields, const void* field) {
    const SavedKey* row = SaveKeyTable::findField(fields, field);
    if (!row) throw std::logic_error("SaveRecord::store: the field has no save-record key");
    copyToRecord(fields, *row);
}

void SaveRecord::storeKey(RootFields& fields, std::string_view key) {
    const SavedKey* row = SaveKeyTable::find(key);
    if (!row) throw std::logic_error("SaveRecord::storeKey: no saved field has the key '" + std::string(key) + "'");
    copyToRecord(fields, *row);
}

void SaveRecord::restore(RootFields& fields) {
    // Hold the record by its own handle: a restored map could, in a strange record, be the
    // record itself.
    const Value record = fields.sharedobj3;
    if (!record.isObject()) return;
    for (const SavedKey& row : SaveKeyTable::rows()) {
        if (row.restore == SavedKey::Restore::Never) continue;
        if (record.has(row.key)) {
            SaveKeyTable::take(fields, row, record.get(row.key));
        } else if (row.restore == SavedKey::Restore::Always) {
            SaveKeyTable::take(fields, row, Value(false));
        }
    }
}

std::optional<std::string> SaveRecord::refusal(const Value& record) {
    if (!record.isObject()) return std::string("not a map");
    if (!record.has("tcoin")) return std::string("no tcoin");
    // The restore's checks run against fields of no one, so nothing in play changes.
    auto scratch = std::make_unique<RootFields>();
    for (const SavedKey& row : SaveKeyTable::rows()) {
        if (row.restore == SavedKey::Restore::Never || !record.has(row.key)) continue;
        if (!SaveKeyTable::take(*scratch, row, record.get(row.key)))
            return "key " + row.key + " of the wrong kind or range";
        // A list or map taken is the record's own object; the scratch fields let go of it
        // before they are destroyed, as they empty whatever they still hold then.
        if (row.kind == FieldKind::List || row.kind == FieldKind::Map) *std::get<Value*>(row.field(*scratch)) = Value();
    }
    return std::nullopt;
}

void SaveRecord::migrateOpenedLevels(RootFields& fields) {
    if (fields.ArrayChecked1) return;
    if (!fields.LevelOpenedArr.isArray()) fields.LevelOpenedArr = Value::array();
    for (std::int32_t level = 1; level <= 50; ++level)
        if (containsLevel(fields.PlayingLevel, level)) fields.LevelOpenedArr.push(Value(level));
    store(fields, fields.LevelOpenedArr);
    fields.ArrayChecked1 = true;
    store(fields, fields.ArrayChecked1);
}

bool SaveRecord::containsLevel(const Value& list, std::int32_t level) {
    for (std::size_t i = 0; i < list.size(); ++i) {
        const Value entry = list.at(i);
        if (entry.isNumeric() && entry.asNumber() == level) return true;
    }
    return false;
}

}  // namespace qm
