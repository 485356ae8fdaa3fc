#include "core/text/LevelVersionCheck.h"

#include "core/state/TextTableFields.h"
#include "platform/storage/PrivateStorage.h"

namespace qm {

LevelVersionCheck::LevelVersionCheck(Http& http, PrivateStorage& storage, const TextTableFields& fields,
                                     const std::int32_t& offcount)
    : http_(http), storage_(storage), fields_(fields), offcount_(offcount) {}

LevelVersionCheck::~LevelVersionCheck() { request_.cancel(); }

void LevelVersionCheck::start(const std::string& levelFolder) {
    request_.cancel();
    list_ = LevelVersionList();
    deletedOnArrival_.clear();
    HttpTextHandlers handlers;
    handlers.onComplete = [this](std::string text) { arrived(text); };
    // A failed request ends the check for this run: the list stays empty.
    handlers.onError = [](const HttpError&) {};
    request_ = http_.getText(levelFolder + LevelVersionList::kFileName, std::move(handlers));
}

void LevelVersionCheck::arrived(const std::string& text) {
    std::optional<LevelVersionList> parsed = LevelVersionList::parse(text);
    if (!parsed) return;
    list_ = std::move(*parsed);
    deletedOnArrival_ = purgeOutdated();
}

std::vector<int> LevelVersionCheck::purgeOutdated() { return deleteOutdatedModules(list_, fields_.L, offcount_, storage_); }

std::string LevelVersionCheck::moduleFile(int level) { return "QM_" + std::to_string(level); }

bool LevelVersionCheck::downloadedLevel(int level, int offcount) {
    return level > offcount && level >= 1 && level <= LevelVersionList::kLevels;
}

std::vector<int> LevelVersionCheck::deleteOutdatedModules(const LevelVersionList& list,
                                                          const std::array<std::int32_t, 51>& stored,
                                                          int offcount, PrivateStorage& storage) {
    std::vector<int> deleted;
    for (int level : list.outdated(stored)) {
        if (!downloadedLevel(level, offcount)) continue;
        const std::string file = moduleFile(level);
        if (storage.exists(file) && storage.remove(file)) deleted.push_back(level);
    }
    return deleted;
}

}  // namespace qm
