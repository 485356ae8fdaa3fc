#pragma once
// Promotion modules for tests and the example server: small signed data bundles with header-only
// PNG pictures, signed with a key the caller makes.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/modules/DataBundle.h"
#include "platform/modules/ModuleSignature.h"

namespace qm::test {

// The kinds as the game numbers them (online/PromotionModule.h).
inline constexpr std::uint32_t kExitKind = 1;
inline constexpr std::uint32_t kRewardKind = 2;
inline constexpr std::uint32_t kNewGameKind = 3;

// The signature and the header chunk of a PNG of this size: all the game reads of a picture.
inline std::vector<std::uint8_t> pngHeader(std::uint32_t width, std::uint32_t height) {
    std::vector<std::uint8_t> b = {0x89, 'P', 'N', 'G', 0x0d, 0x0a, 0x1a, 0x0a, 0, 0, 0, 13, 'I', 'H', 'D', 'R'};
    for (std::uint32_t v : {width, height})
        for (int shift = 24; shift >= 0; shift -= 8) b.push_back(static_cast<std::uint8_t>(v >> shift));
    b.insert(b.end(), {8, 6, 0, 0, 0, 0, 0, 0, 0});
    return b;
}

inline const char* const kExitManifest = R"({
  "newGameName": "Moonlit Harbour",
  "newRelease": [{"name": "Moonlit Harbour", "link": "https://store.example.invalid/apps/moonlit-harbour", "picture": "harbour.png"}],
  "recommended": [{"name": "Lantern Keep", "link": "https://store.example.invalid/apps/lantern-keep", "picture": "keep.png"},
                  {"name": "Glass Orchard", "link": "https://store.example.invalid/apps/glass-orchard"}],
  "trending": [{"name": "Salt Road", "link": "https://store.example.invalid/apps/salt-road"}],
  "latest": [{"name": "Tin Lighthouse", "link": "https://store.example.invalid/apps/tin-lighthouse"}]
})";

inline const char* const kRewardManifest = R"({
  "newGameName": "Copper Fen",
  "newRelease": [{"name": "Copper Fen", "link": "https://store.example.invalid/apps/copper-fen", "picture": "fen.png"}]
})";

inline const char* const kNewGameManifest = R"({
  "newGameName": "Moonlit Harbour",
  "text": "Moonlit Harbour is out: a new mystery by the sea",
  "icon": "icon.png"
})";

inline std::vector<std::uint8_t> promotionBundle(std::uint32_t kind, const std::string& manifest,
                                                 const ModuleSecretKey& key) {
    DataBundle bundle;
    bundle.kind = kind;
    bundle.manifest = manifest;
    for (const char* name : {"harbour.png", "keep.png", "fen.png", "icon.png"})
        bundle.pictures.push_back({name, pngHeader(240, 160)});
    return signDataBundle(bundle, key);
}

inline std::string asText(const std::vector<std::uint8_t>& bytes) {
    return {bytes.begin(), bytes.end()};
}

}  // namespace qm::test
