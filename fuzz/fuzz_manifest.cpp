// Feeds arbitrary bytes to the art manifest reader, as a damaged module's manifest would (a
// downloaded level's art is checked against its signature, but the reader must stand on its
// own). It either accepts or refuses with a ManifestError naming the source; nothing else.
// The same bytes read on demand, as the package's own art is at start-up (the outline, then
// every symbol), must come to the same verdict and, when accepted, the same symbols; and the
// reading straight from the text must come to what the reading through the JSON tree does,
// to the letter of its refusal.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <string_view>

#include "platform/symbols/ManifestError.h"
#include "platform/symbols/ManifestReader.h"
#include "platform/symbols/ModuleArt.h"

namespace {

void checkNamesSource(const qm::ManifestError& e, const char* how) {
    if (std::string_view(e.what()).find("fuzz.json") == std::string_view::npos) {
        std::fprintf(stderr, "fuzz_manifest: a refusal (%s) that does not name its source: %s\n", how, e.what());
        std::abort();
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view json(reinterpret_cast<const char*>(data), size);
    std::shared_ptr<const qm::ModuleArt> whole;
    std::string refusal;
    try {
        whole = qm::ModuleArt::whole(qm::readManifest(json, "fuzz.json"));
    } catch (const qm::ManifestError& e) {
        checkNamesSource(e, "read whole");
        refusal = e.what();
    }

    try {
        const qm::SymbolManifest tree = qm::readManifestThroughTree(json, "fuzz.json");
        bool same = whole && whole->size() == tree.symbols.size() && whole->moduleName() == tree.moduleName &&
                    whole->rootClass() == tree.rootClass;
        for (std::size_t i = 0; same && i < tree.symbols.size(); ++i) same = whole->symbol(i) == tree.symbols[i];
        if (!same) {
            std::fprintf(stderr, "fuzz_manifest: read through the tree it is accepted, read straight %s\n",
                         whole ? "it gives other symbols" : refusal.c_str());
            std::abort();
        }
    } catch (const qm::ManifestError& e) {
        if (whole || refusal != e.what()) {
            std::fprintf(stderr, "fuzz_manifest: read through the tree it is refused (%s), read straight %s\n",
                         e.what(), whole ? "it is accepted" : refusal.c_str());
            std::abort();
        }
    }

    std::shared_ptr<const qm::ModuleArt> onDemand;
    try {
        onDemand = qm::ModuleArt::onDemand(std::string(json), "fuzz.json");
        for (std::size_t i = 0; i < onDemand->size(); ++i) (void)onDemand->symbol(i);
    } catch (const qm::ManifestError& e) {
        checkNamesSource(e, "read on demand");
        onDemand.reset();
    }

    if (static_cast<bool>(whole) != static_cast<bool>(onDemand)) {
        std::fprintf(stderr, "fuzz_manifest: read whole it is %s, read on demand it is %s\n",
                     whole ? "accepted" : "refused", onDemand ? "accepted" : "refused");
        std::abort();
    }
    if (whole) {
        bool same = whole->size() == onDemand->size() && whole->moduleName() == onDemand->moduleName() &&
                    whole->rootClass() == onDemand->rootClass();
        for (std::size_t i = 0; same && i < whole->size(); ++i) {
            same = whole->className(i) == onDemand->className(i) && whole->kind(i) == onDemand->kind(i);
        }
        if (!same) {
            std::fprintf(stderr, "fuzz_manifest: the two readings accept different symbols\n");
            std::abort();
        }
    }
    return 0;
}
