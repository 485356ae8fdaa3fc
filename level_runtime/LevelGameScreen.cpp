// The entry into play at "game": the in-level panels built or taken from the host's cache,
// the art of the game screen readied, the difficulty mode brought in line with the host's,
// the walkthrough link chosen, and play started.
#include <stdexcept>
#include <string>
#include <utility>

#include "level_runtime/Art.h"
#include "level_runtime/LevelComponents.h"
#include "level_runtime/LevelContainer.h"

namespace qm {

const std::vector<PanelRole>& LevelContainer::standardPanels() {
    static const std::vector<PanelRole> panels = {
        {"tweenbox", "invtweenbox5", "hidden_tweenbox", 4, ""},
        {"invUI_mc", "MinvUI5", "hidden_invUI_mc", 2, "mcContent.mcContainer.inventoryUI"},
        {"taskpan", "taskpan5", "hidden_taskpan", 2, "taskcompl.mpan"},
        {"zoomUI1", "zoomUI5", "hidden_zoomUI1", 0, ""},
        {"solveUI1", "solveUI5", "hidden_solveUI1", 0, ""},
        {"hintUI", "hint5", "hidden_hintUI", 0, ""},
        {"settingMc", "setting_mc5", "hidden_settingMc", 2, "S_mc"},
        {"Hand_mc1", "Hand_mc5", "hidden_Hand_mc1", 0, ""},
        {"hintGlow", "MHintani_mc6", "hidden_hintGlow", 0, ""},
        {"hintGlow1", "MHintani_mc11", "hidden_hintGlow1", 0, ""},
        {"hintGlow2", "MHintani_mc2", "hidden_hintGlow2", 0, ""},
        {"puzzle_design", "puzzle_design5", "hidden_puzzle_design", 2, "puzzlebtn"},
        {"mcGamePlayUI", "MfGamePlayUI5", "hidden_mcGamePlayUI", 2, "gamebtn"},
        {"GlowObjMc", "MGlow_mc", "hidden_GlowObjMc", 0, ""},
        {"level_comps", "level_comp1", "hidden_level_comps", 0, "level_comp"},
        {"pauseMc", "MPauseUI5", "hidden_pauseMc", 0, "pausebtn"},
        {"hintpanel", "MHintpanel", "hidden_hintpanel", 0, ""},
        {"Glitter", "hitspark", "Glitter", 0, ""},
        {"spark1", "hitspark", "hidden_spark1", 0, ""},
        {"spark2", "hitspark", "hidden_spark2", 0, ""},
        {"spark3", "hitspark", "hidden_spark3", 0, ""},
        {"spark4", "hitspark", "hidden_spark4", 0, ""},
        {"spark5", "hitspark", "hidden_spark5", 0, ""},
        {"newinv1", "newinv5", "hidden_newinv1", 0, "hiddenbox.hb"},
    };
    return panels;
}

const std::vector<PanelRole>& LevelContainer::panelRoles() const {
    return rows().panels.empty() ? standardPanels() : rows().panels;
}

std::shared_ptr<DisplayObject> LevelContainer::panel(std::string_view field) const {
    auto member = LevelPanels::slot(field);
    return member ? panels_.*member : nullptr;
}

void LevelContainer::setPanel(std::string_view field, std::shared_ptr<DisplayObject> made) {
    auto member = LevelPanels::slot(field);
    if (!member) throw std::invalid_argument("the level has no panel \"" + std::string(field) + "\"");
    panels_.*member = std::move(made);
}

void LevelContainer::gameHandler() {
    buildPanels();
    setUpGameArt();
    language_.col = host().session().strlanguageno();
    language_.csvDatafinal = host().session().csvData();
    panels_.Invbox = art::at(gameMc, "Invbox");
    art::visible(panels_.Invbox, true);
    art::frame(panels_.Invbox, rows().LastFNo);
    // The box only shows the item in hand; a press on it reaches the bag it overlaps.
    art::noInput(panels_.Invbox, true);
    // The pointer hand only points at the bag it lies over; a press on it reaches the bag.
    art::noInput(art::at(gameMc, "handmc"), true);
    panels_.mcContent = art::at(gameMc, "mcContent");
    for (int n = 1; n <= 4; ++n) art::noInput(art::at(panels_.mcContent, "Hhit" + std::to_string(n)));
    art::visible(panels_.Mtxt, false);
    modeSync();
    chooseWalkthroughLink();
    levelGameStart(*this);
}

void LevelContainer::buildPanels() {
    // A caching host keeps the panels of the first level of the run for every later one; a
    // reused panel with controls or counters goes through another frame and back to 1, so
    // its controls are made afresh and its own set-up runs again.
    const bool caching = host().session().hasProperty("isVersionNumber");
    PanelCache& cache = host().session().levelFields().panelCache;
    for (const PanelRole& role : panelRoles()) {
        auto slot = LevelPanels::slot(role.field);
        if (!slot) continue;
        std::shared_ptr<DisplayObject> made;
        if (caching) made = cache.get(role.cacheName);
        if (made) {
            if (role.resetFrame > 0) {
                art::frame(made, role.resetFrame);
                art::frame(made, 1);
            }
        } else {
            made = getClass(role.symbol);
            if (caching) cache.set(role.cacheName, made);
        }
        // A level that takes some panels afresh every time: the cache keeps the first one.
        if (role.freshEachEntry && caching) made = getClass(role.symbol);
        panels_.*slot = made;
        if (!role.holder.empty())
            if (auto holder = art::at(gameMc, role.holder)) holder->addChild(made);
        setUpPanel(role);
    }
}

void LevelContainer::setUpPanel(const PanelRole& role) {
    const std::string& f = role.field;
    if (f == "tweenbox") {
        art::stop(art::at(panels_.tweenbox, "mcSparkAnimation"));
    } else if (f == "invUI_mc") {
        // The cells are drawn behind the items: no press stops at them, their holder or the
        // item strip itself (which reaches past the bar's view); the items take their own.
        art::noInput(panels_.invUI_mc, true);
        for (DisplayObject* p = panels_.invUI_mc->parent(); p && p != gameMc.get() && p->name() != "mcContent";
             p = p->parent())
            p->setMouseEnabled(false);
        for (int n = 1; n <= lists_.inventaryitemcount; ++n) {
            auto cell = art::at(panels_.invUI_mc, "cell" + std::to_string(n));
            auto label = art::at(cell, "txt_mc");
            art::frame(cell, 1);
            art::frame(label, 1);
            art::noInput(cell);
            art::noInput(label);
            art::visible(art::at(label, "txtmc"), false);
        }
    } else if (f == "taskpan") {
        auto banner = art::at(gameMc, "taskcompl");
        art::frame(banner, 1);
        art::visible(banner, false);
        art::noInput(banner, true);
    } else if (f == "zoomUI1") {
        art::noInput(panels_.zoomUI1, true);
    } else if (f == "settingMc") {
        art::visible(panels_.settingMc, false);
    } else if (f == "hintGlow" || f == "hintGlow2") {
        art::frame(panel(f), 2);
    } else if (f == "puzzle_design") {
        art::visible(panels_.puzzle_design, false);
        wirePuzzleBar(*this);
        art::visible(art::at(panels_.puzzle_design, "hint_btn.txt"), true);
        art::visible(art::at(panels_.puzzle_design, "skipbtn.txt"), true);
    } else if (f == "mcGamePlayUI") {
        // The display covers the whole screen, but only its controls take taps: a press on
        // the scene between them reaches the scene (neither the display nor its holder
        // takes it for itself).
        panels_.mcGamePlayUI->setMouseEnabled(false);
        if (DisplayObject* holder = panels_.mcGamePlayUI->parent(); holder && holder != gameMc.get())
            holder->setMouseEnabled(false);
        // The drag guards lie over the bag, the hint button, the menu and the pause button; a
        // drag tests them by overlap, and a tap goes through them to the button.
        for (const char* zone : {"hit1", "hit2", "hit3", "hit4"})
            art::noInput(art::at(panels_.mcGamePlayUI, zone), true);
        art::frame(art::at(panels_.mcGamePlayUI, "taskl"), 1);
        if (rows().bagToFirstFrame) art::frame(art::at(panels_.mcGamePlayUI, "bag"), 1);
        art::label(art::at(panels_.mcGamePlayUI, "Ltxt1"), language_.Language);
        art::label(art::at(panels_.mcGamePlayUI, "Ltxt2"), language_.Language);
        art::visible(art::at(panels_.mcGamePlayUI, "txtobject_mc"), false);
        art::visible(art::at(panels_.mcGamePlayUI, "hint_btn.txt"), false);
        wireHeadsUpDisplay(*this);
    } else if (f == "GlowObjMc") {
        art::visible(panels_.GlowObjMc, false);
    } else if (f == "level_comps") {
        art::stop(panels_.level_comps);
        art::visible(panels_.level_comps, false);
    } else if (f == "pauseMc") {
        art::frame(panels_.pauseMc, 1);
        // Drawn over the display's pause button: a press goes through it and its holder to the button.
        art::noInput(panels_.pauseMc, true);
        if (DisplayObject* holder = panels_.pauseMc->parent(); holder && holder != gameMc.get())
            holder->setMouseEnabled(false);
    } else if (f == "hintpanel") {
        art::noInput(panels_.hintpanel, true);
        art::frame(panels_.hintpanel, 2);
    }
}

void LevelContainer::setUpGameArt() {
    panels_._tween = art::at(gameMc, "_tween");
    art::visible(art::at(gameMc, "ss"), false);
    panels_.Mtxt = art::at(gameMc, "Mtxt");
    for (const char* name : {"Mtxt", "p_mc", "pobjMc", "pobjMc1"}) art::noInput(art::at(gameMc, name), true);
    panels_._mcScrollbar = art::at(gameMc, "_mcScrollbar");
    for (const char* name : {"DownHintpath_mc", "InvenHintpath_mc"}) {
        auto overlay = art::at(gameMc, name);
        art::visible(overlay, false);
        art::noInput(overlay, true);
        art::frame(overlay, 1);
    }
    art::visible(art::at(gameMc, "BGHintpath_mc"), false);
    auto freeZoom = art::at(gameMc, "FreeZoomHintpath_mc");
    art::visible(freeZoom, false);
    art::frame(freeZoom, 1);
    auto hintText = art::at(gameMc, "mcHintContainer");
    art::visible(hintText, false);
    art::frame(hintText, 1);
}

void LevelContainer::modeSync() {
    // Saved progress belongs to the mode it was made in; in another mode (or none recorded)
    // the level starts over.
    if (host().menus().isChanged(mode_._Hardmode, mode_._Mediummode)) resetAndClear();
    const LevelRuntimeFields& fields = host().session().levelFields();
    if (fields.Hardmode) {
        mode_._Hardmode = true;
        mode_._Mediummode = false;
    } else if (fields.Mediummode) {
        mode_._Hardmode = false;
        mode_._Mediummode = true;
    } else {
        return;
    }
    store("_Hardmode", Value(mode_._Hardmode));
    store("_Mediummode", Value(mode_._Mediummode));
}

void LevelContainer::chooseWalkthroughLink() {
    const WalkthroughLinks& links = rows().walkthrough;
    const std::string* link = nullptr;
    if (mode_._Hardmode)
        link = mode_.dynamicgame ? &links.hardBranchOn : &links.hardBranchOff;
    else if (mode_._Mediummode && !(mode_.dynamicgame && links.mediumKeepsLinkOnBranch))
        link = &links.medium;
    if (!link) return;
    Value& list = host().session().levelFields().arrWalkthroughUrl;
    const int level = host().session().ssst();
    // The list has one entry per level; a list that is not built yet gets none.
    if (list.isArray() && level >= 0 && static_cast<std::size_t>(level) < list.size()) list.setAt(level, Value(*link));
}

void LevelContainer::SupFun() {
    if (gameMc->currentLabel() == "cong") return;
    if (gameMc->currentLabel() == "zoom12") levelHintClose(*this);
}

void LevelContainer::Earn_btnfun() {
    levelHintsOff(*this);
    navigation_.reomvFin = false;
    interfaceSound("Marrowsnd");
    host().menus().EarnPanelFun();
}

void LevelContainer::interfaceSound(const std::string& name) {
    levelInterfaceSound(*this, name);
}

}  // namespace qm
