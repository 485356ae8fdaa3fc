#pragma once
// The exit and reward promotion modules: each start reads the module's version feed once, a
// newer module is downloaded (its primary address, then once its fallback after a 404), and
// the cached module is checked and loaded for the rest of the run. A module is kept only when
// it is a data bundle signed with the settings' key; a cached file that fails the check is
// deleted and its saved version set back, so that the next start fetches it again. The slots
// of the pause dialog, the exit panel, the level-complete panel and the two reward panels
// show a loaded module where their rule allows it, else their offline button. Every link a
// promotion opens is an https address and waits for the link confirmation.
#include <cstdint>
#include <memory>
#include <string>

#include "core/subsystems/OnlineServices.h"
#include "online/PromotionModule.h"

namespace qm {

class RootHost;

class PromotionModules final : public PromotionHost {
public:
    // The cache files in private storage.
    static constexpr const char* kExitFile = "Exit_promo";
    static constexpr const char* kRewardFile = "Reward_promo";

    explicit PromotionModules(RootHost& host);
    ~PromotionModules() override;
    PromotionModules(const PromotionModules&) = delete;
    PromotionModules& operator=(const PromotionModules&) = delete;

    void ExitpromotionHandler();
    void RewardpromotionHandler();

    void fillSlot(const std::shared_ptr<DisplayObject>& slot, PromotionPlace place);
    void fillRewardSlot(const std::shared_ptr<DisplayObject>& slot);

    // The offline buttons of the exit slots and of the reward slots.
    void offlineGplay_btn_clicked();
    void RewardofflineGplay_btn_clicked();

    const PromotionModule* exitModule() const { return exit_.module.get(); }
    const PromotionModule* rewardModule() const { return reward_.module.get(); }

    // ---- PromotionHost
    std::int32_t& promocategory() override;
    std::int32_t& Recomanded_promo_count() override;
    std::int32_t& Trending_promo_count() override;
    std::int32_t& Latest_promo_count() override;
    std::int32_t& newrelease_promo_count() override;
    std::int32_t& Rewardnewrelease_promo_count() override;
    void Gplay_btn_clicked_Newrelease(const std::string& link) override;
    void Gplay_btn_clicked_Recomanded(const std::string& link) override;
    void Gplay_btn_clicked_Trending(const std::string& link) override;
    void Gplay_btn_clicked_Latest(const std::string& link) override;
    void RewardGplay_btn_clicked_Newrelease(const std::string& link) override;
    void promo_variable_save() override;
    void Rewardpromo_variable_save() override;

private:
    // One chain: the exit module's or the reward module's fields and addresses.
    struct Chain {
        PromotionKind kind;
        const char* feed;        // the version feed's file
        const char* versionTag;  // its element whose id is the version
        const char* file;        // the cache file
        const char* versionKey;  // the saved version's key
        std::int32_t* version = nullptr;
        bool* loaded = nullptr;
        bool* loadError = nullptr;
        const std::string* primary = nullptr;
        const std::string* fallback = nullptr;
        std::string feedVersion;  // the version text of the last feed answer
        std::unique_ptr<PromotionModule> module;
    };

    void requestFeed(Chain& chain);
    void feedAnswered(Chain& chain, const std::string& xml);
    void download(Chain& chain);
    void downloaded(Chain& chain, const std::vector<std::uint8_t>& bytes);
    void loadCached(Chain& chain);
    void openPromotionLink(const std::string& link);
    // The exit module's list title at a 1-based counter, "" outside the list.
    std::string titleName(int heading, std::int32_t counter) const;
    bool anyContext() const;
    bool placeShowsModule(PromotionPlace place) const;
    // The shared part of filling a slot with a module or with its offline button.
    void fill(const std::shared_ptr<DisplayObject>& slot, PromotionModule* module, double width, double height,
              int heading, void (PromotionModules::*offline)());

    RootHost& host_;
    Chain exit_;
    Chain reward_;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace qm
