/*
 * Gives the local services named files in one folder. Whole-file reads and writes go through
 * storage_, with JSON converted to and from text on top, while listing and appending work on the
 * folder directly. File failures come back as an empty result or false.
 */
#include "platform/services/ServiceFolder.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <system_error>

namespace qm {

namespace {

std::filesystem::path prepared(std::filesystem::path folder) {
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);  // a failure shows up as failed writes
    return folder;
}

}  // namespace

// folder_ is declared before storage_, so the folder has been prepared by the time storage_ is
// built on it.
ServiceFolder::ServiceFolder(std::filesystem::path folder) : folder_(prepared(std::move(folder))), storage_(folder_) {}

std::optional<nlohmann::json> ServiceFolder::readJson(const std::string& name) const {
    const auto bytes = storage_.readBytes(name);
    if (!bytes) return std::nullopt;
    nlohmann::json value = nlohmann::json::parse(bytes->begin(), bytes->end(), nullptr, false);
    // A file holding the JSON word null is valid and comes back as a null value, not as nothing.
    if (value.is_discarded()) return std::nullopt;
    return value;
}

bool ServiceFolder::writeJson(const std::string& name, const nlohmann::json& value) {
    const std::string text = value.dump(2);
    return storage_.writeBytes(name, std::vector<std::uint8_t>(text.begin(), text.end()));
}

std::optional<std::vector<std::uint8_t>> ServiceFolder::readBytes(const std::string& name) const {
    return storage_.readBytes(name);
}

bool ServiceFolder::writeBytes(const std::string& name, const std::vector<std::uint8_t>& bytes) {
    return storage_.writeBytes(name, bytes);
}

bool ServiceFolder::exists(const std::string& name) const {
    return storage_.exists(name);
}

bool ServiceFolder::remove(const std::string& name) {
    return storage_.remove(name);
}

std::vector<std::string> ServiceFolder::fileNames() const {
    std::vector<std::string> names;
    std::error_code ec;
    // A folder that can't be opened gives an empty list; an error midway ends the walk with the
    // names found so far.
    for (std::filesystem::directory_iterator it(folder_, ec), end; !ec && it != end; it.increment(ec)) {
        // Kept apart from ec, so an entry whose type can't be read is skipped without ending the
        // walk.
        std::error_code typeError;
        if (it->is_regular_file(typeError)) names.push_back(it->path().filename().string());
    }
    std::sort(names.begin(), names.end());
    return names;
}

bool ServiceFolder::appendLine(const std::string& name, const std::string& text) {
    // Opened without waiting (a named pipe under the name would hold the game until a reader
    // came) and written only when it is a regular file.
    int fd = -1;
    do {
        fd = ::open((folder_ / name).c_str(), O_WRONLY | O_APPEND | O_CREAT | O_NONBLOCK | O_CLOEXEC | O_NOCTTY, 0600);
    } while (fd < 0 && errno == EINTR);
    if (fd < 0) return false;
    struct stat st;
    // Checks the opened descriptor, not the path, so the answer is about the very file written
    // below. A pipe that already has a reader opens fine and is refused here.
    bool ok = ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode);
    const std::string line = text + '\n';
    // write() may take only part: if 6 of 10 bytes go out, the next round sends the other 4. A
    // failure after that returns false but leaves the first part in the file.
    for (std::size_t done = 0; ok && done < line.size();) {
        const ssize_t n = ::write(fd, line.data() + done, line.size() - done);
        if (n < 0 && errno == EINTR) continue;
        ok = n > 0;
        if (ok) done += static_cast<std::size_t>(n);
    }
    ::close(fd);
    return ok;
}

}  // namespace qm
