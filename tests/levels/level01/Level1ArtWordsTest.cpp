// What level 1's art says to a player, checked over its manifest and text table: every
// control carries a caption, no two controls shown on one frame of a clip read alike, and no
// caption or text shows one of our internal names (a label such as main1 or zoom51, an
// instance such as a14, a symbol such as mcHintPuzzle).
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <regex>
#include <sstream>

#include "platform/symbols/ManifestReader.h"

namespace qm {
namespace {

const std::string kSource = QM_SOURCE_DIR;

const SymbolManifest& level1Art() {
    static const SymbolManifest art = readManifestFile(kSource + "/data/QM_1.json");
    return art;
}

const SymbolSpec* symbol(const std::string& name) {
    for (const SymbolSpec& s : level1Art().symbols)
        if (s.className == name) return &s;
    return nullptr;
}

// A word made like our names: lower-case letters run into a capital, a digit or an
// underscore ("main1", "zoom51", "a14", "mcHintPuzzle", "L1_object_3").
bool looksInternal(const std::string& text) {
    static const std::regex name(
        "(^|[^A-Za-z0-9_])([a-z]+[A-Z0-9_][A-Za-z0-9_]*|[A-Z][0-9]_[A-Za-z0-9_]+)($|[^A-Za-z0-9_])");
    return std::regex_search(text, name);
}

struct Control {
    std::string where;
    std::vector<std::string> captions;  // one, or one per frame
};

TEST(Level1ArtWords, EveryControlHasACaptionAndNoTwoOnOneFrameReadAlike) {
    for (const SymbolSpec& s : level1Art().symbols) {
        if (s.kind != SymbolKind::Clip) continue;
        for (int frame = 1; frame <= s.frames; ++frame) {
            std::map<std::string, std::string> seen;  // caption -> instance
            for (const PlacementSpec& p : s.placements) {
                if (frame < p.firstFrame || frame > p.lastFrame || p.text) continue;
                const SymbolSpec* placed = symbol(p.className);
                const bool button = p.buttonMode.value_or(placed && placed->buttonMode);
                if (!button) continue;
                const std::string where = s.className + " frame " + std::to_string(frame) + ": " + p.instanceName;
                std::vector<std::string> captions;
                if (p.caption)
                    captions = {*p.caption};
                else if (placed)
                    captions = placed->captions;
                ASSERT_FALSE(captions.empty()) << where << " is a control without a caption";
                // A caption per frame follows the instance's own state: alike only while the
                // game shows them in one state, which the play tests see.
                if (captions.size() > 1) continue;
                const auto [first, fresh] = seen.emplace(captions[0], p.instanceName);
                EXPECT_TRUE(fresh) << where << " and " << first->second << " both read \"" << captions[0] << "\"";
            }
        }
    }
}

TEST(Level1ArtWords, NoCaptionOrTextShowsAnInternalName) {
    auto check = [](const std::string& where, const std::string& text) {
        EXPECT_FALSE(looksInternal(text)) << where << ": \"" << text << "\"";
    };
    for (const SymbolSpec& s : level1Art().symbols) {
        for (const std::string& c : s.captions) check(s.className, c);
        if (s.text) check(s.className, s.text->text);
        for (const PlacementSpec& p : s.placements) {
            if (p.caption) check(s.className + "." + p.instanceName, *p.caption);
            if (p.text) check(s.className + "." + p.instanceName, p.text->text);
        }
    }
    std::ifstream table(kSource + "/data/text/Quellmere_Language - Level_1.csv");
    std::string line;
    std::getline(table, line);
    while (std::getline(table, line)) {
        const std::size_t comma = line.find(',');
        if (comma == std::string::npos) continue;
        check(line.substr(0, comma), line.substr(comma + 1, 200));
    }
}

TEST(Level1ArtWords, TheCheckKnowsOurNamesFromWords) {
    for (const char* name :
         {"main1", "zoom51", "a14", "mcHintPuzzle", "Level 1 - main1", "mcSkipPuzzle", "L1_object_3"})
        EXPECT_TRUE(looksInternal(name)) << name;
    for (const char* words : {"Look closer: the cupboard", "Tile B2", "Push the blocks up", "page 3 of 5", "Level 1"})
        EXPECT_FALSE(looksInternal(words)) << words;
}

}  // namespace
}  // namespace qm
