#include "platform/modules/SharedLibrary.h"

#include "platform/modules/LoadableLibrary.h"

#include <dlfcn.h>
#include <fcntl.h>
#include <sys/mman.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <vector>

namespace qm {

namespace {

// Newer kernels may refuse to map code from an anonymous file unless it was made executable
// on purpose; older ones don't know the flag.
constexpr unsigned kMfdExec = 0x0010U;

std::string errnoText(const char* what) {
    return std::string(what) + ": " + std::strerror(errno);
}

int makeMemoryFile(const std::string& name) {
    const unsigned base = MFD_CLOEXEC | MFD_ALLOW_SEALING;
    int fd = memfd_create(name.c_str(), base | kMfdExec);
    if (fd < 0 && errno == EINVAL) fd = memfd_create(name.c_str(), base);
    return fd;
}

bool writeAll(int fd, std::span<const std::uint8_t> bytes) {
    while (!bytes.empty()) {
        const ssize_t n = write(fd, bytes.data(), bytes.size());
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        bytes = bytes.subspan(static_cast<std::size_t>(n));
    }
    return true;
}

std::string procPath(int fd) {
    return "/proc/self/fd/" + std::to_string(fd);
}

std::string dlText() {
    const char* e = dlerror();
    return e ? e : "unknown dynamic linker error";
}

}  // namespace

SharedLibrary::Opened SharedLibrary::fromBytes(std::span<const std::uint8_t> bytes, const std::string& name) {
    const auto failed = [](std::string detail) {
        return Opened{nullptr, {ModuleError::LibraryLoadFailed, std::move(detail)}};
    };
    if (ModuleFailure f = checkLoadableLibrary(bytes)) return Opened{nullptr, std::move(f)};
    int fd = makeMemoryFile(name);
    if (fd < 0) return failed(errnoText("making an in-memory file for the level's library"));
    if (!writeAll(fd, bytes)) {
        std::string detail = errnoText("writing the level's library to memory");
        close(fd);
        return failed(detail);
    }
    if (fcntl(fd, F_ADD_SEALS, F_SEAL_SHRINK | F_SEAL_GROW | F_SEAL_WRITE | F_SEAL_SEAL) != 0) {
        std::string detail = errnoText("sealing the level's library");
        close(fd);
        return failed(detail);
    }

    // The dynamic linker knows a library by its path first. A library it could not really
    // unload (one with unique symbols, say) keeps its "/proc/self/fd/N" name after our fd N is
    // closed, and opening a new level under the same name would hand back the old level's
    // code. So the name must be one no loaded library has: while the probe finds one, the file
    // moves to another descriptor, holding the taken numbers until the open is done.
    std::vector<int> taken;
    bool nameFree = false;
    for (int tries = 0; tries < 64 && fd >= 0; ++tries) {
        void* stale = dlopen(procPath(fd).c_str(), RTLD_NOW | RTLD_NOLOAD);
        if (!stale) {
            nameFree = true;
            break;
        }
        dlclose(stale);
        taken.push_back(fd);
        fd = fcntl(fd, F_DUPFD_CLOEXEC, 0);
    }
    void* handle = nullptr;
    std::string error = "no free name to open the level's library under";
    if (nameFree) {
        dlerror();
        handle = dlopen(procPath(fd).c_str(), RTLD_NOW | RTLD_LOCAL);
        if (!handle) error = dlText();
    }
    for (int t : taken) close(t);
    if (!handle) {
        if (fd >= 0) close(fd);
        return failed("opening the level's library: " + error);
    }
    return Opened{std::make_unique<SharedLibrary>(PassKey{}, handle, fd), {}};
}

SharedLibrary::Opened SharedLibrary::fromFile(const std::filesystem::path& file) {
    dlerror();
    void* handle = dlopen(file.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!handle)
        return Opened{
            nullptr,
            {ModuleError::LibraryLoadFailed, "opening the level's library " + file.string() + ": " + dlText()}};
    return Opened{std::make_unique<SharedLibrary>(PassKey{}, handle, -1), {}};
}

SharedLibrary::SharedLibrary(PassKey, void* handle, int fd) : handle_(handle), fd_(fd) {}

SharedLibrary::~SharedLibrary() {
    if (!keep_) dlclose(handle_);
    if (fd_ >= 0) close(fd_);
}

void* SharedLibrary::symbol(const char* name) const {
    dlerror();
    return dlsym(handle_, name);
}

}  // namespace qm
