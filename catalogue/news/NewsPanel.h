#pragma once
// The news panel of the title and the level page: the announced new game, two strips that
// promote the maker's other titles (one title a tap, each tap moving the strip on until it rests
// on its last title), the update row and the contact row. Made on first use on top of the root
// and refilled from the fields at each opening.
//
// Also the two buttons the news panel shares with settings tab 3: the update button
// (updatenewversion) and the new-game bar (gotonewgame).
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace qm {

class DisplayObject;
class OutboundLinks;
class RootHost;

// One promoted title of a strip: its store page and its name in the analytics events.
struct NewsStripRow {
    std::string link;
    std::string name;
};

// The two strips' tables (configuration: data/NewsStrips.json). A missing or broken file or
// row leaves rows without a link, which open nothing.
struct NewsStrips {
    static constexpr std::size_t kStrip1Rows = 8;
    static constexpr std::size_t kStrip2Rows = 6;
    static constexpr const char* kFileName = "NewsStrips.json";
    std::vector<NewsStripRow> strip1 = std::vector<NewsStripRow>(kStrip1Rows);
    std::vector<NewsStripRow> strip2 = std::vector<NewsStripRow>(kStrip2Rows);
    static NewsStrips load(const std::filesystem::path& file);
};

class NewsPanel {
public:
    static constexpr const char* kName = "Newspanel";
    static constexpr const char* kSymbol = "NewsPanelMc";

    NewsPanel(RootHost& host, OutboundLinks& links, NewsStrips strips);

    void onclicknews();
    void NewsFun();
    void gamebar1Fun();
    void gamebar2Fun();
    void updatenewversion();
    void gotonewgame();
    // The new game's icon into a new-game bar's holder ic, when the module made one.
    void placeNewGameIcon(const std::shared_ptr<DisplayObject>& holder);

    const std::shared_ptr<DisplayObject>& panel() const { return panel_; }

private:
    // The new-game bar of the frame on show, when the game is announced and ready.
    void fillNewGameBar();
    // The update row: offered, or (with `shownAnyway`) shown dimmed.
    void fillUpdateRow(bool shownAnyway);
    void openStripRow(const std::vector<NewsStripRow>& strip, int frame);
    std::shared_ptr<DisplayObject> part(const std::string& path) const;

    RootHost& host_;
    OutboundLinks& links_;
    NewsStrips strips_;
    std::shared_ptr<DisplayObject> panel_;
};

}  // namespace qm
