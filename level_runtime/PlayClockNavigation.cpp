// Navigation: presses on the level's timeline routed by the pressed object's name, the item
// highlights and the finished inner windows.
#include <algorithm>

#include "level_runtime/Art.h"
#include "level_runtime/HintEngine.h"
#include "level_runtime/LevelContainer.h"
#include "level_runtime/LevelSoundChannels.h"
#include "level_runtime/PlayClock.h"

namespace qm {

// Routes by the name of the exact object hit. The checks come first because route calls methods on
// gameMc directly, so a press that arrives after the level is detached has to end here.
void PlayClock::zoomFun(Event& event) {
    if (level_.detached() || !event.target) return;
    route(event.target->name());
}

void PlayClock::resetItemHighlights() {
    auto items = items_.from(level_.gameMc);
    if (!items) return;
    for (int n = 1; n <= level_.lists().inventaryitemcount; ++n) {
        // Slots are built on first use. Since n rises from 1, the vector already holds at least n
        // - 1 entries here, so one append is enough to fill slot n: with three items the first
        // call adds i1.oc, i2.oc and i3.oc, and later calls reuse them.
        if (highlights_.size() < static_cast<std::size_t>(n)) highlights_.emplace_back("i" + std::to_string(n) + ".oc");
        auto oc = highlights_[static_cast<std::size_t>(n - 1)].from(items);
        if (!oc) continue;
        oc->setFilters({});
        art::frame(oc, 1);
    }
}

void PlayClock::NewClickFun() {
    resetItemHighlights();
}

// Hides the object of each row whose test holds. The loop has no early exit, so several finished
// windows can go in one call.
void PlayClock::inerwindowfun() {
    LevelObjects* objects = level_.objects();
    if (!objects) return;
    for (const InnerWindowRow& row : level_.rows().finishedInnerWindows)
        if (row.test.holds(level_)) objects->visiblefalse(row.object);
}

void PlayClock::route(const std::string& name) {
    LevelContainer& l = level_;
    auto& gameMc = l.gameMc;
    LevelObjects* objects = l.objects();
    auto closePanel = [&] {
        auto panel = art::at(gameMc, "panell");
        art::visible(panel, false);
        art::frame(panel, 1);
    };

    if (name == "cong") {
        gameMc->gotoAndStop("cong");
        return;
    }
    if (name == "downbtn") {
        art::visible(l.panels().mcGamePlayUI, true);
        art::visible(art::at(gameMc, "mcContent"), true);
        art::visible(art::at(gameMc, "_mcScrollbar"), true);
        art::visible(l.panels().puzzle_design, false);
        l.setReomvFin(false);
        l.hints().GlowVisFalseFun();
        art::visible(art::at(gameMc, "Mtxt"), false);
        // The HUD and the scene are shown again before this jump. On a level whose timeline lacks
        // the back frame the playhead stays put, but the rest of the branch still runs.
        if (gameMc->hasLabel(l.navigation().backFrame)) gameMc->gotoAndStop(l.navigation().backFrame);
        NewClickFun();
        if (objects) objects->Groupinerfun();
        l.hints().hintfuncom();
        l.sounds().playsound("Mclosebtn");
        resetItemHighlights();
        art::visible(art::at(gameMc, "mcHintContainer"), false);
        return;
    }
    if (name == "closeBtn") {
        l.setReomvFin(false);
        l.hints().GlowVisFalseFun();
        if (objects) objects->GetLastBox();
        l.sounds().playsound("Mclosebtn");
        const NavigationRows& nav = l.rows().navigation;
        // With no inner window opened since the start, no item is recorded and none shows.
        if (nav.closeReshowsLastItem && l.navigation().lastFrame != nav.reshowExceptFrom &&
            !l.navigation().lastobj.empty())
            art::visible(art::at(gameMc, "mcContent.mcContainer." + l.navigation().lastobj), true);
        closePanel();
        for (int n = 1; n <= l.lists().inventaryitemcount; ++n)
            art::frame(art::at(l.panels().invUI_mc, "cell" + std::to_string(n)), 1);
        if (objects) {
            objects->GroupObjFun();
            objects->Groupinerfun();
        }
        NewClickFun();
        l.hints().hintfuncom();
        l.script().updatecheckFun();
        resetItemHighlights();
        art::visible(art::at(gameMc, "mcHintContainer"), false);
        art::alpha(art::at(l.panels().mcGamePlayUI, "s_hint"), 1);
        return;
    }
    if (name == "main1" || name == "main2" || name == "main3" || name == "main4" || name == "main5") {
        // The arrows main3 to main5 leave the item highlights as they are.
        if (name == "main1" || name == "main2") NewClickFun();
        l.hints().GlowVisFalseFun();
        if (gameMc->hasLabel(name)) gameMc->gotoAndStop(name);
        // Two seconds of quiet, then the music of whatever screen shows by then.
        l.sounds().stopMusic();
        l.after(kMusicBackMs, [this] { level_.sounds().gamesound(); });
        return;
    }
    // A successful find means the name is not empty, which front() needs, so the order of the two
    // tests matters. For example "zoom3" passes and "fzoom3" is dropped.
    if (name.find("zoom") != std::string::npos && name.front() != 'f') {
        l.hints().GlowVisFalseFun();
        const auto& places = l.rows().hintLocations;
        // Hint location ids count from 1: a name at index 2 of the list sets id 3. A name that is
        // not listed leaves the earlier id in force.
        if (auto it = std::find(places.begin(), places.end(), name); it != places.end())
            l.setHID(static_cast<int>(it - places.begin()) + 1);
        l.setReomvFin(false);
        l.sounds().playsound("Marrowsnd");
        closePanel();
        if (gameMc->hasLabel(name)) gameMc->gotoAndStop(name);
    }
}

}  // namespace qm
