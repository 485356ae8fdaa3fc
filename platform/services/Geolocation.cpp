#include "platform/services/Geolocation.h"

#include <nlohmann/json.hpp>

namespace qm {

void LocalGeolocation::lookUp() {
    ++lookups_;
    if (auto scripted = script_.take(0)) {
        if (scripted->outcome) return deliver(answered, scripted->message);
        return deliver(failed, scripted->message);
    }
    const nlohmann::json reply = {{"country", country_}};
    deliver(answered, reply.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace));
}

}  // namespace qm
