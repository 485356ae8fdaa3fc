#pragma once
// The game with its local game services, for the sign-in and cloud tests: the account's
// state and its saved games are files in the data folder's "services", so a test can start
// a player signed in from an earlier run, put a cloud record there, and read what went up.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "core/GameRoot.h"
#include "platform/services/SavedGameFile.h"
#include "platform/services/ServiceFolder.h"
#include "platform/values/ValueJson.h"
#include "tests/core/title/TitlePlay.h"

namespace qm::testing {

inline HarnessOptions localServices() {
    HarnessOptions o;
    o.localServices = true;
    return o;
}

inline ServiceFolder servicesOf(const TestFolder& folder) {
    return ServiceFolder(folder.path() / "services");
}

// The account signed in (or not) as an earlier run left it.
inline void accountSignedIn(const TestFolder& folder, bool signedIn) {
    ASSERT_TRUE(servicesOf(folder).writeJson("gameservices.json", {{"signedIn", signedIn}}));
}

inline constexpr const char* kCloudName = "QuellmereSaveFile";

// The cloud copy's data as the service keeps it.
inline void putCloudData(const TestFolder& folder, const std::string& data) {
    SavedGame game;
    game.name = kCloudName;
    game.description = "Saved game of 1000";
    game.data.assign(data.begin(), data.end());
    ASSERT_TRUE(servicesOf(folder).writeBytes(savedGameFileName(kCloudName), encodeSavedGameFile(game)));
}

inline void putCloudRecord(const TestFolder& folder, const Value& record) {
    putCloudData(folder, *toJsonText(record));
}

inline std::optional<SavedGame> cloudGame(const TestFolder& folder) {
    auto bytes = servicesOf(folder).readBytes(savedGameFileName(kCloudName));
    if (!bytes) return std::nullopt;
    return decodeSavedGameFile(*bytes);
}

// The cloud record, undefined when there is none or it isn't JSON.
inline Value cloudRecord(const TestFolder& folder) {
    auto game = cloudGame(folder);
    if (!game) return Value();
    auto record = fromJsonText(std::string(game->data.begin(), game->data.end()));
    return record ? *record : Value();
}

// A returning player past the title's pop-ups with this many completed levels.
inline Value playerWithLevels(int levels, int hints = 10) {
    return titleRecord({{"LearderValue", Value(levels)},
                        {"NewTotalHintCount", Value(hints)},
                        {"SignInSessionNumber", Value(3)},
                        {"SessionNumber", Value(3)}});
}

}  // namespace qm::testing
