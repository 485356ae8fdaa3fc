#pragma once
// The support mail: device description and the texts the contact panel sends.
#include <string>

namespace qm {

struct SupportMailFields {
    std::string MyOS;
    std::string MyManufacturer;
    std::string MyModel;
    std::string MyMess;
    std::string GameName;
    std::string subj;
    std::string MySpecs;
};

}  // namespace qm
