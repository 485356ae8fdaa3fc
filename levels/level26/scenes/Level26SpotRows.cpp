#include "levels/level26/scenes/Level26SpotRows.h"

#include <string>

namespace qm {

namespace {

constexpr int kJackNeedsItsObject = 26;
constexpr int kFluidNeedsItsFluid = 14;
constexpr int kDoorRemark = 1;

// A tap that plays the spot on from its rest and saves `value`.
SpotTap step(const std::string& variable, int value, VarTest when = {}) {
    SpotTap t;
    t.when = std::move(when);
    t.variable = variable;
    t.value = value;
    return t;
}

// A tap that only remarks on what the spot still needs.
SpotTap remark(int message, VarTest when = {}, std::string child = {}) {
    SpotTap t;
    t.when = std::move(when);
    t.child = std::move(child);
    t.message = message;
    return t;
}

SpotRest moveOnAt(VarTest done, std::optional<SpotTap> tap = std::nullopt) {
    SpotRest r;
    r.moveOn = std::move(done);
    r.tap = std::move(tap);
    return r;
}

SpotSpec spot(std::string name, std::string scene, std::string clip, std::vector<SpotRest> rests,
              std::vector<std::string> cues = {}) {
    SpotSpec s;
    s.name = std::move(name);
    s.scene = std::move(scene);
    s.clip = std::move(clip);
    s.rests = std::move(rests);
    s.soundCues = std::move(cues);
    return s;
}

// A fluid cap of scene 5: opened by a tap, filled by its object (a drop row), closed by a tap.
// `opensWhen` holds the first tap back (the third cap waits for the swipe).
SpotSpec fluid(std::string name, std::string clip, const std::string& variable, VarTest opensWhen = {}) {
    return spot(std::move(name), "main5", std::move(clip),
                {moveOnAt({{ge(variable, 1)}}, step(variable, 1, std::move(opensWhen))),
                 moveOnAt({{ge(variable, 2)}}, remark(kFluidNeedsItsFluid, {{lt(variable, 2)}})),
                 moveOnAt({{ge(variable, 3)}}, step(variable, 3)), SpotRest{}},
                {"bottlecap", "swoosh", "waterpour"});
}

}  // namespace

std::vector<SpotSpec> level26SpotSpecs() {
    std::vector<SpotSpec> specs;

    {
        SpotTap open = step("puzzle4d", 1);
        open.progressStep = true;
        SpotRest opened;
        opened.visibility = {{"zoom3", {{ge("HidPuzvar2", 2)}}, false, false}};
        specs.push_back(spot("drawer", "main2", "mc1", {moveOnAt({{ge("puzzle4d", 1)}}, open), opened}, {"beddraw"}));
    }
    {
        SpotRest perched;
        perched.moveOn = VarTest{{ge("bird2", 1)}};
        // The yard's first visit: the bird takes off as the yard shows, input held until it
        // has flown.
        perched.playOn = SpotPlayOn{{{lt("bird2", 1)}}, "", true};
        SpotRest flown;
        flown.sets = {{{{lt("bird2", 1)}}, {{"bird2", 1}}}};
        SpotSpec bird = spot("bird", "main3", "bird", {perched, flown}, {"birdfly"});
        bird.preset = SpotPreset{{{ge("puzzle25", 1)}}, "a3"};
        specs.push_back(std::move(bird));
    }
    {
        SpotRest raised = moveOnAt({{ge("puzzle40", 4)}});
        raised.visibility = {{"mov40", {{lt("puzzle40", 4)}}, true, true}};
        specs.push_back(spot(
            "jack", "main4", "mc1",
            {moveOnAt({{ge("puzzle4a", 1)}}, remark(kJackNeedsItsObject, {{lt("puzzle4a", 1)}})), raised, SpotRest{}},
            {"jack"}));
    }
    {
        // Close-up 40 done while the bonnet was never seen open since: it shows closed again.
        SpotRest closed = moveOnAt({{ge("puzzle4c", 1)}}, step("puzzle4c", 1));
        closed.sets = {{{{ge("puzzle40", 4), lt("puzzle40a", 1)}}, {{"puzzle4c", 0}}}};
        SpotRest open = moveOnAt({{ge("puzzle5e", 3), ge("puzzle5d", 3), ge("puzzle5b", 3), ge("puzzle5f", 1)}});
        open.sets = {{{{ge("puzzle40", 4)}}, {{"puzzle40a", 1}}}};
        specs.push_back(spot("bonnet", "main4", "mc3", {closed, open, SpotRest{}}));
    }
    specs.push_back(fluid("fluid1", "mc1", "puzzle5e"));
    specs.push_back(fluid("fluid2", "mc2", "puzzle5b"));
    specs.push_back(fluid("fluid3", "mc4", "puzzle5d", {{ge("puzzle5f", 1)}}));
    {
        // Wiped once, it shows wiped on every later visit (object 33 is used up by then).
        SpotRest wiped;
        wiped.sets = {{{}, {{"puzzle5f", 1}}}};
        specs.push_back(spot("swipe", "main5", "mc3", {moveOnAt({{ge("puzzle5f", 1)}}), wiped}, {"swipe"}));
    }
    {
        // The timing jump game's reward sets puzzle101 to 1 and opens the door (door1); the
        // open door records 2, so later visits show it open without the opening again. Before
        // the game is won nothing arms the door.
        SpotRest shut;
        shut.moveOn = VarTest{{ge("puzzle101", 2)}};
        shut.playOn = SpotPlayOn{{{eq("puzzle101", 1)}}, "glow1"};
        shut.tap = remark(kDoorRemark, {}, "hit");
        SpotRest open;
        open.sets = {{{{lt("puzzle101", 2)}}, {{"puzzle101", 2}}}};
        open.tap = remark(kDoorRemark, {}, "hit");
        SpotSpec door = spot("door", "main1", "door", {shut, open});
        door.refreshWhen = VarTest{{ge("puzzle101", 1)}};
        specs.push_back(std::move(door));
    }
    return specs;
}

}  // namespace qm
