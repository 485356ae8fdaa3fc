#pragma once
// The two helps paid in videos that open an outside video: the level's walkthrough and the
// solution video of the puzzle on screen. Each opens at once when paid before in the current
// difficulty, else offers itself in its pop-up, charges, records and opens.
//
// Only an https link to the configured video host is ever opened, and a help whose link is
// not such a link is not sold: the puzzle video's button is hidden instead of charging for
// nothing.
#include <memory>
#include <string>

namespace qm {

class DisplayObject;
class Economy;
enum class SpendKind;

class VideoPurchases {
public:
    explicit VideoPurchases(Economy& economy) : e_(economy) {}

    // ---- walkthrough
    void walkthroughFun(int level);
    void deductWalkthroughCoins();
    void mcWalkthroughAction(const std::string& pressed);
    void deductCoinsWalkthrough();
    void gotoWalkthroughPage(int level);

    // ---- puzzle video
    void PuzzleVideoFun();
    void deductvideoPuzzleCoins();
    void mcVideoPuzzleAction(const std::string& pressed);
    void deductCoins1();
    void gotoskipvideoPage();
    void updatePanel1() { deductvideoPuzzleCoins(); }

    // True for https://<videoHost>/... (the host exactly, any path).
    static bool acceptableLink(const std::string& url, const std::string& videoHost);

private:
    std::string walkthroughLink(int level) const;
    std::string puzzleLink() const;
    bool openable(const std::string& url) const;
    // Offline a video link cannot open: the player is told so (the no-video notice) and
    // nothing is charged. True when it was said.
    bool offlineSaid(SpendKind panel);
    // A check box press on either pop-up: the flag, the settings panels' boxes, the record.
    void toggleSwitch(const std::shared_ptr<DisplayObject>& box, bool& flag, const char* key);

    Economy& e_;
};

}  // namespace qm
