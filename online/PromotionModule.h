#pragma once
// A promotion module of the maker: a signed data bundle (platform/modules/DataBundle.h) whose
// manifest lists the titles it promotes and whose pictures it shows. It holds no code: our
// runtime draws it and runs its rotation, so a module from the network can change what the
// slots show but never what the game does. Its links leave the game only as https.
//
// Manifest (JSON):
//   {"newGameName": "...",                     the newest title, named in analytics
//    "newRelease":  [TITLE...],                exit and reward modules: the new releases
//    "recommended": [TITLE...], "trending": [TITLE...], "latest": [TITLE...]   exit module only
//    "text": "...", "icon": "PICTURE"}         the new-game module: its pop-up text and icon
//   TITLE = {"name": "...", "link": "https://...", "picture": "PICTURE"}  (picture optional)
// Every picture a manifest names is a PNG of the bundle; its header gives the size drawn.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace qm {

class DisplayObject;

enum class PromotionKind : std::uint32_t { Exit = 1, Reward = 2, NewGame = 3 };

struct PromotionTitle {
    std::string name;
    std::string link;
    std::string picture;
};

struct PromotionPicture {
    int width = 0;
    int height = 0;
};

struct PromotionContent {
    PromotionKind kind = PromotionKind::Exit;
    std::string newGameName;
    std::vector<PromotionTitle> newRelease;
    std::vector<PromotionTitle> recommended;
    std::vector<PromotionTitle> trending;
    std::vector<PromotionTitle> latest;
    std::string text;
    std::string icon;
    std::map<std::string, PromotionPicture> pictures;
};

// A link a promotion may open: https, with a host, and nothing a browser or shell could read
// as more than one address.
bool promotionLinkAllowed(std::string_view link);

// The module in `bytes` when it is a data bundle of this kind signed with the key (hex, the
// settings' moduleSigningKey) and its manifest is whole: every title named with an allowed
// link, every picture named a PNG of the bundle. Else nothing, and `why` says what failed.
std::optional<PromotionContent> readPromotionModule(std::span<const std::uint8_t> bytes, PromotionKind kind,
                                                    std::string_view publicKeyHex, std::string* why = nullptr);

// The width and height of a PNG from its header; nothing for anything else.
std::optional<PromotionPicture> pngSize(std::span<const std::uint8_t> bytes);

// What a module asks of the game that shows it: the rotation counters and the heading it
// keeps on the game's side, and what a press on one of its titles does.
class PromotionHost {
public:
    virtual ~PromotionHost() = default;
    virtual std::int32_t& promocategory() = 0;
    virtual std::int32_t& Recomanded_promo_count() = 0;
    virtual std::int32_t& Trending_promo_count() = 0;
    virtual std::int32_t& Latest_promo_count() = 0;
    virtual std::int32_t& newrelease_promo_count() = 0;
    virtual std::int32_t& Rewardnewrelease_promo_count() = 0;
    virtual void Gplay_btn_clicked_Newrelease(const std::string& link) = 0;
    virtual void Gplay_btn_clicked_Recomanded(const std::string& link) = 0;
    virtual void Gplay_btn_clicked_Trending(const std::string& link) = 0;
    virtual void Gplay_btn_clicked_Latest(const std::string& link) = 0;
    virtual void RewardGplay_btn_clicked_Newrelease(const std::string& link) = 0;
    virtual void promo_variable_save() = 0;
    virtual void Rewardpromo_variable_save() = 0;
};

// The loaded exit or reward module: one display object, which a slot takes as its child.
class PromotionModule {
public:
    explicit PromotionModule(PromotionContent content);

    const PromotionContent& content() const { return content_; }
    const std::shared_ptr<DisplayObject>& root() const { return root_; }

    // The title lists by heading number: 1 recommended, 2 trending, 3 latest.
    const std::vector<PromotionTitle>& titles(int heading) const;

    // The module's own turn when a slot has shown it: it moves its rotation on (the counters
    // name the title on show), puts the titles on its buttons and wires them to the host.
    // The exit module shows one title of the heading on show and moves the heading on to the
    // next list that has titles, so that the next slot shows another kind.
    void getAccessToPromotion(PromotionHost& host);

private:
    void showTitle(const char* button, const PromotionTitle* title, std::function<void(const std::string&)> press);

    PromotionContent content_;
    std::shared_ptr<DisplayObject> root_;
};

}  // namespace qm
