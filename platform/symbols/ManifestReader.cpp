/*
 * Turns manifest text into a SymbolManifest or a single SymbolSpec, and throws ManifestError at
 * the first fault met. readManifest and readManifestSymbol first try a plain route straight over
 * the text, which answers nothing when it gives up; the text is then parsed into a JsonTree and
 * walked by Reader, which checks types, ranges and field names. Reader holds the current symbol's
 * name as state: it is set once the class is known and cleared when the symbol is done. Within a
 * symbol, the kind and the frame count are read before the fields checked against them.
 */
#include "platform/symbols/ManifestReader.h"

#include "platform/symbols/JsonTree.h"
#include "platform/symbols/ManifestOutline.h"
#include "platform/symbols/SymbolReader.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <fstream>
#include <initializer_list>
#include <limits>
#include <set>
#include <sstream>

namespace qm {

// These spellings are both what the file must say and what errors print, since symbolKindNamed
// compares against them. The "?" is reached only by a value outside the enumerators.
const char* symbolKindName(SymbolKind kind) {
    switch (kind) {
        case SymbolKind::Clip:
            return "clip";
        case SymbolKind::Text:
            return "text";
        case SymbolKind::Shape:
            return "shape";
        case SymbolKind::Sound:
            return "sound";
    }
    return "?";
}

std::optional<SymbolKind> symbolKindNamed(std::string_view name) {
    // A new kind has to join this list as well as the switch above, or its name would be refused
    // as unknown.
    for (SymbolKind kind : {SymbolKind::Clip, SymbolKind::Text, SymbolKind::Shape, SymbolKind::Sound})
        if (name == symbolKindName(kind)) return kind;
    return std::nullopt;
}

// Exact match, case included: "Left" gives nothing, and Reader::text then reports the three
// accepted spellings.
std::optional<TextAutoSizeSpec> textAutoSizeNamed(std::string_view name) {
    if (name == "none") return TextAutoSizeSpec::None;
    if (name == "left") return TextAutoSizeSpec::Left;
    if (name == "center") return TextAutoSizeSpec::Center;
    return std::nullopt;
}

namespace {

// Labels sharing a frame keep the order of the file: the tree keeps every object's members in it.
using json = JsonValue;

// Worded with its article so that it fits after "must be ..., not ". Integers and reals are both
// "a number"; wholeNumber quotes the spelling instead where that difference matters.
const char* typeName(const json& value) {
    if (value.isBoolean()) return "a Boolean";
    if (value.isNumber()) return "a number";
    if (value.isString()) return "a text";
    if (value.isArray()) return "a list";
    if (value.isObject()) return "an object";
    return "null";
}

// A field's name as errors spell it ("placements[2].box[0]"), made of the names around it
// and spelt out only when a fault is reported: a manifest without faults spells none.
class Field {
public:
    // The field `whole` names ("" for the symbol or the manifest itself).
    explicit Field(const std::string& whole) : whole_(&whole) {}

    // The new Field points at this one and views the key, copying neither. A chain such as where /
    // "frames" may be passed down as an argument, because its temporaries last until the call
    // returns; storing the result of a longer chain in a variable would leave it pointing at a
    // dead link.
    Field operator/(std::string_view key) const { return Field(this, key, 0, false); }
    Field operator[](std::size_t index) const { return Field(this, {}, index, true); }

    // Walks up to the outermost Field and adds one piece per level on the way back. For
    // (Field(kWhole) / "stops")[1] the pieces are "", then "stops" (no dot after an empty name),
    // then "stops[1]"; a further / "x" would give "stops[1].x".
    std::string spelt() const {
        if (!parent_) return *whole_;
        std::string around = parent_->spelt();
        if (indexed_) return around + "[" + std::to_string(index_) + "]";
        return around.empty() ? std::string(key_) : around + "." + std::string(key_);
    }

private:
    // One constructor for both kinds of link; `indexed` tells which of key and index counts, since
    // index 0 is a real position and can't mean "none".
    Field(const Field* parent, std::string_view key, std::size_t index, bool indexed)
        : parent_(parent), key_(key), index_(index), indexed_(indexed) {}

    // Set only in the outermost Field, where parent_ is null. It points at the caller's string,
    // which must live as long as the chain.
    const std::string* whole_ = nullptr;
    const Field* parent_ = nullptr;  // a temporary at most as old as this one
    std::string_view key_;
    std::size_t index_ = 0;
    bool indexed_ = false;
};

// The name of the whole symbol or manifest, around its top-level fields.
const std::string kWhole;

// The fields an inline text and a placement may give, in the order their readers name them.
constexpr std::array<std::string_view, 5> kTextFields{"text", "multiline", "wordWrap", "autoSize", "size"};
// The position of each name is its slot in the result of Reader::fields, so this order must stay
// equal to the enum in Reader::placement. A name inserted in one place only would make later
// fields be read as their neighbours.
constexpr std::array<std::string_view, 14> kPlacementFields{"name",    "class",  "text",    "frames",    "x",
                                                            "y",       "scaleX", "scaleY",  "rotation",  "alpha",
                                                            "visible", "box",    "caption", "buttonMode"};

// Where we are in the file, so that every error can say so.
class Reader {
public:
    // One Reader serves one read. Apart from the current symbol's name it holds no progress, so
    // the checking methods can be const.
    explicit Reader(std::string source) : source_(std::move(source)) {}

    [[noreturn]] void fail(const std::string& field, const std::string& problem) const {
        // symbol_ is empty outside a symbol, and the message then leaves the symbol part out.
        throw ManifestError(source_, symbol_, field, problem);
    }
    // The name is put together here, on the failing path, so passing Fields around costs no string
    // building while the values are right.
    [[noreturn]] void fail(const Field& field, const std::string& problem) const { fail(field.spelt(), problem); }

    void enterSymbol(std::string name) { symbol_ = std::move(name); }
    void leaveSymbol() { symbol_.clear(); }

    // Fails at the first member, in the tree's order, whose key isn't listed. `why` is put after
    // the problem: with " for a sound" the message ends in "unknown field for a sound".
    void allowOnly(const json& object, const Field& where, std::initializer_list<std::string_view> keys,
                   std::string_view why = {}) const {
        for (std::size_t i = 0; i < object.size(); ++i) {
            const std::string_view key = object.key(i);
            if (std::find(keys.begin(), keys.end(), key) == keys.end())
                fail(where / key, std::string("unknown field").append(why));
        }
    }

    std::optional<json> find(const json& object, const char* key) const { return object.find(key); }

    // The members of `object` by the place of their key in `keys`, found in one pass; a key
    // not among them fails as allowOnly fails it.
    template <std::size_t N>
    std::array<std::optional<json>, N> fields(const json& object, const Field& where,
                                              const std::array<std::string_view, N>& keys) const {
        // Slots start empty, and an empty slot after the loop means that the object doesn't give
        // the field. The trees made in treeOf refuse a repeated key, so no slot is filled twice.
        std::array<std::optional<json>, N> found;
        for (std::size_t i = 0; i < object.size(); ++i) {
            const std::string_view key = object.key(i);
            const auto at = std::find(keys.begin(), keys.end(), key);
            if (at == keys.end()) fail(where / key, "unknown field");
            found[static_cast<std::size_t>(at - keys.begin())] = object[i];
        }
        return found;
    }

    std::string string(const json& value, const Field& field) const {
        if (!value.isString()) fail(field, std::string("must be a text, not ") + typeName(value));
        return std::string(value.text());
    }

    // For texts that must identify something. An empty one would pass for "not given", as empty
    // names do in ManifestError and in the check of placement names.
    std::string name(const json& value, const Field& field) const {
        std::string text = string(value, field);
        if (text.empty()) fail(field, "must not be empty");
        return text;
    }

    bool boolean(const json& value, const Field& field) const {
        if (!value.isBoolean()) fail(field, std::string("must be true or false, not ") + typeName(value));
        return value.boolean();
    }

    double number(const json& value, const Field& field) const {
        if (!value.isNumber()) fail(field, std::string("must be a number, not ") + typeName(value));
        double n = value.number();
        if (!std::isfinite(n)) fail(field, "must be a finite number");
        return n;
    }

    // Any JSON whole number, clamped into 64 bits so that a huge one is reported, not wrapped.
    std::int64_t wholeNumber(const json& value, const Field& field) const {
        // The message quotes a number that isn't whole as the file spells it ("not 2.5") and names
        // other values by type ("not a text").
        if (!value.isInteger())
            fail(field,
                 std::string("must be a whole number, not ") + (value.isNumber() ? value.spelling() : typeName(value)));
        return value.integer();
    }

    // Both bounds are included. A number beyond 64 bits arrives clamped to an end of that range,
    // so it still falls outside any pair of int bounds and is refused; the message shows the
    // file's own spelling rather than the clamped value. Past the check the cast to int can't lose
    // anything.
    int integer(const json& value, const Field& field, int low, int high) const {
        const std::int64_t n = wholeNumber(value, field);
        if (n < low || n > high)
            fail(field, "must lie between " + std::to_string(low) + " and " + std::to_string(high) + ", not " +
                            value.spelling());
        return static_cast<int>(n);
    }

    BoxSpec box(const json& value, const Field& field) const {
        // The type is tested first, so size() is asked of lists only. A width or height of 0
        // passes the check below; negative ones don't.
        if (!value.isArray() || value.size() != 2) fail(field, "must be [width, height]");
        BoxSpec b{number(value[0], field[0]), number(value[1], field[1])};
        if (b.width < 0 || b.height < 0) fail(field, "width and height must not be negative");
        return b;
    }

    TextSpec text(const json& value, const Field& field) const {
        if (!value.isObject()) fail(field, std::string("must be an object, not ") + typeName(value));
        // Indices into `f`, in the order of kTextFields; the two must change together.
        enum { Text, Multiline, WordWrap, AutoSize, Size };
        const auto f = fields(value, field, kTextFields);
        // Fields the object doesn't give keep the defaults of TextSpec, so an empty object is a
        // valid text.
        TextSpec t;
        if (const auto& v = f[Text]) t.text = string(*v, field / "text");
        if (const auto& v = f[Multiline]) t.multiline = boolean(*v, field / "multiline");
        if (const auto& v = f[WordWrap]) t.wordWrap = boolean(*v, field / "wordWrap");
        if (const auto& v = f[AutoSize]) {
            const std::string mode = string(*v, field / "autoSize");
            if (const std::optional<TextAutoSizeSpec> named = textAutoSizeNamed(mode))
                t.autoSize = *named;
            else
                fail(field / "autoSize", "must be \"none\", \"left\" or \"center\", not \"" + mode + "\"");
        }
        if (const auto& v = f[Size]) {
            t.size = number(*v, field / "size");
            // Tested only when a size is given, so a missing size stays distinct from a refused 0.
            if (*t.size <= 0) fail(field / "size", "must be above 0");
        }
        return t;
    }

    // Reads the whole manifest: its own field names first, then the module, the symbols in file
    // order, and the root last because it must name one of them.
    SymbolManifest manifest(const json& doc) {
        if (!doc.isObject()) fail("", std::string("the manifest must be an object, not ") + typeName(doc));
        allowOnly(doc, Field(kWhole), {"module", "root", "symbols"});
        SymbolManifest m;
        m.source = source_;
        const std::optional<json> module = find(doc, "module");
        if (!module) fail("module", "missing");
        m.moduleName = name(*module, Field(kWhole) / "module");
        const std::optional<json> symbols = find(doc, "symbols");
        if (!symbols) fail("symbols", "missing");
        if (!symbols->isArray()) fail("symbols", std::string("must be a list, not ") + typeName(*symbols));

        std::set<std::string> seen;
        for (std::size_t i = 0; i < symbols->size(); ++i) {
            // The position is passed only for faults found before the symbol's class is known;
            // later ones carry the class name instead.
            m.symbols.push_back(symbol((*symbols)[i], "symbols[" + std::to_string(i) + "]"));
            // The check comes before leaveSymbol so that the error still carries the repeated
            // class name. It blames the second of the two symbols, as the first is already in
            // `seen`.
            if (!seen.insert(m.symbols.back().className).second) fail("class", "defined twice in this manifest");
            leaveSymbol();
        }

        // A root is optional, but one that is given must name a clip of this manifest. These
        // errors carry no symbol name, since the loop has left its last symbol.
        if (const std::optional<json> root = find(doc, "root")) {
            m.rootClass = name(*root, Field(kWhole) / "root");
            auto it = std::find_if(m.symbols.begin(), m.symbols.end(),
                                   [&](const SymbolSpec& s) { return s.className == m.rootClass; });
            if (it == m.symbols.end()) fail("root", "no symbol '" + m.rootClass + "' in this manifest");
            if (it->kind != SymbolKind::Clip) fail("root", "'" + m.rootClass + "' is not a clip");
        }
        return m;
    }

    // Symbol `index` of the manifest's list.
    SymbolSpec symbol(const json& value, std::size_t index) {
        // Reads one symbol by itself, so nothing here compares its class with other symbols or
        // looks at the root; manifest() does that for a full read.
        SymbolSpec s = symbol(value, "symbols[" + std::to_string(index) + "]");
        leaveSymbol();
        return s;
    }

private:
    // `where` is the symbol's place in the list, such as "symbols[4]". It is used until
    // enterSymbol; after that, fields are spelt from the symbol's own top level.
    SymbolSpec symbol(const json& value, const std::string& where) {
        if (!value.isObject()) fail(where, std::string("a symbol must be an object, not ") + typeName(value));
        // The class is read before unknown fields are looked for, so that a misspelt field is
        // reported with the symbol it belongs to.
        const std::optional<json> cls = find(value, "class");
        if (!cls) fail(where + ".class", "missing");
        SymbolSpec s;
        s.className = name(*cls, Field(where) / "class");
        enterSymbol(s.className);  // from here on the symbol's name says where we are
        const Field top(kWhole);

        // A symbol without a kind keeps the default of SymbolSpec, and that default then chooses
        // the list of allowed fields below.
        if (const std::optional<json> kind = find(value, "kind")) {
            const std::string k = string(*kind, top / "kind");
            if (const std::optional<SymbolKind> named = symbolKindNamed(k))
                s.kind = *named;
            else
                fail("kind", "must be \"clip\", \"text\", \"shape\" or \"sound\", not \"" + k + "\"");
        }
        const std::string why = std::string(" for a ") + symbolKindName(s.kind);
        // These lists decide which fields a kind may have. The reads after the switch don't ask
        // for the kind again: a "frames" on a sound has already failed here, so its read finds
        // nothing. A field added to a kind needs its entry here and its read below.
        switch (s.kind) {
            case SymbolKind::Clip:
                allowOnly(value, top,
                          {"class", "kind", "frames", "labels", "stops", "box", "placements", "caption", "buttonMode",
                           "placeOnly"},
                          why);
                break;
            case SymbolKind::Text:
                allowOnly(value, top, {"class", "kind", "box", "text"}, why);
                break;
            case SymbolKind::Shape:
                allowOnly(value, top, {"class", "kind", "box", "caption", "buttonMode", "placeOnly"}, why);
                break;
            case SymbolKind::Sound:
                allowOnly(value, top, {"class", "kind", "lengthMs"}, why);
                break;
        }

        if (const std::optional<json> v = find(value, "box")) s.box = box(*v, top / "box");
        if (const std::optional<json> v = find(value, "text")) s.text = text(*v, top / "text");
        // A text symbol has a TextSpec even when the file gives none, so its `text` is always set;
        // for the other kinds it stays empty.
        if (s.kind == SymbolKind::Text && !s.text) s.text = TextSpec{};
        if (const std::optional<json> v = find(value, "lengthMs")) {
            s.soundLengthMs = number(*v, top / "lengthMs");
            if (s.soundLengthMs <= 0) fail("lengthMs", "must be above 0");
        }
        // Must come before labels, stops, placements and captions, which check their frames or
        // their length against s.frames. Read later, they would be measured against the default
        // count.
        if (const std::optional<json> v = find(value, "frames"))
            s.frames = integer(*v, top / "frames", 1, kMaxSymbolFrames);
        if (const std::optional<json> v = find(value, "labels")) labels(s, *v);
        if (const std::optional<json> v = find(value, "stops")) stops(s, *v);
        if (const std::optional<json> v = find(value, "placements")) placements(s, *v);
        if (const std::optional<json> v = find(value, "caption")) captions(s, *v);
        if (const std::optional<json> v = find(value, "buttonMode")) s.buttonMode = boolean(*v, top / "buttonMode");
        if (const std::optional<json> v = find(value, "placeOnly")) s.placeOnly = boolean(*v, top / "placeOnly");
        return s;
    }

    // One text for every frame, or a list with one text per frame of the clip.
    void captions(SymbolSpec& s, const json& value) const {
        // A single text is stored as a list of one, whatever the number of frames, so one entry in
        // a symbol of several frames stands for them all.
        if (value.isString()) {
            s.captions = {std::string(value.text())};
            return;
        }
        // Shapes may have a caption too, but not a list, and the message offers the list only to
        // clips.
        if (!value.isArray() || s.kind != SymbolKind::Clip)
            fail("caption", std::string("must be a text") +
                                (s.kind == SymbolKind::Clip ? " or a list of texts, one per frame" : "") + ", not " +
                                typeName(value));
        // The list must match the frame count exactly: 2 texts for 3 frames fail with "lists 2
        // texts for the symbol's 3 frames". No text is repeated or left over.
        if (value.size() != static_cast<std::size_t>(s.frames))
            fail("caption", "lists " + std::to_string(value.size()) + " texts for the symbol's " +
                                std::to_string(s.frames) + " frames");
        for (std::size_t i = 0; i < value.size(); ++i)
            s.captions.push_back(string(value[i], (Field(kWhole) / "caption")[i]));
    }

    void labels(SymbolSpec& s, const json& value) const {
        if (!value.isObject()) fail("labels", std::string("must be an object, not ") + typeName(value));
        s.labels.reserve(value.size());
        for (const auto& [label, frame] : value.members()) {
            if (label.empty()) fail("labels", "a label name must not be empty");
            s.labels.emplace_back(std::string(label), integer(frame, Field(kWhole) / "labels" / label, 1, s.frames));
        }
        // Sorted by frame, with ties left in file order, which a plain sort wouldn't promise.
        // {"b": 5, "a": 1, "c": 5} becomes a at 1, b at 5, c at 5.
        std::stable_sort(s.labels.begin(), s.labels.end(),
                         [](const auto& a, const auto& b) { return a.second < b.second; });
    }

    void stops(SymbolSpec& s, const json& value) const {
        if (!value.isArray()) fail("stops", std::string("must be a list of frames, not ") + typeName(value));
        for (std::size_t i = 0; i < value.size(); ++i) {
            const int f = integer(value[i], (Field(kWhole) / "stops")[i], 1, s.frames);
            // A frame listed twice is kept once, without an error, and the order of the file
            // stays: [3, 1, 3] becomes 3, 1.
            if (std::find(s.stops.begin(), s.stops.end(), f) == s.stops.end()) s.stops.push_back(f);
        }
    }

    void placements(SymbolSpec& s, const json& value) const {
        if (!value.isArray()) fail("placements", std::string("must be a list, not ") + typeName(value));
        s.placements.reserve(value.size());
        // Placements are read in full before any are compared, so a fault inside a later placement
        // is reported ahead of a clash between two earlier ones.
        for (std::size_t i = 0; i < value.size(); ++i)
            s.placements.push_back(placement(s, value[i], (Field(kWhole) / "placements")[i]));

        // One name, one instance at a time: two children of the same name on one frame would
        // make every lookup by name a guess.
        for (std::size_t i = 0; i < s.placements.size(); ++i) {
            const PlacementSpec& a = s.placements[i];
            // Unnamed placements can't be looked up by name, so any number of them may share a
            // frame.
            if (a.instanceName.empty()) continue;
            for (std::size_t j = 0; j < i; ++j) {
                const PlacementSpec& b = s.placements[j];
                // Both ends of a span count, so spans that touch do clash: 1 to 5 and 5 to 8 share
                // frame 5, while 1 to 4 and 5 to 8 share none. The shared part runs from the later
                // first frame to the earlier last one; 1 to 5 and 3 to 8 are reported as frames 3
                // to 5.
                if (b.instanceName == a.instanceName && a.firstFrame <= b.lastFrame && b.firstFrame <= a.lastFrame)
                    fail("placements[" + std::to_string(i) + "].frames",
                         "instance '" + a.instanceName + "' is already placed on frames " +
                             std::to_string(std::max(a.firstFrame, b.firstFrame)) + " to " +
                             std::to_string(std::min(a.lastFrame, b.lastFrame)) + " by placements[" +
                             std::to_string(j) + "]");
            }
        }
    }

    // Needs s.frames to be final, because the default span and the check of a given one both use
    // it.
    PlacementSpec placement(const SymbolSpec& s, const json& value, const Field& where) const {
        if (!value.isObject()) fail(where, std::string("a placement must be an object, not ") + typeName(value));
        // Slots of `f`, in the order of kPlacementFields.
        enum { Name, Class, Text, Frames, X, Y, ScaleX, ScaleY, Rotation, Alpha, Visible, Box, Caption, ButtonMode };
        const auto f = fields(value, where, kPlacementFields);
        PlacementSpec p;
        if (const auto& v = f[Name]) p.instanceName = string(*v, where / "name");
        const std::optional<json>& cls = f[Class];
        const std::optional<json>& txt = f[Text];
        // Exactly one of the two must be there. The test is on presence, not content, so an empty
        // inline "text" object counts as given.
        if (cls && txt) fail(where, "give either \"class\" or \"text\", not both");
        if (!cls && !txt) fail(where, "needs \"class\" (a symbol) or \"text\" (an inline text field)");
        // The class is checked for being a non-empty text, not for existing: no symbol list is
        // consulted here.
        if (cls) p.className = name(*cls, where / "class");
        if (txt) p.text = text(*txt, where / "text");

        // Without "frames" the placement lasts for the whole symbol. span overwrites both ends
        // when the field is given.
        p.firstFrame = 1;
        p.lastFrame = s.frames;
        if (const auto& v = f[Frames]) span(s, *v, where / "frames", p);

        // `key` serves twice, as the slot of the value and as the place of its name for errors. A
        // missing field leaves `out` at its default.
        const auto num = [&](int key, double& out) {
            if (const auto& v = f[static_cast<std::size_t>(key)])
                out = number(*v, where / kPlacementFields[static_cast<std::size_t>(key)]);
        };
        num(X, p.x);
        num(Y, p.y);
        num(ScaleX, p.scaleX);
        num(ScaleY, p.scaleY);
        num(Rotation, p.rotation);
        num(Alpha, p.alpha);
        if (p.alpha < 0 || p.alpha > 1) fail(where / "alpha", "must lie between 0 and 1");
        if (const auto& v = f[Visible]) p.visible = boolean(*v, where / "visible");
        if (const auto& v = f[Box]) p.box = box(*v, where / "box");
        if (const auto& v = f[Caption]) p.caption = string(*v, where / "caption");
        if (const auto& v = f[ButtonMode]) p.buttonMode = boolean(*v, where / "buttonMode");
        return p;
    }

    // A span is one frame (3) or a first and a last frame ([2, 5]), inside the symbol's frames.
    void span(const SymbolSpec& s, const json& value, const Field& field, PlacementSpec& p) const {
        // A value that isn't a whole number is blamed on its own entry ("frames[1]"), while a
        // frame out of range is blamed on the whole span, with the number quoted as the file
        // spells it.
        const auto frameOf = [&](const json& v, const Field& f) {
            const std::int64_t n = wholeNumber(v, f);
            if (n < 1 || n > s.frames)
                fail(field,
                     "frame " + v.spelling() + " lies outside the symbol's " + std::to_string(s.frames) + " frames");
            return static_cast<int>(n);
        };
        if (value.isArray()) {
            if (value.size() != 2) fail(field, "must be a frame or [first, last]");
            p.firstFrame = frameOf(value[0], field[0]);
            p.lastFrame = frameOf(value[1], field[1]);
            // Equal ends are allowed: [4, 4] means the same as 4.
            if (p.firstFrame > p.lastFrame)
                fail(field, "first frame " + std::to_string(p.firstFrame) + " comes after last frame " +
                                std::to_string(p.lastFrame));
        } else {
            p.firstFrame = p.lastFrame = frameOf(value, field);
        }
    }

    std::string source_;
    std::string symbol_;
};

}  // namespace

namespace {

// The tree of text[from, to), nested `depth` deep in the manifest.
JsonTree treeOf(const Reader& reader, std::string_view text, std::size_t from, std::size_t to, int depth) {
    // Turns the tree's error into a ManifestError that names the source. The offsets go along with
    // the whole text, so a position in the message refers to the manifest even when just one
    // symbol is parsed. fail never returns, so the catch needs no value.
    try {
        return JsonTree(text, from, to, depth);
    } catch (const JsonSyntaxError& e) {
        // Not only syntax: a number too large for a double ("1e999") is refused here too.
        reader.fail("", std::string("not valid JSON (") + e.what() + ")");
    }
}

// The manifest read straight from its text (its outline, then every symbol), or nothing when
// any of it is not plainly right art.
std::optional<SymbolManifest> readPlainManifest(std::string_view text, const std::string& source) {
    // The outline has already refused repeated classes and a root that isn't a clip of the list,
    // so only the symbols' own contents remain to be read.
    std::optional<ManifestOutline> outline = outlineManifest(text);
    if (!outline) return std::nullopt;
    SymbolManifest m;
    m.symbols.reserve(outline->symbols.size());
    for (const ManifestOutline::Symbol& entry : outline->symbols) {
        std::optional<SymbolSpec> s = readPlainSymbol(text, entry.from, entry.to);
        // One symbol that isn't plain gives up the whole result, including symbols already read;
        // the caller starts again through the tree.
        if (!s) return std::nullopt;
        m.symbols.push_back(std::move(*s));
    }
    m.source = source;
    m.moduleName = std::move(outline->moduleName);
    m.rootClass = std::move(outline->rootClass);
    return m;
}

}  // namespace

// Art read straight from the text where it is plainly right; through the tree otherwise, whose
// reading names the fault.
SymbolManifest readManifest(std::string_view text, const std::string& source) {
    // Nothing from the plain route doesn't mean a fault. A module name with an escape, for
    // example, has no outline, yet the tree decodes it and the manifest may read well.
    if (std::optional<SymbolManifest> plain = readPlainManifest(text, source)) return std::move(*plain);
    return readManifestThroughTree(text, source);
}

SymbolManifest readManifestThroughTree(std::string_view text, const std::string& source) {
    Reader reader(source);
    // The tree holds views into `text`, and its values point back at the tree, so both must last
    // until manifest() returns. The result keeps its own strings.
    const JsonTree tree = treeOf(reader, text, 0, text.size(), 0);
    return reader.manifest(tree.root());
}

SymbolSpec readManifestSymbol(std::string_view text, std::size_t from, std::size_t to, std::size_t index,
                              const std::string& source) {
    // `from` and `to` bound the symbol's object in the whole manifest, as an outline entry gives
    // them. `index` plays no part in this route; it only helps the tree's reading to name a fault.
    if (std::optional<SymbolSpec> plain = readPlainSymbol(text, from, to)) return std::move(*plain);
    Reader reader(source);
    // The list of symbols is a member of the manifest's object: its entries lie two deep.
    const JsonTree tree = treeOf(reader, text, from, to, 2);
    return reader.symbol(tree.root(), index);
}

std::string readManifestText(const std::filesystem::path& path) {
    // Binary mode keeps the bytes as they are, so the count read can match the file's size and
    // offsets in the text match those in the file.
    std::ifstream in(path, std::ios::binary);
    if (!in) throw ManifestError(path.string(), "", "", "cannot open the file");
    // Read in one go into a text of the file's size, then whatever is left should it have
    // grown meanwhile.
    std::error_code unknown;
    // Anything but a regular file, such as a pipe, counts as size 0 and is read by the second step
    // below. An error while asking for the size leads to 0 as well and isn't reported.
    const std::uintmax_t size =
        std::filesystem::is_regular_file(path, unknown) ? std::filesystem::file_size(path, unknown) : std::uintmax_t{0};
    std::string content(unknown ? 0 : static_cast<std::size_t>(size), '\0');
    in.read(content.data(), static_cast<std::streamsize>(content.size()));
    const auto got = static_cast<std::size_t>(in.gcount());
    // A file that shrank since its size was taken gives fewer bytes; the cut removes the zeros
    // left at the end.
    content.resize(got);
    // A short read has left the stream failed, so peek runs only after a full one. For an
    // unchanged file it meets the end and the copy is skipped.
    if (in && in.peek() != std::ifstream::traits_type::eof()) {
        std::ostringstream rest;
        rest << in.rdbuf();
        content += std::move(rest).str();
    }
    // Tests bad() rather than the stream itself, because a short read also sets the fail bit and
    // is no error here.
    if (in.bad()) throw ManifestError(path.string(), "", "", "cannot read the file");
    return content;
}

SymbolManifest readManifestFile(const std::filesystem::path& path) {
    // The path doubles as the source name, so errors in the content name the file just as errors
    // in opening it do.
    return readManifest(readManifestText(path), path.string());
}

}  // namespace qm
