// What a player reads in the game's window, screen by screen, at 1280 x 720, 800 x 600 and
// 1920 x 1080: every caption and text the window writes lies inside the window and inside its
// control's or field's box, drawn pixel for pixel, no two overlap, the same words are not said
// twice in one place, every text `look` lists is written, every carried object's name is in its
// slot, art that says what it is has room for it, no square without words lies over a caption,
// inside one or over a counter, a close-up's outlines lie inside it, and a hint's mark lies on
// the control `look` says it points at. The window's own list of what it wrote is read, not its
// pixels. Also: Pause opens its dialog at once although the paused clock hardly moves, and its
// Continue is where a click reaches.
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "DestroyFromOutside.h"
#include "FreshInstall.h"
#include "WindowInput.h"
#include "XvfbFixture.h"
#include "XvfbServer.h"
#include "app/driver/ObjectPaths.h"
#include "app/driver/ScreenPrinter.h"
#include "app/window/WindowNotes.h"
#include "platform/display/Clip.h"
#include "platform/display/TextField.h"
#include "platform/window/CaptionFit.h"
#include "platform/window/FontCache.h"
#include "platform/window/GameWindow.h"
#include "platform/window/SdlSession.h"
#include "platform/window/TextLayout.h"

using namespace qm;
using windowtest::FreshInstall;

namespace {

const std::filesystem::path kSource = QM_SOURCE_DIR;

std::string fileText(const std::filesystem::path& p) {
    std::ifstream in(p);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// The lines of an example script before the first line that is `stop`.
std::string scriptBefore(const std::filesystem::path& file, const std::string& stop) {
    std::istringstream in(fileText(file));
    std::string out, line;
    while (std::getline(in, line) && line != stop)
        if (line != "look") out += line + "\n";
    return out;
}

// The lines of an example script up to and with its first line that is `last`.
std::string scriptThrough(const std::filesystem::path& file, const std::string& last) {
    std::istringstream in(fileText(file));
    std::string out, line;
    while (std::getline(in, line)) {
        if (line != "look") out += line + "\n";
        if (line == last) break;
    }
    return out;
}

const std::string kToTitle = "wait 5827\nexpect root label Title\n";
// The README's screenshot script: into level 1's first scene, then its three objects picked up.
const std::filesystem::path kReadmeScript = kSource / "docs" / "level1-first-scene.qms";
const std::string kIntoTheScene = scriptBefore(kReadmeScript, "tap obj1");
const std::string kThreeObjects = scriptBefore(kReadmeScript, "tap [MfGamePlayUI5].hint_btn");
const std::string kUseAHint =
    "wait 1000\ntap [MfGamePlayUI5].hint_btn\nwait 500\ntap mcHintPuzzle.btnConfirm\nwait 500\n";

bool inside(const Rect& r, const Rect& box, double slack = 1) {
    return r.left() >= box.left() - slack && r.top() >= box.top() - slack && r.right() <= box.right() + slack &&
           r.bottom() <= box.bottom() + slack;
}

std::string describe(const DrawnText& t) {
    std::ostringstream s;
    s << '"' << t.text << "\" of " << (t.object ? driver::wholePath(*t.object) : "?") << " at " << t.rect.x << ","
      << t.rect.y << " " << t.rect.width << "x" << t.rect.height << " in " << t.box.x << "," << t.box.y << " "
      << t.box.width << "x" << t.box.height;
    return s.str();
}

// The lines of one section of `look` (indented under its heading).
std::vector<std::string> section(const std::string& screen, const std::string& heading) {
    std::vector<std::string> out;
    std::istringstream in(screen);
    std::string line;
    bool on = false;
    while (std::getline(in, line)) {
        if (!line.starts_with("  "))
            on = line == heading + ":";
        else if (on)
            out.push_back(line.substr(2));
    }
    return out;
}

class XvfbScreens : public windowtest::XvfbFixture {
protected:
    // The game after the script, in a window of the game's own front end.
    std::unique_ptr<GameWindow> play(FreshInstall& install, const std::string& script) {
        std::istringstream in(script);
        std::ostringstream out, err;
        EXPECT_EQ(install.game().driver().runScript(in, out, err), 0) << err.str();
        WindowConfig config;
        config.width = 1280;
        config.height = 720;
        config.pressable = [](Stage& s) { return driver::pressableObjects(s); };
        config.notes = [](Stage& s) { return app::levelNotes(s); };
        return std::make_unique<GameWindow>(install.game().loop(), install.game().stage(), install.game().lifecycle(),
                                            config);
    }

    // The window at another size. What the server says meanwhile (focus moving between the
    // test's windows) is dropped: it would send the game to the background.
    static void resize(GameWindow& window, int w, int h) {
        SDL_Window* sdlWindow = SDL_GetWindowFromID(window.windowId());
        SDL_SetWindowSize(sdlWindow, w, h);
        for (int i = 0; i < 50; ++i) {
            SDL_PumpEvents();
            SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
            int ww = 0, wh = 0;
            SDL_GetWindowSize(sdlWindow, &ww, &wh);
            if (ww == w && wh == h) break;
            SDL_Delay(5);
        }
        window.present();
    }
};

// What the window wrote on this screen, checked against the window and against `look`.
// whole: the things whose captions must read whole here (or without their explanatory tail,
// or shortened before the value they end with), and be written; apart: controls that share
// their box with no other control; bagShown: false where a search over the whole stage covers
// the bar (its names are not drawn).
void checkScreen(const std::string& name, GameWindow& window, driver::GameSession& game, int w, int h,
                 const std::vector<std::string>& whole = {}, const std::vector<std::string>& apart = {},
                 bool bagShown = true) {
    SCOPED_TRACE(name + " at " + std::to_string(w) + "x" + std::to_string(h));
    Stage& stage = game.stage();
    const std::vector<DrawnText>& texts = window.drawnTexts();
    ASSERT_FALSE(texts.empty());
    if (std::getenv("QM_TEXTS"))
        for (const DrawnText& t : texts)
            std::cerr << "  " << describe(t) << (t.caption ? " caption" : "") << (t.hidden ? " hidden" : "") << "\n";
    const Rect screen{0, 0, static_cast<double>(w), static_cast<double>(h)};
    for (const DrawnText& t : texts) {
        if (t.hidden) continue;
        EXPECT_TRUE(inside(t.rect, screen, 0)) << "outside the window: " << describe(t);
        EXPECT_TRUE(inside(t.rect, t.box)) << "outside its box: " << describe(t);
        EXPECT_TRUE(t.complete) << "letters the faces lack: " << describe(t);
        // A line is written in the room it is given, never cut through its letters: a caption
        // anywhere, a field's line at the foot of its box (its text running off it).
        if (t.caption || t.rect.bottom() >= t.box.bottom() - 1) {
            EXPECT_GE(t.rect.height, t.pixels) << "cut through its letters: " << describe(t);
        }
        // Squeezed type loses whole columns of its letters ("wincow" for "window").
        EXPECT_NEAR(t.stretch, 1, 0.01) << "drawn squeezed to " << t.stretch << ": " << describe(t);
    }
    for (std::size_t i = 0; i < texts.size(); ++i)
        for (std::size_t j = i + 1; j < texts.size(); ++j) {
            if (texts[i].hidden || texts[j].hidden) continue;
            const Rect& a = texts[i].rect;
            const Rect& b = texts[j].rect;
            const double ox = std::min(a.right(), b.right()) - std::max(a.left(), b.left());
            const double oy = std::min(a.bottom(), b.bottom()) - std::max(a.top(), b.top());
            EXPECT_FALSE(ox > 1.5 && oy > 1.5) << describe(texts[i]) << "\n  overlaps " << describe(texts[j]);
        }

    // A caption says what its thing is: whole, or with its explanatory tail left off at a
    // clause, never shortened in the middle of its name, its state or its value. One written
    // beside its control, too small for it, lies next to it.
    const std::vector<DrawItem>& shown = window.shown().items;
    auto windowBox = [&](const Quad& q) {
        const Point a = window.fit().toWindow(q[0]), z = window.fit().toWindow(q[2]);
        return Rect{std::min(a.x, z.x), std::min(a.y, z.y), std::abs(z.x - a.x), std::abs(z.y - a.y)};
    };
    auto letters = [](const std::string& s) {
        std::string out;
        for (char c : s)
            if (c != ' ' && c != '\n') out += c;
        return out;
    };
    std::vector<const DisplayObject*> mustRead;
    for (const std::string& path : whole) mustRead.push_back(&driver::findObject(stage, path));
    for (const DisplayObject* o : mustRead) {
        // A board (a text field) reads whole when every word of it is written in its lines.
        if (const auto* field = dynamic_cast<const TextField*>(o)) {
            std::string written;
            FontCache fonts;
            for (const DrawnText& t : texts)
                if (t.object == o && !t.caption && !t.hidden) {
                    written += t.text;
                    // Each line shows all its letters: not cut at the field's side ("2 s").
                    EXPECT_GE(t.rect.width + 1.5, fonts.width(t.text, t.pixels, t.fixedWidth))
                        << "cut at its side: " << describe(t);
                }
            EXPECT_EQ(letters(written), letters(field->text()))
                << "the field " << driver::wholePath(*o) << " is not written whole";
            continue;
        }
        const bool written = std::any_of(texts.begin(), texts.end(),
                                         [&](const DrawnText& t) { return t.object == o && t.caption && !t.hidden; });
        EXPECT_TRUE(written) << "no caption written on " << driver::wholePath(*o);
    }
    // A control placed apart shares its box with no other control (a press there would reach
    // only one of them), but for what holds it or lies in it.
    std::vector<const DisplayObject*> alone;
    for (const std::string& path : apart) alone.push_back(&driver::findObject(stage, path));
    for (const DrawItem& a : shown) {
        if (a.kind != DrawItem::Kind::PressOutline || std::find(alone.begin(), alone.end(), a.object) == alone.end())
            continue;
        for (std::size_t k = 0; k < shown.size(); ++k) {
            const DrawItem& b = shown[k];
            if (b.kind != DrawItem::Kind::PressOutline || !b.object || b.object == a.object ||
                b.object->contains(a.object) || a.object->contains(b.object))
                continue;
            const Rect meet = intersection(windowBox(a.quad), windowBox(b.quad));
            if (meet.width <= 1.5 || meet.height <= 1.5 || inside(windowBox(a.quad), windowBox(b.quad), 0.5) ||
                inside(windowBox(b.quad), windowBox(a.quad), 0.5))
                continue;
            EXPECT_TRUE(false) << driver::wholePath(*a.object) << " overlaps the control "
                               << driver::wholePath(*b.object) << " at " << meet.x << "," << meet.y << " " << meet.width
                               << "x" << meet.height;
        }
    }
    for (std::size_t i = 0; i < shown.size(); ++i) {
        if (shown[i].kind != DrawItem::Kind::Caption) continue;
        std::string written;
        bool hidden = false, any = false, beside = false;
        Rect block{};
        for (const DrawnText& t : texts)
            if (t.item == i) {
                hidden = hidden || t.hidden;
                beside = beside || t.beside;
                written += (written.empty() ? "" : " ") + t.text;
                block = any ? pointBounds(std::array<Point, 4>{
                                  Point{block.x, block.y}, Point{block.right(), block.bottom()},
                                  Point{t.rect.x, t.rect.y}, Point{t.rect.right(), t.rect.bottom()}})
                            : t.rect;
                any = true;
            }
        if (!any || hidden) continue;
        const std::string where = shown[i].object ? driver::wholePath(*shown[i].object) : "?";
        const Rect own = windowBox(shown[i].quad);
        if (beside) {
            EXPECT_TRUE(overlaps(block, {own.x - 6, own.y - 6, own.width + 12, own.height + 12}))
                << "\"" << written << "\" is written away from " << where;
        }
        // Words that name a value in their box ("Price in skips:" and the price) lie beside it
        // (a value a control in the box shows, a close-up's hint button's price, is the control's).
        for (const DrawnText& value : texts) {
            if (beside || shown[i].control || value.caption || value.hidden || !inside(value.rect, own) ||
                value.rect.bottom() <= block.top() || value.rect.top() >= block.bottom())
                continue;
            if (std::any_of(shown.begin(), shown.end(), [&](const DrawItem& c) {
                    return c.kind == DrawItem::Kind::PressOutline && c.object && value.object &&
                           c.object->contains(value.object);
                }))
                continue;
            const double gap = value.rect.left() >= block.right()   ? value.rect.left() - block.right()
                               : value.rect.right() <= block.left() ? block.left() - value.rect.right()
                                                                    : 0;
            EXPECT_LE(gap, std::max(12.0, block.height))
                << "\"" << written << "\" is written apart from its value \"" << value.text << "\" on " << where;
        }
        // A caption that ends with its value keeps it, however little else of it is written
        // ("Turn dial 4 of the… 1", never "Turn dial 4 of the cupboard").
        {
            const std::string& label = shown[i].label;
            const std::string last = label.substr(label.find_last_of(' ') + 1);
            if (label.find(' ') != std::string::npos && last.find_first_of("0123456789") != std::string::npos) {
                EXPECT_TRUE(letters(written).ends_with(letters(last)))
                    << "\"" << label << "\" is written without its value as \"" << written << "\" on " << where;
            }
        }
        if (std::find(mustRead.begin(), mustRead.end(), shown[i].object) == mustRead.end()) continue;
        const std::string& label = shown[i].label;
        const std::vector<std::string> cuts = clauseCuts(label);
        const bool clauses =
            std::any_of(cuts.begin(), cuts.end(), [&](const std::string& c) { return letters(c) == letters(written); });
        // "Ring 1… 8": the words before a value give way, the value and the words naming the
        // thing stay.
        const std::string value = label.substr(label.rfind(' ') + 1);
        const auto dots = written.find("\u2026");
        const bool keepsValue = dots != std::string::npos && written.ends_with("\u2026 " + value) &&
                                std::isdigit(static_cast<unsigned char>(value[0])) && dots > 0 &&
                                std::isdigit(static_cast<unsigned char>(written[dots - 1])) &&
                                label.starts_with(written.substr(0, dots));
        EXPECT_TRUE(clauses || keepsValue) << "\"" << label << "\" is written as \"" << written << "\" on " << where;
    }
    // No caption lies over another control (unless a panel drawn later covers that control).
    for (const DrawnText& t : texts) {
        if (t.hidden || !t.caption || !t.object) continue;
        const Rect own = windowBox(shown[t.item].quad);
        for (std::size_t k = 0; k < shown.size(); ++k) {
            const DrawItem& c = shown[k];
            if (c.kind != DrawItem::Kind::PressOutline || !c.object) continue;
            if (c.object == t.object || c.object->contains(t.object) || t.object->contains(c.object)) continue;
            const Rect other = windowBox(c.quad);
            if (inside(own, other, 0.5)) continue;  // a control it lies on (a hotspot under an object)
            const Rect meet = intersection(t.rect, other);
            if (meet.width <= 1.5 || meet.height <= 1.5) continue;
            const bool coveredThere =
                std::any_of(shown.begin() + static_cast<std::ptrdiff_t>(k), shown.end(), [&](const DrawItem& b) {
                    return b.kind == DrawItem::Kind::Box && b.alpha >= 0.99 && inside(meet, windowBox(b.quad), 0.5);
                });
            EXPECT_TRUE(coveredThere) << describe(t) << "\n  lies over the control " << driver::wholePath(*c.object)
                                      << " at " << other.x << "," << other.y << " " << other.width << "x"
                                      << other.height;
        }
    }

    // Written, or where it lies covered whole by a panel drawn over it.
    auto drawnOn = [&](const DisplayObject& o) {
        return std::any_of(texts.begin(), texts.end(), [&](const DrawnText& t) { return t.object == &o; });
    };
    const std::string look = game.driver().screen();
    for (const std::string& line : section(look, "texts")) {
        const auto colon = line.find(": \"");
        ASSERT_NE(colon, std::string::npos) << line;
        if (line.substr(colon) == ": \"\"") continue;
        // Only what lies on the stage whole can be asked for (a panel slides in from its edge).
        DisplayObject& field = driver::findObject(stage, line.substr(0, colon));
        const Rect b = field.getBounds();
        if (b.x < 0 || b.y < 0 || b.x + b.width > Stage::kWidth || b.y + b.height > Stage::kHeight) continue;
        EXPECT_TRUE(drawnOn(field)) << "not written: " << line;
    }
    // The screen's own title lies clear of every control, the heads-up display's included.
    for (const std::string& title : section(look, "texts")) {
        if (!title.starts_with("screen_")) continue;
        const Rect t = driver::findObject(stage, title.substr(0, title.find(": \""))).getBounds();
        for (const std::string& line : section(look, "press")) {
            const DisplayObject& control = driver::findObject(stage, line.substr(0, line.find(" \"")));
            // (A close-up or a puzzle's screen opened over the scene covers its title, and its
            // controls with it.)
            const DisplayObject& field = driver::findObject(stage, title.substr(0, title.find(": \"")));
            const auto titleAt = std::find_if(shown.begin(), shown.end(), [&](const DrawItem& i) {
                return i.object == &field && i.kind == DrawItem::Kind::TextBox;
            });
            const auto controlAt = std::find_if(shown.begin(), shown.end(), [&](const DrawItem& i) {
                return i.object == &control && i.kind == DrawItem::Kind::PressOutline;
            });
            if (titleAt != shown.end() && controlAt != shown.end() && controlAt > titleAt) continue;
            const Rect c = control.getBounds();
            const double ox = std::min(t.right(), c.right()) - std::max(t.left(), c.left());
            const double oy = std::min(t.bottom(), c.bottom()) - std::max(t.top(), c.top());
            EXPECT_FALSE(ox > 0 && oy > 0) << title << " lies under " << line;
        }
    }
    // Every control a press reaches says what it does, on its own box.
    for (const std::string& line : section(look, "press")) {
        const auto quote = line.find(" \"");
        if (quote == std::string::npos) continue;
        DisplayObject& control = driver::findObject(stage, line.substr(0, quote));
        const Rect b = control.getBounds();
        if (b.x < 0 || b.y < 0 || b.x + b.width > Stage::kWidth || b.y + b.height > Stage::kHeight) continue;
        // A box too small for one line of the least readable size holds its outline alone.
        const Point a = window.fit().toWindow({b.x, b.y}), z = window.fit().toWindow({b.x + b.width, b.y + b.height});
        if (z.y - a.y < 2 * Painter::kMinPixels || z.x - a.x < 3 * Painter::kMinPixels) continue;
        EXPECT_TRUE(std::any_of(texts.begin(), texts.end(),
                                [&](const DrawnText& t) {
                                    return !t.hidden && t.object &&
                                           (t.object == &control || control.contains(t.object) ||
                                            (t.text == control.caption() &&
                                             Rect{a.x, a.y, z.x - a.x, z.y - a.y}.contains(
                                                 t.rect.x + t.rect.width / 2, t.rect.y + t.rect.height / 2)));
                                }))
            << "no caption written: " << line;
    }
    // A control's words are written once: its caption, or the words on its face, not both
    // (a value it shows, such as a counter's number, is not its words).
    std::vector<const DisplayObject*> pressed;
    for (const std::string& line : section(look, "press"))
        pressed.push_back(&driver::findObject(stage, line.substr(0, line.find(" \""))));
    for (const DisplayObject* control : pressed) {
        // A panel that holds controls of its own (a page of levels to drag) holds their words too.
        if (std::any_of(pressed.begin(), pressed.end(),
                        [&](const DisplayObject* c) { return c != control && control->contains(c); }))
            continue;
        std::vector<const DisplayObject*> speakers;
        for (const DrawnText& t : texts) {
            if (t.hidden || !t.object || (t.object != control && !control->contains(t.object))) continue;
            if (t.text.find_first_of("0123456789") != std::string::npos) continue;
            if (std::find(speakers.begin(), speakers.end(), t.object) == speakers.end()) speakers.push_back(t.object);
        }
        EXPECT_LE(speakers.size(), 1u) << "written more than once: " << driver::wholePath(*control) << " \""
                                       << control->caption() << "\"";
    }
    // Nor are they written again beside it, as a text of their own (words on its face, in
    // its box, are its own).
    for (const DisplayObject* control : pressed) {
        const std::string words(control->caption());
        if (words.empty()) continue;
        const Rect box = control->getBounds();
        for (const DrawnText& t : texts) {
            if (t.hidden || !t.object || t.text != words ||
                std::any_of(pressed.begin(), pressed.end(),
                            [&](const DisplayObject* c) { return c == t.object || c->contains(t.object); }))
                continue;
            const Point a = window.fit().toWindow({box.x, box.y}),
                        z = window.fit().toWindow({box.right(), box.bottom()});
            if (Rect{a.x, a.y, z.x - a.x, z.y - a.y}.contains(t.rect.x + t.rect.width / 2,
                                                              t.rect.y + t.rect.height / 2))
                continue;
            ADD_FAILURE() << "\"" << words << "\" is written on " << driver::wholePath(*control) << " and again on "
                          << driver::wholePath(*t.object);
        }
    }
    // A puzzle's board keeps its columns: where each row `look` prints under board (a line that
    // ends no sentence) fits its box at the least readable size in the fixed-width face, the
    // board is written in that face, each row as one line, spaces and all; and a board written
    // in it has every line from one left edge and as wide as its characters at one advance.
    std::vector<const DrawnText*> boardLines;
    for (const DrawnText& t : texts)
        if (!t.hidden && !t.caption && t.object && t.object->name() == "board") boardLines.push_back(&t);
    if (!boardLines.empty()) {
        const Rect box = boardLines.front()->box;
        const double room = std::floor(box.right() - 2) - std::ceil(box.x + 2);
        FontCache fonts;
        bool rowsFit = true;
        std::vector<std::string> rows;
        for (std::string row : section(look, "board")) {
            row.erase(row.find_last_not_of(' ') + 1);
            const std::size_t end = row.find_last_not_of(" )]");
            if (row.empty() || (end != std::string::npos && std::string(".!?").find(row[end]) != std::string::npos))
                continue;
            int rowWidth = 0, rowHeight = 0;
            TTF_SizeUTF8(fonts.faceFor(row, Painter::kMinPixels, true).font, row.c_str(), &rowWidth, &rowHeight);
            rowsFit = rowsFit && rowWidth <= room;
            rows.push_back(row);
        }
        const DrawnText& first = *boardLines.front();
        int advance = 0, lineHeight = 0;
        TTF_SizeUTF8(fonts.faceFor("0", first.pixels, true).font, "0", &advance, &lineHeight);
        for (const DrawnText* t : boardLines) {
            EXPECT_TRUE(t->fixedWidth || !rowsFit) << "a board's line in the proportional face: " << describe(*t);
            if (!first.fixedWidth) continue;
            EXPECT_TRUE(t->fixedWidth && t->pixels == first.pixels)
                << "a board's line in another face: " << describe(*t);
            EXPECT_NEAR(t->rect.x, first.rect.x, 0.5) << "a board's line out of its column: " << describe(*t);
            // As wide as its letters at one advance, but where what is drawn later over the
            // board (a hint's card) cuts it.
            const Rect letters{t->rect.x, t->rect.y, advance * static_cast<double>(characterCount(t->text)),
                               t->rect.height};
            const bool underLaterArt =
                std::any_of(shown.begin() + static_cast<std::ptrdiff_t>(t->item), shown.end(), [&](const DrawItem& i) {
                    return i.kind == DrawItem::Kind::Box && overlaps(windowBox(i.quad), letters);
                });
            if (!underLaterArt) {
                EXPECT_NEAR(t->rect.width, letters.width, 1)
                    << "a board's line not at one advance a character: " << describe(*t);
            }
        }
        // Never run together: each line written is part of one line `look` prints.
        const std::vector<std::string> printed = section(look, "board");
        for (const DrawnText* t : boardLines)
            EXPECT_TRUE(std::any_of(printed.begin(), printed.end(),
                                    [&](const std::string& line) { return line.find(t->text) != std::string::npos; }))
                << "a board's lines run together: " << describe(*t);
        for (const std::string& row : rows)
            EXPECT_TRUE(!rowsFit || std::any_of(boardLines.begin(), boardLines.end(),
                                                [&](const DrawnText* t) { return t->text == row; }))
                << "the board's row is not written whole, as one line: \"" << row << "\"";
    }
    for (const std::string& line : section(look, bagShown ? "inventory" : "")) {
        const std::string slot = line.substr(0, line.find(':'));
        EXPECT_TRUE(drawnOn(driver::findObject(stage, slot))) << "no name in the slot: " << line;
    }
    // The page a dialogue shows is in front: its words are written, not covered.
    if (!section(look, "dialogue").empty()) {
        const DisplayObject& page = driver::findObject(stage, "stxt.lang_box.Txtbox1");
        EXPECT_TRUE(std::any_of(texts.begin(), texts.end(), [&](const DrawnText& t) {
            return t.object == &page && !t.hidden;
        })) << "the dialogue's text is not written";
        // The speaker's name reads whole, on one line.
        const std::string line = section(look, "dialogue").front();
        if (const auto colon = line.find(": \""); colon != std::string::npos) {
            const DisplayObject& speaker = driver::findObject(stage, "stxt.lang_box.Txtbox2");
            EXPECT_TRUE(std::any_of(texts.begin(), texts.end(),
                                    [&](const DrawnText& t) {
                                        return t.object == &speaker && !t.hidden && t.text == line.substr(0, colon);
                                    }))
                << "the speaker is not written whole: " << line;
        }
    }

    const std::vector<DrawItem>& items = shown;
    // No small solid square that says nothing (a place the game only measures, a leftover
    // label) is drawn over what another thing's caption says.
    auto area = [](const Rect& r) { return std::max(0.0, r.width) * std::max(0.0, r.height); };
    const DisplayObject* dragged = stage.dragTarget();
    for (std::size_t i = 0; i < items.size(); ++i) {
        const DrawItem& box = items[i];
        if (box.kind != DrawItem::Kind::Box || !box.object || !box.object->caption().empty() ||
            box.object->numChildren() > 0 || box.alpha < 0.6 || (dragged && dragged->contains(box.object)))
            continue;
        const Rect b = pointBounds(box.quad);
        if (b.width > 100 || b.height > 100) continue;
        for (std::size_t j = 0; j < i; ++j) {
            const DrawItem& caption = items[j];
            if (caption.kind != DrawItem::Kind::Caption || !caption.object || caption.object->contains(box.object))
                continue;
            // (Words a panel drawn later covers are not there to be hidden.)
            if (std::none_of(texts.begin(), texts.end(), [&](const DrawnText& t) { return t.item == j && !t.hidden; }))
                continue;
            const Rect c = pointBounds(caption.quad);
            // A panel over the control covers it whole, words and all; a box smaller than the
            // control lying on it reads as part of it, saying nothing.
            if (area(b) >= area(c)) continue;
            EXPECT_FALSE(area(intersection(b, c)) > 0.2 * area(b))
                << "a box without words, " << driver::wholePath(*box.object) << " at " << b.x << "," << b.y << " "
                << b.width << "x" << b.height << ", lies over the caption \"" << caption.label << "\" of "
                << driver::wholePath(*caption.object);
        }
    }
    // Art that says what it is (a place a find goes to) has room for its words at this size,
    // unless what is drawn over it covers it whole, its own value says it (a counter), or it is
    // thinner than a line of type (a scroll bar).
    for (std::size_t i = 0; i < items.size(); ++i) {
        const DrawItem& caption = items[i];
        if (caption.kind != DrawItem::Kind::Caption || caption.control || !caption.object) continue;
        const Rect b = pointBounds(caption.quad);
        if (b.x < 0 || b.y < 0 || b.right() > Stage::kWidth || b.bottom() > Stage::kHeight) continue;
        if (b.height * window.fit().scale() < 1.2 * Painter::kMinPixels) continue;
        const bool holdsItsValue = std::any_of(texts.begin(), texts.end(), [&](const DrawnText& t) {
            return !t.hidden && !t.caption && t.object && t.object != caption.object &&
                   caption.object->contains(t.object);
        });
        if (holdsItsValue) continue;
        const bool written =
            std::any_of(texts.begin(), texts.end(), [&](const DrawnText& t) { return t.item == i && !t.hidden; });
        const bool covered =
            std::any_of(texts.begin(), texts.end(), [&](const DrawnText& t) { return t.item == i && t.hidden; });
        EXPECT_TRUE(written || covered) << "no room for the words \"" << caption.label << "\" of "
                                        << driver::wholePath(*caption.object) << " (" << b.width << "x" << b.height
                                        << " on the stage)";
    }
    // The story's buttons say what they do in whole words ("Clos e" read as nothing): every
    // word written is one of the caption's, but for the last of a shortened line.
    auto inTheStory = [](const DisplayObject* o) {
        for (; o; o = o->parent())
            if (o->name() == "stxt") return true;
        return false;
    };
    for (const DrawnText& t : texts) {
        if (t.hidden || !t.caption || t.item >= items.size() || !inTheStory(t.object)) continue;
        std::istringstream label(items[t.item].label), line(t.text);
        std::vector<std::string> words;
        for (std::string w; label >> w;) words.push_back(w);
        for (std::string w; line >> w;) {
            if (w.ends_with("…")) continue;
            EXPECT_NE(std::find(words.begin(), words.end(), w), words.end())
                << "\"" << w << "\" is not a word of \"" << items[t.item].label << "\": " << describe(t);
        }
    }
    // Words are said once where they lie: no two things that hold neither the other have the
    // same words written over each other's boxes (a picture of a control beside the control).
    auto writtenFor = [&](std::size_t item) {
        return std::any_of(texts.begin(), texts.end(), [&](const DrawnText& t) { return t.item == item && !t.hidden; });
    };
    for (std::size_t i = 0; i < items.size(); ++i)
        for (std::size_t j = i + 1; j < items.size(); ++j) {
            if (items[i].kind != DrawItem::Kind::Caption || items[j].kind != DrawItem::Kind::Caption ||
                items[i].label != items[j].label || !overlaps(pointBounds(items[i].quad), pointBounds(items[j].quad)) ||
                items[i].object->contains(items[j].object) || items[j].object->contains(items[i].object))
                continue;
            EXPECT_FALSE(writtenFor(i) && writtenFor(j))
                << "\"" << items[i].label << "\" is written twice in one place, for "
                << driver::wholePath(*items[i].object) << " and " << driver::wholePath(*items[j].object);
        }
    // No small square without words that a control holds (its glitter) shows between the words
    // of the control's caption.
    for (const DrawnText& t : texts) {
        if (t.hidden || !t.caption || !t.object) continue;
        for (const DrawItem& box : items) {
            if (box.kind != DrawItem::Kind::Box || !box.object || box.object == t.object ||
                !t.object->contains(box.object) || !box.object->caption().empty() || box.alpha < 0.6)
                continue;
            const Quad q = box.quad;
            const Point a = window.fit().toWindow(q[0]), z = window.fit().toWindow(q[2]);
            const Rect b{std::min(a.x, z.x), std::min(a.y, z.y), std::abs(z.x - a.x), std::abs(z.y - a.y)};
            if (b.width > 0.5 * t.box.width || b.height > 0.5 * t.box.height) continue;
            const Rect o = intersection(b, t.rect);
            EXPECT_FALSE(o.width > 1.5 && o.height > 1.5)
                << driver::wholePath(*box.object) << " shows inside the words " << describe(t);
        }
    }
    // What a close-up holds is outlined inside it, never out over the bar.
    for (const DrawItem& outline : items) {
        if (outline.kind != DrawItem::Kind::PressOutline || !outline.object) continue;
        // The close-up's own art: the n<number> the panel holder shows for this close-up.
        const DisplayObject* panel = outline.object;
        while (panel && panel->parent() && panel->parent()->name() != "panell") panel = panel->parent();
        if (!panel || !panel->parent() || panel == outline.object || panel->name().size() < 2 ||
            panel->name()[0] != 'n' || !std::isdigit(static_cast<unsigned char>(panel->name()[1])))
            continue;
        const auto own = std::find_if(items.begin(), items.end(), [&](const DrawItem& i) {
            return panel && i.object == panel && i.kind == DrawItem::Kind::Box;
        });
        if (own == items.end()) continue;
        const Rect o = pointBounds(outline.quad);
        EXPECT_TRUE(inside(o, pointBounds(own->quad)))
            << "the outline of " << driver::wholePath(*outline.object) << " at " << o.x << "," << o.y << " " << o.width
            << "x" << o.height << " lies out of its close-up";
    }
    // A counter reads its value alone: nothing smaller of another thing (a label left behind
    // after a charge) is drawn over it.
    const std::vector<std::string> values = section(look, "texts");
    for (const std::string& line : section(look, "press")) {
        const std::string name = line.substr(0, line.find(' '));
        if (!std::any_of(values.begin(), values.end(), [&](const std::string& v) { return v.starts_with(name + "."); }))
            continue;
        const DisplayObject& counter = driver::findObject(stage, name);
        const auto own = std::find_if(items.begin(), items.end(), [&](const DrawItem& i) {
            return i.object == &counter && i.kind == DrawItem::Kind::Box;
        });
        if (own == items.end()) continue;
        const Rect c = pointBounds(own->quad);
        for (auto i = own + 1; i != items.end(); ++i) {
            if ((i->kind != DrawItem::Kind::Box && i->kind != DrawItem::Kind::TextBox) || !i->object ||
                counter.contains(i->object) || i->object->contains(&counter) || i->alpha < 0.3)
                continue;
            const Rect b = pointBounds(i->quad);
            if (area(b) >= area(c)) continue;
            EXPECT_FALSE(area(intersection(b, c)) > 0.2 * area(b))
                << driver::wholePath(*i->object) << " lies over the counter " << line;
        }
    }
    auto marked = [&](DrawItem::Kind kind, const DisplayObject& o) {
        return std::any_of(items.begin(), items.end(),
                           [&](const DrawItem& i) { return i.kind == kind && i.object == &o; });
    };
    for (const std::string& line : section(look, "hint")) {
        auto word = [](const std::string& s) { return s.substr(0, s.find_first_of(" :")); };
        if (line.starts_with("a glow on slot ")) {
            EXPECT_TRUE(marked(DrawItem::Kind::HintMark, driver::findObject(stage, word(line.substr(15))))) << line;
        } else if (line.starts_with("a glow on ")) {
            EXPECT_TRUE(marked(DrawItem::Kind::HintMark, driver::findObject(stage, word(line.substr(10))))) << line;
        } else if (line.starts_with("a path from ")) {
            const std::string to = line.substr(line.find(" to ") + 4);
            EXPECT_TRUE(marked(DrawItem::Kind::HintPath, driver::findObject(stage, word(to)))) << line;
        }
    }
    // A hint's mark says what it marks: the words of the control, slot or target it lies on.
    for (const DrawItem& i : items) {
        if (i.kind != DrawItem::Kind::HintMark && i.kind != DrawItem::Kind::HintPath) continue;
        EXPECT_TRUE(std::any_of(texts.begin(), texts.end(),
                                [&](const DrawnText& t) {
                                    return !t.hidden && t.object &&
                                           (t.object == i.object || i.object->contains(t.object));
                                }))
            << "a hint's mark without words on " << driver::wholePath(*i.object);
    }
}

// The 26 languages each written in its own name, whole, Hebrew and Arabic right to left.
void checkLanguages(GameWindow& window, Stage& stage) {
    for (int k = 1; k <= 26; ++k) {
        DisplayObject& button = driver::findObject(stage, "l" + std::to_string(k));
        std::string written;
        bool rightToLeft = false;
        for (const DrawnText& t : window.drawnTexts())
            if (t.object == &button && !t.hidden) {
                written += (written.empty() ? "" : " ") + t.text;
                rightToLeft = t.rightToLeft;
                EXPECT_TRUE(t.complete) << describe(t);
            }
        EXPECT_EQ(written, std::string(button.caption())) << "l" << k << " is not written whole";
        const bool hebrewOrArabic = button.caption() == "עברית" || button.caption() == "العربية";
        EXPECT_EQ(rightToLeft, hebrewOrArabic) << button.caption();
    }
}

struct Screen {
    std::string name;
    std::string data;  // the example data folder it starts from; empty: a first start
    std::string script;
    std::string expectInLook;
    std::vector<std::string> whole = {};  // what must read whole (see checkScreen)
    std::vector<std::string> apart = {};  // controls that overlap no other
    // Texts the screen shows in front, written where nothing covers them.
    std::vector<std::string> inFront = {};
    bool bagShown = true;
};

}  // namespace

namespace {

// The screens a player meets, from the title to both levels' puzzles and endings.
std::vector<Screen> screenTable() {
    const std::filesystem::path scene1 = kSource / "examples" / "level1-scene1.qms";
    const std::filesystem::path level26 = kSource / "examples";
    const std::string kToPlayerType = "wait 5777\ntap languagepanel.Titlecontinue\nwait 50\n";
    const std::filesystem::path kHot = kSource / "examples" / "level1-hot.qms";
    const std::string kRingsHint = "tap [hint5]\nwait 500\ntap mcHintPuzzle.btnConfirm\nwait 1500\n";
    const std::vector<Screen> screens = {
        {"the title", "level1-start.data", kToTitle, "root: Title"},
        {"the level page", "level1-start.data", kToTitle + "tap levelse1\nwait 500\n", "selectionLevel"},
        {"the language screen", "", "wait 5780\nexpect root label LangBg\n", "LangBg"},
        {"level 1's first scene with three objects", "level1-start.data", kThreeObjects, "Wooden box"},
        {"a dialogue page",
         "level1-start.data",
         kToTitle + "tap levelse1\ntap L1\nwait 2500\n",
         "dialogue:",
         {"zm3.skipbtn"},
         {"zm3.skipbtn"}},
        {"a dialogue page with its speaker", "level1-start.data", scriptThrough(kReadmeScript, "expect stxt frame 18"),
         "Crow: "},
        {"the task panel", "level1-start.data", scriptBefore(kReadmeScript, "wait 5000") + "wait 1500\n", "Your task"},
        {"the Menu", "level1-start.data", kThreeObjects + "tap [MfGamePlayUI5].Menu\nwait 1000\n", ""},
        {"level 1's cupboard close-up", "", scriptThrough(kHot, "tap mc15a") + "wait 1000\n", "mc15a"},
        {"level 1's box with five buttons", "", scriptThrough(kHot, "tap mc21a") + "wait 1000\n", "mc21a"},
        {"level 1's desk drawer close-up", "", scriptThrough(kHot, "tap mc25a") + "wait 1000\n", "mc25a"},
        {"the store",
         "level1-start.data",
         kToTitle + "tap mcearn\nwait 1000\n",
         "The video button's lamp",
         {"q11", "mcWatchVideo1"},
         {"mcWatchVideo1"}},
        {"level 26's first story page", "level26-intro.data",
         scriptThrough(kSource / "examples" / "level26-intro.qms", "expect gameMc label zoom1"), "Your car broke down"},
        {"the workshop", "", scriptBefore(kSource / "examples" / "level26-scene1.qms", "tap mov1"), "Look closer"},
        {"a workshop close-up", "",
         scriptThrough(kSource / "examples" / "level26-scene1.qms", "tap mov1") + "wait 500\n",
         "Where a found tool goes"},
        {"a close-up in its frame", "level1-scene1.data", scriptThrough(scene1, "tap mov7") + "wait 600\n",
         "panell.but \"Close the close-up\""},
        {"the workshop's open cupboard after its find", "",
         scriptThrough(kSource / "examples" / "level26-yes.qms", "tap obj5a") + "wait 2300\n", "The cupboard, open"},
        {"a scene hint", "level1-start.data", kThreeObjects + kUseAHint, "a glow on mov"},
        {"a slot hint", "level1-scene1.data", scriptBefore(scene1, "tap mcContainer.i9") + kUseAHint, "a glow on slot"},
        {"the counters after a hint", "level1-scene1.data",
         scriptBefore(scene1, "tap mcContainer.i9") + kUseAHint + "wait 2000\n", "hcount.tCoin_txt: \"13\""},
        {"a drag hint", "level1-scene1.data", scriptBefore(scene1, "drag mcContainer.i8 panell.mc") + kUseAHint,
         "a path from"},
        {"the hint panel",
         "level1-start.data",
         kIntoTheScene + "wait 1000\ntap [MfGamePlayUI5].hint_btn\nwait 500\n",
         "btnConfirm",
         {"mcHintPuzzle.chk_box", "mcHintPuzzle.txt2", "mcHintPuzzle.btnConfirm"}},
        {"the player-type question",
         "",
         kToPlayerType,
         "playerpopup",
         {"playerpopup.txt", "playerpopup.txt1", "playerpopup.txt2", "playerpopup.p1", "playerpopup.p2"}},
        {"chapter 2's level page",
         "",
         kToPlayerType + "tap playerpopup.p1\ntap levelse2\nwait 500\n",
         "L26",
         {"mMc2.levePanel.levels2.lpan.L26", "mMc2.levePanel.levels2.lpan.L27", "mMc2.levePanel.levels2.lpan.d27",
          "mMc2.levePanel.levels2.lpan.btn1", "mMc2.levePanel.levels2.ltitle", "mMc2.levePanel.levels2.Lmtxt.txt1",
          "downlolad_btn"},
         {"downlolad_btn", "mMc2.levePanel.levels2.watsappvek"}},
        {"level 26's workshop with five objects in the bag",
         "",
         fileText(level26 / "level26-scene1.qms"),
         "Toolbox",
         {"mcContainer.i1", "mcContainer.i2", "mcContainer.i3", "mcContainer.i4", "mcContainer.i5",
          "_mcScrollbar.thumb"}},
        {"the drawer's reel lock",
         "",
         scriptBefore(level26 / "level26-scene1.qms", "tap panell.n9.mc9.solvingn9f.s1"),
         "solvingn9f",
         {"solvingn9f.r1", "solvingn9f.r2", "solvingn9f.r3", "solvingn9f.r4", "solvingn9f.s1", "solvingn9f.lockk",
          "solvingn9f.board"}},
        {"the tool finds in the drawer",
         "",
         scriptBefore(level26 / "level26-no.qms", "drag hiddenbox.i6 mc11.hit"),
         "hiddenbox",
         {"hiddenbox.i1", "hiddenbox.i2", "hiddenbox.i3", "hiddenbox.i4", "hiddenbox.i5", "hiddenbox.i6"}},
        {"the toolbox's rings",
         "",
         scriptBefore(level26 / "level26-no.qms", "tap [solveUI5].n3"),
         "board:",
         {"puz123.n1", "puz123.n2", "puz123.n3", "puz123.n4", "puz123.n5", "puz123.n6", "puz123.n7", "puz123.n8",
          "[solveUI5].n1", "[solveUI5].n2", "[solveUI5].n3", "panell.mc.board"}},
        {"the toolbox's rings' hint",
         "",
         scriptBefore(level26 / "level26-no.qms", "tap [solveUI5].n3") + kRingsHint,
         "The rings' faces are on the solution card",
         {"mcHintContainer.card"}},
        {"the toolbox's rings beside their solution card",
         "",
         scriptBefore(level26 / "level26-no.qms", "tap [solveUI5].n3") + kRingsHint + "tap but\nwait 1500\n",
         "Solution card",
         {"puz123.n1", "slide2"}},
        {"the yard gate with the bird let be",
         "",
         scriptThrough(kSource / "examples" / "level26-yes.qms", "expect atxt visible false") + "wait 2300\n",
         "will not move",
         {"gameMc.bird", "panell.n26.bird"}},
        {"the sliding board",
         "level26-board.data",
         scriptThrough(level26 / "level26-board.qms", "tap zm52.a2"),
         "Sliding board of 24 places",
         {"zm52.board", "resetbtn", "videobtn", "[puzzle_design5].hint_btn", "identy", "downbtn"}},
        {"level 1's map case",
         "",
         scriptThrough(kHot, "tap zoom51") + "wait 1000\n",
         "The sliding blocks",
         {"puz59.board"},
         {},
         {},
         false},
        {"level 1's shelves",
         "",
         scriptThrough(kHot, "tap zoom4") + "wait 1000\n",
         "The shelves",
         {"zm3.board"},
         {},
         {},
         false},
        {"the puzzle's skip panel",
         "",
         scriptBefore(level26 / "level26-no.qms", "tap mcSkipPuzzle.btnConfirm"),
         "mcSkipPuzzle",
         {"mcSkipPuzzle.txtb1", "mcSkipPuzzle.txt4", "mcSkipPuzzle.chk_box", "mcSkipPuzzle.mc.txt1",
          "mcSkipPuzzle.btnConfirm"}},
        {"the shelves' hidden objects",
         "",
         scriptThrough(kHot, "expect gameMc label zoom4"),
         "fhint",
         {},
         {},
         {},
         false},
        {"the shelves' reward",
         "",
         scriptThrough(kHot, "expect hidenpanel visible true"),
         "collect",
         {},
         {},
         {},
         false},
        {"the story question", "", scriptThrough(kHot, "expect atxt visible true"), "Warm it"},
        {"level 26's story question", "", scriptBefore(kSource / "examples" / "level26-yes.qms", "tap atxt.yes"),
         "Will you leave it in peace?"},
        {"the free spin wheel",
         "",
         scriptThrough(kHot, "expect spinmcfree visible true"),
         "spinner",
         {"spinner1.ss1", "spinner1.ss2", "spinner1.ss3", "ss4", "ss5", "ss6", "ss7", "ss8"},
         {},
         {"coins_mc", "coins_mc1", "coins_mc2"}},
        {"the star track",
         "",
         scriptThrough(kHot, "expect spinmcfree visible false") + "tap piggyclick\nwait 1500\n",
         "Star track",
         {},
         {},
         {"piggy.coins_mc", "piggy.coins_mc1", "piggy.coins_mc2"}},
        {"the task panel over an open close-up",
         "level1-start.data",
         kThreeObjects + "tap mov4\nwait 500\ntap [MfGamePlayUI5].taskl\nwait 2000\n",
         "Your task",
         {},
         {},
         {"txt.lang_box.Txtbox1", "tpan.txt"}},
        {"level 1's congratulation screen",
         "",
         scriptThrough(kSource / "examples" / "level1-hot.qms", "expect spinmcfree visible false"),
         "Level 1 complete",
         {},
         {},
         {"screen_cong", "txt7", "lnum", "star.levelNo", "star.s1", "star.s5", "scorepan", "timeLabel",
          "[MfgameCong5].timeText"}},
        {"a task ticked off",
         "level1-scene1.data",
         scriptThrough(scene1, "expect taskcompl.txt frame 4") + "wait 600\n",
         "Task complete",
         {},
         {},
         {"[taskpan5].txt", "tpan.txt"}},
    };
    return screens;
}

// The table is played in shards, each a test of its own, so that the slow builds (the sanitizer's)
// run them side by side and no one test plays every screen.
constexpr int kScreenShards = 8;

class XvfbScreenTable : public XvfbScreens, public ::testing::WithParamInterface<int> {};

}  // namespace

TEST_P(XvfbScreenTable, EveryTextIsWrittenInsideItsBoxWithoutOverlapAtEverySize) {
    const std::vector<Screen> screens = screenTable();
    for (std::size_t i = 0; i < screens.size(); ++i) {
        const Screen& s = screens[i];
        if (static_cast<int>(i % kScreenShards) != GetParam()) continue;
        // QM_SCREEN=words: only the screens whose name holds them (with QM_TEXTS, to read one).
        if (const char* only = std::getenv("QM_SCREEN"); only && s.name.find(only) == std::string::npos) continue;
        FreshInstall install(s.data.empty() ? std::filesystem::path{} : kSource / "examples" / s.data);
        const std::unique_ptr<GameWindow> window = play(install, s.script);
        ASSERT_NE(install.game().driver().screen().find(s.expectInLook), std::string::npos)
            << s.name << ":\n"
            << install.game().driver().screen();
        for (auto [w, h] : {std::pair{1280, 720}, std::pair{800, 600}, std::pair{1920, 1080}}) {
            resize(*window, w, h);
            checkScreen(s.name, *window, install.game(), w, h, s.whole, s.apart, s.bagShown);
            for (const std::string& path : s.inFront) {
                const DisplayObject& o = driver::findObject(install.game().stage(), path);
                EXPECT_TRUE(std::any_of(window->drawnTexts().begin(), window->drawnTexts().end(),
                                        [&](const DrawnText& t) { return t.object == &o && !t.hidden; }))
                    << s.name << " at " << w << "x" << h << ": " << path << " is not written in front";
            }
            if (s.name == "the language screen") checkLanguages(*window, install.game().stage());
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Shards, XvfbScreenTable, ::testing::Range(0, kScreenShards));

// The bag's slots and their pictures lie wholly on the stage, so no window size cuts them: at
// the 16 : 9 sizes the stage fills the window, at 800 x 600 it has bars above and below (where
// a name too long for its slot may be written beside it); the names lie wholly in the window.
TEST_F(XvfbScreens, TheBagsSlotsLieWhollyInsideTheWindowAtEverySize) {
    struct Bag {
        std::string level;
        std::string data;
        std::string script;
        int held;
    };
    const std::vector<Bag> bags = {
        {"level 1", "level1-start.data", kThreeObjects, 3},
        {"level 26", "", fileText(kSource / "examples" / "level26-scene1.qms"), 5},
    };
    for (const Bag& bag : bags) {
        FreshInstall install(bag.data.empty() ? std::filesystem::path{} : kSource / "examples" / bag.data);
        const std::unique_ptr<GameWindow> window = play(install, bag.script);
        Stage& stage = install.game().stage();
        for (auto [w, h] : {std::pair{1280, 720}, std::pair{800, 600}, std::pair{1920, 1080}}) {
            SCOPED_TRACE(bag.level + " at " + std::to_string(w) + "x" + std::to_string(h));
            resize(*window, w, h);
            const Rect onStage = window->fit().stageArea();
            ASSERT_TRUE(inside(onStage, {0, 0, double(w), double(h)}));
            for (int n = 1; n <= bag.held; ++n) {
                const DisplayObject& item = driver::findObject(stage, "mcContainer.i" + std::to_string(n));
                // The slot's box: its cell in the strip of cells the bar holds beside its items.
                const auto cells = item.parent()->find("inventoryUI");
                ASSERT_TRUE(cells && cells->numChildren() == 1);
                const auto cellPtr = cells->children().front()->find("cell" + std::to_string(n));
                ASSERT_TRUE(cellPtr);
                const DisplayObject& cell = *cellPtr;
                int boxes = 0, names = 0;
                for (const DrawItem& i : window->shown().items) {
                    if (i.kind != DrawItem::Kind::Box || (i.object != &item && i.object != &cell)) continue;
                    ++boxes;
                    for (const Point& corner : i.quad)
                        EXPECT_TRUE(inside({corner.x, corner.y, 0, 0}, {0, 0, Stage::kWidth, Stage::kHeight}, 0.01))
                            << "slot " << n << "'s " << (i.object == &item ? "picture" : "box") << " reaches "
                            << corner.x << "," << corner.y << " of the stage";
                }
                EXPECT_EQ(boxes, 2) << "slot " << n << " is not drawn whole";
                for (const DrawnText& t : window->drawnTexts())
                    if (t.object == &item && !t.hidden) {
                        ++names;
                        EXPECT_TRUE(inside(t.rect, {0, 0, double(w), double(h)}, 0))
                            << "cut by the window: " << describe(t);
                    }
                EXPECT_GT(names, 0) << "slot " << n << " writes no name";
            }
        }
    }
}

// A carried object pressed to look at it opens its close-up, which is written with the
// object's name as its slot and `look` give it; no symbol's name is written anywhere.
TEST_F(XvfbScreens, ACarriedObjectsCloseUpIsWrittenWithItsName) {
    struct CloseUp {
        std::string level;
        std::string data;
        std::string script;
        std::string name;  // the object's, as the bag names it
    };
    const std::vector<CloseUp> closeUps = {
        {"level 1", "level1-start.data", kThreeObjects, "Wooden box"},
        {"level 26", "", fileText(kSource / "examples" / "level26-scene1.qms"), "Toolbox"},
    };
    for (const CloseUp& c : closeUps) {
        SCOPED_TRACE(c.level);
        FreshInstall install(c.data.empty() ? std::filesystem::path{} : kSource / "examples" / c.data);
        const std::unique_ptr<GameWindow> window = play(install, c.script);
        std::string slot;
        for (const std::string& line : section(install.game().driver().screen(), "inventory"))
            if (line.ends_with('"' + c.name + '"')) slot = line.substr(0, line.find(':'));
        ASSERT_FALSE(slot.empty()) << c.name << " is not in the bag";
        std::istringstream in("tap " + slot + "\nwait 500\n");
        std::ostringstream out, err;
        ASSERT_EQ(install.game().driver().runScript(in, out, err), 0) << err.str();
        Stage& stage = install.game().stage();
        DisplayObject& panel = driver::findObject(stage, "panell");
        ASSERT_TRUE(driver::effectivelyVisible(panel)) << "no close-up opened";
        for (auto [w, h] : {std::pair{1280, 720}, std::pair{800, 600}}) {
            resize(*window, w, h);
            const std::vector<DrawnText>& texts = window->drawnTexts();
            EXPECT_TRUE(std::any_of(texts.begin(), texts.end(),
                                    [&](const DrawnText& t) {
                                        return t.object && panel.contains(t.object) && !t.hidden && t.text == c.name;
                                    }))
                << "the close-up does not say it is the " << c.name;
            for (const DrawnText& t : texts)
                EXPECT_FALSE(t.object && t.text == t.object->name() && t.object->caption() != t.text)
                    << "a symbol's name is written: " << describe(t);
            checkScreen(c.level + "'s close-up of the " + c.name, *window, install.game(), w, h);
        }
    }
}

// A scene's title is placed after the level's close-ups, screens and dialogues, yet it is the
// scene's words: what opens over the scene is drawn over its title, which shows only where
// nothing covers it; the drawer search's board is written clear of it.
TEST_F(XvfbScreens, WhatOpensOverASceneCoversItsTitle) {
    struct Case {
        std::string name;
        std::string data;
        std::string script;
        std::string title, over;
    };
    const std::vector<Case> cases = {
        {"a workshop close-up", "",
         scriptThrough(kSource / "examples" / "level26-scene1.qms", "tap mov1") + "wait 500\n", "screen_main1",
         "panell"},
        {"the intro's dialogue", "level26-intro.data",
         scriptThrough(kSource / "examples" / "level26-intro.qms", "expect gameMc label zoom1"), "screen_zoom1",
         "stxt"},
        {"the drawer search", "level26-hog.data",
         scriptThrough(kSource / "examples" / "level26-hog.qms", "expect gameMc label zoom3"), "screen_zoom3", "zm3"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FreshInstall install(c.data.empty() ? std::filesystem::path{} : kSource / "examples" / c.data);
        const std::unique_ptr<GameWindow> window = play(install, c.script);
        Stage& stage = install.game().stage();
        const DisplayObject& title = driver::findObject(stage, c.title);
        const DisplayObject& over = driver::findObject(stage, c.over);
        ASSERT_TRUE(driver::effectivelyVisible(title) && driver::effectivelyVisible(over));
        for (auto [w, h] : {std::pair{1280, 720}, std::pair{800, 600}}) {
            resize(*window, w, h);
            const std::vector<DrawItem>& items = window->shown().items;
            std::size_t lastOfTitle = 0, firstOver = items.size();
            for (std::size_t i = 0; i < items.size(); ++i) {
                if (items[i].object == &title) lastOfTitle = i;
                if (items[i].object && over.contains(items[i].object)) firstOver = std::min(firstOver, i);
            }
            EXPECT_LT(lastOfTitle, firstOver) << c.title << " is drawn over " << c.over << " at " << w << "x" << h;
            if (c.over != "zm3") continue;
            const DisplayObject& board = driver::findObject(stage, "zm3.board");
            std::string written;
            for (const DrawnText& t : window->drawnTexts())
                if (t.object == &board && !t.hidden) written += t.text;
            EXPECT_NE(written.find("Strip:"), std::string::npos) << "the board is hidden at " << w << "x" << h;
        }
    }
}

TEST_F(XvfbScreens, AnObjectDraggedOverACloseUpIsDrawnOnTopWithItsName) {
    FreshInstall install(kSource / "examples" / "level1-start.data");
    const std::unique_ptr<GameWindow> owned = play(install, kThreeObjects + "tap mov4\nwait 500\n");
    GameWindow& window = *owned;
    Stage& stage = install.game().stage();
    DisplayObject& knife = driver::findObject(stage, "mcContainer.i1");
    DisplayObject& closeUp = driver::findObject(stage, "panell");
    ASSERT_TRUE(driver::effectivelyVisible(closeUp));
    // The player presses the knife in its slot and carries it to the middle of the close-up.
    const Rect from = knife.getBounds(), to = closeUp.getBounds();
    const Point a = window.fit().toWindow({from.x + from.width / 2, from.y + from.height / 2});
    const Point b = window.fit().toWindow({to.x + to.width / 2, to.y + to.height / 2});
    auto mouse = [&](Uint32 type, Point p) {
        windowtest::pushMouse(window, type, p);
        for (int i = 0; i < 4; ++i) window.step(20);
    };
    resize(window, 1280, 720);
    mouse(SDL_MOUSEBUTTONDOWN, a);
    for (int k = 1; k <= 6; ++k) mouse(SDL_MOUSEMOTION, {a.x + (b.x - a.x) * k / 6, a.y + (b.y - a.y) * k / 6});
    ASSERT_EQ(stage.dragTarget(), &knife) << "the knife is not being dragged";
    window.present();

    const std::vector<DrawItem>& items = window.shown().items;
    std::size_t lastOfKnife = 0, lastOfCloseUp = 0;
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (items[i].object == &knife) lastOfKnife = i;
        if (items[i].object && closeUp.contains(items[i].object)) lastOfCloseUp = i;
    }
    EXPECT_GT(lastOfKnife, lastOfCloseUp) << "the dragged knife is drawn under the close-up";
    const std::vector<DrawnText>& texts = window.drawnTexts();
    const auto name = std::find_if(texts.begin(), texts.end(), [&](const DrawnText& t) { return t.object == &knife; });
    ASSERT_NE(name, texts.end()) << "the dragged knife's name is not written";
    EXPECT_EQ(name->text, "Knife");
    EXPECT_TRUE(inside({b.x, b.y, 1, 1}, name->box, 40)) << "the knife is not under the pointer: " << describe(*name);
    checkScreen("a close-up with an object dragged over it", window, install.game(), 1280, 720);
}

TEST_F(XvfbScreens, PauseDrawsItsDialogAtOnceAndItsContinueIsWhereAClickReachesIt) {
    FreshInstall install(kSource / "examples" / "level1-start.data");
    const std::unique_ptr<GameWindow> owned = play(install, kIntoTheScene);
    GameWindow& window = *owned;
    Stage& stage = install.game().stage();
    auto paused = [&] { return install.game().loop().frameRate() < 1; };
    window.present();
    window.step(50);
    const Image before = window.screenshot();
    const DrawList shownBefore = window.shown();

    auto outlineOf = [&](const DisplayObject& o) -> std::optional<Point> {
        for (const DrawItem& i : window.shown().items)
            if (i.kind == DrawItem::Kind::PressOutline && i.object == &o)
                return window.fit().toWindow({(i.quad[0].x + i.quad[2].x) / 2, (i.quad[0].y + i.quad[2].y) / 2});
        return std::nullopt;
    };
    const std::optional<Point> pause = outlineOf(driver::findObject(stage, "pause_btn"));
    ASSERT_TRUE(pause) << "Pause is not drawn as a control";
    windowtest::pushLeftClick(window, *pause);
    // A few turns of the window: the paused clock redraws once in a hundred seconds.
    for (int i = 0; i < 6; ++i) window.step(20);
    ASSERT_TRUE(paused()) << "the click on Pause did not pause the game";
    EXPECT_FALSE(window.shown() == shownBefore) << "the window still shows the screen from before Pause";
    const Image after = window.screenshot();
    EXPECT_NE(before.rgba, after.rgba) << "no pixel changed after Pause";

    DisplayObject& continu = driver::findObject(stage, "popupMc1.continu");
    const std::optional<Point> at = outlineOf(continu);
    ASSERT_TRUE(at) << "the pause dialog's Continue is not drawn";
    const Point stagePoint = window.fit().toStage(*at);
    DisplayObject* hit = stage.objectUnderPoint(stagePoint.x, stagePoint.y);
    EXPECT_TRUE(hit && continu.contains(hit)) << "a click on the drawn Continue reaches something else";
    const auto caption = std::find_if(window.drawnTexts().begin(), window.drawnTexts().end(),
                                      [&](const DrawnText& t) { return t.object == &continu; });
    ASSERT_NE(caption, window.drawnTexts().end()) << "Continue's caption is not written";
    EXPECT_EQ(caption->text, "Continue");

    windowtest::pushLeftClick(window, *at);
    for (int i = 0; i < 40 && paused(); ++i) window.step(50);
    EXPECT_FALSE(paused()) << "Continue did not take the game on";
}

// Another program destroying the game's window (a script, a window manager that kills rather
// than asks) closes the game as a close does: the level's progress is saved, and the display's
// refusals of requests on the gone window do not end the process.
TEST_F(XvfbScreens, AWindowDestroyedFromOutsideSavesTheLevelAndQuits) {
    FreshInstall install(kSource / "examples" / "level1-start.data");
    const std::unique_ptr<GameWindow> window = play(install, kThreeObjects);
    const std::filesystem::path record = install.dir() / "data" / "File1to10.conf";
    const auto savedBefore = std::filesystem::exists(record) ? std::filesystem::file_size(record) : 0;
    window->step(20);

    std::string why;
    ASSERT_TRUE(windowtest::destroyFromOutside(window->windowId(), &why)) << why;

    bool open = true;
    for (int i = 0; i < 100 && open; ++i) open = window->step(20);
    EXPECT_FALSE(open) << "the window goes on after it was destroyed";
    EXPECT_TRUE(install.game().lifecycle().quitRequested());
    ASSERT_TRUE(std::filesystem::exists(record));
    EXPECT_GT(std::filesystem::file_size(record), savedBefore) << "the level's progress was not saved";
}
