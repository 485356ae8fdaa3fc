#pragma once
// Signing and checking level module bundles with Ed25519. The studio keeps the secret key
// outside the game and signs each level at release (the signing tool in tools/); the game carries
// only the public key, as hex text in its settings (`moduleSigningKey`), and checks every
// downloaded bundle against it at every load. Without a usable key nothing downloaded is
// trusted: a missing key never means "accept".
#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/modules/ModuleBundle.h"
#include "platform/modules/ModuleError.h"

namespace qm {

inline constexpr std::size_t kModulePublicKeyBytes = 32;
inline constexpr std::size_t kModuleSecretKeyBytes = 64;

using ModulePublicKey = std::array<std::uint8_t, kModulePublicKeyBytes>;
using ModuleSignature = std::array<std::uint8_t, kModuleSignatureBytes>;

// The secret half: wiped from memory when it goes.
class ModuleSecretKey {
public:
    ModuleSecretKey();
    explicit ModuleSecretKey(const std::array<std::uint8_t, kModuleSecretKeyBytes>& bytes);
    ModuleSecretKey(const ModuleSecretKey& other);
    ModuleSecretKey& operator=(const ModuleSecretKey& other);
    ~ModuleSecretKey();

    const std::array<std::uint8_t, kModuleSecretKeyBytes>& bytes() const { return bytes_; }

private:
    std::array<std::uint8_t, kModuleSecretKeyBytes> bytes_{};
};

struct ModuleKeyPair {
    ModulePublicKey publicKey{};
    ModuleSecretKey secretKey;
};

// A fresh key pair from the system's random source. Throws std::runtime_error when the crypto
// library can't start.
ModuleKeyPair generateModuleKeyPair();

// Lower-case hex, two digits a byte.
std::string moduleKeyHex(std::span<const std::uint8_t> bytes);
// Exactly 64 hex digits (surrounding white space ignored), else nothing.
std::optional<ModulePublicKey> modulePublicKeyFromHex(std::string_view hex);
// Exactly 128 hex digits whose public half belongs to the secret half, else nothing.
std::optional<ModuleSecretKey> moduleSecretKeyFromHex(std::string_view hex);

ModuleSignature signModuleBytes(std::span<const std::uint8_t> bytes, const ModuleSecretKey& key);
// A complete bundle: assembleModuleBundle's bytes followed by their signature. Throws as
// assembleModuleBundle does.
std::vector<std::uint8_t> signModuleBundle(int level, std::string_view manifest, std::span<const std::uint8_t> library,
                                           const ModuleSecretKey& key);

// NoSigningKey when the hex text is not a usable key, BadSignature when `signature` (detached,
// kModuleSignatureBytes long) does not verify over `signedBytes` against it; no error when it
// does. `what` names the bytes in the failure's detail ("level 3's bundle").
ModuleFailure verifyModuleBytes(std::span<const std::uint8_t> signedBytes, std::span<const std::uint8_t> signature,
                                std::string_view publicKeyHex, const std::string& what);

// The same for a level module bundle.
ModuleFailure verifyModuleBundle(const ModuleBundle& bundle, std::string_view publicKeyHex);

}  // namespace qm
