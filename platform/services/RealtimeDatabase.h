#pragma once
// The realtime database: one-time reads, sets, and values to set when the client
// disconnects. Values are JSON; setting nothing (or null, or an empty object) removes the
// node, and a node left without children goes with it, as the database keeps no empty
// nodes. Reads answer through their callback, posted to the loop; sets apply at once and
// report only whether they were handed over.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "platform/services/DatabasePath.h"
#include "platform/services/ServiceBase.h"

namespace qm {

struct DatabaseRead {
    bool ok = false;
    std::optional<nlohmann::json> value;  // nothing when the path holds nothing
    std::string error;                    // when not ok
};

class RealtimeDatabase : public ServiceBase {
public:
    using ReadCallback = std::function<void(const DatabaseRead&)>;

    virtual ~RealtimeDatabase() = default;

    virtual bool isSupported() const = 0;
    // Sets up the project's database at that address; false where there is none. The
    // address is a setting and is never printed.
    virtual bool connect(const std::string& databaseUrl) = 0;

    virtual void readOnce(const DatabasePath& path, ReadCallback done) = 0;
    virtual bool set(const DatabasePath& path, std::optional<nlohmann::json> value) = 0;
    // Adds delta to the number at path in one step (a missing or non-number node counts
    // as 0), so two credits arriving together both count. `done`, when given and the
    // increment was handed over, hears through the loop whether the server applied it: a
    // write it takes and then refuses answers false.
    using WriteCallback = std::function<void(bool applied)>;
    virtual bool increment(const DatabasePath& path, std::int64_t delta, WriteCallback done = {}) = 0;
    // The value the database sets at path once this client is gone; registering the same
    // path again replaces the earlier value.
    virtual bool setOnDisconnect(const DatabasePath& path, nlohmann::json value) = 0;
    // Leaves the database: what was registered for disconnecting is applied now.
    virtual void disconnect() = 0;

protected:
    using ServiceBase::ServiceBase;
};

// No database on this device: reads fail with "not supported", writes are refused.
class OfflineRealtimeDatabase final : public RealtimeDatabase {
public:
    explicit OfflineRealtimeDatabase(EventLoop& loop) : RealtimeDatabase(loop) {}
    bool isSupported() const override { return false; }
    bool connect(const std::string&) override { return false; }
    void readOnce(const DatabasePath&, ReadCallback done) override;
    bool set(const DatabasePath&, std::optional<nlohmann::json>) override { return false; }
    bool increment(const DatabasePath&, std::int64_t, WriteCallback = {}) override { return false; }
    bool setOnDisconnect(const DatabasePath&, nlohmann::json) override { return false; }
    void disconnect() override {}
};

}  // namespace qm
