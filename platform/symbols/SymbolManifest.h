#pragma once
// The art of one module as plain data: what ManifestReader makes of a manifest file and what
// a class space builds instances from. The file format is described in data/README.md.
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace qm {

enum class SymbolKind { Clip, Text, Shape, Sound };

const char* symbolKindName(SymbolKind kind);
// The kind a manifest spells ("clip", "text", "shape", "sound"), or nothing.
std::optional<SymbolKind> symbolKindNamed(std::string_view name);

struct BoxSpec {
    double width = 0;
    double height = 0;
    bool operator==(const BoxSpec&) const = default;
};

enum class TextAutoSizeSpec { None, Left, Center };

// The rule a manifest spells ("none", "left", "center"), or nothing.
std::optional<TextAutoSizeSpec> textAutoSizeNamed(std::string_view name);

// A text field's content and size rules, for a text symbol or a text field placed inline.
struct TextSpec {
    std::string text;
    bool multiline = false;
    bool wordWrap = false;
    TextAutoSizeSpec autoSize = TextAutoSizeSpec::None;
    std::optional<double> size;  // text size; the text field's own default when not given
    bool operator==(const TextSpec&) const = default;
};

// One child on a clip's timeline. It exists while the clip shows a frame of its span; each
// entry into the span makes a fresh instance. Exactly one of className and text is set.
struct PlacementSpec {
    std::string instanceName;      // may be empty: decoration nobody looks up
    std::string className;         // resolved when the instance is made, along the class space chain
    std::optional<TextSpec> text;  // an inline text field instead of a class
    int firstFrame = 1;            // 1-based, inclusive
    int lastFrame = 1;
    double x = 0, y = 0;
    double scaleX = 1, scaleY = 1;
    double rotation = 0;
    double alpha = 1;
    bool visible = true;
    std::optional<BoxSpec> box;          // own box of the instance, instead of the symbol's
    std::optional<std::string> caption;  // for every frame of the instance, instead of the symbol's
    std::optional<bool> buttonMode;      // instead of the symbol's
    bool operator==(const PlacementSpec&) const = default;
};

struct SymbolSpec {
    std::string className;
    SymbolKind kind = SymbolKind::Clip;
    int frames = 1;                                   // clips only
    std::vector<std::pair<std::string, int>> labels;  // clips only, by frame, then in file order
    std::vector<int> stops;                           // clips only: frames whose art stops the clip
    std::optional<BoxSpec> box;                       // clips, texts and shapes
    std::vector<PlacementSpec> placements;            // clips only, in display order
    std::optional<TextSpec> text;                     // text symbols only
    std::vector<std::string> captions;                // clips and shapes: one, or one per frame
    bool buttonMode = false;                          // clips and shapes: the art is a button
    bool placeOnly = false;                           // clips and shapes: a place the game measures
    double soundLengthMs = 1000;                      // sounds only
    bool operator==(const SymbolSpec&) const = default;
};

struct SymbolManifest {
    std::string source;  // file path or the name the caller gave; used in every error
    std::string moduleName;
    std::string rootClass;  // empty when the module has no root clip
    std::vector<SymbolSpec> symbols;
};

}  // namespace qm
