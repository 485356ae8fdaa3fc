#pragma once
// Level text tables and the level version list: the parsed rows of the tables loaded in this
// run, the parser's working values, and the stored module version of each level (L1..L50,
// index = level, index 0 unused). The version list document is a runtime object on GameRoot.
#include <array>
#include <cstdint>
#include <string>

#include "platform/values/Value.h"

namespace qm {

struct TextTableFields {
    Value csvData;   // row key -> list of cells; an empty map from step 3
    Value Langdata;  // an empty list from step 3
    std::string csv;
    std::string idToSearch;
    std::string idsname;
    // L<n>: version of the stored module of level n (saved under "L<n>").
    std::array<std::int32_t, 51> L = filled(1);

private:
    static std::array<std::int32_t, 51> filled(std::int32_t v) {
        std::array<std::int32_t, 51> a{};
        a.fill(v);
        a[0] = 0;
        return a;
    }
};

}  // namespace qm
