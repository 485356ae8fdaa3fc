/*
 * Builds the road's parts around one root and one level host and wires them together through
 * callbacks. The constructor hands the game page a text table request that ends at the level page,
 * and hands the bookkeeping a getter for whichever level the game page has attached. The remaining
 * methods combine several parts in one call or write a root field for the economy and the online
 * services.
 */
#include "catalogue/LevelRoad.h"

#include "catalogue/congratulation/CongratulationScreen.h"
#include "core/RootHost.h"
#include "core/state/RootFields.h"
#include "level_runtime/HostedLevel.h"
#include "level_runtime/LevelHost.h"
#include "platform/sound/SoundService.h"

namespace qm {

// The initialisers read config_, not config, which has already been moved from. The bookkeeping's
// getter dereferences gamePage_, which is still null at this point and is filled in the body, so
// it must not be called before then.
LevelRoad::LevelRoad(RootHost& root, LevelHost& host, Config config, std::unique_ptr<StartupCatalogue> menus)
    : root_(root),
      host_(host),
      config_(std::move(config)),
      menus_(std::move(menus)),
      store_(root, config_.listedVersion),
      levelPage_(root, config_.packageDir),
      languageScreen_(root, host),
      downloads_(root, store_, config_.signingKeyHex),
      bookkeeping_(root, store_, [this] { return gamePage_->attachedLevel().get(); }) {
    if (config_.builtInLevels) config_.builtInLevels(builtIns_, config_.packageDir);
    GamePage::Config page;
    page.sharedSpace = config_.sharedSpace;
    page.signingKeyHex = config_.signingKeyHex;
    page.bridge = config_.bridge;
    page.attached = config_.attached;
    page.requestTextTable = [this](int level) { levelPage_.requestTextTable(level); };
    page.storageLoadMs = config_.storageLoadMs;
    gamePage_ = std::make_unique<GamePage>(root, host, store_, builtIns_, std::move(page));
    congratulation_ = std::make_shared<CongratulationScreen>(root, host, config_.packageDir);
    bookkeeping_.setCongratulation(congratulation_);
}

LevelRoad::~LevelRoad() = default;

void LevelRoad::offerPendingReward() {
    congratulation_->offerPendingReward();
}

void LevelRoad::Titlecontinuefun1() {
    languageScreen_.Titlecontinuefun1(gamePage_->attachedLevel().get(), config_.bridge ? config_.bridge() : nullptr);
}

void LevelRoad::FromccodeNplayagnfn() {
    // The in-level restart: the level's saved state goes, so it starts from its beginning.
    if (root_.fields().nextstop) return;
    root_.sound().stopAll();
    // Its band entry too: the game page takes the record from the band.
    host_.reports().storeData1(Value::object());
}

void LevelRoad::GameLoadfun() {
    root_.ClickSound();
    menus_->GameLoadfun1();
}

// ---- what the economy and the online services set

void LevelRoad::setLevelComplete(bool complete) {
    // This setter and the four after it change only the root field; unlike GameLoadfun1, they
    // don't pass it to store().
    root_.fields().levelComplete = complete;
}
void LevelRoad::setSt1(std::int32_t level) {
    root_.fields().st1 = level;
}
void LevelRoad::setNewgameswf(bool loaded) {
    root_.fields().newgameswf = loaded;
}
void LevelRoad::setAdloaded(bool loaded) {
    root_.fields().adloaded = loaded;
}
void LevelRoad::setLevelRewardPromo(bool shown) {
    root_.fields().LevelRewardPromo = shown;
}

}  // namespace qm
