/*
 * Answers a lookup either by a real request, whose result is passed on from the HTTP handlers, or
 * from a queued test answer and then the configured country.
 */
#include "platform/services/Geolocation.h"

#include <nlohmann/json.hpp>

#include "platform/net/Http.h"

namespace qm {

void HttpGeolocation::lookUp() {
    if (address_.empty()) return deliver(failed, std::string("no address"));
    // The request's events already arrive through the loop; they are handed on as they come.
    HttpTextHandlers handlers;
    // The handlers hold only a weak reference, so it expires when the service is destroyed; they
    // must test it before they touch any member through `this`.
    std::weak_ptr<bool> alive = alive_;
    handlers.onComplete = [this, alive](std::string reply) {
        if (!alive.expired()) answered.emit(reply);
    };
    handlers.onError = [this, alive](const HttpError& error) {
        if (!alive.expired()) failed.emit(std::string(toString(error.kind)) + ": " + error.reason);
    };
    http_.getText(address_, std::move(handlers));
}

void LocalGeolocation::lookUp() {
    ++lookups_;
    // A queued entry is used up by one lookup.
    if (auto scripted = script_.take(0)) {
        if (scripted->outcome) return deliver(answered, scripted->message);
        return deliver(failed, scripted->message);
    }
    const nlohmann::json reply = {{"country", country_}};
    deliver(answered, reply.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace));
}

}  // namespace qm
