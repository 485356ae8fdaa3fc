// The title: "Title1", its set-up once per run, and "Title" at every return. The buttons
// open the menus, the store, the star track and the other titles' page; the counters show
// the four balances; the update badge tells of a newer version or an announced new game.
// Adding a handler a button already has adds nothing, so "Title" wires everything again at
// each visit and still leaves one handler per button.
#include <nlohmann/json.hpp>

#include "core/GameRoot.h"
#include "core/RootFrames.h"
#include "core/subsystems/CatalogueServices.h"
#include "core/subsystems/EconomyServices.h"
#include "core/subsystems/OnlineServices.h"
#include "core/title/UpdateBadge.h"
#include "level_runtime/HostedLevel.h"
#include "platform/device/PackageFile.h"
#include "platform/display/TextField.h"

namespace qm {

namespace {

constexpr const char* kPromotedGamesFile = "PromotedGames.json";
constexpr int kPromotedGames = 13;
constexpr int kDownloadLoaders = 250;
// The wheel's nine stopping angles: two full turns, then every eighth of a turn once more.
constexpr double kWheelTurns = 720;
constexpr double kWheelStep = 45;
constexpr int kWheelAngles = 9;

// The store links of the other titles, index 1 to 13 ("" at 0). They come with the package
// (data/PromotedGames.json); a missing or broken entry leaves that strip frame without a link.
Value promotedGames(const std::filesystem::path& packageDir) {
    const std::optional<std::string> text = readPackageFile(packageDir / kPromotedGamesFile);
    const nlohmann::json file = nlohmann::json::parse(text.value_or(""), nullptr, false);
    const nlohmann::json* links = file.is_object() && file.contains("storeLinks") ? &file["storeLinks"] : nullptr;
    Value list = Value::array();
    list.push(Value(""));
    for (int i = 0; i < kPromotedGames; ++i) {
        const auto at = static_cast<std::size_t>(i);
        const bool text = links && links->is_array() && at < links->size() && (*links)[at].is_string();
        list.push(Value(text ? (*links)[at].get<std::string>() : std::string()));
    }
    return list;
}

Value wheelAngles() {
    Value angles = Value::array();
    for (int i = 0; i < kWheelAngles; ++i) angles.push(Value(kWheelTurns + kWheelStep * i));
    return angles;
}

}  // namespace

// ---- the rules of the badges

bool GameRoot::updateBadgeShows(const RootFields& f) {
    return qm::updateBadgeShows(f);
}

bool GameRoot::promotionBadgeShows(const RootFields& f) {
    return !f.promoApplied && f.Cloudpromoint != 1;
}

void GameRoot::applyUpdateBadge() {
    auto badge = find("exm");
    if (!badge) return;
    if (updateBadgeShows(*this)) {
        badge->setVisible(true);
        return;
    }
    badge->setVisible(false);
    frameOf("exm", 1);
}

void GameRoot::applyPromotionBadge() {
    if (auto badge = find("Titpromo")) badge->setVisible(promotionBadgeShows(*this));
}

// ---- the parts the title shares with the level page

void GameRoot::onClick(std::string_view path, const std::string& key, std::function<void()> fn) {
    if (auto o = find(path)) o->addEventListener(EventType::Click, key, [fn = std::move(fn)](Event&) { fn(); });
}

void GameRoot::wireStoreButtons() {
    onPress("mcearn", "onEarnFun2", [this] { catalogue_->onEarnFun2(); });
    onPress("mcearn2", "onEarnFun33", [this] { catalogue_->onEarnFun33(); });
    onPress("mcearn3", "onEarnFun22", [this] { catalogue_->onEarnFun22(); });
    onPress("mcearn4", "onEarnFun24", [this] { catalogue_->onEarnFun24(); });
}

void GameRoot::wireDownloadButton(std::string_view button) {
    languageFrame(std::string(button) + ".offlinemode");
    // The download button takes a whole click, not the pointer going down.
    onClick(button, "Downloadlevelpopup", [this] { catalogue_->Downloadlevelpopup(); });
}

void GameRoot::showChapters() {
    show("game_select");
    catalogue_->init_game_select();
    catalogue_->levelCompleted();
}

// ---- "Title1": once per run

void GameRoot::onTitle1Frame() {
    online_->CheckPlayGamesServices();
    applyPromotionBadge();

    // The install is reported once; without a device id nothing is sent, and the flag is set
    // all the same.
    if (!UniqueDatabaseVar) {
        UniqueDatabaseVar = true;
        store(UniqueDatabaseVar);
        online_->uniqplayerDatabaseRequest();
    }
    catalogue_->FFun();

    onPress("pigmc", "pfunn", [this] { catalogue_->pfunn(); });
    onPress("newsbtn", "onclicknews", [this] { catalogue_->onclicknews(); });
    onPress("setting_mc1", "onclicksetting", [this] { catalogue_->onclicksetting(); });
    wireStoreButtons();
    hide("settingPanels");

    newpromarr = promotedGames(context_.packageDir);

    if (sharedobj3.isObject() && !sharedobj3.has("StarArray1")) {
        StarArray1 = Value::array();
        for (int n = 0; n <= totalLevels; ++n) StarArray1.push(Value(0));
        store(StarArray1);
    }

    LanguageArray = Value::array();
    LanguageArray.push(Value(""));
    for (std::string_view name : kLanguageNames) LanguageArray.push(Value(std::string(name)));

    // The automatic cloud check runs once more in this run, at the next signed-in report.
    CloudCheck1 = false;

    spinlogfree = getClass("spinlogofree");
    spinlogfree->setName("spinlogfree");
    spinmcPanelfree = getClass("spinPanelfree");
    spinmcPanelfree->setName("spinmcPanelfree");
    originalArrayfreeh = wheelAngles();
    originalArrayfreem = wheelAngles();
    shuffledArrayfreeh = Value::array();
    shuffledArrayfreem = Value::array();
    rngfreeh = economy_->createRandomNumberGeneratorfreeh();
    rngfreem = economy_->createRandomNumberGeneratorfreem();
    economy_->spinvisiblefree(spinlogfree, spinmcPanelfree);

    for (const char* popup : {"nointernet_popup", "level_delete_popup", "level_load_popup", "download_popup"})
        hide(popup);
    frameOf("download_popup", 1);
    arrayLoader = Value::array();
    for (int i = 0; i < kDownloadLoaders; ++i) arrayLoader.push(Value());
    wireDownloadButton("downlolad_btn1");
    page_num = 1;
    starting_point = 1;
    ending_point = 1;
    bulk_delete = false;
    downloadQueArray = Value::array();
    downloadproceesing = false;

    economy_->showMenuCounters();
    onPress("promotion", "promotionFun", [this] { catalogue_->promotionFun(); });
    onPress("sharebtn", "shareGameFun", [this] { catalogue_->shareGameFun(); });
    economy_->updateCoins();
    applyUpdateBadge();

    if (lastEntryNo != 0 && lastEntryNo >= totalLevels) lastEntryNo = totalLevels;

    for (const char* text : {"txt1", "txt2", "txt3"}) languageFrame(text);
    if (auto v = findAs<TextField>("vTxt")) v->setText(ver_bit);

    // Stored modules older than the level version list are deleted, so they are downloaded
    // afresh; before the list has arrived it names no version and nothing goes.
    levelVersions_.purgeOutdated();

    showChapters();
    catalogue_->titleShown();
    // The title follows its set-up only while the player is still on it: one who has already
    // gone on to the level page or a level stays where they went.
    after(kTitleDelayMs, [this] {
        if (currentFrame() == root_frame::Title1) goTo("Title");
    });
}

// ---- "Title": at every return

void GameRoot::onTitleFrame() {
    wireDownloadButton("downlolad_btn1");
    showChapters();
    wireStoreButtons();
    if (spinlogfree && spinmcPanelfree) economy_->spinvisiblefree(spinlogfree, spinmcPanelfree);
    onPress("pigmc", "pfunn", [this] { catalogue_->pfunn(); });
    onPress("setting_mc1", "onclicksetting", [this] { catalogue_->onclicksetting(); });
    onPress("sharebtn", "shareGameFun", [this] { catalogue_->shareGameFun(); });
    onPress("newsbtn", "onclicknews", [this] { catalogue_->onclicknews(); });
    applyUpdateBadge();
    // The title's art comes back afresh after the level page: the promotion badge and the
    // version text set up by "Title1" are set again.
    applyPromotionBadge();
    if (auto v = findAs<TextField>("vTxt")) v->setText(ver_bit);

    // A returning player who has neither chosen a player type nor ever opened a level.
    if (LangPanelSaw && !playertype && !adsshow) economy_->playerfun();
    // The daily reward, once its window is open, for a player past the very first steps.
    if (!isDailyRewardShow && (playertype || adsshow || LearderValue >= 1)) economy_->DailyRewardFun();

    onPress("promotion", "promotionFun", [this] { catalogue_->promotionFun(); });
    hide("settingPanels");
    for (const char* text : {"txt1", "txt2", "txt3"}) languageFrame(text);
    economy_->updateCoins();
    catalogue_->titleShown();
}

std::shared_ptr<Clip> GameRoot::levelTimeline() const {
    auto level = hostedLevel();
    return level ? level->timeline() : nullptr;
}

}  // namespace qm
