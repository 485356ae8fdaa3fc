/*
 * Fetches the version list, parses it off the loop and deletes the stored modules it shows as
 * outdated. start() leads through the request and the worker's parse to arrived(), which keeps the
 * list and runs a first pass. purgeOutdated() can repeat that pass, using the list, stored
 * versions and offcount of that moment.
 */
#include "core/text/LevelVersionCheck.h"

#include "core/state/TextTableFields.h"
#include "core/text/LevelModuleName.h"
#include "platform/storage/PrivateStorage.h"

namespace qm {

LevelVersionCheck::LevelVersionCheck(EventLoop& loop, Http& http, PrivateStorage& storage,
                                     const TextTableFields& fields, const std::int32_t& offcount)
    : loop_(loop), http_(http), storage_(storage), fields_(fields), offcount_(offcount) {}

LevelVersionCheck::~LevelVersionCheck() {
    request_.cancel();
    reading_.cancel();
}

void LevelVersionCheck::start(const std::string& levelFolder) {
    // Both stages are stopped before the reset, so an earlier start can't fill the list emptied
    // here.
    request_.cancel();
    reading_.cancel();
    list_ = LevelVersionList();
    deletedOnArrival_.clear();
    HttpTextHandlers handlers;
    handlers.onComplete = [this](std::string text) {
        // The worker owns the text and touches no member; list_ changes in the second function,
        // back on the loop.
        reading_.start<std::optional<LevelVersionList>>(
            loop_, [text = std::move(text)] { return LevelVersionList::parse(text); },
            [this](std::optional<LevelVersionList> parsed) { arrived(std::move(parsed)); });
    };
    // A failed request ends the check for this run: the list stays empty.
    handlers.onError = [](const HttpError&) {};
    request_ = http_.getText(levelFolder + LevelVersionList::kFileName, std::move(handlers));
}

void LevelVersionCheck::arrived(std::optional<LevelVersionList> parsed) {
    // A list that can't be parsed leaves the empty one from start(), and no pass runs.
    if (!parsed) return;
    list_ = std::move(*parsed);
    deletedOnArrival_ = purgeOutdated();
}

std::vector<int> LevelVersionCheck::purgeOutdated() {
    return deleteOutdatedModules(list_, fields_.L, offcount_, storage_);
}

std::string LevelVersionCheck::moduleFile(int level) {
    return levelModuleName(level);
}

bool LevelVersionCheck::downloadedLevel(int level, int offcount) {
    // With offcount 25, level 25 is refused, 26 to 50 qualify and 51 is refused.
    return level > offcount && level >= 1 && level <= LevelVersionList::kLevels;
}

std::vector<int> LevelVersionCheck::deleteOutdatedModules(const LevelVersionList& list,
                                                          const std::array<std::int32_t, 51>& stored, int offcount,
                                                          PrivateStorage& storage) {
    std::vector<int> deleted;
    for (int level : list.outdated(stored)) {
        if (!downloadedLevel(level, offcount)) continue;
        const std::string file = moduleFile(level);
        // Stored versions stay as they are, so a later pass can name the same level again;
        // exists() then skips it.
        if (storage.exists(file) && storage.remove(file)) deleted.push_back(level);
    }
    return deleted;
}

}  // namespace qm
