// Paths into the art kept between lookups: after every kind of change to the tree under the
// root they answer what a fresh lookup answers, on the stage and off it.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "level_runtime/ArtPath.h"
#include "platform/display/Stage.h"
#include "platform/loop/EventLoop.h"

namespace qm {
namespace {

// Every test here asks ArtPath objects for art, changes the tree, then compares their answers with
// a find made at that moment from the same root. The rows of changes() supply the changes, and the
// parameterised test runs each row with the root on a stage and without one. Art carries the
// handles a change needs, and its look hook lets a change ask the kept paths midway, after only
// part of it is done. The tests after that cover one path asked of two roots, art that arrives
// late, and a root that goes to another stage.
std::shared_ptr<DisplayObject> named(const std::string& name) {
    auto o = std::make_shared<DisplayObject>();
    o->setName(name);
    return o;
}

// gameMc > mcContent > mcContainer > i1..i3, each item with its highlight oc; beside them a
// second holder spare > mcContainer > i2. On the stage, beside the root, another panel
// with art of the same names. A change may ask the kept paths on its way (look), and may
// end a round of change marks as any other reader of them does.
struct Art {
    // Members initialise in the order they are declared, and addChild gives back the child it was
    // handed, so each holder must stay declared after the one it is added to.
    std::shared_ptr<DisplayObject> root = named("gameMc");
    std::shared_ptr<DisplayObject> content = root->addChild(named("mcContent"));
    std::shared_ptr<DisplayObject> strip = content->addChild(named("mcContainer"));
    std::shared_ptr<DisplayObject> spare = root->addChild(named("spare"));
    std::shared_ptr<DisplayObject> spareStrip = spare->addChild(named("mcContainer"));
    std::shared_ptr<DisplayObject> beside = named("panel");
    // Null when the art is off the stage; closeRound then does nothing, so the same change rows
    // run both ways.
    Stage* stage = nullptr;
    // Does nothing until the test has made its first lookups and puts a real comparison here.
    std::function<void()> look = [] {};
    Art() {
        for (const char* item : {"i1", "i2", "i3"}) strip->addChild(named(item))->addChild(named("oc"));
        spareStrip->addChild(named("i2"))->addChild(named("oc"));
        // The panel repeats the names down to i2, so a change in it looks like a change in the
        // root's own art although no answer may move.
        beside->addChild(named("mcContent"))->addChild(named("mcContainer"))->addChild(named("i2"));
    }
    void closeRound() {
        if (stage) stage->closeMarkRound();
    }
};

// A change must leave the handles in Art pointing at the current objects, because later steps of
// the same change go through them.
struct Change {
    const char* name;
    std::function<void(Art&)> apply;
};

// Built on the first call and shared after that, so a row index means the same change when the
// suite is sized and when a test runs.
const std::vector<Change>& changes() {
    static const std::vector<Change> rows{
        {"nothing", [](Art&) {}},
        {"the item is replaced by a fresh one",
         [](Art& a) {
             // The fresh item answers to the same name, so a path that held on to the removed
             // object would give a wrong answer rather than none.
             a.strip->removeChild(a.strip->find("i2").get());
             a.strip->addChild(named("i2"))->addChild(named("oc"));
         }},
        {"the strip is replaced with its items",
         [](Art& a) {
             // The handle is moved to the new strip before it is filled. The new strip has only
             // i2; i1 and i3 leave with the old one.
             a.content->removeChild(a.strip.get());
             a.strip = a.content->addChild(named("mcContainer"));
             a.strip->addChild(named("i2"))->addChild(named("oc"));
         }},
        {"the item is taken out", [](Art& a) { a.strip->removeChild(a.strip->find("i2").get()); }},
        {"the item is taken out and put back",
         [](Art& a) {
             // The local pointer keeps the item alive between the removal and the return. It comes
             // back behind i3, with the same identity as before.
             auto item = a.strip->find("i2");
             a.strip->removeChild(item.get());
             a.strip->addChild(item);
         }},
        {"the item is renamed", [](Art& a) { a.strip->find("i2")->setName("i9"); }},
        {"another item takes the name after the first is renamed",
         [](Art& a) {
             // The first rename frees the name before i3 takes it, so two children never share it.
             // Afterwards the i2 path must give the former i3, and the i9 path, which found
             // nothing before, must give the former i2.
             a.strip->find("i2")->setName("i9");
             a.strip->find("i3")->setName("i2");
         }},
        {"the item moves to the spare holder",
         [](Art& a) {
             // The spare holder's own i2 goes first, so the moved item is the only child there and
             // no second i2 can answer for it.
             a.spareStrip->removeChildren();
             a.spareStrip->addChild(a.strip->find("i2"));
         }},
        {"the holders swap names",
         [](Art& a) {
             // The name x is a stopover that keeps both holders from being mcContent at once.
             // Neither strip is touched, yet the full path now leads into the spare holder's i2.
             a.content->setName("x");
             a.spare->setName("mcContent");
             a.content->setName("spare");
         }},
        {"the items change order", [](Art& a) { a.strip->setChildIndex(a.strip->find("i2").get(), 0); }},
        {"the panel beside the root changes its children and names",
         [](Art& a) {
             // Nothing under the root changes in this row, so every kept answer has to stay as it
             // was, both at the look and at the end.
             a.beside->find("mcContent.mcContainer.i2")->setName("i9");
             a.closeRound();
             a.beside->addChild(named("mcContent"));
             a.look();
             a.beside->find("mcContent.mcContainer.i9")->setName("i2");
         }},
        {"items move and fade while the panel beside the root gains a child",
         [](Art& a) {
             // Position and alpha do not take part in a lookup, so these changes must leave the
             // answers alone.
             a.strip->find("i2")->setX(40);
             a.strip->find("i2.oc")->setAlpha(0.5);
             a.beside->addChild(named("mcContainer"));
             a.look();
             a.strip->setY(12);
             a.beside->removeChildren();
         }},
        {"the strip fades, and once asked its item is taken out",
         [](Art& a) {
             // The strip changes twice, harmlessly before the look and in its children after it.
             // The second change must still be noticed.
             a.strip->setAlpha(0.5);
             a.beside->addChild(named("mcContainer"));
             a.look();
             a.strip->removeChild(a.strip->find("i2").get());
         }},
        {"the item is renamed once another reader ended a round",
         [](Art& a) {
             a.closeRound();
             a.strip->find("i2")->setName("i9");
         }},
        {"the item is renamed, asked for, and renamed back",
         [](Art& a) {
             // The look lets the kept paths settle on the new name, with i2 missing and i9 found,
             // so the rename back has to overturn both answers.
             a.strip->find("i2")->setName("i9");
             a.look();
             a.strip->find("i9")->setName("i2");
         }},
        {"the root moves, and once asked its item is renamed",
         [](Art& a) {
             a.root->setX(5);
             a.look();
             a.strip->find("i2")->setName("i9");
         }},
        {"the root leaves the stage, its holders swap names and it comes back",
         [](Art& a) {
             // The stage is remembered first because the root no longer has one after the removal.
             // The names are swapped while the root is on no stage.
             Stage* stage = a.root->stage();
             if (stage) stage->removeChild(a.root.get());
             a.content->setName("x");
             a.spare->setName("mcContent");
             a.content->setName("spare");
             if (stage) stage->addChild(a.root);
         }},
        {"the strip leaves its holder, loses its item and comes back",
         [](Art& a) {
             // The item is renamed while its strip hangs under nothing; the handle in Art keeps
             // the strip alive until it returns.
             a.content->removeChild(a.strip.get());
             a.strip->find("i2")->setName("i9");
             a.content->addChild(a.strip);
         }},
        {"the holder is dropped and freed",
         [](Art& a) {
             // Both handles are reset so that Art does not keep the old branch alive. New objects
             // may then be given the old addresses, which makes an address alone no proof of
             // identity.
             a.root->removeChild(a.content.get());
             a.content.reset();
             a.strip.reset();
             a.content = a.root->addChild(named("mcContent"));
             a.strip = a.content->addChild(named("mcContainer"));
             a.strip->addChild(named("i2"))->addChild(named("oc"));
         }},
    };
    return rows;
}

// The first parameter is an index into changes(), the second says whether the root is put on a
// stage.
class ArtPathChange : public ::testing::TestWithParam<std::tuple<std::size_t, bool>> {};

TEST_P(ArtPathChange, AnswersWhatAFreshLookupFinds) {
    const auto [row, onStage] = GetParam();
    const Change& change = changes()[row];
    SCOPED_TRACE(change.name);
    EventLoop loop{EventLoop::TimeMode::Virtual};
    Stage stage{loop};
    Art art;
    if (onStage) {
        stage.addChild(art.root);
        stage.addChild(art.beside);
        art.stage = &stage;
    }
    // The missing i9 must stay last: the loop below requires all the others to be found before the
    // change.
    const std::vector<std::string> paths{
        "mcContent.mcContainer.i2.oc", "mcContent.mcContainer.i2", "mcContent.mcContainer", "mcContent", "",
        "mcContent.mcContainer.i9"};
    std::vector<ArtPath> kept;
    for (const std::string& p : paths) kept.emplace_back(p);
    for (std::size_t i = 0; i + 1 < paths.size(); ++i) {
        // The first call makes the path look its art up, the second asks again with nothing
        // changed in between.
        ASSERT_TRUE(kept[i].from(art.root)) << paths[i];
        EXPECT_EQ(kept[i].from(art.root), art.root->find(paths[i])) << paths[i];
    }
    // The miss is asked for before the change too, so rows that bring an i9 also test a path that
    // has already failed once.
    EXPECT_EQ(kept.back().from(art.root), nullptr);
    art.look = [&] {
        for (std::size_t i = 0; i < paths.size(); ++i)
            EXPECT_EQ(kept[i].in(art.root.get()), art.root->find(paths[i]).get()) << paths[i] << " on the way";
    };
    change.apply(art);
    // The second round repeats the questions with no change in between, so an answer that was
    // right only at the first asking is caught.
    for (int round = 0; round < 2; ++round)
        for (std::size_t i = 0; i < paths.size(); ++i) {
            EXPECT_EQ(kept[i].from(art.root), art.root->find(paths[i])) << paths[i] << " round " << round;
            EXPECT_EQ(kept[i].in(art.root.get()), art.root->find(paths[i]).get()) << paths[i] << " round " << round;
        }
}

// Range leaves out its end, so the indices run from 0 to the last row; 19 rows with two settings
// make 38 tests.
INSTANTIATE_TEST_SUITE_P(Changes, ArtPathChange,
                         ::testing::Combine(::testing::Range<std::size_t>(0, changes().size()), ::testing::Bool()));

// Both trees have the same names, so an answer kept from the wrong root would be a real object and
// only the comparison by identity shows it.
TEST(ArtPath, FollowsTheRootItIsAskedFrom) {
    Art first, second;
    const ArtPath item("mcContent.mcContainer.i2");
    EXPECT_EQ(item.from(first.root), first.root->find("mcContent.mcContainer.i2"));
    EXPECT_EQ(item.from(second.root), second.root->find("mcContent.mcContainer.i2"));
    EXPECT_EQ(item.from(first.root), first.root->find("mcContent.mcContainer.i2"));
    EXPECT_EQ(item.from(nullptr), nullptr);
}

class ArtPathLate : public ::testing::TestWithParam<bool> {};

TEST_P(ArtPathLate, FindsArtThatArrivesLater) {
    EventLoop loop{EventLoop::TimeMode::Virtual};
    Stage stage{loop};
    Art art;
    if (GetParam()) stage.addChild(art.root);
    const ArtPath late("mcContent.mcContainer.i4");
    // The part between the two dots is empty, so this path finds nothing before the new item
    // arrives or after it.
    const ArtPath broken("mcContent..i1");
    EXPECT_EQ(late.from(art.root), nullptr);
    EXPECT_EQ(broken.from(art.root), nullptr);
    auto item = art.strip->addChild(named("i4"));
    EXPECT_EQ(late.from(art.root), item);
    EXPECT_EQ(broken.from(art.root), nullptr);
    art.strip->removeChild(item.get());
    EXPECT_EQ(late.in(art.root.get()), nullptr);
    // Only the renamed child is marked, not the strip that holds it.
    auto renamed = art.strip->find("i3");
    renamed->setName("i4");
    EXPECT_EQ(late.from(art.root), renamed);
}

INSTANTIATE_TEST_SUITE_P(OnStageAndOff, ArtPathLate, ::testing::Bool());

TEST(ArtPath, FollowsTheRootToAnotherStage) {
    EventLoop loop{EventLoop::TimeMode::Virtual};
    Stage first{loop}, second{loop};
    Art art;
    first.addChild(art.root);
    const ArtPath item("mcContent.mcContainer.i2");
    EXPECT_EQ(item.from(art.root), art.root->find("mcContent.mcContainer.i2"));
    // The second stage has seen more changes than the first, and closed more rounds.
    for (int n = 0; n < 5; ++n) {
        // Five rounds put the second stage ahead of the first, so a count remembered from one
        // stage says nothing about the other.
        second.addChild(named("filler"));
        second.closeMarkRound();
    }
    first.removeChild(art.root.get());
    // Renamed while the root is on no stage. The old i2 stays in the strip as i9, so a stale
    // answer would still be a living object.
    art.strip->find("i2")->setName("i9");
    art.strip->find("i3")->setName("i2");
    second.addChild(art.root);
    EXPECT_EQ(item.from(art.root), art.root->find("mcContent.mcContainer.i2"));
}

TEST(ArtPath, FollowsTheRootToAStageMadeAgainInThePlaceOfTheOld) {
    EventLoop loop{EventLoop::TimeMode::Virtual};
    std::optional<Stage> stage;
    stage.emplace(loop);
    const Stage* first = &*stage;
    Art art;
    for (int n = 0; n < 5; ++n) stage->addChild(named("filler"));
    stage->addChild(art.root);
    const ArtPath item("mcContent.mcContainer.i2");
    EXPECT_EQ(item.from(art.root), art.root->find("mcContent.mcContainer.i2"));
    // Destroys the stage while Art still owns the root, so the renames below happen with no stage
    // to see them.
    stage.reset();
    art.strip->find("i2")->setName("i9");
    art.strip->find("i3")->setName("i2");
    stage.emplace(loop);
    // An optional builds its value in its own storage, so the new stage has the old one's address.
    // The test proves something only if that holds: a path that knew its stage by address alone
    // would take the two for one.
    ASSERT_EQ(&*stage, first);
    stage->addChild(art.root);
    EXPECT_EQ(item.from(art.root), art.root->find("mcContent.mcContainer.i2"));
}

}  // namespace
}  // namespace qm
