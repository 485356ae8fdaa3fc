#include "platform/values/ValueCycles.h"

#include <unordered_set>
#include <vector>

namespace qm {

void releaseCycles(const Value& root) {
    // Gathered first and emptied afterwards, so that no container is freed while the walk
    // still holds a reference into it; each is visited once, however often it is shared.
    std::vector<Value> containers;
    std::unordered_set<const void*> seen;
    std::vector<Value> pending{root};
    while (!pending.empty()) {
        Value v = std::move(pending.back());
        pending.pop_back();
        const void* id = v.asObject() ? static_cast<const void*>(v.asObject()) : static_cast<const void*>(v.asArray());
        if (!id || !seen.insert(id).second) continue;
        if (auto* o = v.asObject()) {
            for (const auto& [key, member] : o->members) pending.push_back(member);
        } else if (auto* a = v.asArray()) {
            for (const auto& item : a->dense) pending.push_back(item);
            for (const auto& [key, item] : a->associative) pending.push_back(item);
        }
        containers.push_back(std::move(v));
    }
    for (Value& v : containers) {
        if (auto* o = v.asObject()) o->members.clear();
        if (auto* a = v.asArray()) {
            a->dense.clear();
            a->associative.clear();
        }
    }
}

}  // namespace qm
