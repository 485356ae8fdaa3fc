#include "catalogue/LevelRoad.h"

#include "core/RootHost.h"
#include "core/state/RootFields.h"
#include "economy/EconomyServices.h"
#include "level_runtime/Art.h"
#include "level_runtime/LevelAttach.h"
#include "level_runtime/LevelContainer.h"
#include "level_runtime/library/HostLists.h"
#include "levels/level01/Level1Module.h"
#include "platform/sound/SoundService.h"

namespace qm {

LevelRoad::LevelRoad(RootHost& root, LevelHost& host, Config config, std::unique_ptr<CatalogueServices> menus)
    : root_(root),
      host_(host),
      config_(std::move(config)),
      menus_(std::move(menus)),
      owner_(root.loop().newOwner()),
      loader_(LevelModuleHost{&root.loop(), config_.sharedSpace, [&root] { root.sound().stopAll(); }}, builtIns_,
              config_.signingKeyHex),
      buttons_(root, config_.packageDir, [this](int level) { return loader_.isBuiltIn(level); }) {
    builtIns_.add(level1ModuleEntry(), config_.packageDir / level1ManifestName());
}

LevelRoad::~LevelRoad() {
    root_.loop().cancelOwner(owner_);
    if (root_clip_) root_clip_->removeEventListener(EventType::RemovedFromStage, "levelLeft");
    if (level_) LevelAttach::release(*level_);
}

void LevelRoad::CheckFileValidate() {
    menus_->CheckFileValidate();
    const int level = root_.fields().ssst;
    if (!loader_.isBuiltIn(level)) return;
    root_.loop().clearTimer(pendingLoad_);
    pendingLoad_ = root_.loop().setTimeout(kLoadingBoardMs, [this, level] {
        pendingLoad_ = 0;
        loadLevel(level);
    }, owner_);
}

void LevelRoad::goTotalLevel() {
    menus_->goTotalLevel();
    buttons_.wire();
}

void LevelRoad::LHomebtn_fun() {
    root_.loop().clearTimer(pendingLoad_);
    pendingLoad_ = 0;
    menus_->LHomebtn_fun();
}

bool LevelRoad::loadLevel(int level) {
    if (module_ || !loader_.isBuiltIn(level) || !config_.bridge || !config_.bridge()) return false;
    LevelModuleLoad load = loader_.load(level);
    if (!load.ok()) return false;
    module_ = std::move(load.module);
    FileAfterloaded();
    return true;
}

void LevelRoad::FileAfterloaded() {
    RootFields& f = root_.fields();
    const int n = f.ssst;
    // Glitter: on where it was switched on; on the first level ever, on and free.
    f.glitter_on = listHoldsLevel(f.arrGliterEnabled, n);
    if (!f.initialGliter_show) {
        f.glitter_on = true;
        f.arrGliterEnabled.push(Value(n));
        f.arrGlitercoindeducted.push(Value(n));
        f.initialGliter_show = true;
        for (const char* key : {"arrGliterEnabled", "arrGlitercoindeducted", "initialGliter_show"}) root_.storeKey(key);
    }
    f.LevelOpenedArr.push(Value(n));
    f.RarrWaitingRemove.push(Value(n));
    f.lastEntryNo = n;

    root_clip_ = module_->root();
    auto holder = root_.instance("MC1");
    if (!root_clip_ || !holder) {
        root_clip_.reset();
        unload();
        return;
    }
    // In MC1 the root's timeline starts and places the engine.
    holder->setVisible(true);
    holder->addChild(root_clip_);
    level_ = std::dynamic_pointer_cast<LevelContainer>(root_clip_->find("gamecontainer"));
    if (!level_) {
        holder->removeChild(root_clip_.get());
        root_clip_.reset();
        unload();
        return;
    }
    // Leaving MC1 (MainMenu's detach) is the level's end.
    root_clip_->addEventListener(EventType::RemovedFromStage, "levelLeft", [this](Event&) { levelLeft(); });
    if (config_.attached) config_.attached(module_->space(), level_);
    LevelAttach::handOver(host_, *level_, config_.bridge(), n);
    root_.economy().updateCoins();
    LevelAttach::enterPlay(*level_);
}

void LevelRoad::Titlecontinuefun1() {
    menus_->Titlecontinuefun1();
    if (!level_ || !root_.levelAttached()) return;
    LevelAttach::changeLanguage(host_, *level_, config_.bridge());
    if (level_->gameMc->currentLabel() == "start") {
        art::label(art::at(level_->gameMc, "Ttxt1"), root_.fields().Language);
        host_.eneryadded();
    }
}

void LevelRoad::levelLeft() {
    if (!level_) return;
    LevelAttach::release(*level_);
    root_clip_->removeEventListener(EventType::RemovedFromStage, "levelLeft");
    level_.reset();
    root_clip_.reset();
    if (config_.attached) config_.attached(nullptr, nullptr);
    root_.loop().post([this] { unload(); }, owner_);
}

void LevelRoad::unload() {
    if (module_) module_->unload();
    module_.reset();
}

}  // namespace qm
