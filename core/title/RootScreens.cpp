// The entry scripts of the root screens beyond the title: the game page at each level start,
// the level page at each visit and the language screen. What their buttons then do belongs
// to the menus; these scripts set each screen up the same way at every visit.
#include "core/GameRoot.h"
#include "core/state/LevelLists.h"
#include "core/subsystems/CatalogueServices.h"
#include "core/subsystems/EconomyServices.h"
#include "core/subsystems/OnlineServices.h"

namespace qm {

namespace {

constexpr int kChapterOne = 1;
constexpr int kChapterTwo = 2;
// The level page's glow: green, blurred 15 by 15.
constexpr std::uint32_t kLevelGlowColour = 65280;
constexpr double kLevelGlowBlur = 15;

const char* const kDownloadPopups[] = {"download_popup", "nointernet_popup", "level_delete_popup", "level_load_popup"};

}  // namespace

// ---- "game page": each level start

void GameRoot::onGamePageFrame() {
    online_->AdArea();
    onPress("nextbtn", "gamenext", [this] { catalogue_->gamenext(); });
    onPress("prevbtn", "gameprev", [this] { catalogue_->gameprev(); });
    onPress("prevbtn1", "gameprev1", [this] { catalogue_->gameprev1(); });

    hide("keyrewards");
    frameOf("keyrewards", 1);
    for (const char* text : {"keyrewards.keytxt", "keyrewards.keytxt1", "keyrewards.keytxt2", "keyrewards.keytxt3"})
        languageFrame(text);

    frameOf("LoaderBar3", 1);
    frameOf("board", 1);
    hide("weak");

    strUrl = urlstr;
    hide("refresBtn");
    hide("LHomebtn");

    hide("loadTxt");
    hide("txtInfo1");
    show("info");
    frameOf("info", ssst % 2 == 0 ? 2 : 1);

    catalogue_->CreateStoreFun();
    show("LHomebtn");
    onPress("LHomebtn", "LHomebtn_fun", [this] { catalogue_->LHomebtn_fun(); });
    catalogue_->CheckFileValidate();
    economy_->initValue();

    adloaded = false;
    online_->TaskcompletedFun2();
    load_error = false;
    obj = Value::object();
    lastEntryNo = ssst;
    store(lastEntryNo);
}

// ---- "selectionLevel": each visit

void GameRoot::onSelectionLevelFrame() {
    catalogue_->randomLevelFun();
    wireDownloadButton("downlolad_btn");
    if (sharedobj3.isObject() && !sharedobj3.has("catlevlId1")) {
        store(catlevlId1);
        store(catlevlId2);
        store(catlevlId3);
    }

    setMouseEnabled(true);
    setMouseChildren(true);
    cglowk = GlowFilter{};
    cglowk.color = kLevelGlowColour;
    cglowk.blurX = kLevelGlowBlur;
    cglowk.blurY = kLevelGlowBlur;
    FE1 = 0;
    FE2 = 0;

    // A new panel at each visit; the one of an earlier visit goes, so they never pile up.
    if (levePanel) levePanel->removeFromParent();
    levePanel = getClass("level_mc");
    levePanel->setName("levePanel");
    if (Clip* panel = levePanel->asClip()) {
        panel->gotoAndStop(1);
        panel->gotoAndStop(gameno == kChapterTwo ? 3 : 2);
    }
    if (auto holder = find("mMc2")) holder->addChild(levePanel);

    catalogue_->updateCoins1();
    _mouseOver = false;
    catalogue_->start();
    MainStorage();
    economy_->updateCoins();
    catalogue_->addListener_Levelselection();
    catalogue_->levelinitialState();

    Level1 = Value::array({Value(""), Value(1), Value(26), Value(101), Value(151)});
    Level2 = Value::array({Value(""), Value(25), Value(50), Value(150), Value(200)});

    // Both lists are only asked whether they hold a level: each holds it once.
    for (int level : {1, 26}) {
        addLevelOnce(RarrWaitingRemove, level);
        addLevelOnce(LevelOpenedArr, level);
    }
    store(RarrWaitingRemove);
    store(LevelOpenedArr);
    MainStorage();
    st1 = 0;

    onPress("newsbtn", "onclicknews", [this] { catalogue_->onclicknews(); });
    if (gameno == kChapterOne || gameno == kChapterTwo) {
        const std::string bar = "mMc2.levePanel.levels" + std::to_string(gameno) + ".";
        // The social bar takes whole clicks, not the pointer going down.
        onClick(bar + "mailvek", "EmailVek", [this] { catalogue_->EmailVek(); });
        onClick(bar + "fbvek", "FbVek", [this] { catalogue_->FbVek(); });
        onClick(bar + "instavek", "InstaVek", [this] { catalogue_->InstaVek(); });
        onClick(bar + "tweetvek", "TweetVek", [this] { catalogue_->TweetVek(); });
        onClick(bar + "watsappvek", "WappFVek1", [this] { catalogue_->WappFVek1(); });
    }

    economy_->showMenuCounters();
    onPress("sharebtn", "shareGameFun", [this] { catalogue_->shareGameFun(); });
    onPress("contactbtn", "ContactFun1", [this] { catalogue_->ContactFun1(); });
    applyUpdateBadge();
    catalogue_->SimpleDemo1();
    catalogue_->goTotalLevel();
    moveNot = false;

    // The in-level reset left the level for this page; the level starts again afresh.
    if (ResetClicked) {
        catalogue_->FromccodeNplayagnfn();
        ResetClicked = false;
        catalogue_->GameLoadfun1();
    }
}

// ---- "LangBg": each visit

void GameRoot::onLangBgFrame() {
    // A new panel at each visit takes the place of the one before.
    if (languagePanel) languagePanel->removeFromParent();
    languagePanel = getClass("languagepanel_mc1");
    languagePanel->setName("languagepanel");
    if (auto holder = find("Lmc")) holder->addChild(languagePanel);
    if (auto button = languagePanel->find("Titlecontinue"))
        button->addEventListener(EventType::PointerDown, "Titlecontinuefun1",
                                 [this](Event&) { catalogue_->Titlecontinuefun1(); });
    catalogue_->setUpLanguagePanel(languagePanel);
    for (const char* popup : kDownloadPopups) hide(popup);
}

}  // namespace qm
