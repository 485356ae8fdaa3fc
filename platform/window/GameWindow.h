#pragma once
// The game in a desktop (or phone) window. It sits beside the loop the headless driver uses:
// each step turns SDL's input into the runtime's (posted to the loop, so a handler that
// throws is caught at the loop's boundary like any other), lets the loop deliver what is
// due, and draws the stage again when what the tree shows changed. It only reads the tree.
//
//   mouse (left button) and touch  -> stage pointer down / move / up, in stage coordinates
//   pointer leaving the window     -> stage pointer leave
//   Escape, the phone's back key   -> the back key
//   focus lost / regained          -> deactivate / activate
//   closing the window             -> deactivate (the game saves there), then quit
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/device/Lifecycle.h"
#include "platform/display/Stage.h"
#include "platform/loop/EventLoop.h"
#include "platform/window/DrawList.h"
#include "platform/window/FontCache.h"
#include "platform/window/Image.h"
#include "platform/window/Painter.h"
#include "platform/window/StageFit.h"

struct SDL_Window;
struct SDL_Renderer;
struct SDL_Cursor;
union SDL_Event;

namespace qm {

struct WindowConfig {
    int width = 1280;
    int height = 720;
    std::string title;           // the game's name
    std::filesystem::path font;  // empty: $QM_FONT, else DejaVu Sans
    // The objects a press reaches (the driver's pressableObjects): outlined, and the hand
    // cursor over them. Empty: nothing is outlined and the cursor stays an arrow.
    std::function<std::vector<DisplayObject*>(Stage&)> pressable;
    // What the game adds to the picture: names on objects, where a hint points. Empty: none.
    std::function<WindowNotes(Stage&)> notes;
};

class GameWindow {
public:
    // Needs SDL started with video (SdlSession). Throws WindowError when the window, its
    // renderer or the font can't be made.
    GameWindow(EventLoop& loop, Stage& stage, Lifecycle& lifecycle, WindowConfig config);
    ~GameWindow();
    GameWindow(const GameWindow&) = delete;
    GameWindow& operator=(const GameWindow&) = delete;

    // One turn: asleep for at most maxWaitMs until input, a post or what the loop has due,
    // then what is due, then, after a redraw, a new picture if what the stage shows changed
    // (or the window needs one). False once the game has quit.
    bool step(double maxWaitMs);
    // Draws the stage now.
    void present();
    // What the window shows, drawn at the window's size into a picture.
    Image screenshot();

    // The player asked to close: deactivate, then quit, both through the loop.
    void close();
    bool closing() const { return closing_; }

    // The mapping between window points (mouse coordinates) and the stage.
    StageFit fit() const;
    std::uint32_t windowId() const;
    // Whether the cursor is the hand now (over something a press reaches).
    bool handCursor() const { return hand_; }
    // How many pictures the window has drawn.
    std::uint64_t pictures() const { return pictures_; }
    // What the last picture shows: its draw list and every line of type in it.
    const DrawList& shown() const { return shown_; }
    const std::vector<DrawnText>& drawnTexts() const { return painter_->drawnTexts(); }

private:
    void handle(const SDL_Event& e);
    void pointer(void (Stage::*what)(double, double), Point stagePoint);
    void updateCursor();
    // The frame as the tree stands (and the controls under the hand cursor as of it).
    DrawList drawList();
    void paint(DrawList list);

    EventLoop& loop_;
    Stage& stage_;
    Lifecycle& lifecycle_;
    WindowConfig config_;
    FontCache fonts_;
    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    SDL_Cursor* arrow_ = nullptr;
    SDL_Cursor* handCursor_ = nullptr;
    std::unique_ptr<Painter> painter_;

    std::uint64_t pictures_ = 0;
    std::uint64_t drawnChanges_ = 0;  // the stage's change count the picture was read at
    DrawList shown_;                  // what the window shows now
    bool needsPicture_ = true;
    bool closing_ = false;
    bool hand_ = false;
    std::optional<Point> pointer_;                         // stage point under the mouse, while it is in the window
    std::optional<std::int64_t> finger_;                   // the touch that plays the pointer's part
    std::vector<std::weak_ptr<DisplayObject>> pressable_;  // as of the last picture
};

}  // namespace qm
