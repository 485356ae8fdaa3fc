/*
 * Sends small reports as forms and finds the country they name. Each report method takes its
 * address and shared fields from RootFields and hands them to post, which drops the report when
 * there is no device id. findCountry starts a lookup whose answer goes through countryFromReply
 * into country_Name. A report made before that answer carries whatever name is held at the time.
 */
#include "online/TrackingRequests.h"

#include <cstdio>

#include <nlohmann/json.hpp>

#include "core/RootHost.h"
#include "core/state/RootFields.h"
#include "platform/loop/EventLoop.h"
#include "platform/net/Http.h"
#include "platform/services/Services.h"
#include "platform/values/NumberText.h"

namespace qm {

namespace {

// The destructor removes the listeners by these same names, so registering and removing must use
// one pair.
constexpr const char* kCountryAnswered = "onGeoComplete";
constexpr const char* kCountryFailed = "onGeoError";

// A value as the runtime writes it out as text.
std::string textForm(const nlohmann::json& value) {
    switch (value.type()) {
        case nlohmann::json::value_t::string:
            return value.get<std::string>();
        case nlohmann::json::value_t::boolean:
            return value.get<bool>() ? "true" : "false";
        case nlohmann::json::value_t::number_integer:
        case nlohmann::json::value_t::number_unsigned:
        case nlohmann::json::value_t::number_float:
            // Whole numbers pass through a double too, so those beyond 2^53 may lose their last
            // digits.
            return numberToText(value.get<double>());
        case nlohmann::json::value_t::null:
            return "null";
        case nlohmann::json::value_t::array: {
            std::string out;
            for (std::size_t i = 0; i < value.size(); ++i) {
                if (i) out += ',';
                // A null element leaves its place empty, though a null on its own reads "null",
                // and inner arrays run into the outer one: ["a",null,["b","c"]] becomes a,,b,c.
                if (!value[i].is_null()) out += textForm(value[i]);
            }
            return out;
        }
        case nlohmann::json::value_t::object:
            return "[object Object]";
        default:
            return "undefined";
    }
}

}  // namespace

TrackingRequests::~TrackingRequests() {
    // The answer listener holds this, so it has to go before the object does. The host and its
    // services must still be alive here if a lookup was ever started.
    if (!listening_) return;
    if (Geolocation* geo = host_.services().geolocation.get()) {
        geo->answered.remove(kCountryAnswered);
        geo->failed.remove(kCountryFailed);
    }
}

// True means the request was handed to the HTTP layer, not that the server received it. The report
// methods ignore the result, so a dropped report shows at most in the trace.
bool TrackingRequests::post(const std::string& url, std::initializer_list<std::pair<const char*, std::string>> fields) {
    const RootFields& f = host_.fields();
    if (f.DeviceId.empty()) {
        if (host_.loop().trace()) std::fprintf(stderr, "DeviceId is missing\n");
        return false;
    }
    if (url.empty()) return false;
    FormFields form;
    for (const auto& [name, value] : fields) form.emplace_back(name, value);
    // The server's reply and any failure only ever reached the debug output.
    HttpTextHandlers dropped;
    dropped.onComplete = [](std::string) {};
    dropped.onError = [](const HttpError&) {};
    host_.http().postForm(url, std::move(form), std::move(dropped));
    return true;
}

void TrackingRequests::DatabaseRequest(int level, int progress) {
    const RootFields& f = host_.fields();
    // This report calls its fields player_id and game_name where the other three say username and
    // game, so the lists can't simply be shared.
    post(f.databaseURL, {{"player_id", f.DeviceId},
                         {"level", std::to_string(level)},
                         {"progress", std::to_string(progress)},
                         {"game_name", f.game_Name},
                         {"country", f.country_Name}});
}

void TrackingRequests::DatabaseRequest1(int level, const std::string& action) {
    const RootFields& f = host_.fields();
    post(f.databaseURL_level, {{"username", f.DeviceId},
                               {"game", f.game_Name},
                               {"level", std::to_string(level)},
                               {"action", action},
                               {"country", f.country_Name}});
}

void TrackingRequests::uniqplayerDatabaseRequest1() {
    const RootFields& f = host_.fields();
    post(f.databaseURL_login, {{"username", f.DeviceId}, {"game", f.game_Name}, {"country", f.country_Name}});
}

void TrackingRequests::uniqplayerDatabaseRequest() {
    const RootFields& f = host_.fields();
    post(f.databaseURL_install, {{"username", f.DeviceId}, {"game", f.game_Name}, {"country", f.country_Name}});
}

// ---- the country

std::string TrackingRequests::countryFromReply(const std::string& reply, const std::string& before) {
    // The last argument turns exceptions off: broken text comes back as a discarded value, which
    // the next check catches.
    const nlohmann::json answer = nlohmann::json::parse(reply, nullptr, false);
    // Not JSON, or null: reading its field fails and the name stays.
    if (answer.is_discarded() || answer.is_null()) return before;
    // Valid JSON without the field does replace the name: {} and [] both give "undefined", while
    // {"country":null} gives the text "null".
    if (!answer.is_object() || !answer.contains("country")) return "undefined";
    return textForm(answer["country"]);
}

void TrackingRequests::findCountry() {
    Geolocation* geo = host_.services().geolocation.get();
    if (!geo) return;
    listening_ = true;
    geo->answered.listen(kCountryAnswered, [this](const std::string& reply) {
        RootFields& f = host_.fields();
        f.country_Name = countryFromReply(reply, f.country_Name);
    });
    // The name stays "Null" for the run.
    geo->failed.listen(kCountryFailed, [](const std::string&) {});
    // Asked last, so that both listeners are in place even if the answer arrives during the call.
    geo->lookUp();
}

}  // namespace qm
