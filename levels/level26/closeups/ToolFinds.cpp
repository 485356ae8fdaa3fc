#include "levels/level26/closeups/ToolFinds.h"

#include <cctype>
#include <memory>
#include <stdexcept>

#include "level_kit/closeups/CloseUpPanels.h"
#include "level_runtime/Art.h"
#include "level_runtime/HintEngine.h"
#include "level_runtime/LevelContainer.h"
#include "level_runtime/LevelSoundChannels.h"

namespace qm {

namespace {

// What HidPuzvar becomes with the six found (the tool-grid puzzle writes it too).
constexpr int kDrawerOpen = 2;

void setCaption(const std::shared_ptr<DisplayObject>& object, std::string text) {
    object->setCaptions(std::make_shared<const std::vector<std::string>>(std::vector<std::string>{std::move(text)}));
}

// The marker says where the finds go and how many are still to find; once this close-up's
// tool has landed there it says which tool that was. A find never shows in the bar: the bag
// counts it, and all six open the bag's secret drawer at the locked box.
void captionMarker(const std::shared_ptr<DisplayObject>& marker, const LevelContainer& level,
                   const ToolFindRow* found) {
    const int left = ToolFinds::left(level);
    std::string text =
        found ? std::string(1, static_cast<char>(std::toupper(found->tool[0]))) + found->tool.substr(1) + " is found"
              : "Where a found tool goes";
    text += left == 0   ? ": all six tools are found; the bag's secret drawer opens at the locked box"
            : left == 1 ? " (the bag counts it): 1 of the six tools is still to find"
                        : " (the bag counts it): " + std::to_string(left) + " of the six tools are still to find";
    setCaption(marker, std::move(text));
}

void fly(CloseUpPanels& panels, LevelContainer& level, const ToolFindRow& row,
         const std::shared_ptr<DisplayObject>& tool) {
    level.hints().GlowVisFalseFun();
    if (level.var(row.variable) >= row.foundAt) return;
    auto marker = art::at(panels.container(row.panel), "i1");
    if (!marker) return;
    level.sounds().playsoundk("invent");
    TweenOptions options;
    options.onComplete = [&level, &row, weak = std::weak_ptr<DisplayObject>(tool),
                          mark = std::weak_ptr<DisplayObject>(marker)] {
        level.setVar(row.variable, row.foundAt);
        if (auto m = mark.lock()) captionMarker(m, level, &row);
        ToolFinds::captionBag(level);
        // Gone from sight and from the finger too: where the marker leaves it (over the heads-up
        // hint button, for the rope of panel 5) a see-through tool would take the presses.
        if (auto t = weak.lock()) {
            t->setAlpha(0);
            t->setVisible(false);
        }
        ToolFinds::sixFindsCheck(level);
    };
    // The marker's coordinates as they are, whichever clip holds the tool.
    level.tweenLocked(tool, ToolFinds::kFlightMs, TweenTo{.x = marker->x(), .y = marker->y()}, options,
                      "the find flies to its place");
}

}  // namespace

const std::vector<ToolFindRow>& ToolFinds::rows() {
    static const std::vector<ToolFindRow> rows = {
        {1, "obj1", "puzzle1", 1, "the axe"},
        {2, "obj2", "puzzle2", 1, "the hook"},
        {3, "obj3", "puzzle3", 1, "the vacuum cleaner"},
        {4, "obj4", "puzzle4", 1, "the toy robot"},
        {5, "mc5.obj5a", "puzzle5a", 1, "the steel rope"},
        {6, "mc6.obj6", "puzzle6", 2, "the magnet"},
    };
    return rows;
}

const ToolFindRow& ToolFinds::row(int panel) {
    for (const ToolFindRow& r : rows())
        if (r.panel == panel) return r;
    throw std::out_of_range("close-up " + std::to_string(panel) + " holds no find");
}

void ToolFinds::arm(CloseUpPanels& panels, LevelContainer& level, int panel) {
    const ToolFindRow& r = row(panel);
    captionPlace(panels, level, panel);
    auto tool = art::at(panels.container(panel), r.clip);
    if (!tool) return;
    if (level.var(r.variable) >= r.foundAt) {
        tool->setVisible(false);
        return;
    }
    art::onPress(tool, "toolFind", [&panels, &level, &r, weak = std::weak_ptr<DisplayObject>(tool)] {
        if (auto t = weak.lock()) fly(panels, level, r, t);
    });
}

void ToolFinds::captionPlace(CloseUpPanels& panels, const LevelContainer& level, int panel) {
    if (auto marker = art::at(panels.container(panel), "i1")) captionMarker(marker, level, nullptr);
}

void ToolFinds::captionBag(const LevelContainer& level) {
    auto bag = art::at(level.panels().mcGamePlayUI, "bag");
    if (!bag) return;
    const int found = static_cast<int>(rows().size()) - left(level);
    std::string text = "Inventory";
    // The count comes first, so a window too small for the whole caption still shows it. Once
    // the box key has been used the drawer never opens again, and the count is done with.
    if (level.var("puzzle76") < 1)
        text += ": " + std::to_string(found) + "/6 tools found" + (found == 6 ? "; press it at the locked box" : "");
    setCaption(bag, std::move(text));
}

bool ToolFinds::allFound(const LevelContainer& level) {
    return level.var("puzzle1") >= 1 && level.var("puzzle2") >= 1 && level.var("puzzle3") >= 1 &&
           level.var("puzzle4") >= 1 && level.var("puzzle5") >= 2 && level.var("puzzle5a") >= 1 &&
           level.var("puzzle6") >= 2;
}

int ToolFinds::left(const LevelContainer& level) {
    int left = 0;
    for (const ToolFindRow& r : rows())
        if (level.var(r.variable) < r.foundAt) ++left;
    return left;
}

void ToolFinds::sixFindsCheck(LevelContainer& level) {
    if (allFound(level) && level.var("HidPuzvar") < kDrawerOpen) level.setVar("HidPuzvar", kDrawerOpen);
}

}  // namespace qm
