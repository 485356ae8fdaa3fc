#pragma once
// The language screen "LangBg": 26 buttons l1..l26 and the continue button Titlecontinue of
// the panel languagepanel_mc1 (made anew at each visit into the holder Lmc). A tap chooses a
// language at once (its fields and record keys); continue re-languages the shared pop-ups
// and then either the attached level, which restarts at its title page in the new language
// while the root stays on "LangBg", or the title screen ("Title1" on the first confirmation,
// "Title" afterwards).
#include <memory>

namespace qm {

class DisplayObject;
class HostedLevel;
class LevelHost;
class RootHost;
class CommonCode;

class LanguageScreen {
public:
    LanguageScreen(RootHost& root, LevelHost& host);

    // The panel's first frame: every button on frame 1 and armed, the current one lit.
    void setUp(const std::shared_ptr<DisplayObject>& panel);
    // Button k (1 to 26).
    void selectLanguageFun(int k);
    // `level` is the attached engine (null without one), `bridge` the interface library's.
    void Titlecontinuefun1(HostedLevel* level, const std::shared_ptr<CommonCode>& bridge);

    static constexpr int kLanguages = 26;

private:
    void showLanguage();

    RootHost& root_;
    LevelHost& host_;
    std::weak_ptr<DisplayObject> panel_;
};

}  // namespace qm
