// Reading and checking art manifests: what the level art must express comes through intact,
// and every mistake in a manifest is reported with its file, symbol and field.
#include <gtest/gtest.h>

#include <string>

#include "platform/symbols/ManifestOutline.h"
#include "platform/symbols/ManifestReader.h"
#include "platform/symbols/ModuleArt.h"
#include "platform/symbols/SymbolReader.h"
#include "tests/platform/symbols/SymbolFixtures.h"

namespace qm {
namespace {

// Returns the first symbol whose class name matches, as a reference into the manifest passed in,
// so that manifest must outlive every use of the result. A name that is not there throws with the
// name in the message, so the calling test stops there instead of going on with a symbol it never
// found.
const SymbolSpec& symbolNamed(const SymbolManifest& m, const std::string& name) {
    for (const SymbolSpec& s : m.symbols)
        if (s.className == name) return s;
    throw std::runtime_error("fixture lacks symbol " + name);
}

// The fixture is read from disk, and the checks go from the manifest's own names down to single
// placements. Counts and optional parts are asserted before they are indexed or dereferenced,
// because an EXPECT would let the test run on into a missing element.
TEST(ManifestReader, LevelArtComesThroughWithDefaultsFilledIn) {
    const SymbolManifest m = readManifestFile(kSymbolFixtures + "level.json");
    EXPECT_EQ(m.moduleName, "QM_1");
    EXPECT_EQ(m.rootClass, "LevelMovieRoot");
    EXPECT_EQ(m.source, kSymbolFixtures + "level.json");

    const SymbolSpec& container = symbolNamed(m, "Rgamecontainer1");
    EXPECT_EQ(container.kind, SymbolKind::Clip);
    EXPECT_EQ(container.frames, 5);
    // Each pair is a name and a frame counted from 1. Comparing the whole list at once checks
    // names, frames and order together, and also that nothing extra was read. Frame 4 has no label
    // of its own, and no entry is made up for it.
    const std::vector<std::pair<std::string, int>> labels{{"empty", 1}, {"start", 2}, {"game", 3}, {"cong", 5}};
    EXPECT_EQ(container.labels, labels);
    EXPECT_EQ(container.stops, std::vector<int>{1});
    ASSERT_EQ(container.placements.size(), 4u);

    const PlacementSpec& title = container.placements[0];
    // A placement shows either a symbol of the manifest's classes or an inline text field. The
    // text is therefore asserted before it is dereferenced, and the class name is expected to stay
    // empty.
    ASSERT_TRUE(title.text);
    EXPECT_TRUE(title.className.empty());
    EXPECT_EQ(title.text->text, "Level 1");
    EXPECT_TRUE(title.text->multiline);
    EXPECT_TRUE(title.text->wordWrap);
    EXPECT_EQ(title.text->autoSize, TextAutoSizeSpec::None);
    EXPECT_EQ(title.text->size, 30);
    ASSERT_TRUE(title.box);
    EXPECT_EQ(title.box->width, 400);

    const PlacementSpec& panel = container.placements[1];
    EXPECT_EQ(panel.className, "PanelClip");
    // Both ends of a span are inclusive and count from 1, so a panel shown on frames 3 and 4 has a
    // last frame of 4, not 5.
    EXPECT_EQ(panel.firstFrame, 3);
    EXPECT_EQ(panel.lastFrame, 4);
    EXPECT_FALSE(panel.visible);
    EXPECT_EQ(panel.alpha, 1);

    const PlacementSpec& single = container.placements[2];  // "frames": 3
    // A single number instead of a pair stands for both ends, which makes a span of exactly one
    // frame rather than one that runs from there to the end of the clip.
    EXPECT_EQ(single.firstFrame, 3);
    EXPECT_EQ(single.lastFrame, 3);
    EXPECT_EQ(single.alpha, 0.5);

    // A placement without a span stays for the whole timeline of its clip.
    const PlacementSpec& closeButton = symbolNamed(m, "PanelClip").placements[0];
    // The clip's frame count supplies the missing end. As that count may stand after the
    // placements in the text, a reader can settle this end only once the whole symbol has been
    // seen.
    EXPECT_EQ(closeButton.firstFrame, 1);
    EXPECT_EQ(closeButton.lastFrame, 3);

    EXPECT_EQ(symbolNamed(m, "MsoundBg1").soundLengthMs, 90000);
    EXPECT_EQ(symbolNamed(m, "panel_1").soundLengthMs, 1000);
    EXPECT_EQ(symbolNamed(m, "CloseButton").kind, SymbolKind::Shape);
}

// Two rules are held here. Labels come out ordered by frame, and labels on one frame keep the
// order they were written in. A placement name may be used again as long as the spans do not meet:
// 1 to 2 and 3 to 6 share no frame, so both sparks are accepted.
TEST(ManifestReader, LabelsSharingAFrameKeepFileOrderAndOneNameMayReturnOnOtherFrames) {
    const SymbolManifest m = readManifest(R"({"module": "m", "symbols": [
        {"class": "Steps", "frames": 6, "labels": {"s2": 4, "a2": 4, "a1": 1, "a3": 6},
         "placements": [{"name": "spark", "class": "hitspark", "frames": [1, 2]},
                        {"name": "spark", "class": "hitspark", "frames": [3, 6]}]}]})",
                                          "steps.json");
    // Written as s2, a2, a1, a3 on frames 4, 4, 1, 6. Ordering by frame brings a1 to the front,
    // while s2 stays ahead of a2 though it would come later by name. A sort that is not stable, or
    // one that compares names as well, would break this.
    const std::vector<std::pair<std::string, int>> labels{{"a1", 1}, {"s2", 4}, {"a2", 4}, {"a3", 6}};
    EXPECT_EQ(m.symbols[0].labels, labels);
    EXPECT_EQ(m.symbols[0].placements.size(), 2u);
}

// One faulty manifest and the error it must give. An empty symbol means that the fault is not
// pinned to a symbol, and an empty field that it is not pinned to a field. The accessors must then
// be empty too, while the checks for those parts of the message are skipped.
struct BadCase {
    const char* what;
    const char* json;
    const char* symbol;   // expected ManifestError::symbol()
    const char* field;    // expected ManifestError::field()
    const char* problem;  // a piece of the message
};

// A clip with five frames to hang the mistakes on.
#define CLIP(extra) R"({"module": "m", "symbols": [{"class": "Clip5", "frames": 5)" extra "}]}"
// The argument is pasted between string literals, so it must be a literal itself. The first
// placement has no span and so holds the name "ok" on all five frames. The faulty one comes
// second, which is why the expected fields read placements[1] and why reusing "ok" on frames 4 and
// 5 is a clash.
#define PLACED(placement) CLIP(R"(, "placements": [{"name": "ok", "class": "X"}, )" placement "]")

// The table serves two tests: one checks the expected error parts, the other that reading on
// demand gives the same error, so a new row is covered by both. A number past a double fails while
// the text is still being parsed, so it names no symbol or field. A frame count of
// 18446744073709551615 does parse, and must be refused by the range check instead of wrapping into
// a small or negative count.
const BadCase kBadCases[] = {
    {"not JSON", R"({"module": )", "", "", "not valid JSON"},
    {"a number too large for a double", R"({"module": "m", "symbols": [{"class": "C", "frames": 1e999}]})", "", "",
     "not valid JSON"},
    {"not an object", "[]", "", "", "must be an object"},
    {"no module name", R"({"symbols": []})", "", "module", "missing"},
    {"module name of the wrong type", R"({"module": 3, "symbols": []})", "", "module", "must be a text, not a number"},
    {"unknown top-level field", R"({"module": "m", "symbols": [], "version": 2})", "", "version", "unknown field"},
    {"symbols not a list", R"({"module": "m", "symbols": {}})", "", "symbols", "must be a list"},
    {"symbol without class", R"({"module": "m", "symbols": [{"frames": 2}]})", "", "symbols[0].class", "missing"},
    {"empty class name", R"({"module": "m", "symbols": [{"class": ""}]})", "", "symbols[0].class", "empty"},
    {"duplicate class names", R"({"module": "m", "symbols": [{"class": "Dup"}, {"class": "Dup", "frames": 2}]})", "Dup",
     "class", "defined twice"},
    {"unknown kind", CLIP(R"(, "kind": "movie")"), "Clip5", "kind", "must be \"clip\""},
    {"misspelt field", CLIP(R"(, "lables": {})"), "Clip5", "lables", "unknown field for a clip"},
    {"fractional frame count", R"({"module": "m", "symbols": [{"class": "C", "frames": 2.5}]})", "C", "frames",
     "whole number, not 2.5"},
    {"frame count as text", R"({"module": "m", "symbols": [{"class": "C", "frames": "5"}]})", "C", "frames",
     "whole number, not a text"},
    {"no frames", R"({"module": "m", "symbols": [{"class": "C", "frames": 0}]})", "C", "frames", "between 1 and"},
    {"absurd frame count", R"({"module": "m", "symbols": [{"class": "C", "frames": 18446744073709551615}]})", "C",
     "frames", "between 1 and 10000"},
    {"label beyond the frame count", CLIP(R"(, "labels": {"end": 6})"), "Clip5", "labels.end", "between 1 and 5"},
    {"label frame of the wrong type", CLIP(R"(, "labels": {"end": true})"), "Clip5", "labels.end", "a Boolean"},
    {"stop beyond the frame count", CLIP(R"(, "stops": [1, 9])"), "Clip5", "stops[1]", "between 1 and 5"},
    {"box with one number", CLIP(R"(, "box": [10])"), "Clip5", "box", "[width, height]"},
    {"negative box", CLIP(R"(, "box": [10, -1])"), "Clip5", "box", "must not be negative"},
    {"span past the last frame", PLACED(R"({"name": "door", "class": "Door", "frames": [3, 9]})"), "Clip5",
     "placements[1].frames", "frame 9 lies outside the symbol's 5 frames"},
    {"span before frame 1", PLACED(R"({"class": "Door", "frames": 0})"), "Clip5", "placements[1].frames",
     "frame 0 lies outside"},
    {"span backwards", PLACED(R"({"class": "Door", "frames": [4, 2]})"), "Clip5", "placements[1].frames",
     "comes after"},
    {"span of three numbers", PLACED(R"({"class": "Door", "frames": [1, 2, 3]})"), "Clip5", "placements[1].frames",
     "[first, last]"},
    {"placement without class or text", PLACED(R"({"name": "door"})"), "Clip5", "placements[1]", "needs \"class\""},
    {"placement with class and text", PLACED(R"({"class": "Door", "text": {}})"), "Clip5", "placements[1]", "not both"},
    {"misspelt placement field", PLACED(R"({"class": "Door", "colour": 3})"), "Clip5", "placements[1].colour",
     "unknown field"},
    {"alpha above 1", PLACED(R"({"class": "Door", "alpha": 2})"), "Clip5", "placements[1].alpha", "between 0 and 1"},
    {"visibility as text", PLACED(R"({"class": "Door", "visible": "yes"})"), "Clip5", "placements[1].visible",
     "true or false"},
    {"position as text", PLACED(R"({"class": "Door", "x": "10"})"), "Clip5", "placements[1].x", "must be a number"},
    {"one name twice on a frame", PLACED(R"({"name": "ok", "class": "Y", "frames": [4, 5]})"), "Clip5",
     "placements[1].frames", "'ok' is already placed on frames 4 to 5 by placements[0]"},
    {"bad auto-size", PLACED(R"({"text": {"autoSize": "right"}})"), "Clip5", "placements[1].text.autoSize",
     "\"none\", \"left\" or \"center\""},
    {"text size 0", R"({"module": "m", "symbols": [{"class": "T", "kind": "text", "text": {"size": 0}}]})", "T",
     "text.size", "above 0"},
    {"text rules on a clip", CLIP(R"(, "text": {})"), "Clip5", "text", "unknown field for a clip"},
    {"frames on a sound", R"({"module": "m", "symbols": [{"class": "S", "kind": "sound", "frames": 2}]})", "S",
     "frames", "unknown field for a sound"},
    {"placements on a shape", R"({"module": "m", "symbols": [{"class": "S", "kind": "shape", "placements": []}]})", "S",
     "placements", "unknown field for a shape"},
    {"sound of no length", R"({"module": "m", "symbols": [{"class": "S", "kind": "sound", "lengthMs": 0}]})", "S",
     "lengthMs", "above 0"},
    {"sound length as text", R"({"module": "m", "symbols": [{"class": "S", "kind": "sound", "lengthMs": "1s"}]})", "S",
     "lengthMs", "must be a number"},
    {"caption as a number", CLIP(R"(, "caption": 3)"), "Clip5", "caption", "must be a text or a list of texts"},
    {"a caption per frame, one short", CLIP(R"(, "caption": ["a", "b", "c", "d"])"), "Clip5", "caption",
     "lists 4 texts for the symbol's 5 frames"},
    {"a frame's caption as a number", CLIP(R"(, "caption": ["a", "b", 3, "d", "e"])"), "Clip5", "caption[2]",
     "must be a text"},
    {"captions per frame on a shape",
     R"({"module": "m", "symbols": [{"class": "S", "kind": "shape", "caption": ["a"]}]})", "S", "caption",
     "must be a text, not a list"},
    {"caption on a sound", R"({"module": "m", "symbols": [{"class": "S", "kind": "sound", "caption": "a"}]})", "S",
     "caption", "unknown field for a sound"},
    {"button mode as text", CLIP(R"(, "buttonMode": "yes")"), "Clip5", "buttonMode", "true or false"},
    {"a place only as text", CLIP(R"(, "placeOnly": "yes")"), "Clip5", "placeOnly", "true or false"},
    {"a place only on a text", R"({"module": "m", "symbols": [{"class": "S", "kind": "text", "placeOnly": true}]})",
     "S", "placeOnly", "unknown field for a text"},
    {"a placement's captions per frame", PLACED(R"({"class": "Door", "caption": ["a", "b"]})"), "Clip5",
     "placements[1].caption", "must be a text"},
    {"a placement's button mode as a number", PLACED(R"({"class": "Door", "buttonMode": 1})"), "Clip5",
     "placements[1].buttonMode", "true or false"},
    {"root not in the manifest", R"({"module": "m", "root": "Missing", "symbols": [{"class": "A"}]})", "", "root",
     "no symbol 'Missing'"},
    {"root that is a sound", R"({"module": "m", "root": "S", "symbols": [{"class": "S", "kind": "sound"}]})", "",
     "root", "not a clip"},
};

// Failures here are recorded without leaving the loop, so one run reports every row that goes
// wrong, and the trace tells which. Only ManifestError is caught: an error of another type
// escaping from the reader ends the test as a failure.
TEST(ManifestReader, EveryMistakeNamesFileSymbolAndField) {
    for (const BadCase& c : kBadCases) {
        SCOPED_TRACE(c.what);
        try {
            readManifest(c.json, "case.json");
            ADD_FAILURE() << "accepted";
        } catch (const ManifestError& e) {
            // Source, symbol and field are checked twice, as values a caller can use and as parts
            // of the message a person reads, since one could be right while the other is not.
            EXPECT_EQ(e.source(), "case.json");
            EXPECT_EQ(e.symbol(), c.symbol);
            EXPECT_EQ(e.field(), c.field);
            const std::string message = e.what();
            // Searching backwards from position 0 can match only at the very start, so this asks
            // whether the message begins with the file name. Finding the name somewhere later is
            // not enough.
            EXPECT_EQ(message.rfind("case.json:", 0), 0u) << message;
            // The first character of an empty C string is its terminator, so this is false for
            // faults outside any symbol. Without the check, the search would demand an empty name
            // between quotes in those messages.
            if (*c.symbol) {
                EXPECT_NE(message.find(std::string("symbol '") + c.symbol + "'"), std::string::npos) << message;
            }
            if (*c.field) {
                EXPECT_NE(message.find(std::string("field '") + c.field + "'"), std::string::npos) << message;
            }
            // Only a piece of the message is compared, so the wording around it may change without
            // touching the table. The limits and values quoted in the table still have to appear.
            EXPECT_NE(message.find(c.problem), std::string::npos) << message;
        }
    }
}

// The source must be the path exactly as it was passed in, directory included. That holds for a
// file whose content is faulty as well as for one that cannot be opened.
TEST(ManifestReader, FileErrorsNameThePath) {
    try {
        readManifestFile(kSymbolFixtures + "bad_span.json");
        ADD_FAILURE() << "accepted";
    } catch (const ManifestError& e) {
        EXPECT_EQ(e.source(), kSymbolFixtures + "bad_span.json");
        EXPECT_EQ(e.symbol(), "Scene");
        EXPECT_EQ(e.field(), "placements[0].frames");
    }
    // A missing file is reported with the same ManifestError type as a faulty one, so a caller
    // needs a single handler for both. No symbol or field is checked here, as nothing was read.
    try {
        readManifestFile(kSymbolFixtures + "no_such_module.json");
        ADD_FAILURE() << "accepted";
    } catch (const ManifestError& e) {
        EXPECT_EQ(e.source(), kSymbolFixtures + "no_such_module.json");
        EXPECT_NE(std::string(e.what()).find("cannot open"), std::string::npos);
    }
}

// What one reading of a manifest came to: its symbols, or its refusal.
struct Reading {
    // Once reading() has returned, exactly one of the two is set. The comparisons below rely on
    // that: when neither side was refused, they dereference the manifest without testing it again.
    std::optional<SymbolManifest> manifest;
    std::optional<ManifestError> refused;
};

// Runs the given call and turns a ManifestError into a value, so that two ways of reading can be
// compared side by side. Other exceptions pass through, because they are no refusal a reader may
// give.
template <class Read>
Reading reading(Read&& read) {
    Reading r;
    try {
        // When the call throws, the assignment never takes place and the manifest stays empty,
        // which keeps the two members exclusive.
        r.manifest = read();
    } catch (const ManifestError& e) {
        r.refused = e;
    }
    return r;
}

// Reading art straight from its text must come to what the reading through the JSON tree
// comes to: the same symbols, or the very same error.
void expectSameAsThroughTheTree(const Reading& straight, const std::string& json, const std::string& source) {
    const auto& [whole, refused] = straight;
    const auto [tree, treeRefused] = reading([&] { return readManifestThroughTree(json, source); });
    // An ASSERT leaves only this helper, not the test that called it. It is needed before the
    // lines below: past it, both sides were refused or both were accepted, so the optionals on the
    // branch taken hold values on both sides.
    ASSERT_EQ(refused.has_value(), treeRefused.has_value())
        << (treeRefused ? treeRefused->what() : "accepted through the tree");
    if (refused) {
        // Comparing the full message covers file, symbol, field and wording in one go. There is no
        // manifest to compare after a refusal, hence the return.
        EXPECT_STREQ(refused->what(), treeRefused->what());
        return;
    }
    EXPECT_EQ(whole->moduleName, tree->moduleName);
    EXPECT_EQ(whole->rootClass, tree->rootClass);
    EXPECT_EQ(whole->source, tree->source);
    EXPECT_TRUE(whole->symbols == tree->symbols);
}

// The art read on demand must be the art read whole, and a manifest refused whole must be
// refused on demand with the very same error: at the load, or when the faulty symbol is first
// asked for (asking for every symbol in file order meets the fault the whole reading names).
// Both must agree with the reading through the tree.
void expectSameOnDemand(const std::string& json, const std::string& source) {
    // The straight reading is made once and used as the yardstick twice, first against the tree
    // and then against the art on demand. When all three agree, a caller cannot tell which path
    // produced its symbols.
    const Reading straight = reading([&] { return readManifest(json, source); });
    expectSameAsThroughTheTree(straight, json, source);
    const auto& [whole, refused] = straight;
    std::optional<ManifestError> refusedOnDemand;
    try {
        // Both the load and the loop over the symbols stand inside the try, because either may be
        // where a fault comes to light. Neither moment counts as wrong, only a different error or
        // none at all.
        const std::shared_ptr<const ModuleArt> art = ModuleArt::onDemand(json, source);
        if (whole) {
            EXPECT_EQ(art->moduleName(), whole->moduleName);
            EXPECT_EQ(art->rootClass(), whole->rootClass);
            EXPECT_EQ(art->source(), source);
            // The sizes must agree before the loop, which indexes the whole reading's symbols with
            // the positions of the art on demand.
            ASSERT_EQ(art->size(), whole->symbols.size());
        }
        for (std::size_t i = 0; i < art->size(); ++i) {
            // The symbol is asked for even when the whole reading was refused, since asking is
            // what makes its text be read and its fault appear. The comparisons are then skipped,
            // as there is nothing to compare with.
            const SymbolSpec& symbol = art->symbol(i);
            if (!whole) continue;
            EXPECT_EQ(art->className(i), whole->symbols[i].className);
            EXPECT_EQ(art->kind(i), whole->symbols[i].kind);
            EXPECT_TRUE(symbol == whole->symbols[i]) << "symbol " << i;
            // Addresses are compared, not contents: a second request must hand back the same
            // object. A caller may therefore keep the reference while the art lives, and repeated
            // requests do not parse again.
            EXPECT_EQ(&art->symbol(i), &symbol) << "a symbol is read once";
        }
    } catch (const ManifestError& e) {
        refusedOnDemand = e;
    }
    ASSERT_EQ(refused.has_value(), refusedOnDemand.has_value()) << (refused ? refused->what() : "accepted whole");
    if (!refused) return;
    EXPECT_STREQ(refusedOnDemand->what(), refused->what());
    EXPECT_EQ(refusedOnDemand->symbol(), refused->symbol());
    EXPECT_EQ(refusedOnDemand->field(), refused->field());
}

// The table supplies faulty texts and the game's own manifests supply large good ones. The latter
// are read from the source tree, so a change to those data files is exercised here as well.
TEST(ManifestReader, OnDemandReadsTheSameArtAndRefusesWithTheSameErrors) {
    for (const BadCase& c : kBadCases) {
        SCOPED_TRACE(c.what);
        expectSameOnDemand(c.json, "case.json");
    }
    for (const char* file : {"Main", "ZK_UI", "DesignPanel", "QM_1", "QM_26"}) {
        SCOPED_TRACE(file);
        const std::string path = std::string(QM_SOURCE_DIR) + "/data/" + file + ".json";
        expectSameOnDemand(readManifestText(path), path);
    }
}

// Texts the straight reading leaves to the tree (escapes, numbers past 64 bits or a double)
// and faults it must find on its own (a key twice, fields whose frame count comes later).
TEST(ManifestReader, TheStraightReadingAgreesWithTheTreeOnItsEdges) {
    // No outcome is written beside these; the three readings only have to agree.
    // 9223372036854775807 is the largest signed 64-bit number and the next row goes one past it.
    // 4294967297 is 2^32 + 1 and 18446744073709551617 is 2^64 + 1: cut to 32 or 64 bits, both
    // would turn into frame 1 and pass as a good span. The names abXcd, aYXcd and abXZd share
    // length, first, middle and last letter, so a comparison that looks at those alone would take
    // them for duplicates.
    const char* const cases[] = {
        CLIP(R"(, "caption": ["caf\u00e9", "b", "c", "d", "e"])"),
        PLACED(R"({"class": "Door", "x": 99999999999999999999})"),
        PLACED(R"({"class": "Door", "x": 999999999999999999, "y": -999999999999999999})"),
        PLACED(R"({"class": "Door", "x": 9223372036854775807, "y": -9223372036854775808})"),
        PLACED(R"({"class": "Door", "x": 9223372036854775808})"),
        PLACED(R"({"class": "Door", "x": -9223372036854775809})"),
        PLACED(R"({"class": "Door", "x": -0, "y": 0, "scaleX": 10, "scaleY": -7})"),
        PLACED(R"({"class": "Door", "frames": [1, 4294967297]})"),
        PLACED(R"({"class": "Door", "frames": [1, 18446744073709551617]})"),
        PLACED(R"({"class": "Door", "x": 1e400})"),
        PLACED(R"({"class": "Door", "x": 1e-400, "y": -0, "rotation": -2.5E+1})"),
        PLACED(R"({"class": "Door", "x": 1, "x": 2})"),
        PLACED(R"({"text": {"size": 3, "size": 4}})"),
        PLACED(R"({"class": "Door", "frames": 2.0})"),
        PLACED(R"({"class": "Door", "caption": "a\tb"})"),
        CLIP(R"(, "labels": {"a": 1, "a": 2})"),
        CLIP(R"(, "labels": {"en": 1, "fr": 2, "de": 3, "es": 4, "en": 5})"),
        CLIP(R"(, "labels": {"abXcd": 1, "aYXcd": 2, "abXZd": 3})"),
        CLIP(R"(, "labels": {"abXcd": 1, "aYXcd": 2, "abXZd": 3, "aYXcd": 4})"),
        CLIP(R"(, "labels": {"a": 1, "": 2})"),
        CLIP(R"(, "box": [1, 2], "box": [1, 2])"),
        R"({"module": "m", "symbols": [{"placements": [{"class": "X", "frames": [2, 3]}], "class": "Late", "frames": 3,
            "labels": {"b": 3, "a": 1}, "stops": [3, 1, 3]}]})",
        R"({"module": "m", "symbols": [{"placements": [{"class": "X", "frames": 3}], "class": "Short", "frames": 2}]})",
        R"({"module": "m", "symbols": [{"caption": ["a", "b"], "class": "Short", "kind": "clip", "frames": 2}]})",
        R"({"module": "m", "symbols": [{"caption": ["a", "b"], "class": "Square", "kind": "shape"}]})",
        R"({"module": "m", "symbols": [{"frames": 2, "class": "Sound", "kind": "sound"}]})",
        R"({"module": "m", "symbols": [{"class": "T", "kind": "text", "text": {"autoSize": "left", "wordWrap": true}}]})",
        R"({"module": "m", "symbols": [{"class": "T", "kind": "text"}, {"class": "S", "kind": "shape", "box": [0, 0]}]})",
        R"({"module": "m", "symbols": [{"class": "A1"}, {"class": "B"}, {"class": "A1", "frames": 2}]})",
        R"({"module": "m", "symbols": [{"class": "abXcd"}, {"class": "aYXcd"}, {"class": "abXZd"}, {"class": "abXcd"}]})",
        R"({"module": "m", "symbols": [{"class": "abXcd"}, {"class": "aYXcd"}, {"class": "abXZd"}]})",
    };
    for (const char* json : cases) {
        SCOPED_TRACE(json);
        expectSameOnDemand(json, "edge.json");
    }
    // Lists longer than the outline's first table of names, with and without a class twice.
    for (const std::string& twice : {std::string(), std::string("S7"), std::string("S39")}) {
        // Forty classes, S0 to S39, each followed by a comma, and then a 41st that closes the
        // list. It is either a new name or a repeat of an early one (S7) or of the one just before
        // it (S39), so the repeat has to be found across the whole table.
        std::string json = R"({"module": "m", "symbols": [)";
        for (int i = 0; i < 40; ++i) json += R"({"class": "S)" + std::to_string(i) + R"("}, )";
        json += R"({"class": ")" + (twice.empty() ? std::string("Last") : twice) + R"("}]})";
        SCOPED_TRACE(json);
        // A repeated class makes the outline give up with no value instead of an error. The
        // on-demand check that follows then makes sure the refusal still carries the message of
        // the whole reading.
        EXPECT_EQ(outlineManifest(json).has_value(), twice.empty());
        expectSameOnDemand(json, "long.json");
    }
}

// Every text one byte away from a good manifest (each byte dropped, or doubled, or turned into
// a quote, a bracket, a backslash or a piece of a number): the outline must never take a
// faulty manifest for a sound one nor place a symbol's object where its reading finds
// another, and the straight reading must refuse what the tree refuses. In the first art the
// long caption and the long run of spaces span many of the outline's sixteen-byte steps, with
// brackets, escapes and quotes at every place within a step; the second has no escapes, so
// the straight reading reads every symbol of it, and gives every field the art may give.
TEST(ManifestReader, OnDemandMatchesTheWholeReadingOneByteAwayFromGoodArt) {
    const std::string goods[] = {
        R"({"module": "m", "root": "Root", "symbols": [
             {"class": "Root", "frames": 3, "labels": {"a": 1, "b": 3}, "stops": [1],
              "placements": [{"name": "door", "class": "Door", "frames": [1, 2], "x": 5.5},
                             {"name": "sign", "text": {"text": "a \"quoted\" {word}", "size": 12}}]},
             {"class": "Door", "kind": "shape", "box": [10, 20], "caption": "Open [it]"},
             {"class": "Gate", "caption": "A gate [shut] {locked} with \"a sign\" \\ and a long, long name"},                                         
             {"class": "Knock", "kind": "sound", "lengthMs": 300}]})",
        R"({"module": "m", "root": "Root", "symbols": [
             {"class": "Root", "placements": [{"name": "a", "class": "Lid", "frames": 2, "scaleX": -1.5, "scaleY": 2e1,
                "rotation": -90, "alpha": 0.25, "visible": false, "box": [3, 4], "caption": "Lid", "buttonMode": true},
               {"text": {"text": "Caf)"
        "\xC3\xA9"
        R"(", "multiline": true, "wordWrap": false, "autoSize": "center", "size": 9.5}, "y": 7}],
              "frames": 2, "labels": {"end": 2}, "caption": ["one", "two"], "buttonMode": false, "placeOnly": true},
             {"class": "Note", "kind": "text", "box": [50, 10], "text": {"text": "n", "autoSize": "none"}},
             {"class": "Lid", "kind": "shape", "placeOnly": false}]})",
    };
    // Guards the sweep below: if the straight reading handed a symbol of this text over to the
    // tree, the comparisons would still pass but would no longer test it. The outline's from and
    // to mark where each symbol's object lies in the text.
    const std::optional<ManifestOutline> plain = outlineManifest(goods[1]);
    ASSERT_TRUE(plain);
    for (const ManifestOutline::Symbol& s : plain->symbols)
        EXPECT_TRUE(readPlainSymbol(goods[1], s.from, s.to)) << "read straight: " << s.className;
    for (const std::string& good : goods) {
        // The unchanged text goes first, so a disagreement on good art shows up as such and not as
        // the fault of some changed byte.
        expectSameOnDemand(good, "good.json");
        for (std::size_t i = 0; i < good.size(); ++i) {
            // The suffix from i still contains byte i, so putting that byte in front of it doubles
            // it. With the ten replacements below, each position gives twelve texts. The steps are
            // bytes, not characters, so the two-byte letter in the second art is also torn apart
            // into invalid UTF-8.
            std::vector<std::string> variants{good.substr(0, i) + good.substr(i + 1),
                                              good.substr(0, i) + good[i] + good.substr(i)};
            for (char c : {'"', '{', '}', '[', ']', '\\', ',', '-', '0', '.'})
                variants.push_back(good.substr(0, i) + c + good.substr(i + 1));
            for (const std::string& variant : variants) {
                SCOPED_TRACE(variant);
                expectSameOnDemand(variant, "near.json");
                // Stops at the first text that disagrees, since neighbouring bytes tend to fail
                // alike and each trace prints a whole manifest. The check is needed because an
                // ASSERT inside the helper returns only from the helper.
                if (::testing::Test::HasFailure()) return;
            }
        }
    }
}

// The outline takes a class, a module or a root name only as printable ASCII without escapes,
// in a short name and in a long one, wherever the odd byte stands; anything else is left to
// the whole reading. A name taken is the name as written.
TEST(ManifestReader, TheOutlineTakesOnlyPlainNames) {
    // The name goes into the text as it is, without escaping, so a control byte or a backslash in
    // it reaches the outline raw.
    const auto manifestNaming = [](const std::string& name) {
        return R"({"module": "m", "symbols": [{"class": ")" + name + R"(", "frames": 1}]})";
    };
    const std::string longName = "AVeryLongClassNameOfTheTitleScreenArt";  // past two steps of 16
    // Lengths of 15, 16 and 17 lie just below, at and just above one step of sixteen, and the long
    // name's 37 bytes are two steps and a rest of five. The last name holds a space and a tilde,
    // the lowest and highest printable ASCII characters, so both ends of the range must be taken.
    for (const std::string& name : {std::string("A"), std::string("Fifteen_bytes__"), std::string("Sixteen_bytes___"),
                                    std::string("Seventeen_bytes__"), longName, std::string("with space ~!")}) {
        const std::optional<ManifestOutline> outline = outlineManifest(manifestNaming(name));
        ASSERT_TRUE(outline) << name;
        ASSERT_EQ(outline->symbols.size(), 1u) << name;
        EXPECT_EQ(outline->symbols[0].className, name);
    }
    // 0x1f and 0x7f lie just outside the printable range, and 0x80 is the first byte with the top
    // bit set. The backslash is printable but starts an escape, so the name as written would not
    // be the name meant. JsonTree does accept 0x7f in a string, so having no outline here does not
    // mean that the text is invalid.
    for (const char odd : {'\x01', '\x1f', '\x7f', '\x80', '\xC3', '\\'}) {
        // The places are the start, inside and end of the first step, the start and inside of the
        // second, and the last byte of the rest, so no part of a step may go unchecked.
        for (const std::size_t at :
             {std::size_t{0}, std::size_t{5}, std::size_t{15}, std::size_t{16}, std::size_t{20}, longName.size() - 1}) {
            std::string name = longName;
            name[at] = odd;
            EXPECT_FALSE(outlineManifest(manifestNaming(name)))
                << "byte " << static_cast<int>(static_cast<unsigned char>(odd)) << " at " << at;
            // The same byte in a name too short for a step of sixteen.
            EXPECT_FALSE(outlineManifest(manifestNaming(std::string("Ab") + odd + "c")))
                << "byte " << static_cast<int>(static_cast<unsigned char>(odd)) << " in a short name";
        }
    }
}

// A clip read on demand stays loaded with its module, and it holds its placements without
// spare room, however the list is laid out: placements one to a line, inline text fields and
// labels (objects that are no placements), and a caption whose text looks like the start of
// another placement. The game's own art is held as tightly, symbol by symbol.
TEST(ManifestReader, AClipHoldsItsPlacementsWithoutSpareRoom) {
    // Whatever is passed as the second argument lands after the closing bracket of the placements,
    // so it has to bring its own leading comma. The clip has two frames, which is why a caption
    // list given there needs two texts.
    const auto clip = [](const std::string& placements, const std::string& after = "") {
        return R"({"module": "m", "symbols": [{"class": "C", "frames": 2, "labels": {"a": 1, "b": 2},
                   "placements": [)" +
               placements + "]" + after + "}]}";
    };
    const std::string door = R"({"class": "Door", "x": 1})";
    // This placement has a second object nested in it, so counting opening braces would find two
    // placements where there is one.
    const std::string sign = R"({"text": {"text": "Exit", "size": 12}, "box": [4, 5]})";
    // The caption holds both a comma and a bracket followed by a brace, the very sequences that
    // open a placement outside a string. Only a count that knows where strings begin and end gets
    // one here.
    const std::string tricky = R"({"class": "Door", "caption": "a ,{ b [{ c"})";
    struct Case {
        std::string json;
        std::size_t placements;
    };
    // Five and three are telling counts: a list that doubles its room as it grows would end with
    // space for eight or four. The other rows vary spaces, tabs and line ends between placements,
    // and the last expects an empty list to hold no room at all.
    const Case cases[] = {
        {clip(door + "," + door + "," + door + "," + door + "," + door), 5},
        {clip("\n  " + door + ",\n  " + sign + ",\n\t" + sign + " ,  " + door + ",\r\n" + sign + "\n"), 5},
        {clip(sign + "," + sign + "," + sign), 3},
        {clip(tricky + "," + door + "," + tricky), 3},
        {clip(door + "," + door + "," + door, R"(, "caption": [",{", "[{"])"), 3},
        {clip(""), 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.json);
        const std::shared_ptr<const ModuleArt> art = ModuleArt::onDemand(c.json, "tight.json");
        ASSERT_EQ(art->size(), 1u);
        // The list belongs to the art, so the reference is good only while the shared pointer
        // above is alive.
        const std::vector<PlacementSpec>& placements = art->symbol(0).placements;
        EXPECT_EQ(placements.size(), c.placements);
        // Equal capacity and size means that the count was known before the first placement was
        // stored, or that the list was trimmed afterwards. Too low a count would make the list
        // grow, and too high a count would leave room unused.
        EXPECT_EQ(placements.capacity(), placements.size());
    }
    // Real manifests bring layouts the short cases do not. Each symbol is checked by itself and
    // named on failure, so a loose list can be traced to its class.
    for (const char* file : {"Main", "ZK_UI", "QM_26"}) {
        SCOPED_TRACE(file);
        const std::string path = std::string(QM_SOURCE_DIR) + "/data/" + file + ".json";
        const std::shared_ptr<const ModuleArt> art = ModuleArt::onDemand(readManifestText(path), path);
        for (std::size_t i = 0; i < art->size(); ++i)
            EXPECT_EQ(art->symbol(i).placements.capacity(), art->symbol(i).placements.size()) << art->className(i);
    }
}

}  // namespace
}  // namespace qm
