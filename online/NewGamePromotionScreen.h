#pragma once
// The new-game promotion on screen: the feed asked at start (the icon only) and after every
// level left through the exit panel (the show rules, the icon and, when the feed names a newer
// module than the cached one, its download into the cache), the pop-up drawn from the cached
// module in the root's holder NG with its three answers, and the icon. The module is a signed
// data bundle (PromotionModule.h); a cached one that fails its check is deleted and its
// version set back, so the next level exit fetches it again. The rules are
// new_game_promotion's.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "online/NewGamePromotion.h"
#include "online/PromotionModule.h"

namespace qm {

class DisplayObject;
class RootHost;

class NewGamePromotionScreen {
public:
    static constexpr const char* kFile = "newGamepromotionsize3new";

    explicit NewGamePromotionScreen(RootHost& host);
    ~NewGamePromotionScreen();
    NewGamePromotionScreen(const NewGamePromotionScreen&) = delete;
    NewGamePromotionScreen& operator=(const NewGamePromotionScreen&) = delete;

    // The start's check (icon only) and the level exit's check.
    void newGamePromotion1();
    void newGamePromotion();

    // The icon made from the last module that arrived; null before.
    const std::shared_ptr<DisplayObject>& icon() const { return icon_; }
    // The pop-up on show, or null.
    const std::shared_ptr<DisplayObject>& popup() const { return popup_; }

private:
    void requestFeed(std::function<void(const NewGameFeed&)> answered);
    void levelExitAnswered(const NewGameFeed& feed);
    void downloadFullPromotionString();
    void downloadComplete_handler(const std::vector<std::uint8_t>& bytes);
    void newGameSwfLoad();
    void NewgameComplete(const PromotionContent& content);
    void requestIcon();
    void newReleaseButton_mcFun();
    void remindFun();
    void dontmcFun();
    void newgamenavigate();
    void closePopup();
    void storeKeys();
    std::optional<PromotionContent> read(const std::vector<std::uint8_t>& bytes) const;

    RootHost& host_;
    std::shared_ptr<DisplayObject> popup_;
    std::shared_ptr<DisplayObject> icon_;
    std::string pendingVersion_;  // the feed's module version while its download runs
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace qm
