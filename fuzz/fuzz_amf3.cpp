// Feeds arbitrary bytes to the AMF 3 reader, as a damaged or forged save file would. Whatever
// it accepts must write back and read again as the same value, and write back to the same bytes.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <set>
#include <vector>

#include "platform/values/Amf3.h"

namespace {

[[noreturn]] void die(const char* what) {
    std::fprintf(stderr, "fuzz_amf3: %s\n", what);
    std::abort();
}

// Files may hold objects that refer to themselves; shared ownership cannot free those, so
// empty every container reached before letting go.
void releaseCycles(const qm::Value& root) {
    std::vector<qm::Value> containers;
    std::set<const void*> seen;
    std::vector<qm::Value> pending{root};
    while (!pending.empty()) {
        qm::Value v = pending.back();
        pending.pop_back();
        const void* id = v.asObject() ? static_cast<const void*>(v.asObject()) : static_cast<const void*>(v.asArray());
        if (!id || !seen.insert(id).second) continue;
        containers.push_back(v);
        if (auto* o = v.asObject()) {
            for (const auto& [key, member] : o->members) pending.push_back(member);
        } else if (auto* a = v.asArray()) {
            for (const auto& item : a->dense) pending.push_back(item);
            for (const auto& [key, item] : a->associative) pending.push_back(item);
        }
    }
    for (qm::Value& v : containers) {
        if (auto* o = v.asObject()) o->members.clear();
        if (auto* a = v.asArray()) {
            a->dense.clear();
            a->associative.clear();
        }
    }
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
        releaseCycles(second);
    } catch (const qm::Amf3Error& e) {
        std::fprintf(stderr, "fuzz_amf3: %s\n", e.what());
        die("a value the reader accepted could not be written and read back");
    }
    releaseCycles(first);
    return 0;
}
