/*
 * Turns the text of a hint row's When into a list of alternatives once, then tests those against
 * the level's current state as often as asked. The text is first cut into tokens, which a parser
 * walks from left to right. Names are checked against the level's words during that walk, so a bad
 * one throws before a condition is returned. Testing reads live values from the level and keeps
 * nothing between calls.
 */
#include "level_kit/hints/HintCondition.h"

#include <cctype>
#include <climits>
#include <optional>

#include "level_runtime/LevelContainer.h"

namespace qm {

namespace {

struct Token {
    enum class Kind { Word, Number, Op, End } kind = Kind::End;
    std::string text;
    long number = 0;
};

// The list closes with an End token even for empty text, so the parser can look at the next token
// without checking bounds. For instance '1 <= puzzle27 < 2' gives Number 1, Op <=, Word puzzle27,
// Op <, Number 2, End.
std::vector<Token> tokens(std::string_view text, const std::string& where) {
    std::vector<Token> out;
    std::size_t i = 0;
    auto fail = [&](const std::string& why) {
        throw HintTableError(where + ": " + why + " in \"" + std::string(text) + "\"");
    };
    while (i < text.size()) {
        const unsigned char c = static_cast<unsigned char>(text[i]);
        if (std::isspace(c)) {
            ++i;
        } else if (std::isalpha(c) || c == '_') {
            std::size_t j = i;
            while (j < text.size() && (std::isalnum(static_cast<unsigned char>(text[j])) || text[j] == '_')) ++j;
            out.push_back({Token::Kind::Word, std::string(text.substr(i, j - i)), 0});
            i = j;
        } else if (std::isdigit(c)) {
            std::size_t j = i;
            long n = 0;
            while (j < text.size() && std::isdigit(static_cast<unsigned char>(text[j]))) {
                // Progress steps are small; anything near the int range is a typo.
                if (n > 1'000'000) fail("number too large");
                n = n * 10 + (text[j] - '0');
                ++j;
            }
            out.push_back({Token::Kind::Number, std::string(text.substr(i, j - i)), n});
            i = j;
        } else if (text.substr(i, 2) == "<=" || text.substr(i, 2) == ">=") {
            // The two-character operators are tried before the single ones; otherwise '<=' would
            // be cut into '<' and '='. A '>' on its own matches neither branch and is refused.
            out.push_back({Token::Kind::Op, std::string(text.substr(i, 2)), 0});
            i += 2;
        } else if (c == '<' || c == '=') {
            out.push_back({Token::Kind::Op, std::string(1, text[i]), 0});
            ++i;
        } else {
            fail(std::string("unexpected '") + text[i] + "'");
        }
    }
    out.push_back({});
    return out;
}

class Parser {
public:
    // Text, words and place name are referred to, not copied, so they must outlive the parser.
    Parser(std::string_view text, const HintWords& words, const std::string& where)
        : text_(text), words_(words), where_(where), tokens_(tokens(text, where)) {}

    [[noreturn]] void fail(const std::string& why) const {
        throw HintTableError(where_ + ": " + why + " in \"" + std::string(text_) + "\"");
    }
    const Token& peek() const { return tokens_[pos_]; }
    // The position stays on the End token once there, so taking too often returns End again
    // instead of running past the list.
    Token take() { return tokens_[pos_ == tokens_.size() - 1 ? pos_ : pos_++]; }
    bool atEnd() const { return peek().kind == Token::Kind::End; }
    bool takeWord(std::string_view w) {
        if (peek().kind == Token::Kind::Word && peek().text == w) {
            ++pos_;
            return true;
        }
        return false;
    }
    // The message quotes the token before this one, so at least one must have been taken already.
    long number() {
        if (peek().kind != Token::Kind::Number) fail("a number expected after '" + tokens_[pos_ - 1].text + "'");
        return take().number;
    }
    std::string variable() {
        if (peek().kind != Token::Kind::Word) fail("a variable expected");
        std::string name = take().text;
        if (!words_.variables.contains(name)) fail("unknown variable '" + name + "'");
        return name;
    }

    const std::string_view text_;
    const HintWords& words_;
    const std::string& where_;
    std::vector<Token> tokens_;
    std::size_t pos_ = 0;
};

}  // namespace

// Collects tests in 'all' until an 'or' closes that group. So 'a or b and c' becomes the groups
// {a} and {b, c}, which is how 'and' binds tighter.
HintCondition HintCondition::parse(std::string_view text, const HintWords& words, const std::string& where) {
    Parser p(text, words, where);
    HintCondition c;
    if (p.atEnd()) p.fail("empty condition");
    if (p.takeWord("otherwise")) {
        if (!p.atEnd()) p.fail("'otherwise' stands alone");
        c.always_ = true;
        return c;
    }
    Conjunction all;
    for (;;) {
        Atom atom;
        const Token first = p.take();
        if (first.kind == Token::Kind::Number) {
            // n <= var < m
            atom.atLeast = first.number;
            // End has an empty text, so a range cut short fails this comparison too and gets the
            // same message.
            if (p.take().text != "<=") p.fail("a range is written 'n <= variable < m'");
            atom.name = p.variable();
            if (p.take().text != "<") p.fail("a range is written 'n <= variable < m'");
            atom.below = p.number();
        } else if (first.kind == Token::Kind::Word && first.text == "not") {
            // Only a test of its own can be negated: a variable's comparison says it already.
            const Token named = p.take();
            if (named.kind != Token::Kind::Word ||
                (!words.flags.contains(named.text) && !words.specials.contains(named.text)))
                p.fail("'not' takes the branch flag or a special test");
            atom.name = named.text;
            atom.negated = true;
            if (auto it = words.specials.find(named.text); it != words.specials.end()) {
                atom.kind = Atom::Kind::Special;
                // The test function is copied into the atom, so testing later needs no lookup in
                // the words.
                atom.special = it->second;
            } else {
                atom.kind = Atom::Kind::Flag;
            }
            if (p.peek().kind == Token::Kind::Op)
                p.fail("'" + named.text + "' is a test of its own and takes no comparison");
        } else if (first.kind == Token::Kind::Word) {
            // Refused before the name lookup, so 'a and or b' is reported as a missing test and
            // not as an unknown variable.
            if (first.text == "and" || first.text == "or" || first.text == "otherwise")
                p.fail("'" + first.text + "' where a test was expected");
            atom.name = first.text;
            const bool isVariable = words.variables.contains(first.text);
            if (words.flags.contains(first.text)) {
                atom.kind = Atom::Kind::Flag;
            } else if (auto it = words.specials.find(first.text); it != words.specials.end()) {
                atom.kind = Atom::Kind::Special;
                atom.special = it->second;
            } else if (!isVariable) {
                p.fail("unknown variable '" + first.text + "'");
            }
            if (p.peek().kind == Token::Kind::Op) {
                if (!isVariable) p.fail("'" + first.text + "' is a test of its own and takes no comparison");
                const std::string op = p.take().text;
                const long n = p.number();
                // The comparisons become half-open ranges: '< 1' accepts anything up to 0, '= 2'
                // is stored as 2 to below 3, and '>= 2' has LONG_MAX as its upper bound.
                if (op == "<") {
                    atom.atLeast = LONG_MIN;
                    atom.below = n;
                } else if (op == "=") {
                    atom.atLeast = n;
                    atom.below = n + 1;
                } else if (op == ">=") {
                    atom.atLeast = n;
                    atom.below = LONG_MAX;
                } else {
                    p.fail("'" + op + "' is not a comparison of the table (<, =, >=)");
                }
            } else if (isVariable) {
                p.fail("variable '" + first.text + "' needs a comparison");
            }
        } else {
            p.fail("a test expected");
        }
        // A name used twice is listed twice.
        c.names_.push_back(atom.name);
        all.push_back(std::move(atom));
        if (p.atEnd()) break;
        if (p.takeWord("and")) continue;
        if (p.takeWord("or")) {
            c.any_.push_back(std::move(all));
            // A moved-from vector has unspecified contents, so it is cleared before it collects
            // the next group.
            all.clear();
            continue;
        }
        p.fail("'and' or 'or' expected after '" + c.names_.back() + "'");
    }
    // The last group has no 'or' behind it to close it. It cannot be empty, because a trailing
    // 'and' or 'or' fails at the top of the loop.
    c.any_.push_back(std::move(all));
    return c;
}

bool HintCondition::holds(const Atom& atom, const LevelContainer& level) {
    switch (atom.kind) {
        case Atom::Kind::Flag:
            // Comparing with != flips the result for a negated atom. The story branch is read from
            // the level's mode, other names from its flags.
            return atom.negated != (atom.name == "dynamicgame" ? level.mode().dynamicgame : level.flag(atom.name));
        case Atom::Kind::Special:
            // An empty test function counts as not holding, so its negation holds.
            return atom.negated != (atom.special && atom.special(level));
        case Atom::Kind::Range: {
            const long v = level.var(atom.name);
            return v >= atom.atLeast && v < atom.below;
        }
    }
    return false;
}

// Stops at the first group that holds in full, and leaves a group at its first failing atom, so
// later special tests may not be called.
bool HintCondition::holds(const LevelContainer& level) const {
    if (always_) return true;
    for (const Conjunction& all : any_) {
        bool ok = true;
        for (const Atom& atom : all)
            if (!holds(atom, level)) {
                ok = false;
                break;
            }
        if (ok) return true;
    }
    return false;
}

}  // namespace qm
