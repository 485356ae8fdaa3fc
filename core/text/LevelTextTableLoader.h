#pragma once
// Loading a level's text table from the application package. As on the device, request() only
// asks: the file is read and filed into csvData later, as an event of the loop, so a level that
// starts before its table arrives finds no rows until then. Several requests may be on their
// way at once (a retry, or another level opened meanwhile); each arrival is filed whole. A table
// that can't be read adds nothing and nothing is reported. Destroying the loader drops what is
// still on its way.
//
// GameRoot owns one, made with its own fields:
//   LevelTextTableLoader textTables{context.loop, context.packageDir, *this};
// and the level-loading code (a level button of the level page, the congratulation screen's
// next-level button, the loading screen's retry buttons) calls, before it loads level n:
//   textTables.request(n);
#include <cstddef>
#include <filesystem>

#include "platform/loop/EventLoop.h"

namespace qm {

struct TextTableFields;

class LevelTextTableLoader {
public:
    // The tables live in this folder of the application package.
    static constexpr const char* kFolder = "text";

    // fields must outlive the loader; its csv and csvData are what an arrival sets.
    LevelTextTableLoader(EventLoop& loop, std::filesystem::path packageDir, TextTableFields& fields);
    ~LevelTextTableLoader();
    LevelTextTableLoader(const LevelTextTableLoader&) = delete;
    LevelTextTableLoader& operator=(const LevelTextTableLoader&) = delete;

    // Asks for the table of level n; returns at once.
    void request(int level);
    // Requests still on their way.
    std::size_t pending() const { return pending_; }

    std::filesystem::path tablePath(int level) const;

private:
    void arrive(int level);

    EventLoop& loop_;
    std::filesystem::path folder_;
    TextTableFields& fields_;
    OwnerId owner_;
    std::size_t pending_ = 0;
};

}  // namespace qm
