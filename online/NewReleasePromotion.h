#pragma once
// The new-release promotion: a full-screen panel presenting one of four newly released titles
// of ours, with a button to its store page and a close button. The feed
// ("NewReleaseAlert.xml") says which titles and whether the promotion runs; the panel itself
// is the new-release module (NewReleaseModule.h), cached in private storage as
// "NewlyReleased-FULL" and fetched again when the feed announces a newer change id. It is
// loaded into the holder FullMc on the root and stays hidden until ShowFullPromotion.
//
// Nothing in the game starts it yet; GameRoot offers PromoteGameFull and ShowFullPromotion
// all the same. Every failure (feed, deletion, download, check, load) ends the chain quietly,
// FullMc gets no module and ShowFullPromotion shows nothing. A cached module that fails its
// check is deleted, so the next try downloads it afresh.
//
// The slot shown last (LastClickPromFull) and whether a slot was ever drawn (PromNumFullSD)
// are saved, so no title shows twice in a row across starts; the change id of the cached
// module (CurChangeFull) is saved before the module is obtained.
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "online/NewReleaseFeed.h"

namespace qm {

class DisplayObject;
class Module;
class RootHost;

class NewReleasePromotion {
public:
    static constexpr const char* kCachedFile = "NewlyReleased-FULL";
    static constexpr const char* kPanelName = "newReleasePanel";  // the module's root in FullMc
    static constexpr double kPanelWidth = 1280;
    static constexpr double kPanelHeight = 630;

    // A draw of 1 to 4, each equally likely; tests give their own.
    using SlotDraw = std::function<int()>;

    explicit NewReleasePromotion(RootHost& host, SlotDraw draw = {});
    ~NewReleasePromotion();
    NewReleasePromotion(const NewReleasePromotion&) = delete;
    NewReleasePromotion& operator=(const NewReleasePromotion&) = delete;

    // Draws a slot and asks for the feed; its answer loads (or replaces, then loads) the module.
    void PromoteGameFull();
    // Shows the loaded panel: the slot chosen at the load the first time in a run, a new draw
    // after that (nothing for a draw of our own title).
    void ShowFullPromotion();
    // Draws the slot to show and records it as the slot shown last.
    void CheckPromoNumFull();

    int PromNumFull() const { return PromNumFull_; }
    bool isFullXmlComplete() const { return isFullXmlComplete_; }
    const std::string& PromoURLFull() const { return PromoURLFull_; }

private:
    void PromoteXMLFull_Complete(const std::string& answer);
    void ChangePromoFull();
    void load_PromotionFull();
    void loadPromotionFull();
    void Promo_READ_CompleteFull();
    void navToPromotionFull();
    void clsPromotion();
    void languageTexts();
    std::shared_ptr<DisplayObject> holder() const;
    std::shared_ptr<DisplayObject> content() const;
    void storeSlot();

    // fn(*this, answer...) for an answer that comes later: nothing once this is gone.
    template <class Fn>
    auto later(Fn fn) {
        return [self = std::weak_ptr<NewReleasePromotion*>(self_), fn = std::move(fn)](auto&&... answer) {
            if (auto alive = self.lock(); alive && *alive) fn(**alive, answer...);
        };
    }

    RootHost& host_;
    SlotDraw draw_;
    int PromNumFull_ = 0;
    std::string ChangeIDFull_;
    std::string PromoURLFull_;
    std::optional<NewReleaseFeed> PromoteXMLFull_;
    bool isFullXmlComplete_ = false;
    std::unique_ptr<Module> PromoteLoaderFull_;
    std::shared_ptr<NewReleasePromotion*> self_;
};

}  // namespace qm
