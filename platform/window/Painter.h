#pragma once
// Draws a frame's draw list with one SDL renderer: a window's, or a software renderer on a
// picture in memory for screenshots. Keeps the textures of the text it drew last frame, so
// text that stays on screen is not rendered by the font again each frame.
#include <compare>
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "platform/window/CaptionFit.h"
#include "platform/window/DrawList.h"
#include "platform/window/FontCache.h"
#include "platform/window/StageFit.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace qm {

// One line of type as the painter drew it, in window pixels: for the tests and the tools
// that check what a player can read.
struct DrawnText {
    const DisplayObject* object = nullptr;
    std::string text;      // as drawn (shortened to its box, perhaps)
    Rect rect;             // where its letters are drawn
    Rect box;              // the box it was written in: its control's, its field's, or the
                           // room beside it where it runs on or is written beside its control
    bool caption = false;  // a caption the window writes (else a text field's own line)
    bool complete = true;  // every letter in one of the faces
    bool rightToLeft = false;
    int pixels = 0;
    std::size_t item = 0;   // the draw list's item it belongs to
    bool hidden = false;    // covered whole by what is drawn later: not drawn
    std::size_t piece = 0;  // which of the item's pieces
    // Window pixels per pixel of the type as the font rendered it, across: 1 when it is drawn
    // pixel for pixel; below 1 a squeezed line loses whole columns of its letters.
    double stretch = 1;
    bool beside = false;      // a caption written beside its control, too small for its words
    bool fixedWidth = false;  // in the fixed-width face (a board's columns)
};

class Painter {
public:
    // Captions: 22 stage units, 15 pixels when the stage is drawn at 1280 x 720, and never
    // below the least size a player reads at, so that an 800 x 600 window plays.
    static constexpr double kCaptionUnits = 22;
    static constexpr int kMinPixels = 11;
    // A board too tall for its room at the least readable size is made smaller rather than
    // run together, down to this.
    static constexpr int kLeastBoardPixels = 7;
    static constexpr Rgb kBackdrop{28, 31, 36};
    static constexpr Rgb kBars{0, 0, 0};  // the window outside the stage

    Painter(SDL_Renderer* renderer, FontCache& fonts);
    ~Painter();
    Painter(const Painter&) = delete;
    Painter& operator=(const Painter&) = delete;

    // Clears to the backdrop and draws the list, the stage filling the renderer's output as
    // fit says. Does not present.
    void paint(const DrawList& list, const StageFit& fit);
    // Every line of type the last paint laid out (those covered whole marked hidden): a
    // field's lines first, then the captions.
    const std::vector<DrawnText>& drawnTexts() const { return drawn_; }

private:
    struct Texture {
        SDL_Texture* texture = nullptr;
        int width = 0;
        int height = 0;
        std::uint64_t usedAt = 0;
        bool complete = true;
        bool rightToLeft = false;
        bool fixedWidth = false;
    };
    struct TextKey {
        std::string text;
        int pixels = 0;
        bool fixedWidth = false;
        auto operator<=>(const TextKey&) const = default;
    };
    // The text drawn white at this pixel size (null texture when the font can't draw it), in
    // the fixed-width face if asked and it has the letters.
    const Texture& textTexture(const std::string& text, int pixels, bool fixedWidth = false);
    void dropUnused();
    double textWidth(const std::string& text, int pixels, bool fixedWidth = false);
    double lineHeight(int pixels, bool fixedWidth = false);
    // Where each text item's lines and each caption go (index: the item's), before drawing.
    void layOut(const DrawList& list, const StageFit& fit);
    void layOutField(const DrawList& list, std::size_t first, std::size_t end, const StageFit& fit);
    // A field laid out in columns: its lines in the fixed-width face, rows kept whole.
    void layOutColumns(const DrawList& list, std::size_t first, std::size_t end, const StageFit& fit);
    // A field's words as fitIn lays them out in its box, or in the box grown into the room
    // beside it where they don't fit (text shortened: not even there).
    struct FieldPlacement {
        FittedText text;
        Rect inner;    // where its lines go, from the top
        Rect written;  // the box they are written in
        bool fixedWidth = false;
    };
    FieldPlacement placeField(const DrawList& list, std::size_t first, const StageFit& fit, const Rect& box,
                              const std::function<FittedText(const Rect&)>& fitIn, bool fixedWidth = false);
    // The placed lines, line under line.
    void writeField(std::size_t first, const DrawItem& head, const FieldPlacement& placed);
    void layOutCaption(const DrawList& list, std::size_t index, const StageFit& fit);
    // The free room beside a control's box (right, below, left, above), each side cut where
    // another control, written words or a panel drawn later begin; inside what holds it.
    std::vector<Rect> besideRooms(const DrawList& list, std::size_t index, const StageFit& fit, const Rect& box);
    // Whether o is a control's or lies in one (its words are the control's).
    static bool shownByAControl(const DrawList& list, const DisplayObject* o);
    // Puts a line's piece in place: rect in window pixels, cut to clip.
    void addLine(std::size_t index, const DrawItem& item, const std::string& text, const Rect& rect, const Rect& clip,
                 const Rect& box, int pixels, bool caption, bool fixedWidth = false);

    void drawBox(const DrawItem& item, const StageFit& fit);
    void drawTextBox(const DrawItem& item, const StageFit& fit);
    void drawGlow(const DrawItem& item, const StageFit& fit);
    void drawLines(std::size_t index, const DrawItem& item, const StageFit& fit);
    void drawOutline(const DrawItem& item, const StageFit& fit);
    void drawHintMark(const DrawItem& item, const StageFit& fit);
    void drawHintPath(const DrawItem& item, const StageFit& fit);

    // The laid-out lines of one item: which of drawn_ are its, and, for a field drawn by its
    // own metric, the matrix and placement of each.
    struct Piece {
        std::string text;
        int pixels = 0;
        Quad quad{};  // window corners of the part of the line that shows
        double u0 = 0, v0 = 0, u1 = 1, v1 = 1;
        bool offStage = false;  // written beside its control where it may reach the bars
        bool fixedWidth = false;
    };
    struct Placed {
        std::vector<Piece> pieces;
    };
    // Window pixels per pixel of the rendering, across the part of it the piece shows.
    static double stretchOf(const Piece& p, const Texture& t);
    bool covered(std::size_t index, const Rect& windowRect) const;
    void cutPiece(DrawnText& text, const Rect& keep);
    std::vector<Placed> placed_;
    std::vector<std::pair<std::size_t, Rect>> covers_;
    std::vector<DrawnText> drawn_;
    std::map<TextKey, double> widths_;

    SDL_Renderer* renderer_;
    Rect stageClip_{};  // where the stage is drawn: all but the words beside it are cut there
    FontCache& fonts_;
    std::map<TextKey, Texture> texts_;
    std::uint64_t frame_ = 0;
};

}  // namespace qm
