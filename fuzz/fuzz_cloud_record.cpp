// Feeds arbitrary bytes as the cloud copy of the save record: the text either is refused or
// reads as a value that writes back and reads again the same, and checking it as a record
// that could replace the local one leaves it exactly as it was.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "core/save/SaveRecord.h"
#include "platform/values/ValueJson.h"

namespace {

[[noreturn]] void die(const char* what) {
    std::fprintf(stderr, "fuzz_cloud_record: %s\n", what);
    std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    const std::optional<qm::Value> record = qm::fromJsonText(text);
    if (!record) return 0;
    const std::optional<std::string> again = qm::toJsonText(*record);
    if (!again) die("a value read from JSON does not write back");
    const std::optional<qm::Value> reread = qm::fromJsonText(*again);
    if (!reread || !(*reread == *record)) die("a value does not read back as written");
    (void)qm::SaveRecord::refusal(*record);
    if (!(*reread == *record)) die("the record's check changed the record");
    return 0;
}
