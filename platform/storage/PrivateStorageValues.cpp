// The AMF 3 side of private storage: the save record and the band files are one value each.
#include <system_error>

#include "platform/storage/PrivateStorage.h"
#include "platform/storage/StorageName.h"
#include "platform/values/Amf3.h"

namespace qm {

StoredValue PrivateStorage::readValue(const std::string& name) const {
    storage_name::require(name);
    StoredValue result;
    Bytes data;
    int err = 0;
    // The decoder refuses anything longer than this anyway; stopping the read there keeps a
    // runaway file from being pulled into memory first.
    switch (readFile(name, amf3::kMaxEncodedBytes, data, err)) {
        case ReadOutcome::Missing:
            result.status = StoredValue::Missing;
            return result;
        case ReadOutcome::Failed:
            result.status = StoredValue::Unreadable;
            result.error = "cannot read " + name + ": " + std::error_code(err, std::generic_category()).message();
            return result;
        case ReadOutcome::TooLarge:
            result.status = StoredValue::Malformed;
            result.error = name + " is larger than " + std::to_string(amf3::kMaxEncodedBytes) +
                           " bytes, the most one AMF 3 value may take";
            return result;
        case ReadOutcome::Ok:
            break;
    }
    if (data.empty()) {
        result.status = StoredValue::Empty;
        return result;
    }
    try {
        result.value = amf3::decode(data);
        result.status = StoredValue::Ok;
    } catch (const Amf3Error& e) {
        result.status = StoredValue::Malformed;
        result.error = e.what();
    }
    return result;
}

bool PrivateStorage::writeValue(const std::string& name, const Value& value) {
    storage_name::require(name);
    Bytes data;
    try {
        data = amf3::encode(value);
    } catch (const Amf3Error&) {
        // Nothing was written; the file keeps what it held.
        return false;
    }
    return writeBytes(name, data);
}

}  // namespace qm
