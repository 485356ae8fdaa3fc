#pragma once
// A player who follows only the hints, and presses only what look lists, through a level to
// its congratulation screen. The follower reads the screen as a player at the terminal does:
// it closes a dialogue, asks the hint (paid from a balance it tops up, so the price is never
// the question), and does what the hint points at: taps the control a glow sits on, drags the
// object along the hand's path, scrolls the bar towards the object its arrow names, or, where
// the hint is a text, skips the puzzle or enters what the solution slide it lays out shows.
// Only what no hint can say is its own: the answer to the story's question, a reward panel's
// one button, waiting while a cut-scene plays. A run that stalls says why, with its last
// commands and the screen; every command it gave is kept, so that a run can become a script.
#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "app/driver/Command.h"
#include "app/driver/GameSession.h"
#include "app/driver/LevelView.h"
#include "app/driver/ObjectPaths.h"
#include "app/driver/ScreenPrinter.h"
#include "tests/app/Level1Session.h"

namespace qm::test {

// The level a follower plays: how the menus lead to it and the two buttons of its story's
// question (the follower presses the one it was given).
struct FollowedLevel {
    std::string chapterButton;  // on the title
    std::string levelButton;    // on the level page
    std::string firstAnswer;
    std::string secondAnswer;
};
inline const FollowedLevel& followedLevel1() {
    static const FollowedLevel level{"levelse1", "L1", "hot", "cold"};
    return level;
}
// Level 26, the second chapter's first: the gate's question whether the bird is let be.
inline const FollowedLevel& followedLevel26() {
    static const FollowedLevel level{"levelse2", "L26", "atxt.yes", "atxt.no"};
    return level;
}

// One look at the screen, split into what a player reads from it.
struct Look {
    std::vector<std::string> presses;    // the short names under press
    std::vector<std::string> captions;   // each one's caption, "" for none
    std::vector<std::string> texts;      // what is written under texts, without the names
    std::vector<std::string> textNames;  // the short name of each
    std::vector<std::string> hint;       // the lines under hint
    bool dialogue = false;
    std::string page;  // the dialogue's speaker and text

    // The control whose name is "a<k>" or ends with ".a<k>" and whose caption starts so.
    std::optional<std::string> numbered(int k, const std::string& caption, std::string* itsCaption = nullptr) const {
        const std::string tail = "a" + std::to_string(k);
        for (std::size_t i = 0; i < presses.size(); ++i) {
            const std::string& p = presses[i];
            const bool named = p == tail || (p.size() > tail.size() &&
                                             p.compare(p.size() - tail.size() - 1, std::string::npos, "." + tail) == 0);
            if (named && captions[i].rfind(caption, 0) == 0) {
                if (itsCaption) *itsCaption = captions[i];
                return p;
            }
        }
        return std::nullopt;
    }
    std::optional<std::string> captioned(const std::string& caption) const {
        for (std::size_t i = 0; i < presses.size(); ++i)
            if (captions[i] == caption) return presses[i];
        return std::nullopt;
    }

    // What a lock's k-th reel, dial or wheel shows, and the control that turns it: the control
    // named a<k> or s<k> whose caption says it turns ("Turn this dial: it shows 3", "Dial at 3:
    // tap to turn it", "Turn reel 2" beside the reel r<k> captioned "Reel at 3").
    std::optional<std::string> turner(int k, int* shows) const {
        for (const char* letter : {"a", "s"}) {
            const std::string tail = letter + std::to_string(k);
            for (std::size_t i = 0; i < presses.size(); ++i) {
                const std::string& p = presses[i];
                const bool named =
                    p == tail || (p.size() > tail.size() &&
                                  p.compare(p.size() - tail.size() - 1, std::string::npos, "." + tail) == 0);
                const std::string& c = captions[i];
                if (!named || (c.rfind("Turn", 0) != 0 && c.rfind("Dial", 0) != 0)) continue;
                *shows = numberAfter(c);
                const std::string reel = p.substr(0, p.size() - tail.size()) + "r" + std::to_string(k);
                for (std::size_t t = 0; *shows < 0 && t < texts.size(); ++t)
                    if (textNames[t] == reel || textNames[t] == "r" + std::to_string(k)) *shows = numberAfter(texts[t]);
                return p;
            }
        }
        return std::nullopt;
    }
    // The number after " shows " or " at " in a caption; -1 for none.
    static int numberAfter(const std::string& caption) {
        for (const char* word : {" shows ", " at "}) {
            const std::size_t at = caption.find(word);
            if (at != std::string::npos) return std::atoi(caption.c_str() + at + std::string(word).size());
        }
        return -1;
    }

    bool offers(const std::string& name) const {
        for (const std::string& p : presses)
            if (p == name) return true;
        return false;
    }
    // The first control whose name ends with the tail.
    std::optional<std::string> offering(const std::string& tail) const {
        for (const std::string& p : presses)
            if (p.size() >= tail.size() && p.compare(p.size() - tail.size(), tail.size(), tail) == 0) return p;
        return std::nullopt;
    }
};

// What the screen offers now, read as look prints it, with one index of names.
inline Look lookAt(Stage& stage) {
    Look look;
    driver::PathIndex names(stage);
    for (DisplayObject* c : driver::pressableObjects(stage)) {
        look.presses.push_back(names.shortName(*c));
        look.captions.emplace_back(c->caption());
    }
    // The captions a player reads beside the controls (a solution slide's).
    for (DisplayObject* o : driver::objectsOnStage(stage))
        if (!o->caption().empty() && !o->buttonMode() && driver::effectivelyVisible(*o)) {
            look.texts.emplace_back(o->caption());
            look.textNames.push_back(names.shortName(*o));
        }
    for (const driver::ScreenSection& section : driver::levelLook(stage, names).sections) {
        if (section.title == "hint") look.hint.insert(look.hint.end(), section.lines.begin(), section.lines.end());
        if (section.title == "dialogue") {
            look.dialogue = true;
            if (!section.lines.empty()) look.page = section.lines.front();
        }
    }
    return look;
}

// The first word after a prefix: "a glow on mov6 \"Look closer\"" -> "mov6".
inline std::string wordAfter(const std::string& line, const std::string& prefix) {
    const std::string rest = line.substr(prefix.size());
    return rest.substr(0, rest.find_first_of(" :"));
}

class HintFollower {
public:
    enum class Dialogues { ReadThrough, Skipped };
    enum class Answer { First, Second };          // to the story's question
    static constexpr Answer Hot = Answer::First;  // level 1's, at the cage
    static constexpr Answer Cold = Answer::Second;
    explicit HintFollower(const std::filesystem::path& data, Answer answer = Answer::First,
                          Dialogues habit = Dialogues::ReadThrough, const FollowedLevel& level = followedLevel1())
        : session_(level1Options(data)), answer_(answer), habit_(habit), level_(level) {}

    std::string screen() { return levelScreen(session_.stage()); }

    // From the title (or whatever the game starts on) into the level, by its menus.
    bool enterLevel() {
        bool languageChosen = false;
        for (int i = 0; i < 60 && screen().empty(); ++i) {
            const Look look = lookAt(session_.stage());
            bool tapped = false;
            if (!languageChosen && look.offers("l1")) {
                act("tap l1");
                languageChosen = true;
            }
            for (const std::string& name : {std::string("btnclose"), level_.levelButton, level_.chapterButton,
                                            std::string("playerpopup.p1"), std::string("Titlecontinue")})
                if (look.offers(name)) {
                    act("tap " + name);
                    tapped = true;
                    break;
                }
            act(tapped ? "wait 1500" : "wait 500");
        }
        return !screen().empty();
    }

    // Follows the hints until the congratulation screen; "" then, else why it stopped.
    std::string followToTheEnd() {
        try {
            return follow();
        } catch (const driver::CommandError& e) {
            return stalled(std::string("the game refused a command: ") + e.what());
        }
    }

    void act(const std::string& line) {
        commands_.push_back(line);
        if (auto cmd = driver::parseCommand(line)) session_.driver().execute(*cmd, sink_);
        screens_.push_back(screen());
        trace_ += line + "   -> " + screens_.back() + "\n";
    }
    // Every command given so far, in order, and the level's screen after each.
    const std::vector<std::string>& commands() const { return commands_; }
    const std::vector<std::string>& screensAfter() const { return screens_; }

    driver::Driver& driver() { return session_.driver(); }

private:
    static constexpr int kRounds = 400;
    static constexpr int kIdleRounds = 40;
    static constexpr int kTriesOfOneHint = 12;

    std::string follow() {
        int idle = 0;
        std::map<std::string, int> tries;  // the same hint at the same place, acted on
        for (int round = 0; round < kRounds; ++round) {
            const std::string here = screen();
            if (here == "cong") return {};
            if (here.empty()) return "the level is gone:\n" + session_.driver().screen();
            // Never the price in the way.
            session_.root().fields().NewTotalHintCount = 1000;
            session_.root().fields().NewTotalSkipCount = 1000;
            Look look = lookAt(session_.stage());
            remember(look);
            // The story's question is the player's own choice; no hint answers it.
            if (look.offers(level_.firstAnswer) && look.offers(level_.secondAnswer)) {
                act("tap " + (answer_ == Answer::First ? level_.firstAnswer : level_.secondAnswer));
                act("wait 1500");
                continue;
            }
            if (look.dialogue) {
                if (!closeDialogue(look)) return stalled("a dialogue shows nothing to press");
                continue;
            }
            // A hint left over from another screen says nothing of this one.
            if (askedOn_ != here) look.hint.clear();
            if (look.hint.empty()) {
                askedOn_ = here;
                if (!askHint(look)) {
                    // A panel with one way on (a reward to collect): the player takes it.
                    if (auto only = onlyControl(look)) {
                        act("tap " + *only);
                        act("wait 1000");
                        continue;
                    }
                    // An animation, a cut-scene, a banner: the screen gives nothing to press yet.
                    if (++idle > kIdleRounds) return stalled("no hint button for " + std::to_string(idle) + " waits");
                    act("wait 500");
                    continue;
                }
                look = lookAt(session_.stage());
                // The screen moved on by itself meanwhile (a cut-scene began): ask there.
                if (look.dialogue || screen() != here) continue;
                if (look.hint.empty()) {
                    if (charged_) return stalled("a hint was paid for and showed nothing");
                    // Nothing to point at yet (a cut-scene plays): the player waits.
                    if (++idle > kIdleRounds)
                        return stalled("the hint has shown nothing for " + std::to_string(idle) + " asks");
                    act("wait 500");
                    continue;
                }
            }
            // A glow on nothing to press (the scene's last hint, "nothing left here"): the
            // player waits for what the scene does next.
            // The same while the screen takes no press at all (a step plays to its end).
            if (look.hint.front() == "a glow on gameMc" || look.presses.empty()) {
                if (++idle > kIdleRounds)
                    return stalled("the hint has pointed at nothing for " + std::to_string(idle) + " asks");
                act("wait 1000");
                continue;
            }
            idle = 0;
            const std::string key = here + " | " + look.hint.front();
            if (++tries[key] > kTriesOfOneHint) return stalled("the hint leads nowhere");
            if (std::string why = actOn(look); !why.empty()) return stalled(why);
            act("wait 1500");
        }
        return "not at the congratulation screen after " + std::to_string(kRounds) + " hints:\n" +
               session_.driver().screen();
    }

    // Why the run stopped, with the last commands and the screen as look prints it.
    std::string stalled(const std::string& why) {
        std::vector<std::string> lines;
        std::istringstream in(trace_);
        for (std::string l; std::getline(in, l);) lines.push_back(l);
        std::string recent;
        for (std::size_t i = lines.size() > 40 ? lines.size() - 40 : 0; i < lines.size(); ++i)
            recent += "  " + lines[i] + "\n";
        return why + " at " + screen() + "\nlast commands:\n" + recent + "screen:\n" + session_.driver().screen();
    }

    // Reads the dialogue through to its close button, or skips it, as the player's habit is.
    bool closeDialogue(const Look& look) {
        std::vector<const char*> order = {"closetextbtn", "nextbtn", "skipbtn"};
        // A page skipped once that comes back is read: the story wants to be heard.
        if (habit_ == Dialogues::Skipped && skippedPages_.insert(look.page).second)
            order = {"skipbtn", "closetextbtn", "nextbtn"};
        for (const char* name : order)
            if (auto control = look.offering(name)) {
                act("tap " + *control);
                act("wait 500");
                return true;
            }
        act("wait 500");
        return ++dialogueWaits_ < kIdleRounds;
    }

    static std::optional<std::string> onlyControl(const Look& look) {
        std::optional<std::string> only;
        for (const std::string& p : look.presses) {
            if (p == "gameMc" || p == "thumb") continue;  // the level itself, the bar's scroll
            if (only) return std::nullopt;
            only = p;
        }
        return only;
    }

    // Presses the hint button the screen offers and pays when asked. False: none offered.
    bool askHint(const Look& look) {
        std::optional<std::string> button;
        for (const char* name : {"fhint", "hint_btn"})
            if (!button) button = look.offering(name);
        if (!button) return false;
        const int before = session_.root().fields().NewTotalHintCount;
        act("tap " + *button);
        act("wait 300");
        const Look asked = lookAt(session_.stage());
        if (auto confirm = asked.offering("btnConfirm")) act("tap " + *confirm);
        // The hand of a drag hint shows its path for a second: look while it moves.
        act("wait 500");
        charged_ = session_.root().fields().NewTotalHintCount < before;
        return true;
    }

    // Does what the hint shows. "" when done, else why it can't.
    std::string actOn(const Look& look) {
        for (const std::string& line : look.hint) {
            if (line.rfind("a path from ", 0) == 0) {
                const std::string from = wordAfter(line, "a path from ");
                const std::size_t to = line.rfind(" to ");
                const std::string target = wordAfter(line.substr(to), " to ");
                act("drag " + from + " " + target);
                return {};
            }
            if (line.rfind("a glow on the bar's arrow", 0) == 0) {
                const bool back = line.find("back towards") != std::string::npos;
                auto arrow = look.offering(back ? "upbtn" : "downbtn");
                if (!arrow) return "the bar's arrow is not offered";
                act("tap " + *arrow);
                return {};
            }
            if (line.rfind("a glow on slot ", 0) == 0) {
                act("tap " + wordAfter(line, "a glow on slot "));
                return {};
            }
            if (line.rfind("a glow on ", 0) == 0 || line.rfind("a hand pointing at ", 0) == 0) {
                const std::string prefix = line[2] == 'g' ? "a glow on " : "a hand pointing at ";
                const std::string control = wordAfter(line, prefix);
                if (control == "gameMc" || !look.offers(control)) return "the glow sits on nothing to press";
                act("tap " + control);
                return {};
            }
        }
        return followText(look);
    }

    // A text hint: the player reads it and closes it; then uses the puzzle's skip where the
    // screen has one, or enters what the solution slide the text laid out shows.
    std::string followText(const Look& look) {
        // The player reads it first; by then the charge's spent-amount label has run its
        // second, whose end closes the spend offers (a skip asked sooner would lose its offer).
        act("wait 1000");
        if (auto close = look.offering("mcHintContainer.but")) {
            act("tap " + *close);
            act("wait 300");
        }
        const Look now = lookAt(session_.stage());
        std::optional<std::string> skip = now.offering("skipbtn");
        if (!skip) skip = now.captioned("Skip the puzzle");  // a close-up's own help panel
        if (skip) {
            act("tap " + *skip);
            act("wait 300");
            const Look asked = lookAt(session_.stage());
            if (auto confirm = asked.offering("btnConfirm")) act("tap " + *confirm);
            return {};
        }
        for (const std::string& text : now.texts) {
            const std::size_t colon = text.find(": ");
            if (colon == std::string::npos) continue;
            std::vector<int> digits;
            std::string numbers = text.substr(colon + 2);
            for (char& c : numbers)
                if (c == ',') c = ' ';  // "4, 3, 1, 5, 2" reads as "4 3 1 5 2"
            std::istringstream in(numbers);
            for (int d; in >> d;) digits.push_back(d);
            if (text.rfind("The code of", 0) == 0) return enterCode(digits);
            // A clue card: "Clue card: the reels read 4, 3, 2, 5".
            if (const std::size_t read = text.find(" read ");
                text.rfind("Clue card:", 0) == 0 && read != std::string::npos) {
                std::string numbers = text.substr(read + 6);
                for (char& c : numbers)
                    if (c == ',') c = ' ';
                std::istringstream card(numbers);
                std::vector<int> code;
                for (int d; card >> d;) code.push_back(d);
                if (!code.empty()) return enterCode(code);
            }
            // A card that only says where the code is: the player remembers what was written there.
            if (text.rfind("Clue card:", 0) == 0) {
                std::size_t wheels = 0;
                for (int shows = 0; now.turner(static_cast<int>(wheels) + 1, &shows);) ++wheels;
                for (auto seen = codesSeen_.rbegin(); wheels > 0 && seen != codesSeen_.rend(); ++seen)
                    if (seen->size() == wheels) return enterCode(*seen);
                // Not seen in this game yet (the level was left and started again): the player
                // goes to look where the card says ("on the wall of the yard") and comes back.
                if (const std::size_t on = text.find(" on the "); on != std::string::npos) {
                    const std::string place = text.substr(on + 8, text.find_first_of(" .", on + 8) - on - 8);
                    if (auto close = now.offering("panell.but")) {
                        act("tap " + *close);
                        act("wait 1500");
                    }
                    const Look scene = lookAt(session_.stage());
                    for (std::size_t i = 0; i < scene.presses.size(); ++i)
                        if (scene.captions[i].find(place) != std::string::npos) {
                            act("tap " + scene.presses[i]);
                            act("wait 1500");
                            remember(lookAt(session_.stage()));
                            if (auto back = lookAt(session_.stage()).offering("panell.but")) act("tap " + *back);
                            return {};
                        }
                }
            }
            if (text.rfind("The order of the buttons", 0) == 0) {
                for (int b : digits) {
                    const auto button = lookAt(session_.stage()).numbered(b, "Press this button");
                    if (!button) return "button " + std::to_string(b) + " of the slide is not offered";
                    act("tap " + *button);
                }
                return {};
            }
        }
        return "the hint's text leads to nothing to press";
    }

    // A code written somewhere the player looks ("Scratched on the wall: 1 8 8 1 7").
    void remember(const Look& look) {
        for (const std::string& text : look.texts) {
            const std::size_t colon = text.rfind(": ");
            if (colon == std::string::npos) continue;
            std::istringstream in(text.substr(colon + 2));
            std::vector<int> code;
            std::string word;
            bool digits = true;
            while (in >> word) {
                if (word.size() != 1 || !std::isdigit(static_cast<unsigned char>(word[0])))
                    digits = false;
                else
                    code.push_back(word[0] - '0');
            }
            if (digits && code.size() >= 3 && (codesSeen_.empty() || codesSeen_.back() != code))
                codesSeen_.push_back(code);
        }
    }

    // Turns dial k until it shows the k-th number of the code, then tries the lock where it has
    // a button for that (a lock without one opens on the right code by itself).
    std::string enterCode(const std::vector<int>& code) {
        for (std::size_t k = 0; k < code.size(); ++k) {
            for (int turn = 0;; ++turn) {
                int shows = -1;
                const auto dial = lookAt(session_.stage()).turner(static_cast<int>(k) + 1, &shows);
                // A lock that opens on the right code by itself takes its dials away.
                if (!dial && (turn > 0 || k > 0)) return {};
                if (!dial) return "dial " + std::to_string(k + 1) + " of the code is not offered";
                if (shows == code[k]) break;
                if (turn > 10) return "dial " + std::to_string(k + 1) + " never shows " + std::to_string(code[k]);
                act("tap " + *dial);
            }
        }
        const Look now = lookAt(session_.stage());
        for (std::size_t i = 0; i < now.presses.size(); ++i)
            if (now.captions[i].rfind("Try the", 0) == 0) {
                act("tap " + now.presses[i]);
                break;
            }
        return {};
    }

    driver::GameSession session_;
    Answer answer_;
    Dialogues habit_;
    const FollowedLevel& level_;
    std::ostringstream sink_;
    std::string trace_;
    std::vector<std::string> commands_;
    std::vector<std::string> screens_;
    int dialogueWaits_ = 0;
    std::set<std::string> skippedPages_;
    std::vector<std::vector<int>> codesSeen_;
    bool charged_ = false;
    std::string askedOn_;  // the screen the showing hint was asked on  // the last hint asked took one from the balance
};

}  // namespace qm::test
