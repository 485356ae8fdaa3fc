// The star animation of the congratulation panel. The star clip stands at "s1" when the steps
// are bound, so the first step runs at the next redraw; each step lights a little more, with
// "starfix", until the count earned is met, while the screen takes no input. At "s8" the
// small stars of the count stay, the reward check is scheduled and, without a reward pending,
// the post-level pop-ups run; then the big star of the count celebrates a new top star.
#include <string>

#include "catalogue/congratulation/CongratulationScreen.h"
#include "core/RootHost.h"
#include "core/state/RootFields.h"
#include "core/subsystems/CatalogueServices.h"
#include "level_runtime/Art.h"
#include "level_runtime/LevelHost.h"

namespace qm {

namespace {

constexpr const char* kStepLabels[] = {"s1", "s2", "s3", "s4", "s5", "s6", "s8"};

}  // namespace

void CongratulationScreen::starnewfun() {
    Clip* star = art::clip(art::at(panel(), "star"));
    if (!star) return;
    for (int step = 0; step < 7; ++step)
        if (star->hasLabel(kStepLabels[step]))
            star->addFrameScript(kStepLabels[step], [this, step] { starStep(step); });
}

void CongratulationScreen::starStep(int step) {
    auto p = panel();
    auto starObject = art::at(p, "star");
    Clip* star = art::clip(starObject);
    if (!star) return;
    const RootFields& f = host_.fields();
    const int count = static_cast<int>(f.starCount);
    const std::string level = std::to_string(f.ssst);
    if (step == 6) {
        starsSettled();
        return;
    }
    if (step == 5) {
        input(true);
        star->stop();
        for (int k = 1; k <= 5; ++k) art::frame(art::at(starObject, "s" + std::to_string(k)), 2);
        if (count == 3)
            for (int k : {4, 5}) art::frame(art::at(starObject, "s" + std::to_string(k)), 1);
        art::text(art::at(starObject, "levelNo.txt"), level);
        star->gotoAndStop("s8");
        return;
    }
    art::text(art::at(starObject, "levelNo.txt"), level);
    star->stop();
    if (step == 0) {
        input(false);
        art::visible(art::at(p, "reward"), false);
    }
    // "s3", "s4" and "s5" end the run for one, two and three stars.
    if (step >= 2 && count == step - 1) {
        input(true);
        star->gotoAndStop("s6");
    } else {
        star->gotoAndPlay(kStepLabels[step]);
    }
    level_.sounds().Playsound("starfix");
}

void CongratulationScreen::starsSettled() {
    auto starObject = art::at(panel(), "star");
    const RootFields& f = host_.fields();
    const int count = static_cast<int>(f.starCount);
    for (int k = 1; k <= 3; ++k) art::visible(art::at(starObject, "s" + std::to_string(k)), false);
    for (int k = 1; k <= count && k <= 5; ++k) art::visible(art::at(starObject, "s" + std::to_string(k)), true);
    input(true);
    for (int k = 1; k <= 3; ++k) {
        auto big = art::at(starObject, "ss" + std::to_string(k));
        art::visible(big, false);
        art::frame(big, 1);
    }
    if (!f.getkey) popups_.congpanelvisible();
    reward_.keyanimation();
    bindBigStars();
}

// Bound while each big star stands on "a1": the step runs at the next redraw.
void CongratulationScreen::bindBigStars() {
    auto starObject = art::at(panel(), "star");
    for (int k = 1; k <= 3; ++k) {
        Clip* big = art::clip(art::at(starObject, "ss" + std::to_string(k)));
        if (!big) continue;
        if (big->hasLabel("a1")) big->addFrameScript("a1", [this, k] { bigStarStep(k); });
        if (big->totalFrames() >= 3) big->addFrameScript(3, [this] { recordStarFlags(); });
        for (const char* beat : {"b1", "b2", "b3"})
            if (big->hasLabel(beat)) big->addFrameScript(beat, [this] { level_.sounds().Playsound("starfix"); });
        if (big->hasLabel("a2"))
            big->addFrameScript("a2", [this, big] {
                big->stop();
                bigStarSettled();
            });
    }
}

void CongratulationScreen::bigStarStep(int k) {
    auto big = art::at(panel(), "star.ss" + std::to_string(k));
    Clip* clip = art::clip(big);
    if (!clip) return;
    clip->stop();
    const RootFields& f = host_.fields();
    if (k != static_cast<int>(f.starCount)) return;
    big->setVisible(true);
    if (f.starplay) {
        input(false);
        clip->gotoAndPlay("a1");
    } else {
        input(true);
    }
}

void CongratulationScreen::bigStarSettled() {
    RootFields& f = host_.fields();
    input(true);
    f.starplay = false;
    host_.catalogue().SttarCountFun();
}

}  // namespace qm
