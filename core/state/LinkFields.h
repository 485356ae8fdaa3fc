#pragma once
// Link confirmation: the link that waits for the player's yes.
#include <cstdint>
#include <string>

namespace qm {

struct LinkFields {
    std::string UrlGet;    // the request that askFun's confirmation opens; cleared after use
    std::string UrlSGet1;  // the link of askFun1 / askFun2; cleared after use
    bool videoB1 = false;
    std::int32_t idvalue = 0;
};

}  // namespace qm
