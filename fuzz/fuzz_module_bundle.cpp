// Feeds arbitrary bytes to the level module bundle reader, as a damaged or forged QM_<n> file in
// storage or from a download would. Whatever it accepts must lie within the input, account for
// every byte, assemble back to the same bytes, and fail verification only as a bad signature.
// The seeds are signed with a fixed fuzzing key, so the verified path is exercised too; the
// library then goes through the check the loader makes before opening one.
#include <sodium.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <span>
#include <string>
#include <vector>

#include "platform/modules/LoadableLibrary.h"
#include "platform/modules/ModuleBundle.h"
#include "platform/modules/ModuleSignature.h"

namespace {

[[noreturn]] void die(const char* what) {
    std::fprintf(stderr, "fuzz_module_bundle: %s\n", what);
    std::abort();
}

// The public half of the key pair made from 32 bytes of 0x51, which signed the seeds.
const std::string& fuzzKeyHex() {
    static const std::string hex = [] {
        if (sodium_init() < 0) die("the crypto library could not start");
        unsigned char seed[crypto_sign_SEEDBYTES];
        for (unsigned char& b : seed) b = 0x51;
        unsigned char pk[crypto_sign_PUBLICKEYBYTES];
        unsigned char sk[crypto_sign_SECRETKEYBYTES];
        crypto_sign_seed_keypair(pk, sk, seed);
        return qm::moduleKeyHex(std::span<const std::uint8_t>(pk, sizeof pk));
    }();
    return hex;
}

bool within(std::span<const std::uint8_t> part, std::span<const std::uint8_t> whole) {
    return part.data() >= whole.data() && part.data() + part.size() <= whole.data() + whole.size();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::span<const std::uint8_t> bytes(data, size);
    qm::ModuleBundle bundle;
    const qm::ModuleFailure failure = qm::parseModuleBundle(bytes, bundle);
    if (failure) {
        if (failure.detail.empty()) die("a refusal without a reason");
        return 0;
    }
    if (bundle.level < 1) die("accepted a level below 1");
    if (bundle.library.empty()) die("accepted a bundle without a library");
    const std::span<const std::uint8_t> manifest(reinterpret_cast<const std::uint8_t*>(bundle.manifest.data()),
                                                 bundle.manifest.size());
    if (!within(manifest, bytes) || !within(bundle.library, bytes) || !within(bundle.signature, bytes) ||
        !within(bundle.signedBytes, bytes))
        die("a part lies outside the input");
    if (qm::kModuleBundleHeaderBytes + manifest.size() + bundle.library.size() + bundle.signature.size() != size)
        die("the parts don't account for every byte");

    std::vector<std::uint8_t> again = qm::assembleModuleBundle(bundle.level, bundle.manifest, bundle.library);
    again.insert(again.end(), bundle.signature.begin(), bundle.signature.end());
    if (again.size() != size || !std::equal(again.begin(), again.end(), bytes.begin()))
        die("the parts assemble to other bytes");

    const qm::ModuleFailure verified = qm::verifyModuleBundle(bundle, fuzzKeyHex());
    if (verified && verified.error != qm::ModuleError::BadSignature) die("verification failed for another reason");

    // What the loader checks next, before the library would be opened: it reads only the
    // library's bytes, and refuses only as a bad library, with its reason.
    const qm::ModuleFailure library = qm::checkLoadableLibrary(bundle.library);
    if (library && (library.error != qm::ModuleError::BadLibrary || library.detail.empty()))
        die("a library refused without being called a bad library");
    return 0;
}
