#pragma once
// The level version check: once per run GameRoot asks the level folder for the version list and
// deletes every stored level module whose stored version is lower than the listed one, so the
// level is downloaded afresh when it is next opened. The stored versions L<n> are not changed
// here; the download code raises L<n> once it has stored the new copy.
//
// Only stored modules of levels above offcount (the levels the game ships with from 1 on) are
// ever deleted, level 26 among them, and only when the file is there: the game reads its own
// copies of levels 1 to offcount and 26, so a stored one is an old download. A transfer
// error, a list that is not well-formed XML, or a list without a level's element deletes
// nothing; nothing is reported and there is no retry. The list (up to the 1 MB a text answer
// may hold) is read on a worker thread and handed back through the loop, so reading it never
// holds up a frame.
//
// GameRoot owns one, made with its own fields:
//   LevelVersionCheck levelVersions{context.loop, context.http, context.storage, *this, offcount};
//   onDeclarationFrame:      levelVersions.start(srcUrl);   // levelVersionCheckFun
//   first showing of Title:  levelVersions.purgeOutdated(); // the pass against what has arrived
//   the download code:       levelVersions.list().listed(n)
// Destroying it cancels a request still on its way and drops a list still being read.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "core/text/LevelVersionList.h"
#include "platform/loop/OffLoopWork.h"
#include "platform/net/Http.h"

namespace qm {

class PrivateStorage;
struct TextTableFields;

class LevelVersionCheck {
public:
    // loop, http, storage, fields (whose L<n> are the stored versions) and offcount must
    // outlive the check.
    LevelVersionCheck(EventLoop& loop, Http& http, PrivateStorage& storage, const TextTableFields& fields,
                      const std::int32_t& offcount);
    ~LevelVersionCheck();
    LevelVersionCheck(const LevelVersionCheck&) = delete;
    LevelVersionCheck& operator=(const LevelVersionCheck&) = delete;

    // The list becomes the empty document and is requested from levelFolder followed by
    // "LevelVersionCheck.xml". On arrival it is kept and the deletion pass runs.
    void start(const std::string& levelFolder);
    // Asked and not yet answered, or the answer not yet read.
    bool pending() const { return request_.pending() || reading_.pending(); }

    // The deletion pass against the list as far as it has arrived; the levels whose module
    // was deleted, ascending.
    std::vector<int> purgeOutdated();

    // GameRoot's LevelVersionCheck.
    const LevelVersionList& list() const { return list_; }
    // The levels deleted by the pass that ran on the list's arrival.
    const std::vector<int>& deletedOnArrival() const { return deletedOnArrival_; }

    // levelModuleName(level): "QM_<n>".
    static std::string moduleFile(int level);
    // A level whose stored module may be deleted: above offcount, up to 50.
    static bool downloadedLevel(int level, int offcount);
    // Deletes the module of every level above offcount whose listed version is above
    // stored[n], when its file is there; the levels whose file was deleted, ascending.
    static std::vector<int> deleteOutdatedModules(const LevelVersionList& list,
                                                  const std::array<std::int32_t, 51>& stored, int offcount,
                                                  PrivateStorage& storage);

private:
    void arrived(std::optional<LevelVersionList> parsed);

    EventLoop& loop_;
    Http& http_;
    PrivateStorage& storage_;
    const TextTableFields& fields_;
    const std::int32_t& offcount_;
    LevelVersionList list_;
    HttpRequest request_;
    OffLoopWork reading_;
    std::vector<int> deletedOnArrival_;
};

}  // namespace qm
