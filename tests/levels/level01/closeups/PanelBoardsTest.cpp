// The dial locks and the five buttons of level 1's close-ups solved from what a player reads:
// the clue where the level shows it (the flip book's pages, the torn page of the notice board,
// the writing on the mirror) and the lock's board, tapping the dials and buttons by the
// captions the board numbers them with. A board or a clue that leaves out a dial, a value or
// a button fails here.
#include <gtest/gtest.h>

#include <functional>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "tests/levels/level01/closeups/CloseUpsFixture.h"

namespace qm::shell_test {
namespace {

std::vector<int> numbersAfter(const std::string& text, const std::string& head) {
    std::vector<int> out;
    const std::size_t at = text.find(head);
    if (at == std::string::npos) return out;
    std::istringstream in(text.substr(at + head.size(), text.find('\n', at) - at - head.size()));
    for (std::string word; in >> word;) {
        const std::size_t digits = word.find_first_of("0123456789");
        if (digits != std::string::npos) out.push_back(std::stoi(word.substr(digits)));
    }
    return out;
}

class PanelBoards : public CloseUpsFixture {
protected:
    std::string board(int panel) { return art::textOf(inSteps(panel, "board")); }
    std::shared_ptr<DisplayObject> captioned(const std::shared_ptr<DisplayObject>& o, const std::string& caption) {
        if (!o) return nullptr;
        if (o->caption() == caption) return o;
        for (const auto& child : o->children())
            if (auto found = captioned(child, caption)) return found;
        return nullptr;
    }
    void tapCaption(int panel, const std::string& caption) {
        auto target = captioned(steps(panel), caption);
        ASSERT_TRUE(target) << "nothing in close-up " << panel << " reads \"" << caption << "\"\n" << board(panel);
        tap(target);
    }
    // Turns each dial until the board shows the code, then tries the lock.
    void setDials(int panel, const std::string& what, const std::vector<int>& code) {
        for (int round = 0; round < 100; ++round) {
            const std::vector<int> shown = numbersAfter(board(panel), "Shows:");
            ASSERT_EQ(shown.size(), code.size()) << board(panel);
            std::size_t k = 0;
            while (k < code.size() && shown[k] == code[k]) ++k;
            if (k == code.size()) break;
            tapCaption(panel,
                       "Turn dial " + std::to_string(k + 1) + " of " + what + ": it shows " + std::to_string(shown[k]));
        }
        EXPECT_EQ(numbersAfter(board(panel), "Shows:"), code) << board(panel);
        tapCaption(panel, "Try the lock");
        settle();
    }
};

TEST_F(PanelBoards, TheCupboardOpensWithTheCodeOfTheFlipBooksPages) {
    // The flip book: five pages, each naming two dials of the cupboard and what they show.
    openIn("main2", 14);
    auto book = at("panell.n14.mc14");
    ASSERT_TRUE(book);
    std::vector<int> code(10, 0);
    const std::regex page("page (\\d) of 5: the cupboard's dials (\\d+) and (\\d+) show (\\d) and (\\d)");
    for (int p = 0; p < 5; ++p) {
        std::smatch m;
        const std::string text(book->caption());
        ASSERT_TRUE(std::regex_search(text, m, page)) << text;
        code[static_cast<std::size_t>(std::stoi(m[2]) - 1)] = std::stoi(m[4]);
        code[static_cast<std::size_t>(std::stoi(m[3]) - 1)] = std::stoi(m[5]);
        tap(book);
    }
    EXPECT_EQ(level->var("puzzle14"), 1) << "the last page's tap marks the clue found";
    panels().closezoom();
    settle();
    level->setVar("puzzle15", 1);
    openIn("main2", 15);
    ASSERT_EQ(stepLabel(15), "a2");
    ASSERT_NE(board(15).find("The 10 dials of the cupboard"), std::string::npos) << board(15);
    setDials(15, "the cupboard", code);
    EXPECT_EQ(level->var("puzzle15"), 2);
    EXPECT_EQ(stepLabel(15), "a3");
}

TEST_F(PanelBoards, TheDeskDrawerOpensWithTheCodeOnTheTornPage) {
    level->setVar("puzzle24", 4);
    openIn("main3", 24);
    const std::string clue = art::textOf(inSteps(24, "writing"));
    const std::vector<int> code = numbersAfter(clue, "On the torn page:");
    ASSERT_EQ(code.size(), 4u) << clue;
    panels().closezoom();
    settle();
    level->setVar("puzzle25", 1);
    openIn("main3", 25);
    ASSERT_EQ(stepLabel(25), "a2");
    setDials(25, "the desk drawer", code);
    EXPECT_EQ(level->var("puzzle25"), 2);
}

TEST_F(PanelBoards, TheBoxOpensWithTheOrderWrittenOnTheMirror) {
    level->setVar("puzzle20", 1);
    openIn("main2", 20);
    const std::string clue = art::textOf(inSteps(20, "writing"));
    // The clue numbers the buttons as the board and their captions do.
    const std::vector<int> order = numbersAfter(clue, "numbered from the left, in this order:");
    ASSERT_EQ(order.size(), 5u) << clue;
    panels().closezoom();
    settle();
    level->setVar("puzzle21", 1);
    openIn("main2", 21);
    ASSERT_EQ(stepLabel(21), "a2");
    for (std::size_t i = 0; i < order.size(); ++i) {
        const int k = order[i];
        tapCaption(21, "Press this button: number " + std::to_string(k) + " from the left");
        if (i + 1 == order.size()) break;
        // The board says the button stayed in and how far the bar is lit.
        const std::string now = board(21);
        EXPECT_NE(now.find(std::to_string(i + 1) + " of 5 lit"), std::string::npos) << now;
        EXPECT_NE(captioned(steps(21), "Button " + std::to_string(k) + " from the left, pressed in"), nullptr) << now;
    }
    settle();
    EXPECT_EQ(level->var("puzzle21"), 2);
}

TEST_F(PanelBoards, AWrongButtonLetsTheBoardShowEveryButtonUpAgain) {
    level->setVar("puzzle20", 1);
    level->setVar("puzzle21", 1);
    openIn("main2", 21);
    tapCaption(21, "Press this button: number 4 from the left");
    EXPECT_NE(board(21).find("Now:      up  up  up  in  up"), std::string::npos) << board(21);
    tapCaption(21, "Press this button: number 2 from the left");
    EXPECT_NE(board(21).find("Now:      up  up  up  up  up"), std::string::npos) << board(21);
    EXPECT_NE(board(21).find("0 of 5 lit"), std::string::npos) << board(21);
}

}  // namespace
}  // namespace qm::shell_test
