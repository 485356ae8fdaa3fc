/*
 * Wraps libsodium's Ed25519 calls for both ends of a bundle's life: making keys and signing, then
 * checking. Keys enter as hex text through one shared decoder, and functions that call into the
 * crypto itself first make sure the library has started. Signing reuses the bundle assembler and
 * appends the result; verifying takes the views that parsing produced. Bad input to the checks
 * comes back as a value, while a library that can't start makes key generation and signing throw.
 * Temporary buffers that hold secret bytes are wiped before their function returns.
 */
#include "platform/modules/ModuleSignature.h"

#include <sodium.h>

#include <stdexcept>

namespace qm {

// libsodium takes bare pointers and assumes these lengths, so an array of another size would be
// read or written past its end.
static_assert(kModulePublicKeyBytes == crypto_sign_PUBLICKEYBYTES);
static_assert(kModuleSecretKeyBytes == crypto_sign_SECRETKEYBYTES);
static_assert(kModuleSignatureBytes == crypto_sign_BYTES);

namespace {

bool sodiumReady() {
    // Safe to call from any thread and any number of times.
    return sodium_init() >= 0;
}

std::string_view trimmed(std::string_view text) {
    const auto space = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; };
    while (!text.empty() && space(text.front())) text.remove_prefix(1);
    while (!text.empty() && space(text.back())) text.remove_suffix(1);
    return text;
}

// The output size fixes the text length: 32 bytes need exactly 64 digits. On a bad digit `out`
// keeps the bytes decoded so far, so callers must discard it, and wipe it if it is secret.
template <std::size_t N>
bool fromHex(std::string_view hex, std::array<std::uint8_t, N>& out) {
    hex = trimmed(hex);
    if (hex.size() != 2 * N) return false;
    const auto digit = [](char c) -> int {
        if (c >= '0' && c <= '9') return c - '0';
        if (c >= 'a' && c <= 'f') return c - 'a' + 10;
        if (c >= 'A' && c <= 'F') return c - 'A' + 10;
        return -1;
    };
    for (std::size_t i = 0; i < N; ++i) {
        const int hi = digit(hex[2 * i]);
        const int lo = digit(hex[2 * i + 1]);
        if (hi < 0 || lo < 0) return false;
        // High digit first: "a7" gives 10 << 4 | 7 = 167.
        out[i] = static_cast<std::uint8_t>(hi << 4 | lo);
    }
    return true;
}

}  // namespace

ModuleSecretKey::ModuleSecretKey() = default;
ModuleSecretKey::ModuleSecretKey(const std::array<std::uint8_t, kModuleSecretKeyBytes>& bytes) : bytes_(bytes) {}
// Declaring the copies and the destructor leaves the class without move operations, so a move
// copies and each object wipes its own bytes when it dies.
ModuleSecretKey::ModuleSecretKey(const ModuleSecretKey& other) = default;
ModuleSecretKey& ModuleSecretKey::operator=(const ModuleSecretKey& other) = default;
ModuleSecretKey::~ModuleSecretKey() {
    // sodium_memzero is used because a plain memset on an object about to die may be optimised
    // away.
    sodium_memzero(bytes_.data(), bytes_.size());
}

ModuleKeyPair generateModuleKeyPair() {
    if (!sodiumReady()) throw std::runtime_error("the crypto library could not start");
    ModuleKeyPair pair;
    std::array<std::uint8_t, kModuleSecretKeyBytes> secret{};
    crypto_sign_keypair(pair.publicKey.data(), secret.data());
    // The temporary key wipes itself; the raw array has no destructor to do so and is cleared by
    // hand.
    pair.secretKey = ModuleSecretKey(secret);
    sodium_memzero(secret.data(), secret.size());
    return pair;
}

std::string moduleKeyHex(std::span<const std::uint8_t> bytes) {
    static constexpr char kDigits[] = "0123456789abcdef";
    std::string out;
    out.reserve(bytes.size() * 2);
    for (std::uint8_t b : bytes) {
        out.push_back(kDigits[b >> 4]);
        out.push_back(kDigits[b & 15]);
    }
    return out;
}

std::optional<ModulePublicKey> modulePublicKeyFromHex(std::string_view hex) {
    ModulePublicKey key{};
    if (!fromHex(hex, key)) return std::nullopt;
    return key;
}

std::optional<ModuleSecretKey> moduleSecretKeyFromHex(std::string_view hex) {
    std::array<std::uint8_t, kModuleSecretKeyBytes> bytes{};
    // The wipe covers text that fails at a late digit, when most of the secret is already decoded.
    if (!fromHex(hex, bytes) || !sodiumReady()) {
        sodium_memzero(bytes.data(), bytes.size());
        return std::nullopt;
    }
    // A libsodium secret key is the seed followed by the public key; a file whose halves don't
    // belong together would sign bundles that no game accepts.
    std::array<std::uint8_t, kModulePublicKeyBytes> derivedPublic{};
    std::array<std::uint8_t, kModuleSecretKeyBytes> derivedSecret{};
    // Reads only the first 32 bytes, the seed, and rebuilds the full 64 from it. Since the rebuilt
    // seed half is the same, the comparison below fails just when the stored public half differs.
    crypto_sign_seed_keypair(derivedPublic.data(), derivedSecret.data(), bytes.data());
    const bool consistent = sodium_memcmp(derivedSecret.data(), bytes.data(), bytes.size()) == 0;
    sodium_memzero(derivedSecret.data(), derivedSecret.size());
    std::optional<ModuleSecretKey> key;
    // The key takes its copy before the buffer is cleared; swapping these two steps would store
    // zeros.
    if (consistent) key.emplace(bytes);
    sodium_memzero(bytes.data(), bytes.size());
    return key;
}

ModuleSignature signModuleBytes(std::span<const std::uint8_t> bytes, const ModuleSecretKey& key) {
    if (!sodiumReady()) throw std::runtime_error("the crypto library could not start");
    ModuleSignature signature{};
    // The null argument is the optional length output, not needed because the signature has a
    // fixed size.
    crypto_sign_detached(signature.data(), nullptr, bytes.data(), bytes.size(), key.bytes().data());
    return signature;
}

std::vector<std::uint8_t> signModuleBundle(int level, std::string_view manifest, std::span<const std::uint8_t> library,
                                           const ModuleSecretKey& key) {
    std::vector<std::uint8_t> bundle = assembleModuleBundle(level, manifest, library);
    // The signature must be computed before anything is appended, so that it covers just the
    // header, manifest and library, the same bytes parsing hands out as signedBytes.
    const ModuleSignature signature = signModuleBytes(bundle, key);
    bundle.insert(bundle.end(), signature.begin(), signature.end());
    return bundle;
}

ModuleFailure verifyModuleBytes(std::span<const std::uint8_t> signedBytes, std::span<const std::uint8_t> signature,
                                std::string_view publicKeyHex, const std::string& what) {
    // The key is judged first, so an unusable key is reported as NoSigningKey whatever the
    // signature looks like.
    const std::optional<ModulePublicKey> key = modulePublicKeyFromHex(publicKeyHex);
    if (!key)
        return {ModuleError::NoSigningKey, trimmed(publicKeyHex).empty()
                                               ? "no module signing key is set, so nothing downloaded can be trusted"
                                               : "the module signing key in the settings is not 64 hex digits"};
    // A library that can't start counts as a failed check, so the bytes are refused and not let
    // through unchecked.
    if (!sodiumReady()) return {ModuleError::BadSignature, "the crypto library could not start"};
    // The verify call gets no signature length and reads 64 bytes, so a shorter span has to be
    // stopped here.
    if (signature.size() != kModuleSignatureBytes) return {ModuleError::BadSignature, what + " has no signature"};
    if (crypto_sign_verify_detached(signature.data(), signedBytes.data(), signedBytes.size(), key->data()) != 0)
        return {ModuleError::BadSignature,
                "the signature of " + what + " does not verify against the module signing key"};
    return {};
}

// Expects a bundle filled by parseModuleBundle; a default-constructed one has an empty signature
// and is refused. The level is only used to word the failure, and whether it is the level asked
// for is left to the caller.
ModuleFailure verifyModuleBundle(const ModuleBundle& bundle, std::string_view publicKeyHex) {
    return verifyModuleBytes(bundle.signedBytes, bundle.signature, publicKeyHex,
                             "level " + std::to_string(bundle.level) + "'s bundle");
}

}  // namespace qm
