#pragma once
// Start-up and library loading: the values of the chain that loads the interface library and
// the panel libraries. The loaders, class spaces and the CommonCode handle are runtime
// objects and live on GameRoot beside the art it binds.
#include <cstdint>

#include "platform/values/Value.h"

namespace qm {

struct StartupFields {
    // The daily reward's server time has been asked for in this run (step 8).
    bool reward_called = false;
    // The panel libraries that start-up loads and waits for, in load order (set at step 3).
    Value arrSwfUrl;
    // Index of the panel library being loaded; -1 before the first.
    std::int32_t EFFNO = -1;
};

}  // namespace qm
