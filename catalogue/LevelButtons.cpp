#include "catalogue/LevelButtons.h"

#include <string>

#include "catalogue/CatalogueServices.h"
#include "core/RootHost.h"
#include "core/state/RootFields.h"
#include "platform/display/DisplayObject.h"

namespace qm {

LevelButtons::LevelButtons(RootHost& root, std::filesystem::path packageDir, std::function<bool(int)> loadable)
    : root_(root), loadable_(std::move(loadable)), textTables_(root.loop(), std::move(packageDir), root.fields()) {}

void LevelButtons::wire() {
    const std::int32_t chapter = root_.fields().gameno;
    if (chapter != 1 && chapter != 2) return;
    const std::string page = "mMc2.levePanel.levels" + std::to_string(chapter) + ".L";
    for (int n = (chapter - 1) * kChapterLevels + 1; n <= chapter * kChapterLevels; ++n) {
        if (!loadable_(n)) continue;
        auto button = root_.instance(page + std::to_string(n));
        if (!button) continue;
        // The page is made anew at each visit, so a button is never wired twice.
        button->addEventListener(EventType::PointerDown, "LoadCheck1", [this, n](Event&) { LoadCheck1(n); });
    }
}

void LevelButtons::LoadCheck1(int level) {
    RootFields& f = root_.fields();
    f.ssst = level;
    f.PlayingLevel.push(Value(level));
    root_.storeKey("ssst");
    root_.storeKey("PlayingLevel");
    // The table is asked for before the level loads, so its texts are there when it starts.
    textTables_.request(level);
    root_.catalogue().GameLoadfun1();
}

}  // namespace qm
