// Feeds arbitrary bytes to the promotion module reader, as a damaged or forged cache file or
// download would, for each of the three kinds. A refusal says why; whatever it accepts names
// only pictures it holds and opens only https links. The seeds are signed with a fixed fuzzing
// key, so the manifest's checks behind the signature are exercised too.
#include <sodium.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <span>
#include <string>

#include "online/PromotionModule.h"
#include "platform/modules/ModuleSignature.h"

namespace {

[[noreturn]] void die(const char* what) {
    std::fprintf(stderr, "fuzz_promotion_module: %s\n", what);
    std::abort();
}

// The public half of the key pair made from 32 bytes of 0x52, which signed the seeds.
const std::string& fuzzKeyHex() {
    static const std::string hex = [] {
        if (sodium_init() < 0) die("the crypto library could not start");
        unsigned char seed[crypto_sign_SEEDBYTES];
        for (unsigned char& b : seed) b = 0x52;
        unsigned char pk[crypto_sign_PUBLICKEYBYTES];
        unsigned char sk[crypto_sign_SECRETKEYBYTES];
        crypto_sign_seed_keypair(pk, sk, seed);
        return qm::moduleKeyHex(std::span<const std::uint8_t>(pk, sizeof pk));
    }();
    return hex;
}

void checkTitles(const qm::PromotionContent& c, const std::vector<qm::PromotionTitle>& titles) {
    for (const qm::PromotionTitle& t : titles) {
        if (t.name.empty()) die("accepted a title without a name");
        if (!qm::promotionLinkAllowed(t.link)) die("accepted a link that may not leave the game");
        if (!t.picture.empty() && !c.pictures.contains(t.picture)) die("accepted a picture it does not hold");
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::span<const std::uint8_t> bytes(data, size);
    for (qm::PromotionKind kind : {qm::PromotionKind::Exit, qm::PromotionKind::Reward, qm::PromotionKind::NewGame}) {
        std::string why;
        const auto content = qm::readPromotionModule(bytes, kind, fuzzKeyHex(), &why);
        if (!content) {
            if (why.empty()) die("a refusal without a reason");
            continue;
        }
        if (content->kind != kind) die("accepted another kind");
        for (const auto* list : {&content->newRelease, &content->recommended, &content->trending, &content->latest})
            checkTitles(*content, *list);
        if (!content->icon.empty() && !content->pictures.contains(content->icon)) die("accepted a missing icon");
        for (const auto& [name, size] : content->pictures)
            if (size.width < 1 || size.height < 1 || size.width > 4096 || size.height > 4096)
                die("a picture size out of range");
        // Drawing it must hold too.
        qm::PromotionModule module(*content);
    }
    return 0;
}
