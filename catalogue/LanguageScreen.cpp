#include "catalogue/LanguageScreen.h"

#include <string>
#include <vector>
#include "catalogue/MenuArt.h"
#include "catalogue/RootArt.h"

#include "core/RootHost.h"
#include "core/analytics/AnalyticsCatalogue.h"
#include "core/state/RootFields.h"
#include "core/subsystems/EconomyServices.h"
#include "core/subsystems/OnlineServices.h"
#include "level_runtime/Art.h"
#include "level_runtime/HostedLevel.h"
#include "level_runtime/LevelHost.h"
#include "platform/display/Clip.h"
#include "platform/sound/SoundService.h"

namespace qm {

LanguageScreen::LanguageScreen(RootHost& root, LevelHost& host) : root_(root), host_(host) {}

void LanguageScreen::setUp(const std::shared_ptr<DisplayObject>& panel) {
    panel_ = panel;
    if (!panel) return;
    const RootFields& f = root_.fields();
    // The lit button follows Langstr, not Language: before any choice it is l1.
    int current = 1;
    if (!f.Langstr.empty()) current = Value(f.Langstr).asInt();
    for (int k = 1; k <= kLanguages; ++k) {
        auto button = panel->find("l" + std::to_string(k));
        if (!button) continue;
        // Our art names each button by its language alone; its lit frame says it is chosen.
        if (const DisplayObject::Captions& named = button->captions(); named && named->size() == 1)
            button->setCaptions(std::make_shared<const std::vector<std::string>>(
                std::vector<std::string>{named->front(), named->front() + ", chosen"}));
        art::frame(button, k == current ? 2 : 1);
        button->addEventListener(EventType::PointerDown, "selectLanguageFun",
                                 [this, k](Event&) { selectLanguageFun(k); });
    }
    showLanguage();
}

void LanguageScreen::showLanguage() {
    auto panel = panel_.lock();
    if (!panel) return;
    const std::string& language = root_.fields().Language;
    for (const char* label : {"lang_btn", "_atext", "Titlecontinue.txt1"})
        if (auto o = panel->find(label)) putOnLanguage(*o, language);
}

void LanguageScreen::selectLanguageFun(int k) {
    if (k < 1 || k > kLanguages) return;
    RootFields& f = root_.fields();
    f.strlanguageno = k;
    f.Langstr = std::to_string(k);
    f.Language = std::string(kLanguageNames[static_cast<std::size_t>(k - 1)]);
    f.str3 = k;
    root_.store(f.strlanguageno);
    root_.store(f.Language);
    root_.store(f.Langstr);
    root_.store(f.str3);
    root_.ClickSound();
    if (auto panel = panel_.lock())
        for (int i = 1; i <= kLanguages; ++i) art::frame(panel->find("l" + std::to_string(i)), i == k ? 2 : 1);
    showLanguage();
}

void LanguageScreen::Titlecontinuefun1(HostedLevel* level, const std::shared_ptr<CommonCode>& bridge) {
    root_.ClickSound();
    RootFields& f = root_.fields();
    f.Cutscenevar = true;
    // The panel's holder lies above the level and the title alike: the screen's panel goes
    // once it is confirmed, so the level played on under "LangBg" and the title take presses.
    if (auto panel = panel_.lock()) panel->removeFromParent();
    // Another frame refreshes these pop-ups on the new language.
    for (const char* holder : {"Hmc1", "Smc1"})
        if (auto h = root_.instance(holder))
            for (const auto& panel : std::vector(h->children()))
                if (Clip* c = panel->asClip()) c->gotoAndStop(2);
    frameOf(root_, "exit_panel", 2);
    if (auto dialog = root_.instance("popupMc1")) putOnLanguage(*dialog, f.Language);
    frameOf(root_, "ratemepanel", 7);

    if (root_.levelAttached()) {
        root_.economy().LanSet();
        root_.ContactDetails();
        // The level shows again under the language screen; the root stays on "LangBg".
        if (auto holder = root_.instance("MC1")) {
            holder->setVisible(true);
            if (holder->numChildren() > 0)
                if (auto container = holder->getChildAt(0)->find("gamecontainer")) container->setVisible(true);
        }
        root_.sound().stopAll();
        root_.analytics().logLanguageEvent(f.Language);
        if (level) {
            level->changeLanguage(host_, bridge);
            if (level->screenLabel() == "start") {
                art::label(art::at(level->timeline(), "Ttxt1"), f.Language);
                host_.menus().eneryadded();
            }
            host_.menus().levelplaycontxy();
        }
    } else {
        root_.economy().LanSet();
        root_.ContactDetails();
        root_.gotoScreen(f.LangPanelSaw ? "Title" : "Title1");
        if (!f.playertype && !f.adsshow) root_.economy().playerfun();
    }
    f.LangPanelSaw = true;
    root_.store(f.LangPanelSaw);
    root_.online().CheckNetBeforeSave();
}

}  // namespace qm
