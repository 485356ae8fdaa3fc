#pragma once
// The game's private folder: the save record and the level band files live here, each read
// whole and written whole, as bytes or as one AMF 3 value.
//
// A write never leaves a half-written file: the new content goes to a temporary file in the
// same folder, is flushed to the disk, and is renamed over the old file, and then the folder
// itself is flushed. Whatever stops the game part way (a crash, a kill, a full disk, a power
// cut) the file holds the old content or the new content, whole. When a write cannot finish it
// answers false, removes its temporary file and leaves the old file as it was.
//
// Names are plain file names inside the folder. Anything else (a separator, "." or "..", an
// empty name, a NUL) is a mistake in the calling code and throws std::invalid_argument.
#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/storage/FileSystem.h"
#include "platform/values/Value.h"

namespace qm {

using Bytes = std::vector<std::uint8_t>;

// One AMF 3 value read from a file, and when there is none, why not.
struct StoredValue {
    enum Status {
        Ok,          // `value` holds what the file holds
        Missing,     // no such file
        Empty,       // the file has no bytes (as a band file the game created and never wrote)
        Malformed,   // the bytes are not one AMF 3 value; `error` names what was wrong and where
        Unreadable,  // the file is there but could not be read; `error` says why
    };
    Status status = Missing;
    Value value;
    std::string error;

    bool ok() const { return status == Ok; }
};

class PrivateStorage {
public:
    // Temporary files that an earlier run left behind when it was stopped mid-write are
    // removed here; they are never read either way.
    explicit PrivateStorage(std::filesystem::path root, std::shared_ptr<FileSystem> fileSystem = realFileSystem());

    // $XDG_DATA_HOME/<application> when that is set to an absolute path, else
    // ~/.local/share/<application>. Throws std::runtime_error when no home folder can be found.
    static std::filesystem::path defaultRoot(const std::string& application);

    const std::filesystem::path& root() const { return root_; }

    bool exists(const std::string& name) const;
    // The most readBytes takes unless told otherwise: room for the largest level bundle, far
    // below what a runaway or hostile file could make the game hold.
    static constexpr std::size_t kMaxReadBytes = std::size_t{64} << 20;
    // The whole file; nullopt when it is missing, is not a regular file, cannot be read or
    // holds more than `limit` bytes (then no more than that is read).
    std::optional<Bytes> readBytes(const std::string& name, std::size_t limit = kMaxReadBytes) const;
    // Replaces the whole file. True once the new content is on the disk; false when the write
    // could not be finished (then the file holds its old content, or, when only the final
    // flush of the folder failed, the new content without the promise that it survives a
    // power cut). The folder is created, with its parents, when it is missing. Content that is
    // already on the disk, as this storage wrote it and untouched since, is not written again:
    // the game saves its record on many presses that change nothing.
    bool writeBytes(const std::string& name, const Bytes& data);
    // True when the file was there and is now gone for good.
    bool remove(const std::string& name);
    // A zero-byte file under this name, replacing what was there, written like any other.
    bool createEmpty(const std::string& name);
    // Moves a file to another name in one step, replacing what was there (a damaged save is
    // set aside this way before a fresh one is written). False when `from` is missing.
    bool rename(const std::string& from, const std::string& to);

    // One AMF 3 value per file.
    StoredValue readValue(const std::string& name) const;
    // False, with the old file kept, also when the value cannot be written as AMF 3.
    bool writeValue(const std::string& name, const Value& value);

private:
    enum class ReadOutcome { Ok, Missing, Failed, TooLarge };
    ReadOutcome readFile(const std::string& name, std::size_t limit, Bytes& out, int& err) const;
    bool writeAll(int fd, const Bytes& data);
    int openTemporary(const std::string& name, std::filesystem::path& tempPath, int& fd);
    int makeFolder(const std::filesystem::path& dir, int depth);
    void removeStaleTemporaries();

    // Whether the file holds exactly these bytes, durably, from this storage's last write of it.
    bool alreadyWritten(const std::string& name, const Bytes& data) const;

    std::filesystem::path root_;
    std::shared_ptr<FileSystem> fs_;
    struct Written {
        Bytes bytes;
        FileIdentity identity;
    };
    std::map<std::string, Written> written_;  // file name -> what this storage last wrote there
};

}  // namespace qm
