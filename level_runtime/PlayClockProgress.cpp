// Progress: a step by the level's rule and the bar on the HUD.
#include <cmath>

#include "level_runtime/Art.h"
#include "level_runtime/LevelContainer.h"
#include "level_runtime/PlayClock.h"

namespace qm {

namespace {
int roundHalfUp(double v) {
    return static_cast<int>(std::floor(v + 0.5));
}
}  // namespace

void PlayClock::NProgresscheck() {
    const int points = level_.script().progressPoints(level_.progress().procount);
    // A rule that gives nothing at this point (a story branch not chosen yet) changes nothing.
    if (points <= 0) return;
    level_.setProcount(level_.progress().procount + points);
    NProgresscheck1();
}

int PlayClock::barFrame(int procount, int frames, bool finished) {
    if (frames < 1) return 1;
    if (finished) return frames;
    const int frame = roundHalfUp(static_cast<double>(procount) * 100.0 / frames);
    return frame < 1 ? 1 : frame > frames ? frames : frame;
}

int PlayClock::barPercent(int frame, int frames) {
    return frames < 1 ? 0 : roundHalfUp(static_cast<double>(frame) * 100.0 / frames);
}

void PlayClock::NProgresscheck1() {
    auto bar = art::at(level_.panels().mcGamePlayUI, "progressbar");
    art::stop(bar);
    art::text(art::at(bar, "Txt"), "0");
    if (level_.hasHost() && level_.host().session().hasProperty("databaseprogress"))
        level_.host().reports().level_progress();
    Clip* clip = art::clip(bar);
    if (level_.progress().procount < 1 || !clip) return;
    const int frame = barFrame(level_.progress().procount, clip->totalFrames(), level_.script().progressFinished());
    clip->gotoAndStop(frame);
    art::text(art::at(bar, "Txt"), std::to_string(barPercent(clip->currentFrame(), clip->totalFrames())));
}

}  // namespace qm
