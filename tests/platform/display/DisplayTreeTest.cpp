// The display list: order, lookup, moving between parents and the stage events.
#include <functional>
#include <stdexcept>

#include "platform/display/TextField.h"
#include "tests/platform/display/DisplayTestSupport.h"

namespace qm::test {
namespace {

using Log = std::vector<std::string>;

// Adds a recorder of stage events to the shared fixture. The entries land in log in the order the
// listeners run, so one comparison checks who was told and in what order.
class TreeTest : public DisplayTest {
protected:
    // The listeners hold a raw pointer: a shared_ptr kept inside the object's own listener would
    // be a cycle that keeps the object alive for good.
    void watchStage(const std::shared_ptr<DisplayObject>& o) {
        o->addEventListener(EventType::AddedToStage, "w", [this, o = o.get()](Event& e) {
            // Each object of a subtree gets an event of its own: when panel is added with btn
            // inside it, btn's event names btn as the target, not panel.
            EXPECT_EQ(e.target, o);
            EXPECT_NE(o->stage(), nullptr);
            log.push_back("added " + o->name());
        });
        o->addEventListener(EventType::RemovedFromStage, "w", [this, o = o.get()](Event&) {
            EXPECT_NE(o->stage(), nullptr) << "told while still on the stage";
            log.push_back("removed " + o->name());
        });
    }
};

TEST_F(TreeTest, StageEventsFollowTheDisplayList) {
    auto holder = makeBox("holder", 0, 0, 1, 1);
    auto other = makeBox("other", 0, 0, 1, 1);
    auto panel = makeBox("panel", 0, 0, 1, 1);
    auto btn = makeBox("btn", 0, 0, 1, 1);
    for (auto& o : {holder, other, panel, btn}) watchStage(o);
    // btn is inside panel before panel reaches the stage, so the single addChild of panel below
    // must tell both, parent first.
    panel->addChild(btn);
    EXPECT_TRUE(log.empty()) << "off the stage nothing is told";

    stage.addChild(holder);
    stage.addChild(other);
    holder->addChild(panel);
    EXPECT_EQ(log, (Log{"added holder", "added other", "added panel", "added btn"}));
    EXPECT_EQ(btn->stage(), &stage);

    log.clear();
    holder->addChild(panel);
    EXPECT_TRUE(log.empty()) << "re-adding to the same parent fires nothing";

    // Both parents are on the same stage, yet the move counts as leaving and entering: the whole
    // subtree is told of the removal before any of it is told of the addition.
    other->addChild(panel);  // moving a child that has a parent moves it
    EXPECT_EQ(panel->parent(), other.get());
    EXPECT_EQ(holder->numChildren(), 0u);
    EXPECT_EQ(log, (Log{"removed panel", "removed btn", "added panel", "added btn"}));

    log.clear();
    stage.removeChild(other.get());
    EXPECT_EQ(log, (Log{"removed other", "removed panel", "removed btn"}));
    EXPECT_EQ(btn->stage(), nullptr);
    log.clear();
    // other still holds panel and btn here, so silence means that none of the three was told.
    auto loose = makeBox("loose", 0, 0, 1, 1);
    loose->addChild(other);
    EXPECT_TRUE(log.empty()) << "off the stage to off the stage";
}

TEST_F(TreeTest, AnObjectThatTakesItselfAwayWhenRemovedIsToldOnce) {
    auto holder = makeBox("holder", 0, 0, 1, 1);
    auto panel = makeBox("panel", 0, 0, 1, 1);
    // addChild returns the child it was given, so a chain of calls nests: holder goes under the
    // stage and panel under holder.
    stage.addChild(holder)->addChild(panel);
    int told = 0;
    panel->addEventListener(EventType::RemovedFromStage, "cleanUp", [&](Event& e) {
        ++told;
        // The event comes while panel still has its stage, so this call asks for a second removal
        // inside the first. The outer removal must then finish without telling the object again or
        // failing on a child already gone.
        e.target->removeFromParent();
    });
    holder->removeChild(panel.get());
    EXPECT_EQ(told, 1);
    EXPECT_EQ(panel->parent(), nullptr);
    EXPECT_EQ(holder->numChildren(), 0u);
}

TEST_F(TreeTest, ChildrenKeepTheirOrderAndAreFoundByNameAndPath) {
    auto game = makeBox("gameMc", 0, 0, 1, 1);
    auto content = makeBox("mcContent", 0, 0, 1, 1);
    auto container = makeBox("mcContainer", 0, 0, 1, 1);
    auto first = makeBox("i3", 0, 0, 1, 1);
    auto second = makeBox("i3", 0, 0, 1, 1);
    stage.addChild(game)->addChild(content)->addChild(container);
    container->addChild(first);
    container->addChild(second);
    EXPECT_EQ(stage.find("gameMc.mcContent.mcContainer.i3"), first) << "the first child of that name";
    EXPECT_EQ(stage.find("gameMc.nothing.i3"), nullptr);
    // With a nameless child present, the empty last step of the next path has something it could
    // match; the lookup must still give null.
    container->addChild(std::make_shared<DisplayObject>());  // unnamed
    EXPECT_EQ(stage.find("gameMc.mcContent.mcContainer."), nullptr) << "an empty step finds nothing";
    EXPECT_EQ(stage.find("gameMc.mcContent.mcContainer.i3.deeper"), nullptr);
    // path() begins with the stage itself, while the paths given to find() begin with a child of
    // the object searched, so the two strings are not interchangeable.
    EXPECT_EQ(first->path(), "stage.gameMc.mcContent.mcContainer.i3");

    auto a = makeBox("a", 0, 0, 1, 1);
    auto b = makeBox("b", 0, 0, 1, 1);
    auto c = makeBox("c", 0, 0, 1, 1);
    // Joins the one-letter names from index 0 (bottom) to the last index (top), so "cab" reads c
    // lowest and b on top.
    auto names = [&] {
        std::string s;
        for (auto& o : game->children()) s += o->name();
        return s;
    };
    // Clears out mcContent first, as its name would otherwise show up in the joined string.
    game->removeChildren();
    game->addChild(a);
    game->addChild(b);
    game->addChildAt(c, 0);
    EXPECT_EQ(names(), "cab");
    game->moveToTop(c.get());
    EXPECT_EQ(names(), "abc");
    // The index is the place the child ends up at: from a, b, c, moving c to 1 gives a, c, b.
    game->setChildIndex(c.get(), 1);
    EXPECT_EQ(names(), "acb");
    game->addChild(a);
    EXPECT_EQ(names(), "cba") << "adding again brings it to the top";
    EXPECT_EQ(game->getChildIndex(b.get()), 1u);
    // The removed child is handed back to the caller; with c gone from index 0, b and a each move
    // down by one.
    EXPECT_EQ(game->removeChildAt(0), c);
    EXPECT_EQ(names(), "ba");
    EXPECT_TRUE(stage.contains(a.get()));
    EXPECT_FALSE(a->contains(game.get()));
}

TEST_F(TreeTest, AParentWithManyChildrenFindsTheFirstOfANameAfterEveryChange) {
    // Enough children that the parent looks them up by an index of their names, with names
    // that differ only inside ("cell12", "cell22") and two children of one name.
    auto bar = makeBox("bar", 0, 0, 1, 1);
    stage.addChild(bar);
    std::vector<std::shared_ptr<DisplayObject>> cells;
    for (int n = 1; n <= 40; ++n) cells.push_back(bar->addChild(makeBox("cell" + std::to_string(n), 0, 0, 1, 1)));
    // Added last, the twin stands at index 40, above the original cell12 at index 11.
    auto twin = bar->addChild(makeBox("cell12", 0, 0, 1, 1));
    // Goes by the number a cell was made with, not by its present index or name. The vector also
    // keeps a removed cell alive so that it can be put back later.
    auto at = [&](int n) { return cells[static_cast<std::size_t>(n - 1)]; };
    EXPECT_EQ(bar->getChildByName("cell12"), at(12)) << "the first of the two";
    EXPECT_EQ(bar->getChildByName("cell22"), at(22));
    EXPECT_EQ(stage.find("bar.cell40"), at(40));
    // Near misses: one number past the last cell, a name one letter short, and the empty name.
    EXPECT_EQ(bar->getChildByName("cell41"), nullptr);
    EXPECT_EQ(bar->getChildByName("cel12"), nullptr);
    EXPECT_EQ(bar->getChildByName(""), nullptr);

    bar->setChildIndex(twin.get(), 0);
    EXPECT_EQ(bar->getChildByName("cell12"), twin) << "moved below the other";
    // A rename reaches the child and not the parent, so the parent's name lookup has to follow
    // changes made on its children as well as on its own list.
    twin->setName("spare");
    EXPECT_EQ(bar->getChildByName("cell12"), at(12)) << "renamed away";
    EXPECT_EQ(bar->getChildByName("spare"), twin);
    // The twin is called "spare" by now, so this was the last child named cell12.
    at(12)->removeFromParent();
    EXPECT_EQ(bar->getChildByName("cell12"), nullptr) << "removed";
    at(22)->setName("cell12");
    EXPECT_EQ(bar->getChildByName("cell12"), at(22)) << "renamed to it";
    EXPECT_EQ(bar->getChildByName("cell22"), nullptr);
    // It kept its name while detached, and cell 22 now bears that name too; at index 0 it comes
    // first and wins the lookup.
    bar->addChildAt(at(12), 0);
    EXPECT_EQ(stage.find("bar.cell12"), at(12)) << "put back at the bottom";
}

TEST_F(TreeTest, BadTreeOperationsAreRefusedWithClearErrors) {
    auto a = makeBox("a", 0, 0, 1, 1);
    auto b = makeBox("b", 0, 0, 1, 1);
    a->addChild(b);
    EXPECT_THROW(a->addChild(nullptr), std::invalid_argument);
    EXPECT_THROW(a->addChild(a), std::invalid_argument);
    EXPECT_THROW(b->addChild(a), std::invalid_argument) << "an ancestor cannot become a child";
    EXPECT_THROW(a->addChildAt(makeBox("c", 0, 0, 1, 1), 5), std::out_of_range);
    EXPECT_THROW(b->removeChild(a.get()), std::invalid_argument);
    EXPECT_THROW(a->getChildAt(3), std::out_of_range);
    // b is the only child of a, so 0 is the one index it can be moved to.
    EXPECT_THROW(a->setChildIndex(b.get(), 1), std::out_of_range);
    // A refused call must leave the tree as it was: b is still the single child, under the same
    // parent.
    EXPECT_EQ(a->numChildren(), 1u);
    EXPECT_EQ(b->parent(), a.get());

    // A stage is nobody's child, whether the parent is loose, on another stage or a stage.
    auto second = std::make_shared<Stage>(loop);
    auto loose = makeBox("loose", 0, 0, 1, 1);
    // Puts b on the stage as well, through a, so that the loop below has a loose parent, one on a
    // stage and a stage itself.
    stage.addChild(a);
    for (DisplayObject* parent : {loose.get(), b.get(), static_cast<DisplayObject*>(&stage)})
        EXPECT_THROW(parent->addChild(second), std::invalid_argument) << parent->path();
    EXPECT_EQ(second->parent(), nullptr);
    EXPECT_EQ(second->path(), "stage");
    EXPECT_EQ(std::make_shared<DisplayObject>()->path(), "?") << "a loose object is no stage";
    EXPECT_EQ(b->numChildren(), 0u);
}

// Frame n of a clip shows entry n - 1 of the list: frame 1 gives "Sound on", frame 2 "Sound off",
// and frame 3 has no entry. Objects without frames show entry 0.
TEST(Captions, AClipShowsItsFramesCaptionAndAnyOtherObjectItsFirst) {
    const DisplayObject::Captions captions =
        std::make_shared<const std::vector<std::string>>(std::vector<std::string>{"Sound on", "Sound off"});
    auto clip = std::make_shared<Clip>();
    clip->setTotalFrames(3);
    clip->setCaptions(captions);
    auto field = std::make_shared<TextField>();
    field->setCaptions(captions);
    auto plain = std::make_shared<DisplayObject>();
    plain->setCaptions(captions);
    EXPECT_EQ(field->caption(), "Sound on");
    EXPECT_EQ(plain->caption(), "Sound on");
    EXPECT_EQ(clip->caption(), "Sound on");
    clip->gotoAndStop(2);
    EXPECT_EQ(clip->caption(), "Sound off");
    clip->gotoAndStop(3);
    EXPECT_EQ(clip->caption(), "") << "a frame beyond the captions shows none";
}

TEST(Geometry, BoundsSizesAndCoordinatesFollowTheTransforms) {
    auto root = makeBox("root", 0, 0, 0, 0);
    root->clearBox();
    auto parent = std::make_shared<DisplayObject>();
    parent->setX(100);
    parent->setY(50);
    parent->setScaleX(2);
    root->addChild(parent);
    auto a = makeBox("a", 0, 0, 10, 10);
    auto b = makeBox("b", 30, 20, 10, 10);
    parent->addChild(a);
    parent->addChild(b);

    // In the parent's own space a covers 0 to 10 and b covers 30 to 40 across and 20 to 30 down.
    // The parent's scale is not part of this; width() applies it, giving 40 * 2 = 80.
    EXPECT_EQ(parent->contentBounds(), (Rect{0, 0, 40, 30})) << "the union of the children";
    EXPECT_EQ(parent->width(), 80);
    EXPECT_EQ(parent->height(), 30);
    // With nullptr the result is in the space of the topmost ancestor: x is 100 + 30 * 2 = 160, y
    // is 50 + 20 = 70, and the width doubles to 20.
    EXPECT_EQ(b->getBounds(nullptr), (Rect{160, 70, 20, 10}));
    EXPECT_EQ(b->getBounds(parent.get()), (Rect{30, 20, 10, 10}));
    EXPECT_EQ(parent->getBounds(b.get()), (Rect{-30, -20, 40, 30}));
    // The point is (35, 25) in the parent, then 100 + 35 * 2 = 170 and 50 + 25 = 75.
    EXPECT_EQ(b->localToGlobal({5, 5}), (Point{170, 75}));
    EXPECT_EQ(b->globalToLocal({170, 75}), (Point{5, 5}));

    // Setting a size changes the scale, not the content: 40 over a content width of 40 gives 1,
    // and below 60 over a height of 30 gives 2.
    parent->setWidth(40);
    EXPECT_EQ(parent->scaleX(), 1);
    parent->setHeight(60);
    EXPECT_EQ(parent->scaleY(), 2);
    auto empty = std::make_shared<DisplayObject>();
    // There is no content width to divide by, so no scale could reach 50.
    empty->setWidth(50);
    EXPECT_EQ(empty->scaleX(), 1) << "an object of size 0 keeps its scale";

    // Angles are brought within half a turn either way: 450 - 360 = 90, and -190 + 360 = 170.
    b->setRotation(450);
    EXPECT_EQ(b->rotation(), 90);
    b->setRotation(-190);
    EXPECT_EQ(b->rotation(), 170);
}

// Sizes and bounds are kept between readings. Read after every change, a tree must measure
// exactly as the same tree does when the changes are made without a reading in between.
TEST(Geometry, ReadingsBetweenChangesMeasureAsATreeReadOnlyAtTheEnd) {
    struct Tree {
        std::shared_ptr<DisplayObject> root, mid, left, right;
        Tree() {
            root = std::make_shared<DisplayObject>();
            mid = root->addChild(std::make_shared<DisplayObject>());
            mid->setX(10);
            left = mid->addChild(makeBox("left", 0, 0, 10, 10));
            right = mid->addChild(makeBox("right", 20, 5, 10, 10));
        }
        // Takes five readings for each of the four objects. A failing index k is object k / 5 and
        // reading k % 5, so reading 7 is mid measured in its own space.
        std::vector<Rect> readings() const {
            std::vector<Rect> out;
            for (const auto& o : {root, mid, left, right}) {
                out.push_back(o->contentBounds());
                out.push_back(o->getBounds(nullptr));
                out.push_back(o->getBounds(mid.get()));
                out.push_back(Rect{o->x(), o->y(), o->width(), o->height()});
                // The point is packed into a Rect so that all readings compare alike.
                out.push_back(Rect{o->localToGlobal({1, 1}).x, o->localToGlobal({1, 1}).y, 0, 0});
            }
            return out;
        }
    };
    // The steps build on each other, so their order matters: the leaf gets its child while
    // squashed flat, and that child's height first counts when the scale is restored.
    const std::vector<std::pair<const char*, std::function<void(Tree&)>>> steps = {
        {"a leaf moved", [](Tree& t) { t.left->setX(-5); }},
        {"a leaf squashed flat", [](Tree& t) { t.left->setScaleY(0); }},
        {"the middle scaled", [](Tree& t) { t.mid->setScaleX(3); }},
        {"a leaf turned", [](Tree& t) { t.right->setRotation(30); }},
        {"the middle turned", [](Tree& t) { t.mid->setRotation(-45); }},
        {"a leaf resized",
         [](Tree& t) {
             t.right->setBox(Rect{-4, 0, 8, 2});
         }},
        {"a leaf given a child", [](Tree& t) { t.left->addChild(makeBox("tip", 0, 40, 2, 2)); }},
        {"the middle sized by width", [](Tree& t) { t.mid->setWidth(50); }},
        {"the squashed leaf restored", [](Tree& t) { t.left->setScaleY(1); }},
        {"a leaf taken away", [](Tree& t) { t.mid->removeChild(t.right.get()); }},
        {"the middle turned back", [](Tree& t) { t.mid->setRotation(0); }},
    };
    Tree read;
    // Fills whatever is kept between readings before the first change, so that a value not renewed
    // afterwards would show.
    read.readings();
    for (std::size_t i = 0; i < steps.size(); ++i) {
        SCOPED_TRACE(steps[i].first);
        steps[i].second(read);
        // A new tree replays steps 0 to i without being read by the test, so it has no earlier
        // readings to fall back on.
        Tree once;
        for (std::size_t k = 0; k <= i; ++k) steps[k].second(once);
        const auto got = read.readings(), want = once.readings();
        ASSERT_EQ(got.size(), want.size());
        // Both trees go through the same changes, so the numbers must match exactly, with no
        // tolerance.
        for (std::size_t k = 0; k < got.size(); ++k) EXPECT_EQ(got[k], want[k]) << "reading " << k;
    }
}

TEST(Geometry, HitTestsUseStageSpaceBoxes) {
    auto root = std::make_shared<DisplayObject>();
    auto item = makeBox("item", 100, 100, 50, 50);
    auto target = makeBox("target", 140, 140, 50, 50);
    // item ends at x = 150, just where this box starts; target starts at 140 and overlaps item by
    // 10 each way.
    auto touching = makeBox("touching", 150, 100, 50, 50);
    for (auto& o : {item, target, touching}) root->addChild(o);
    EXPECT_TRUE(item->hitTestObject(*target));
    EXPECT_TRUE(target->hitTestObject(*item));
    EXPECT_FALSE(item->hitTestObject(*touching)) << "boxes that only touch do not overlap";
    EXPECT_TRUE(item->hitTestPoint(100, 149));
    // A box includes its left edge but not its right one: 100 is a hit above, 150 is a miss.
    EXPECT_FALSE(item->hitTestPoint(150, 120));
    root->setX(1000);
    EXPECT_TRUE(item->hitTestPoint(1100, 100)) << "the point is in the root's space";
}

TEST(Filters, AnObjectKeepsItsOwnCopy) {
    DisplayObject o;
    GlowFilter glow;
    glow.color = 0xFFFF00;
    glow.blurX = glow.blurY = 10;
    std::vector<GlowFilter> list{glow};
    o.setFilters(list);
    // Changing the caller's list after the call must not reach the object, nor must changing the
    // copy taken from filters() below.
    list[0].color = 0x0000FF;
    ASSERT_EQ(o.filters().size(), 1u);
    EXPECT_EQ(o.filters()[0].color, 0xFFFF00u);
    auto copy = o.filters();
    copy[0].strength = 9;
    EXPECT_EQ(o.filters()[0].strength, 2);
    o.setFilters({});
    EXPECT_TRUE(o.filters().empty());
}

// On the stage a subtree's bounds are kept from one reading to the next while nothing on the
// stage changes: each change of what they are made of, however deep, is read at once.
TEST_F(TreeTest, BoundsReadOnTheStageFollowEveryChangeBelow) {
    auto holder = stage.addChild(makeBox("holder", 0, 0, 10, 10));
    auto inner = holder->addChild(makeBox("inner", 0, 0, 0, 0));
    auto leaf = inner->addChild(makeBox("leaf", 5, 5, 10, 10));
    // The cases run in order on one tree, so each expected box includes all earlier changes. For
    // the deep turn, the 20 by 10 leaf at (20, 5) covers x 10 to 20 and y 5 to 25; inner halves x
    // to 5 to 10, and together with the holder's own 10 by 10 box that makes 10 by 25.
    const struct {
        const char* what;
        std::function<void()> change;
        Rect bounds;  // the holder's in the stage's space afterwards
    } cases[] = {
        {"as built", [] {}, {0, 0, 15, 15}},
        {"a deep x", [&] { leaf->setX(20); }, {0, 0, 30, 15}},
        {"a deep box", [&] { leaf->setBox(20, 10); }, {0, 0, 40, 15}},
        {"a middle scale", [&] { inner->setScaleX(0.5); }, {0, 0, 20, 15}},
        {"a deep turn and back", [&] { leaf->setRotation(90), leaf->setRotation(0); }, {0, 0, 20, 15}},
        {"a deep turn", [&] { leaf->setRotation(90); }, {0, 0, 10, 25}},
        {"the turn undone", [&] { leaf->setRotation(0); }, {0, 0, 20, 15}},
        {"the holder moved", [&] { holder->setX(100); }, {100, 0, 20, 15}},
        {"a deep child added", [&] { leaf->addChild(makeBox("far", 0, 100, 1, 1)); }, {100, 0, 20, 106}},
        {"the deep children gone", [&] { leaf->removeChildren(); }, {100, 0, 20, 15}},
        {"the leaf hidden (bounds count hidden children)", [&] { leaf->setVisible(false); }, {100, 0, 20, 15}},
        {"the leaf taken off", [&] { inner->removeChild(leaf.get()); }, {100, 0, 10, 10}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        holder->getBounds();  // read once before the change, as a screen would
        c.change();
        const Rect b = holder->getBounds();
        // Turning by 90 degrees goes through sine and cosine, so the last digits may be off; this
        // comparison allows for that rounding.
        EXPECT_DOUBLE_EQ(b.x, c.bounds.x);
        EXPECT_DOUBLE_EQ(b.y, c.bounds.y);
        EXPECT_DOUBLE_EQ(b.width, c.bounds.width);
        EXPECT_DOUBLE_EQ(b.height, c.bounds.height);
    }
    // Off the stage the leaf is measured as it stands, and again once on a stage.
    leaf->setX(0);
    // The leaf kept its 20 by 10 box from the cases above, and is now unturned, childless and
    // without a parent.
    EXPECT_DOUBLE_EQ(leaf->width(), 20);
    leaf->setBox(30, 10);
    EXPECT_DOUBLE_EQ(leaf->width(), 30);
    // However deep the change off the stage.
    auto deep = leaf->addChild(makeBox("deep", 0, 0, 5, 5));
    // Lies within the leaf's 30 wide box for now, so the width stays 30; moved to x = 100 it ends
    // at 105, and with a box 10 wide at 110.
    auto deeper = deep->addChild(makeBox("deeper", 0, 0, 5, 5));
    EXPECT_DOUBLE_EQ(leaf->width(), 30);
    deeper->setX(100);
    EXPECT_DOUBLE_EQ(leaf->width(), 105);
    deeper->setBox(10, 5);
    EXPECT_DOUBLE_EQ(leaf->width(), 110);
    deep->removeChild(deeper.get());
    EXPECT_DOUBLE_EQ(leaf->width(), 30);
    leaf->removeChild(deep.get());
    // The second stage runs on this loop, so the loop is declared first and thereby destroyed
    // last.
    EventLoop otherLoop{EventLoop::TimeMode::Virtual};
    Stage other{otherLoop};
    other.addChild(leaf);
    EXPECT_DOUBLE_EQ(leaf->width(), 30);
    leaf->setBox(40, 10);
    EXPECT_DOUBLE_EQ(leaf->width(), 40);
}

}  // namespace
}  // namespace qm::test
