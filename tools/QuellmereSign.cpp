// quellmere-sign: the studio's signing of downloadable levels at release.
//
//   quellmere-sign keygen <secret-key-file> <public-key-file>
//       Makes a key pair. The secret key file (mode 0600, never overwritten) stays with the
//       studio; the public key file's hex line goes into the settings as moduleSigningKey.
//   quellmere-sign sign <secret-key-file> <level> <manifest.json> <library.so> <bundle-out>
//       Checks the manifest and bundles it with the level's library into a signed QM_<n>.
//   quellmere-sign verify <public-key-file> <level> <bundle>
//       Checks a bundle as the game will: layout, signature and level number.
//
// Exit status 0 on success, 1 on a refusal or failure, 2 on a usage mistake.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "platform/modules/LoadableLibrary.h"
#include "platform/modules/ModuleBundle.h"
#include "platform/modules/ModuleSignature.h"
#include "platform/symbols/ManifestError.h"
#include "platform/symbols/ManifestReader.h"

namespace {

using Bytes = std::vector<std::uint8_t>;

int usage() {
    std::cerr << "usage: quellmere-sign keygen <secret-key-file> <public-key-file>\n"
                 "       quellmere-sign sign <secret-key-file> <level> <manifest.json> <library.so> <bundle-out>\n"
                 "       quellmere-sign verify <public-key-file> <level> <bundle>\n";
    return 2;
}

int failure(const std::string& message) {
    std::cerr << "quellmere-sign: " << message << "\n";
    return 1;
}

std::optional<Bytes> readFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    Bytes bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad()) return std::nullopt;
    return bytes;
}

std::optional<int> parseLevel(const std::string& text) {
    if (text.empty() || text.size() > 9 || text.find_first_not_of("0123456789") != std::string::npos)
        return std::nullopt;
    const int level = std::stoi(text);
    if (level < 1) return std::nullopt;
    return level;
}

// Writes a new file only: a key or a bundle is never replaced by accident.
bool writeNew(const std::filesystem::path& path, const std::string& text, mode_t mode) {
    std::error_code ec;
    if (path.has_parent_path()) std::filesystem::create_directories(path.parent_path(), ec);
    const int fd = open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
    if (fd < 0) return false;
    std::size_t done = 0;
    while (done < text.size()) {
        const ssize_t n = write(fd, text.data() + done, text.size() - done);
        if (n <= 0) {
            close(fd);
            return false;
        }
        done += static_cast<std::size_t>(n);
    }
    const bool ok = fsync(fd) == 0;
    return close(fd) == 0 && ok;
}

int keygen(const std::filesystem::path& secretPath, const std::filesystem::path& publicPath) {
    const qm::ModuleKeyPair pair = qm::generateModuleKeyPair();
    std::string secretHex = qm::moduleKeyHex(pair.secretKey.bytes());
    const bool secretWritten = writeNew(secretPath, secretHex + "\n", 0600);
    std::fill(secretHex.begin(), secretHex.end(), '0');
    if (!secretWritten) return failure("can't create " + secretPath.string() + " (it may exist already)");
    const std::string publicHex = qm::moduleKeyHex(pair.publicKey);
    if (!writeNew(publicPath, publicHex + "\n", 0644))
        return failure("can't create " + publicPath.string() + " (it may exist already)");
    std::cout << "moduleSigningKey: " << publicHex << "\n";
    return 0;
}

int sign(const std::filesystem::path& secretPath, const std::string& levelText,
         const std::filesystem::path& manifestPath, const std::filesystem::path& libraryPath,
         const std::filesystem::path& outPath) {
    const std::optional<int> level = parseLevel(levelText);
    if (!level) return failure("level '" + levelText + "' is not a number from 1");
    std::optional<Bytes> secretText = readFile(secretPath);
    if (!secretText) return failure("can't read " + secretPath.string());
    std::optional<qm::ModuleSecretKey> key = qm::moduleSecretKeyFromHex(
        std::string_view(reinterpret_cast<const char*>(secretText->data()), secretText->size()));
    std::fill(secretText->begin(), secretText->end(), 0);
    if (!key) return failure(secretPath.string() + " holds no secret key");

    const std::optional<Bytes> manifest = readFile(manifestPath);
    if (!manifest) return failure("can't read " + manifestPath.string());
    const std::string manifestText(manifest->begin(), manifest->end());
    try {
        qm::readManifest(manifestText, manifestPath.string());
    } catch (const qm::ManifestError& e) {
        return failure(std::string("the manifest can't be shipped: ") + e.what());
    }
    const std::optional<Bytes> library = readFile(libraryPath);
    if (!library) return failure("can't read " + libraryPath.string());
    // What the game would refuse to open is not shipped.
    if (const qm::ModuleFailure f = qm::checkLoadableLibrary(*library))
        return failure(libraryPath.string() + " can't be shipped: " + f.detail);

    Bytes bundle;
    try {
        bundle = qm::signModuleBundle(*level, manifestText, *library, *key);
    } catch (const std::exception& e) {
        return failure(e.what());
    }
    if (!writeNew(outPath, std::string(bundle.begin(), bundle.end()), 0644))
        return failure("can't create " + outPath.string() + " (it may exist already)");
    std::cout << "signed level " << *level << ": " << outPath.string() << " (" << bundle.size() << " bytes)\n";
    return 0;
}

int verify(const std::filesystem::path& publicPath, const std::string& levelText,
           const std::filesystem::path& bundlePath) {
    const std::optional<int> level = parseLevel(levelText);
    if (!level) return failure("level '" + levelText + "' is not a number from 1");
    const std::optional<Bytes> publicText = readFile(publicPath);
    if (!publicText) return failure("can't read " + publicPath.string());
    const std::optional<Bytes> bytes = readFile(bundlePath);
    if (!bytes) return failure("can't read " + bundlePath.string());

    qm::ModuleBundle bundle;
    qm::ModuleFailure refusal = qm::parseModuleBundle(*bytes, bundle);
    if (!refusal) refusal = qm::verifyModuleBundle(bundle, std::string(publicText->begin(), publicText->end()));
    if (!refusal) refusal = qm::checkLoadableLibrary(bundle.library);
    if (!refusal && bundle.level != *level)
        refusal = {qm::ModuleError::LevelMismatch, "the bundle is level " + std::to_string(bundle.level) + "'s"};
    if (refusal) return failure(std::string("refused: ") + qm::moduleErrorName(refusal.error) + ": " + refusal.detail);
    std::cout << "ok: level " << bundle.level << ", manifest " << bundle.manifest.size() << " bytes, library "
              << bundle.library.size() << " bytes\n";
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    const std::vector<std::string> args(argv + 1, argv + argc);
    try {
        if (args.size() == 3 && args[0] == "keygen") return keygen(args[1], args[2]);
        if (args.size() == 6 && args[0] == "sign") return sign(args[1], args[2], args[3], args[4], args[5]);
        if (args.size() == 4 && args[0] == "verify") return verify(args[1], args[2], args[3]);
    } catch (const std::exception& e) {
        return failure(e.what());
    }
    return usage();
}
