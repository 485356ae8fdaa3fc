// The frame's draw list read from the display tree: boxes in paint order with their stage
// transform and alpha, hidden things left out, glows, text lines, captions, and outlines
// of what takes presses on top.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "platform/display/Clip.h"
#include "platform/display/TextField.h"
#include "platform/window/DrawList.h"

using namespace qm;

namespace {

// Position, scale, alpha and filters stay at their defaults, so each test sets only what it checks
// and an unplaced shape lies at its parent's origin.
std::shared_ptr<DisplayObject> shape(const std::string& name, const std::string& cls, double w, double h) {
    auto o = std::make_shared<DisplayObject>();
    o->setName(name);
    o->setClassName(cls);
    o->setBox(w, h);
    return o;
}

// The pointers lead into list.items, so they hold only while that list lives and is not changed:
// give it a named list, not a temporary. The result keeps paint order, which lets tests take
// items[0] or front() as the first thing drawn for the object.
std::vector<const DrawItem*> itemsOf(const DrawList& list, const DisplayObject* o) {
    std::vector<const DrawItem*> out;
    for (const DrawItem& i : list.items)
        if (i.object == o) out.push_back(&i);
    return out;
}

void expectNear(Point a, Point b) {
    EXPECT_NEAR(a.x, b.x, 1e-9);
    EXPECT_NEAR(a.y, b.y, 1e-9);
}

// The stage is built on the loop, so the loop has to be declared first: members are built in this
// order and destroyed in reverse.
class DrawListTest : public ::testing::Test {
protected:
    EventLoop loop;
    Stage stage{loop};
};

}  // namespace

TEST_F(DrawListTest, BoxesCarryTheirStageTransformAndAlphaInPaintOrder) {
    auto panel = std::make_shared<Clip>();
    panel->setName("panel");
    panel->setClassName("Panel");
    panel->setBox(400, 300);
    panel->setX(100);
    panel->setY(50);
    panel->setAlpha(0.5);
    auto card = shape("card", "Card", 100, 20);
    card->setX(200);
    card->setY(100);
    card->setScaleX(2);
    card->setRotation(90);
    card->setAlpha(0.5);
    panel->addChild(card);
    stage.addChild(panel);

    const DrawList list = buildDrawList(stage, {});
    const auto panelItems = itemsOf(list, panel.get());
    const auto cardItems = itemsOf(list, card.get());
    ASSERT_EQ(cardItems.size(), 1u);
    const DrawItem& c = *cardItems[0];
    EXPECT_EQ(c.kind, DrawItem::Kind::Box);
    EXPECT_EQ(c.colour, classColour("Card"));
    // 0.5 of the panel times 0.5 of the card.
    EXPECT_DOUBLE_EQ(c.alpha, 0.25) << "alpha multiplies down the tree";
    // 200 wide after scale, turned a quarter clockwise about its origin at (300, 150).
    expectNear(c.quad[0], {300, 150});
    // Corners run top left, top right, bottom right, bottom left as the object has them before it
    // is turned. After the quarter turn the width of 200 runs down, from y 150 to 350, and the
    // height of 20 runs left, from x 300 to 280.
    expectNear(c.quad[1], {300, 350});
    expectNear(c.quad[2], {280, 350});
    expectNear(c.quad[3], {280, 150});
    // The parent's box comes before the child's.
    ASSERT_FALSE(panelItems.empty());
    EXPECT_EQ(panelItems[0]->kind, DrawItem::Kind::Box);
    // Both pointers lead into the one items vector, so the lower address is the item painted
    // earlier.
    EXPECT_LT(panelItems[0], cardItems[0]);
}

TEST_F(DrawListTest, HiddenTransparentAndFlatObjectsDrawNothingBelowThem) {
    struct Case {
        const char* what;
        // A plain function pointer is enough, as the lambdas below capture nothing.
        void (*hide)(DisplayObject&);
    };
    const Case cases[] = {
        {"invisible", [](DisplayObject& o) { o.setVisible(false); }},
        {"alpha 0", [](DisplayObject& o) { o.setAlpha(0); }},
        {"scaled to nothing", [](DisplayObject& o) { o.setScaleY(0); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The fixture's stage serves all the cases, so the holder of the case before has to go
        // first.
        stage.removeChildren();
        auto holder = shape("holder", "Holder", 50, 50);
        auto inner = shape("inner", "Inner", 10, 10);
        holder->addChild(inner);
        stage.addChild(holder);
        // Only the holder is changed. The inner shape stays visible, opaque and unscaled in
        // itself, so its absence from the list can only come from its parent.
        c.hide(*holder);
        const DrawList list = buildDrawList(stage, {});
        EXPECT_TRUE(itemsOf(list, holder.get()).empty());
        EXPECT_TRUE(itemsOf(list, inner.get()).empty());
    }
}

// A place the game only measures (where a find lands, the spot of a carried object that
// must touch its target) has no picture: its box is drawn only where the art says what is
// there, while what it holds and its glow still show.
TEST_F(DrawListTest, APlaceTheGameOnlyMeasuresHasNoBoxUnlessItSaysWhatItIs) {
    struct Case {
        const char* what;
        bool placeOnly;
        const char* caption;
        bool box;
    };
    const Case cases[] = {
        {"a plain box", false, "", true},
        {"a bare place", true, "", false},
        {"a place that says what it is", true, "Where a found tool goes", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        stage.removeChildren();
        auto place = shape("place", "Marker", 60, 60);
        place->setPlaceOnly(c.placeOnly);
        // An empty caption in the table means that none is set at all; otherwise the list holds
        // one entry, for the first frame.
        if (*c.caption) place->setCaptions(std::make_shared<const std::vector<std::string>>(1, c.caption));
        GlowFilter glow;
        glow.blurX = glow.blurY = 10;
        glow.alpha = 1;
        place->setFilters({glow});
        auto inside = shape("inside", "Glow", 20, 20);
        place->addChild(inside);
        // The place goes on the stage fully set up, and the list is then built once for each case,
        // with no controls, so no press outline is among the items.
        stage.addChild(place);
        const DrawList list = buildDrawList(stage, {});
        auto has = [&](const DisplayObject* o, DrawItem::Kind kind) {
            const auto items = itemsOf(list, o);
            return std::any_of(items.begin(), items.end(), [&](const DrawItem* i) { return i->kind == kind; });
        };
        EXPECT_EQ(has(place.get(), DrawItem::Kind::Box), c.box);
        // True where the caption's first character is not the terminator, that is, where the text
        // is not empty.
        EXPECT_EQ(has(place.get(), DrawItem::Kind::Caption), *c.caption != 0);
        EXPECT_TRUE(has(place.get(), DrawItem::Kind::Glow));
        // The child has no place-only mark of its own, so its box is expected even where the
        // parent's is left out.
        EXPECT_TRUE(has(inside.get(), DrawItem::Kind::Box));
    }
}

// A control's outline and glow go round what shows of it: a part it keeps hidden far away (a
// find that flew to the bar and was hidden there) does not drag them out of its close-up.
TEST_F(DrawListTest, OutlinesAndGlowsGoRoundWhatShowsOfAControl) {
    auto cupboard = shape("cupboard", "Cupboard", 200, 100);
    cupboard->setX(300);
    cupboard->setY(200);
    GlowFilter glow;
    // With no blur the glow adds no margin of its own, and its quad can be compared with the same
    // corners as the outline's.
    glow.blurX = glow.blurY = 0;
    cupboard->setFilters({glow});
    auto shelf = shape("shelf", "Shelf", 50, 20);
    shelf->setX(160);
    shelf->setY(90);
    auto flown = shape("find", "Find", 60, 60);
    flown->setX(100);
    flown->setY(800);
    // Were this part counted, the bounds would reach down to y 1060 (200 + 800 + 60).
    flown->setVisible(false);
    cupboard->addChild(shelf);
    cupboard->addChild(flown);
    stage.addChild(cupboard);
    // The second argument lists the objects that take presses; without the cupboard there it would
    // get no PressOutline item.
    const DrawList list = buildDrawList(stage, {cupboard.get()});
    for (DrawItem::Kind kind : {DrawItem::Kind::PressOutline, DrawItem::Kind::Glow}) {
        const auto items = itemsOf(list, cupboard.get());
        const auto it = std::find_if(items.begin(), items.end(), [&](const DrawItem* i) { return i->kind == kind; });
        ASSERT_NE(it, items.end());
        // The box and the shelf that shows past its right edge; not the hidden find below.
        expectNear((*it)->quad[0], {300, 200});
        // The right edge is the shelf's, 300 + 160 + 50 = 510, and so is the bottom, 200 + 90 + 20
        // = 310. The cupboard's own box ends at (500, 300).
        expectNear((*it)->quad[2], {510, 310});
    }
}

TEST_F(DrawListTest, GlowIsARingOfHalfItsBlurOnTheStage) {
    auto gem = shape("gem", "Gem", 40, 40);
    gem->setX(100);
    gem->setY(100);
    gem->setScaleX(2);  // the ring is measured on the stage, whatever the object's scale
    gem->setFilters({GlowFilter{.color = 0x33CC66, .alpha = 0.5, .blurX = 10, .blurY = 6}});
    stage.addChild(gem);
    const DrawList list = buildDrawList(stage, {});
    const auto items = itemsOf(list, gem.get());
    // One box and one glow, the box first: there is no caption, and the gem is not passed as a
    // control.
    ASSERT_EQ(items.size(), 2u);
    const DrawItem& glow = *items[1];
    EXPECT_EQ(glow.kind, DrawItem::Kind::Glow);
    EXPECT_EQ(glow.colour, (Rgb{0x33, 0xCC, 0x66}));
    EXPECT_DOUBLE_EQ(glow.alpha, 0.5);
    expectNear(glow.quad[0], {100, 100});
    // The outer edge lies half the blur beyond the quad on each axis: 10 / 2 = 5 to the left and 6
    // / 2 = 3 up, from (100, 100).
    expectNear(glow.outer[0], {95, 97});
    // The gem is 40 x 2 = 80 wide on the stage, so its right edge is 180 and the ring ends at 185;
    // the bottom is 140 + 3 = 143. A ring scaled with the gem would end at 190.
    expectNear(glow.outer[2], {185, 143});
}

TEST_F(DrawListTest, KnockoutShowsOnlyTheGlow) {
    auto gem = shape("gem", "Gem", 40, 40);
    auto shine = shape("shine", "Shine", 5, 5);
    gem->addChild(shine);
    // Knockout takes away the object's own box and everything it holds, so the shine, which has no
    // filter itself, must vanish as well.
    gem->setFilters({GlowFilter{.color = 0xFFFF00, .knockout = true}});
    stage.addChild(gem);
    const DrawList list = buildDrawList(stage, {});
    const auto items = itemsOf(list, gem.get());
    ASSERT_EQ(items.size(), 1u);
    EXPECT_EQ(items[0]->kind, DrawItem::Kind::Glow);
    EXPECT_TRUE(itemsOf(list, shine.get()).empty());
}

TEST_F(DrawListTest, TextFieldsGiveTheirBoxAndOneItemPerLine) {
    auto text = std::make_shared<TextField>();
    text->setName("caption");
    text->setMultiline(true);
    text->setTextSize(20);
    text->setText("First line\n\nThird line");
    text->setX(10);
    stage.addChild(text);
    const DrawList list = buildDrawList(stage, {});
    const auto items = itemsOf(list, text.get());
    // The field's box and the two lines that have text.
    ASSERT_EQ(items.size(), 3u) << "the empty line draws nothing";
    EXPECT_EQ(items[0]->kind, DrawItem::Kind::TextBox);
    EXPECT_EQ(items[1]->line.text, "First line");
    EXPECT_EQ(items[2]->line.text, "Third line");
    // The blank line draws nothing but still takes its height, so the third line starts two line
    // heights below the gutter.
    EXPECT_DOUBLE_EQ(items[2]->line.box.y, TextField::kGutter + 2 * TextField::kLineHeight * 20);
    // A line's box is in the field's own coordinates; the item's matrix carries it to the stage,
    // here 10 to the right.
    expectNear(items[2]->matrix.apply({0, 0}), {10, 0});
    EXPECT_EQ(items[2]->clip, *text->box());
}

TEST_F(DrawListTest, AFieldInColumnsGivesItsLinesAsItsTextRunsSpacesAndBlankLinesKept) {
    // Narrow enough that the field's own metric would wrap its rows.
    auto board = std::make_shared<TextField>();
    board->setName("board");
    board->setMultiline(true);
    board->setWordWrap(true);
    board->setTextSize(20);
    board->setBox(120, 200);
    // Both kinds of line end are used. The carriage return must not stay in the row's text, the
    // blank row between is kept, and the newline at the end must not add a fourth row.
    board->setText("Dial:   1  2  3  4  5\r\n\nShows:  1  1  1  1  1\n");
    stage.addChild(board);
    WindowNotes notes;
    // The note names the field by pointer, so it applies to this one object and not to others of
    // its class or name.
    notes.columns.push_back(board.get());
    const DrawList list = buildDrawList(stage, {}, notes);
    std::vector<std::string> lines;
    for (const DrawItem* i : itemsOf(list, board.get()))
        if (i->kind == DrawItem::Kind::Text) {
            EXPECT_TRUE(i->fixedWidth);
            // Each row carries the box of the whole field, not one of its own as the lines of an
            // ordinary field do.
            EXPECT_EQ(i->line.box, *board->box());
            lines.push_back(i->line.text);
        }
    EXPECT_EQ(lines, (std::vector<std::string>{"Dial:   1  2  3  4  5", "", "Shows:  1  1  1  1  1"}));
    // Without the note it is a field as any other, wrapped by its metric.
    const DrawList plain = buildDrawList(stage, {});
    for (const DrawItem* i : itemsOf(plain, board.get())) EXPECT_FALSE(i->fixedWidth);
}

TEST_F(DrawListTest, ControlsAreOutlinedAndCaptionedInTreeOrderAndOnlyReadableArtSaysWhatItShows) {
    auto captions = [](std::vector<std::string> c) {
        return std::make_shared<const std::vector<std::string>>(std::move(c));
    };
    auto door = std::make_shared<Clip>();
    door->setName("door");
    door->setClassName("Door");
    door->setTotalFrames(3);
    // One caption for each frame, in frame order; frame 2 has an empty one.
    door->setCaptions(captions({"The door, shut", "", "The door, open"}));
    door->setBox(80, 160);
    door->setX(300);
    door->setY(200);
    stage.addChild(door);
    // Frames count from 1, so frame 3 takes the third caption, "The door, open".
    door->gotoAndStop(3);
    auto sign = shape("sign", "Sign", 50, 50);
    sign->setCaptions(captions({"Keep out"}));
    stage.addChild(sign);
    auto hidden = shape("vase", "Vase", 50, 50);  // a named thing that can't be pressed
    stage.addChild(hidden);
    auto lever = shape("lever", "Lever", 40, 40);  // a control with no caption: outlined, no name
    lever->setX(600);
    stage.addChild(lever);
    auto panel = shape("panel", "Panel", 1000, 600);  // drawn over all of them
    stage.addChild(panel);

    // Only the door and the lever are passed as controls. The sign gets its caption without being
    // one, and the lever gets no name though it is one: pressing and captions don't depend on each
    // other.
    const DrawList list = buildDrawList(stage, {door.get(), lever.get()});
    std::vector<std::pair<const DisplayObject*, std::string>> captionsDrawn;
    for (const DrawItem& i : list.items)
        if (i.kind == DrawItem::Kind::Caption) captionsDrawn.emplace_back(i.object, i.label);
    const std::vector<std::pair<const DisplayObject*, std::string>> expected = {{door.get(), "The door, open"},
                                                                                {sign.get(), "Keep out"}};
    EXPECT_EQ(captionsDrawn, expected) << "in display order; no name on the vase or the lever";

    // The first outline in the list has to be the door's, as it comes before the lever on the
    // stage.
    const auto outline = std::find_if(list.items.begin(), list.items.end(),
                                      [](const DrawItem& i) { return i.kind == DrawItem::Kind::PressOutline; });
    ASSERT_NE(outline, list.items.end());
    EXPECT_EQ(outline->object, door.get());
    // The door's far corner: 300 + 80 and 200 + 160.
    expectNear(outline->quad[2], {380, 360});
    EXPECT_EQ(list.items[0].object, door.get()) << "the door's box is painted first";
    // Outlines and captions take their place in the order of the tree and are not gathered at the
    // end; otherwise the last item would belong to a control.
    EXPECT_EQ(list.items.back().object, panel.get()) << "the panel covers the controls' outlines and captions";
}

TEST_F(DrawListTest, TheDraggedObjectIsDrawnLastWithItsNameAndHintsMarkTheirControls) {
    auto scene = shape("scene", "Scene", 1920, 1080);
    stage.addChild(scene);
    auto item = shape("i1", "Item", 60, 60);
    // The item lies in the scene, below the close-up, so in tree order it would be painted before
    // the close-up. That makes its place at the end of the dragged list telling.
    scene->addChild(item);
    auto closeUp = shape("closeup", "CloseUp", 1000, 800);  // opened over the scene
    stage.addChild(closeUp);
    auto target = shape("lock", "Lock", 100, 100);
    target->setX(300);
    closeUp->addChild(target);

    // Notes add to the picture without touching the tree: a name for an object, a mark round a
    // control and a path from one object to another.
    WindowNotes notes;
    notes.names.push_back({item.get(), "The key"});
    notes.marks.push_back(target.get());
    notes.paths.push_back({item.get(), target.get()});
    const DrawList still = buildDrawList(stage, {}, notes);
    std::vector<DrawItem::Kind> kinds;
    for (const DrawItem& i : still.items)
        if (i.kind == DrawItem::Kind::HintMark || i.kind == DrawItem::Kind::HintPath) kinds.push_back(i.kind);
    // The mark is painted before the path.
    EXPECT_EQ(kinds, (std::vector<DrawItem::Kind>{DrawItem::Kind::HintMark, DrawItem::Kind::HintPath}));
    const auto mark = std::find_if(still.items.begin(), still.items.end(),
                                   [](const DrawItem& i) { return i.kind == DrawItem::Kind::HintMark; });
    EXPECT_EQ(mark->object, target.get());
    // The close-up lies at the stage's origin, so the mark's quad is the lock's own box moved 300
    // to the right.
    expectNear(mark->quad[0], {300, 0});
    expectNear(mark->quad[2], {400, 100});
    const auto named = std::find_if(still.items.begin(), still.items.end(),
                                    [](const DrawItem& i) { return i.kind == DrawItem::Kind::Caption; });
    ASSERT_NE(named, still.items.end());
    EXPECT_EQ(named->label, "The key") << "the object's name in place of a caption";

    item->startDrag(true);
    const DrawList dragging = buildDrawList(stage, {}, notes);
    // Checked first, as size() is unsigned and size() - 2 would wrap round on a shorter list.
    ASSERT_GE(dragging.items.size(), 2u);
    // The item's drawing takes two places at the end, its box and then its name, so the box is the
    // last but one.
    EXPECT_EQ(dragging.items[dragging.items.size() - 2].object, item.get()) << "the dragged object on top";
    EXPECT_EQ(dragging.items.back().kind, DrawItem::Kind::Caption);
    EXPECT_EQ(dragging.items.back().label, "The key");
    // The object is moved to the end and not copied there: its usual place in the scene must no
    // longer draw it.
    const auto drawnOnce = std::count_if(dragging.items.begin(), dragging.items.end(), [&](const DrawItem& i) {
        return i.object == item.get() && i.kind == DrawItem::Kind::Box;
    });
    EXPECT_EQ(drawnOnce, 1);
    item->stopDrag();
}

TEST_F(DrawListTest, AClipShowsWhichFrameItIsOn) {
    // Two buttons of one class, one chosen: the chosen one's frame is drawn apart.
    auto make = [&](const std::string& name, double x) {
        auto c = std::make_shared<Clip>();
        c->setName(name);
        c->setClassName("LanguageButton");
        c->setTotalFrames(2);
        c->setBox(100, 50);
        c->setX(x);
        stage.addChild(c);
        return c;
    };
    // The other button is never sent to a frame and stays on its first.
    auto chosen = make("l1", 0), other = make("l2", 200);
    chosen->gotoAndStop(2);
    const DrawList list = buildDrawList(stage, {});
    // front() is the button's box, the first thing painted for it.
    const Rgb a = itemsOf(list, chosen.get()).front()->colour, b = itemsOf(list, other.get()).front()->colour;
    EXPECT_FALSE(a == b) << "the chosen frame looks like the other";
    // The first frame keeps the plain class colour, so it is the later frame that departs from it.
    EXPECT_EQ(b, classColour("LanguageButton"));
}
