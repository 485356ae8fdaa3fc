// The drop rows a level writes through its layout: where the content of an inner window, a
// close-up or a scene clip lies, which child a drop must touch, and what a row adds.
#include <gtest/gtest.h>

#include "level_kit/objects/DropBuilders.h"

namespace qm {
namespace {

// Two layouts build the same kinds of row, so each case shows what comes from the layout and what
// the row's own options replace.
TEST(DropBuildersTest, ARowTakesItsTargetAndHitFromTheLayoutUnlessItSaysOtherwise) {
    // Inner content takes a close-up's target one clip deeper, to mc24.mc24a where the other
    // layout stops at mc17. A window's target is panell.mc under both.
    const DropBuilders inner({.innerContent = true});
    const DropBuilders onHit({.hit = "hit"});
    const struct {
        const char* name;
        DropEntry entry;
        // A window fills only the panel, a scene clip only the scene, and a close-up both, its
        // panel being "a" plus the number.
        DropPlace place;
        const char* target;
        // An empty hit given by the row still replaces the layout's "hit", so leaving the option
        // out and clearing it must remain different things.
        const char* hit;
        const char* sound;
    } cases[] = {
        {"a window, content itself",
         inner.window("iner4", "a2", 18, "ipuzzle4", {.sound = "fire"}),
         {"", "iner4"},
         "panell.mc",
         "",
         "fire"},
        {"a window, on hit", onHit.window("iner2", "a1", 8, "ipuzzle2"), {"", "iner2"}, "panell.mc", "hit", ""},
        {"a window, hit cleared",
         onHit.window("iner5", "a1", 25, "ipuzzle5", {.hit = ""}),
         {"", "iner5"},
         "panell.mc",
         "",
         ""},
        {"a close-up, inner content",
         inner.closeUp("main3", 24, "a3", 37, "puzzle24", {.hit = "objtext"}),
         {"main3", "a24"},
         "panell.n24.mc24.mc24a",
         "objtext",
         ""},
        {"a close-up, its clip",
         onHit.closeUp("main2", 17, "a2", 14, "puzzle17"),
         {"main2", "a17"},
         "panell.n17.mc17",
         "hit",
         ""},
        {"a scene clip", onHit.sceneClip("main5", "mc4", "a2", 17, "puzzle5d"), {"main5", ""}, "mc4", "hit", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.entry.kind, DropEntry::Kind::Row);
        EXPECT_EQ(c.entry.place.scene, c.place.scene);
        EXPECT_EQ(c.entry.place.panel, c.place.panel);
        EXPECT_EQ(c.entry.target, c.target);
        EXPECT_EQ(c.entry.hit, c.hit);
        EXPECT_EQ(c.entry.sound, c.sound);
    }
    // Checks the arguments the table leaves out: the step, the object number and the variable, in
    // that order after the panel number.
    const DropEntry row = inner.closeUp("main1", 7, "a1", 6, "puzzle7");
    EXPECT_EQ(row.step, "a1");
    EXPECT_EQ(row.object, 6);
    EXPECT_EQ(row.variable, "puzzle7");
    // The path follows the same pattern as a close-up row's target, with the number repeated at
    // each level.
    EXPECT_EQ(inner.closeUpContent(28), "panell.n28.mc28.mc28a");
    EXPECT_EQ(onHit.closeUpContent(25), "panell.n25.mc25");
}

TEST(DropBuildersTest, ARowKeepsItsGuard) {
    DropGuard gone;
    gone.hiddenClip = "panell.n26.bird";
    // Setting only the guard leaves the other options unset, so the hit still comes from the
    // layout.
    const DropEntry row = DropBuilders({.hit = "hit"}).closeUp("main3", 26, "a1", 20, "puzzle26", {.guard = gone});
    EXPECT_EQ(row.guard.hiddenClip, "panell.n26.bird");
    EXPECT_EQ(row.hit, "hit");
}

}  // namespace
}  // namespace qm
