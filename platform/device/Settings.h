#pragma once
// The deployment's settings: where the outside services live and the keys they want. Three
// layers, each over the one before: the defaults built into the program (addresses only, no
// keys), the defaults shipped with the game (data/settings.json), and the player's own
// settings file in the data folder. A layer that can't be used is reported once and left
// out; a value of the wrong type is reported and the value beneath it kept. Nothing here
// ever fails the start of the game.
//
// Key values are never printed: not in problem reports, not in describe().
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

namespace qm {

class PrivateStorage;

// The folders the level modules are downloaded from.
struct LevelSource {
    std::string primary;   // also serves the level version list
    std::string fallback;  // tried once after a 404 from the primary
    std::string test1;     // the two folders of the settings panel's download-source switch
    std::string test2;
};

class Settings {
public:
    // The player's settings file in the data folder.
    static constexpr const char* kFileName = "settings.json";
    using Reporter = std::function<void(const std::string& problem)>;

    // The built-in defaults alone.
    Settings();

    // Reads the shipped defaults at shippedDefaults (skipped when the path is empty) and the
    // settings file in storage. Problems go to report (stderr when none is given).
    static Settings load(const std::filesystem::path& shippedDefaults, const PrivateStorage& storage,
                         const Reporter& report = {});

    // A value by dotted path ("endpoints.serverTime"); the fallback when it is missing or of
    // another type.
    std::string text(std::string_view path, std::string_view fallback = {}) const;
    double number(std::string_view path, double fallback) const;
    bool flag(std::string_view path, bool fallback) const;

    // Empty when the kind or name is unknown.
    std::string endpoint(std::string_view kind) const;
    std::string serviceKey(std::string_view name) const;
    LevelSource levelSource() const;
    // Hex text of the public key that downloaded modules are signed against; empty means no
    // downloaded module can be trusted.
    std::string moduleSigningKey() const;
    std::string referralScrambleKey() const;

    // Every setting, one "path = value" line each in path order, secrets masked.
    std::string describe() const;
    // Whether describe() masks the setting at this path.
    static bool isSecret(std::string_view path);

    // What load reported, in order.
    const std::vector<std::string>& problems() const { return problems_; }

private:
    explicit Settings(std::shared_ptr<const nlohmann::json> values, std::vector<std::string> problems);
    const nlohmann::json* find(std::string_view path) const;

    std::shared_ptr<const nlohmann::json> values_;
    std::vector<std::string> problems_;
};

// The built-in layer, as JSON; also what the shipped defaults are checked against.
const nlohmann::json& builtInSettings();

}  // namespace qm
