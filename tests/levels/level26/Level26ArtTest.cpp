// Level 26's art read as a player reads it, screen by screen: its five scenes, its close-ups
// and its puzzle screens. Every control the level lists has a caption, no two listed together
// share one (a player could not tell them apart), and nothing the level shows, in its art or
// its text table, is an internal name of the art or the code.
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <map>
#include <regex>
#include <sstream>

#include "level_kit/closeups/CloseUpPanels.h"
#include "platform/display/TextField.h"
#include "tests/levels/level26/Level26CloseUpsFixture.h"

namespace qm::shell_test {
namespace {

const std::filesystem::path kSource = QM_SOURCE_DIR;

// Names of the art and the code: instance names (main1, zoom51, mc14, mov3, a14, n8, ...),
// symbols (L26..., gameMc), progress variables, and the old screen titles.
const std::regex& internalName() {
    static const std::regex name(
        R"(\b(main\d+|zoom\d+|mc\d+\w*|mov\d+|obj\d+\w*|iner\d+|puzzle\d+\w*|slide\d+|gameMc|panell|L26\w+|Level 26 - |[abgiknqrst]\d+)\b)");
    return name;
}

bool seen(const DisplayObject& o) {
    for (const DisplayObject* p = &o; p; p = p->parent())
        if (!p->visible()) return false;
    return true;
}

bool listens(const DisplayObject& o) {
    return o.hasEventListener(EventType::PointerDown) || o.hasEventListener(EventType::PointerUp) ||
           o.hasEventListener(EventType::Click);
}

class Level26Art : public Level26CloseUpsFixture {
protected:
    CloseUpPanels& panels() { return script().panels(); }
    // The level's own art on the stage: the level clip without the shared bars, panels and
    // buttons that the interface library brings.
    bool levelsOwn(const DisplayObject& o) const {
        for (const DisplayObject* p = &o; p; p = p->parent())
            for (const auto& library : {level->panels().mcGamePlayUI, level->panels().puzzle_design,
                                        level->panels().hintUI, level->panels().solveUI1})
                if (library && p == library.get()) return false;
        return true;
    }
    void walk(const std::shared_ptr<DisplayObject>& o, const std::function<void(DisplayObject&)>& f) {
        f(*o);
        for (const auto& c : o->children()) walk(c, f);
    }
    // What the screen lists and shows, checked; `where` names the screen in a failure.
    void check(const std::string& where) {
        std::map<std::string, std::vector<std::string>> captions;  // caption -> controls
        walk(level->gameMc, [&](DisplayObject& o) {
            if (!seen(o) || !levelsOwn(o)) return;
            const std::string caption(o.caption());
            EXPECT_FALSE(std::regex_search(caption, internalName()))
                << where << ": " << o.name() << " \"" << caption << "\"";
            if (auto* t = dynamic_cast<TextField*>(&o)) {
                EXPECT_FALSE(std::regex_search(t->text(), internalName()))
                    << where << ": text " << o.name() << " \"" << t->text() << "\"";
            }
            // Listed as look lists a control: a tap at its centre lands on it and is heard.
            if (!(listens(o) || o.buttonMode())) return;
            const Rect b = o.getBounds();
            if (b.width <= 0 || b.height <= 0) return;
            DisplayObject* hit = stage.objectUnderPoint(b.x + b.width / 2, b.y + b.height / 2);
            if (!hit || !o.contains(hit)) return;
            bool heard = false;
            for (const DisplayObject* p = hit; p && !heard; p = p->parent()) heard = listens(*p);
            if (!heard || !(hit == &o || o.buttonMode() || !caption.empty())) return;
            EXPECT_FALSE(caption.empty()) << where << ": the control " << o.name() << " has no caption";
            if (!caption.empty()) captions[caption].push_back(o.name());
        });
        for (const auto& [caption, controls] : captions) {
            std::string names;
            for (const std::string& n : controls) names += " " + n;
            EXPECT_EQ(controls.size(), 1u) << where << ": \"" << caption << "\" on" << names;
        }
    }
};

// The scene each close-up opens from.
std::string sceneOf(int panel) {
    if (panel <= 12) return "main1";
    if (panel <= 19) return "main2";
    if (panel <= 33) return "main3";
    return panel <= 40 ? "main4" : "main5";
}

TEST_F(Level26Art, TheScenesAndCloseUpsListDistinctCaptionedControlsAndNoInternalNames) {
    loop.runFor(LevelTexts::kMessageMs + 100);
    for (const char* scene : {"main1", "main2", "main3", "main4", "main5"}) {
        visit(scene);
        loop.runFor(2000);
        check(scene);
    }
    for (int panel = 1; panel <= 41; ++panel) {
        visit(sceneOf(panel));
        panels().open(panel);
        loop.runFor(kSettleMs);
        check("close-up " + std::to_string(panel));
    }
}

// A close-up shows what it is a close-up of: something inside it, with words of its own, beside
// the close-up's caption.
TEST_F(Level26Art, EveryCloseUpShowsSomethingBesidesItsOwnCaption) {
    loop.runFor(LevelTexts::kMessageMs + 100);
    for (int panel = 1; panel <= 41; ++panel) {
        visit(sceneOf(panel));
        panels().open(panel);
        loop.runFor(kSettleMs);
        auto view = gameAt("panell.n" + std::to_string(panel));
        if (!view) continue;
        bool shows = false;
        walk(view, [&](DisplayObject& o) {
            if (&o != view.get() && seen(o) && !o.caption().empty()) shows = true;
        });
        EXPECT_TRUE(shows) << "close-up " << panel << " shows only \"" << view->caption() << "\"";
    }
}

TEST_F(Level26Art, ThePuzzleScreensListDistinctCaptionedControlsAndNoInternalNames) {
    given({{"cutscene1", 3}});
    for (const char* screen : {"zoom3", "zoom6", "zoom7", "zoom51", "zoom52"}) {
        level->gameMc->gotoAndStop(screen);
        loop.runFor(LevelTexts::kMessageMs + 100);
        check(screen);
    }
}

// The level's own texts, every language column: what the game writes into fields.
TEST(Level26Texts, NoTextOfTheLevelsTableIsAnInternalName) {
    std::ifstream in(kSource / "data" / "text" / "Quellmere_Language - Level_26.csv");
    ASSERT_TRUE(in);
    std::string line;
    int rows = 0;
    while (std::getline(in, line)) {
        const std::size_t comma = line.find(',');
        if (comma == std::string::npos) continue;
        ++rows;
        EXPECT_FALSE(std::regex_search(line.substr(comma + 1), internalName())) << line.substr(0, 200);
    }
    EXPECT_GT(rows, 50);
}

// Each slot of the bag names the object it shows, frame by frame, with the object's own name.
TEST(Level26Texts, EveryBagSlotFrameNamesItsObject) {
    std::ifstream json(kSource / "data" / "QM_26.json");
    ASSERT_TRUE(json);
    const std::string art((std::istreambuf_iterator<char>(json)), std::istreambuf_iterator<char>());
    const std::string head = R"("class": "L26InventoryItem", "caption": [")";
    const std::size_t at = art.find(head);
    ASSERT_NE(at, std::string::npos) << "the bag slot has no caption per frame";
    const std::size_t end = art.find("\"]", at);
    std::vector<std::string> captions;
    std::stringstream list(art.substr(at + head.size(), end - at - head.size()));
    for (std::string c; std::getline(list, c, '"');) {
        if (c != ", ") captions.push_back(c);
    }
    std::ifstream csv(kSource / "data" / "text" / "Quellmere_Language - Level_26.csv");
    ASSERT_TRUE(csv);
    int named = 0;
    for (std::string line; std::getline(csv, line);) {
        std::smatch m;
        if (!std::regex_search(line, m, std::regex(R"(^L26_object_(\d+),([^,]+),)"))) continue;
        const std::size_t k = std::stoul(m[1]);
        std::string name = m[2];
        for (char& ch : name) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
        ASSERT_LE(k, captions.size());
        EXPECT_NE(captions[k - 1].find("The " + name + " in the bag"), std::string::npos)
            << "frame " << k << ": " << captions[k - 1];
        ++named;
    }
    EXPECT_EQ(named, 35);
}

// One big bird, told alike wherever it shows: on the scene's fence, in the fence's close-up and
// in the gate's, where it keeps the feeder out of reach.
// A message speaks of the thing it answers for: the bag's refusals of its secret drawer say
// when and where the drawer opens, and the clock's empty keyhole is not the back door.
TEST(Level26Texts, MessagesSpeakOfWhatTheyAnswerFor) {
    std::ifstream in(kSource / "data" / "text" / "Quellmere_Language - Level_26.csv");
    ASSERT_TRUE(in);
    std::map<std::string, std::string> english;
    for (std::string line; std::getline(in, line);) {
        const std::size_t comma = line.find(',');
        if (comma == std::string::npos) continue;
        const std::size_t next = line.find(',', comma + 1);
        english[line.substr(0, comma)] = line.substr(comma + 1, next - comma - 1);
    }
    const struct {
        const char* key;
        std::vector<std::string> says;
        std::vector<std::string> never;
    } rows[] = {
        {"L26_interacttext_1", {"back door"}, {}},
        {"L26_interacttext_32", {"secret drawer", "all six tools"}, {"empty"}},
        {"L26_interacttext_33", {"secret drawer", "locked box", "until the box is open"}, {}},
        {"L26_interacttext_37", {"clock", "small key"}, {"door"}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.key);
        ASSERT_EQ(english.count(row.key), 1u);
        const std::string& text = english[row.key];
        for (const std::string& w : row.says) EXPECT_NE(text.find(w), std::string::npos) << text;
        for (const std::string& w : row.never) EXPECT_EQ(text.find(w), std::string::npos) << text;
    }
}

TEST(Level26Texts, TheBigBirdReadsAlikeInTheSceneAndBothCloseUps) {
    std::ifstream json(kSource / "data" / "QM_26.json");
    ASSERT_TRUE(json);
    const std::string art((std::istreambuf_iterator<char>(json)), std::istreambuf_iterator<char>());
    auto captionOf = [&](const std::string& symbol) {
        const std::size_t at = art.find("{\"class\": \"" + symbol + "\"");
        EXPECT_NE(at, std::string::npos) << symbol;
        const std::size_t from = art.find("\"caption\": ", at);
        return art.substr(from, art.find('\n', from) - from);
    };
    const std::string words = "A big bird sits on the fence by the gate and will not move";
    for (const char* symbol : {"L26Bird", "L26C25Bird", "L26C26Bird"}) {
        SCOPED_TRACE(symbol);
        const std::string caption = captionOf(symbol);
        EXPECT_NE(caption.find(words), std::string::npos) << caption;
        EXPECT_EQ(caption.find("pecks"), std::string::npos) << caption;
    }
}

// The button board's stages say which buttons to light without a word a player reads as a side.
TEST(Level26Texts, TheButtonBoardsStagesAskForTheCorrectButtons) {
    std::ifstream json(kSource / "data" / "QM_26.json");
    ASSERT_TRUE(json);
    const std::string art((std::istreambuf_iterator<char>(json)), std::istreambuf_iterator<char>());
    EXPECT_EQ(art.find("right buttons"), std::string::npos);
    for (int stage = 1; stage <= 5; ++stage)
        EXPECT_NE(art.find("Stage " + std::to_string(stage) + " of 5: light the two correct buttons"),
                  std::string::npos)
            << "stage " << stage;
}

}  // namespace
}  // namespace qm::shell_test
