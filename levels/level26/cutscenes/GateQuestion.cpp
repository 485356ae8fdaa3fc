#include "levels/level26/cutscenes/GateQuestion.h"

#include "level_kit/closeups/CloseUpPanels.h"
#include "level_runtime/Art.h"
#include "level_runtime/HintEngine.h"
#include "level_runtime/LevelContainer.h"
#include "level_runtime/LevelTexts.h"

namespace qm {

namespace {

constexpr double kDelayMs = 300;   // from an opening to the question
constexpr int kBirdInTheWay = 21;  // the bird's message after the answer

}  // namespace

GateQuestion::GateQuestion(LevelContainer& level, CloseUpPanels& panels)
    : level_(level), panels_(panels), question_(level, {"atxt", {"yes", "no"}, false}), visit_(level) {}

void GateQuestion::closeFollowsQuestion(LevelContainer& level) {
    auto box = art::at(level.gameMc, "atxt");
    const bool asking = box && box->visible();
    if (auto close = art::at(level.gameMc, "panell.but")) {
        close->setMouseEnabled(!asking);
        close->setMouseChildren(!asking);
    }
}

bool GateQuestion::gateShows() const {
    return panels_.showing() && panels_.frame() == kPanel;
}

void GateQuestion::setUp() {
    // A scene entry also sets up the hidden gate a "no" left behind: nothing of it shows then.
    const bool shows = gateShows();
    if (shows && level_.var("puzzle26c") >= 1 && level_.var("puzzle25") < 1) level_.texts().MFuntxt(kBirdInTheWay);
    // The set-up runs twice an opening: a fresh visit each time, so one delay, the later one.
    visit_.enter();
    if (shows) visit_.after(kDelayMs, [this] { ask(); });
    if (level_.var("puzzle25") >= 1) art::visible(art::at(panels_.container(kPanel), "bird"), false);
}

void GateQuestion::ask() {
    // Asked over the gate only: a gate closed within the delay is asked at its next opening.
    if (level_.var("puzzle26c") >= 1 || !gateShows()) return;
    level_.hints().GlowVisFalseFun();
    question_.show([this] { yesfun(); }, [this] { nofun(); });
    closeFollowsQuestion(level_);
}

bool GateQuestion::answer(const char* flag, bool branch) {
    if (level_.detached() || level_.var("puzzle26c") >= 1) return false;
    question_.hide();
    closeFollowsQuestion(level_);
    level_.setVar(flag, 1);
    level_.setVar("puzzle26c", 1);
    level_.setBranch(branch);
    return true;
}

void GateQuestion::yesfun() {
    if (!answer("puzzle26a", true)) return;
    for (const char* spot : {"mov20", "mov22", "mov23", "mov24", "mov25"})
        art::visible(art::at(level_.gameMc, spot), true);
    level_.chooseWalkthroughLink();
}

void GateQuestion::nofun() {
    if (!answer("puzzle26b", false)) return;
    art::visible(art::at(level_.gameMc, "mov26"), false);
    art::visible(art::at(level_.gameMc, "mov27"), true);
    art::visible(art::at(level_.gameMc, "mov28"), true);
    // Closed at once, without the close: the scene is not refreshed.
    art::visible(panels_.panelClip(), false);
}

}  // namespace qm
