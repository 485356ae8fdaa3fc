// Feeds arbitrary bytes to the art manifest reader, as a damaged module's manifest would (a
// downloaded level's art is checked against its signature, but the reader must stand on its
// own). It either accepts or refuses with a ManifestError naming the source; nothing else.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "platform/symbols/ManifestError.h"
#include "platform/symbols/ManifestReader.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view json(reinterpret_cast<const char*>(data), size);
    try {
        const qm::SymbolManifest manifest = qm::readManifest(json, "fuzz.json");
        (void)manifest;
    } catch (const qm::ManifestError& e) {
        if (std::string_view(e.what()).find("fuzz.json") == std::string_view::npos) {
            std::fprintf(stderr, "fuzz_manifest: a refusal that does not name its source: %s\n", e.what());
            std::abort();
        }
    }
    return 0;
}
