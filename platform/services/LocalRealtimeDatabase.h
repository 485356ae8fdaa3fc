#pragma once
// The realtime database on this machine: a JSON tree in one file of the services folder,
// written whole and atomically after every change. Values registered for disconnecting are
// kept in the same file and applied when the service disconnects or goes away; values left
// over from a run that ended without that (a crash) are applied when the next one opens the
// file, as the server applies them when a client vanishes.
//
// Operations before connect() fail (reads answer "not connected", writes are refused).
// Tests decide outcomes with scriptNext(): a read that fails or never answers, a set the
// server refuses (handed over, not applied).
#include <filesystem>
#include <map>
#include <string>

#include "platform/services/OutcomeScript.h"
#include "platform/services/RealtimeDatabase.h"
#include "platform/services/ServiceFolder.h"

namespace qm {

enum class DatabaseRequest { Read, Write };
enum class DatabaseOutcome { Success, Fail, NoAnswer };

class LocalRealtimeDatabase final : public RealtimeDatabase {
public:
    static constexpr const char* kFile = "realtime-database.json";

    LocalRealtimeDatabase(EventLoop& loop, const std::filesystem::path& folder);
    ~LocalRealtimeDatabase() override;

    bool isSupported() const override { return true; }
    bool connect(const std::string& databaseUrl) override;
    void readOnce(const DatabasePath& path, ReadCallback done) override;
    bool set(const DatabasePath& path, std::optional<nlohmann::json> value) override;
    bool increment(const DatabasePath& path, std::int64_t delta, WriteCallback done = {}) override;
    bool setOnDisconnect(const DatabasePath& path, nlohmann::json value) override;
    void disconnect() override;

    // Test controls. Write covers set, increment and the disconnect values.
    void scriptNext(DatabaseRequest request, DatabaseOutcome outcome, std::string message = "scripted failure");
    const nlohmann::json& tree() const { return tree_; }  // an object; empty when nothing is stored

private:
    bool applyAndWrite(const DatabasePath& path, std::optional<nlohmann::json> value);
    bool applyPendingDisconnect();
    bool writeFile();
    // A scripted refusal of the next write: true when the write is to be dropped.
    bool writeRefused();

    ServiceFolder folder_;
    bool connected_ = false;
    nlohmann::json tree_ = nlohmann::json::object();
    std::map<std::string, nlohmann::json> onDisconnect_;  // path text -> value
    OutcomeScript<DatabaseRequest, DatabaseOutcome> script_;
};

// The tree operations the local database is made of, kept apart for their own tests.
// `value` nothing, null or an empty object removes the node and prunes emptied parents.
void setDatabaseNode(nlohmann::json& tree, const DatabasePath& path, std::optional<nlohmann::json> value);
std::optional<nlohmann::json> readDatabaseNode(const nlohmann::json& tree, const DatabasePath& path);
// Whether a value can be stored: object keys valid database keys, texts valid UTF-8.
bool isStorableDatabaseValue(const nlohmann::json& value);

}  // namespace qm
