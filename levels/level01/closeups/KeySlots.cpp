#include "levels/level01/closeups/KeySlots.h"

#include <memory>
#include <string>

#include "level_kit/closeups/CloseUpPanels.h"
#include "level_runtime/Art.h"
#include "level_runtime/LevelContainer.h"
#include "level_runtime/LevelSoundChannels.h"
#include "level_runtime/LevelTexts.h"
#include "level_runtime/SecretDrawer.h"
#include "levels/level01/closeups/CloseUpActions.h"

namespace qm {

namespace {

constexpr int kWrongKeyMessage = 23;

std::shared_ptr<Clip> slot(CloseUpPanels& panels, int k) {
    auto found = art::at(panels.stepClip(KeySlots::kPanel), "a" + std::to_string(k));
    return found && found->asClip() ? std::static_pointer_cast<Clip>(found) : nullptr;
}

void promptAndMarker(CloseUpPanels& panels, LevelContainer& level) {
    auto steps = panels.stepClip(KeySlots::kPanel);
    if (auto objtext = art::at(steps, "objtext"))
        objtext->addEventListener(EventType::PointerDown, "needobjtext",
                                  [&level](Event&) { level.texts().needobjtext(); });
    if (auto spark = art::at(steps, "spark"); spark && level.spark1) spark->addChild(level.spark1);
}

// "a1" of slot k.
void slotStart(CloseUpPanels& panels, LevelContainer& level, int k) {
    auto s = slot(panels, k);
    if (!s) return;
    s->stop();
    level.enabletrue();
    if (k == KeySlots::kRightKey && level.var("puzzle27") >= 2) {
        s->gotoAndStop("a2");
        return;
    }
    promptAndMarker(panels, level);
}

// "a2" of slot k: the key's animation has ended.
void slotEnd(CloseUpPanels& panels, LevelContainer& level, int k) {
    auto s = slot(panels, k);
    if (!s) return;
    s->stop();
    level.enabletrue();
    if (k != KeySlots::kRightKey) {
        level.texts().MFuntxt(kWrongKeyMessage);
        return;
    }
    auto steps = panels.stepClip(KeySlots::kPanel);
    art::visible(art::at(steps, "objtext"), false);
    art::visible(art::at(level.gameMc, "handmc"), false);
    art::visible(art::at(steps, "obj43"), true);
    closeups::offerObject(panels, level, KeySlots::kPanel, "mc27.mc27a.obj43", 43, "puzzle27", 3);
    level.drawer().slideClosed();
}

}  // namespace

void KeySlots::arm(CloseUpPanels& panels, LevelContainer& level) {
    // The pointer hand of an inventory hint shows again only while the drawer still waits
    // closed for the right key.
    auto hand = art::at(level.gameMc, "handmc");
    art::visible(hand, false);
    auto drawer = art::at(level.gameMc, "hiddenbox");
    if (hand && drawer && drawer->x() <= 0 && level.var("puzzle75") < 1 && level.var("HidPuzvar") >= 2)
        hand->setVisible(true);
    // The large gear lies behind the locked back of the fireplace: it shows, and can be taken,
    // only once the right key has opened it.
    if (level.var("puzzle27") < 2) art::visible(art::at(panels.stepClip(kPanel), "obj43"), false);
    for (int k = 1; k <= kSlots; ++k) {
        auto s = slot(panels, k);
        if (!s) continue;
        s->gotoAndStop(1);
        s->addFrameScript("a1", [&panels, &level, k] { slotStart(panels, level, k); });
        s->addFrameScript("a2", [&panels, &level, k] { slotEnd(panels, level, k); });
        if (s->hasLabel("s1")) s->addFrameScript("s1", [&level] { level.sounds().playsoundk("watersound"); });
    }
}

}  // namespace qm
