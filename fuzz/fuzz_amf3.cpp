// Feeds arbitrary bytes to the AMF 3 reader, as a damaged or forged save file would. Whatever
// it accepts must write back and read again as the same value, and write back to the same bytes.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "platform/values/Amf3.h"
#include "platform/values/ValueCycles.h"

namespace {

[[noreturn]] void die(const char* what) {
    std::fprintf(stderr, "fuzz_amf3: %s\n", what);
    std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    qm::Value first;
    try {
        first = qm::amf3::decode({data, size});
    } catch (const qm::Amf3Error&) {
        return 0;
    }
    try {
        std::vector<std::uint8_t> written = qm::amf3::encode(first);
        qm::Value second = qm::amf3::decode(written);
        if (!(second == first)) die("value read back differs from the value written");
        if (qm::amf3::encode(second) != written) die("second write differs from the first");
        qm::releaseCycles(second);
    } catch (const qm::Amf3Error& e) {
        std::fprintf(stderr, "fuzz_amf3: %s\n", e.what());
        die("a value the reader accepted could not be written and read back");
    }
    qm::releaseCycles(first);
    return 0;
}
