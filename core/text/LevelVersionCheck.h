#pragma once
// The level version check: once per run GameRoot asks the level folder for the version list and
// deletes every stored level module whose stored version is lower than the listed one, so the
// level is downloaded afresh when it is next opened. The stored versions L<n> are not changed
// here; the download code raises L<n> once it has stored the new copy.
//
// Only downloaded modules are ever deleted: the files "QM_<n>" for a level n from 2 to 50 other
// than 26 (levels 1 and 26 ship with the game), and only when the file is there. A transfer
// error, a list that is not well-formed XML, or a list without a level's element deletes
// nothing; nothing is reported and there is no retry.
//
// GameRoot owns one, made with its own fields:
//   LevelVersionCheck levelVersions{context.http, context.storage, *this};
//   onDeclarationFrame:      levelVersions.start(srcUrl);   // levelVersionCheckFun
//   first showing of Title:  levelVersions.purgeOutdated(); // the pass against what has arrived
//   the download code:       levelVersions.list().listed(n)
// Destroying it cancels a request still on its way.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "core/text/LevelVersionList.h"
#include "platform/net/Http.h"

namespace qm {

class PrivateStorage;
struct TextTableFields;

class LevelVersionCheck {
public:
    // http, storage and fields (whose L<n> are the stored versions) must outlive the check.
    LevelVersionCheck(Http& http, PrivateStorage& storage, const TextTableFields& fields);
    ~LevelVersionCheck();
    LevelVersionCheck(const LevelVersionCheck&) = delete;
    LevelVersionCheck& operator=(const LevelVersionCheck&) = delete;

    // The list becomes the empty document and is requested from levelFolder followed by
    // "LevelVersionCheck.xml". On arrival it is kept and the deletion pass runs.
    void start(const std::string& levelFolder);
    bool pending() const { return request_.pending(); }

    // The deletion pass against the list as far as it has arrived; the levels whose module
    // was deleted, ascending.
    std::vector<int> purgeOutdated();

    // GameRoot's LevelVersionCheck.
    const LevelVersionList& list() const { return list_; }
    // The levels deleted by the pass that ran on the list's arrival.
    const std::vector<int>& deletedOnArrival() const { return deletedOnArrival_; }

    // "QM_<n>".
    static std::string moduleFile(int level);
    // A level whose module is downloaded, and so may be deleted: 2 to 50 other than 26.
    static bool downloadedLevel(int level);
    // Deletes the module of every downloaded level whose listed version is above stored[n],
    // when its file is there; the levels whose file was deleted, ascending.
    static std::vector<int> deleteOutdatedModules(const LevelVersionList& list,
                                                  const std::array<std::int32_t, 51>& stored,
                                                  PrivateStorage& storage);

private:
    void arrived(const std::string& text);

    Http& http_;
    PrivateStorage& storage_;
    const TextTableFields& fields_;
    LevelVersionList list_;
    HttpRequest request_;
    std::vector<int> deletedOnArrival_;
};

}  // namespace qm
