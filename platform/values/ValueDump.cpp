// The one-line text form of a value: JSON-like, with ints and numbers told apart (2 and 2.0),
// class names before their braces, and a container that occurs twice printed once.
#include <cstdio>
#include <map>

#include "platform/values/NumberText.h"
#include "platform/values/Value.h"

namespace qm {

// Works in two passes over one value: count notes how often a container turns up, then print
// writes the text and puts an anchor on those met more than once. A list holding only itself comes
// out as &1 [*1]. The maps and the text belong to a single run, so dump makes a new dumper each
// time.
class ValueDumper {
public:
    std::string run(const Value& root) {
        // Counting has to be finished first: the anchor goes before a container's first
        // occurrence, when print has not yet met the second.
        count(root);
        print(root);
        return std::move(out_);
    }

private:
    std::map<const void*, int> seen_;     // occurrences of each container
    std::map<const void*, int> anchors_;  // anchor number of each shared container printed
    std::string out_;

    void count(const Value& v) {
        const void* id = v.identity();
        // A container is entered on its first visit alone; a later one raises the count and turns
        // back, which also ends the walk on a ring.
        if (!id || ++seen_[id] > 1) return;
        if (const ValueObject* o = v.asObject()) {
            for (const auto& [key, member] : o->members) count(member);
        } else if (const ValueArray* a = v.asArray()) {
            for (const Value& item : a->dense) count(item);
            for (const auto& [key, item] : a->associative) count(item);
        }
    }

    void quote(std::string_view s) {
        out_ += '"';
        // Taken as unsigned so that bytes from 0x80 up, as in UTF-8 letters, pass through
        // unchanged; as negative chars they would fall under the 0x20 test.
        for (unsigned char c : s) {
            switch (c) {
                case '"':
                    out_ += "\\\"";
                    break;
                case '\\':
                    out_ += "\\\\";
                    break;
                case '\n':
                    out_ += "\\n";
                    break;
                case '\r':
                    out_ += "\\r";
                    break;
                case '\t':
                    out_ += "\\t";
                    break;
                default:
                    if (c < 0x20 || c == 0x7f) {
                        char buf[8];
                        std::snprintf(buf, sizeof buf, "\\u%04x", c);
                        out_ += buf;
                    } else {
                        out_ += static_cast<char>(c);
                    }
            }
        }
        out_ += '"';
    }

    void number(double d) {
        std::string text = numberToText(d);
        out_ += text;
        // Digits and a minus alone would read as an int, so 2 becomes 2.0; a text that already
        // holds a point or a letter stays as it is.
        if (text.find_first_not_of("-0123456789") == std::string::npos) out_ += ".0";
    }

    // The caller says whether anything stands before the first member: a list with dense 1 and 2
    // and a named entry a of 3 passes false and gives [1, 2, "a": 3].
    void members(const ValueMap& map, bool first) {
        for (const auto& [key, member] : map) {
            if (!first) out_ += ", ";
            first = false;
            quote(key);
            out_ += ": ";
            print(member);
        }
    }

    // Prints the anchor of a shared container, or its back reference; true when the
    // container's content still has to be printed.
    bool anchor(const void* id) {
        if (seen_[id] < 2) return true;
        auto it = anchors_.find(id);
        if (it != anchors_.end()) {
            out_ += '*' + std::to_string(it->second);
            return false;
        }
        // Numbers run from 1 in printing order. The number is stored before the content is
        // printed, so a container met again inside itself finds it and ends as a back reference.
        int n = static_cast<int>(anchors_.size()) + 1;
        anchors_.emplace(id, n);
        out_ += '&' + std::to_string(n) + ' ';
        return true;
    }

    void print(const Value& v) {
        switch (v.kind()) {
            case Value::Kind::Undefined:
                out_ += "undefined";
                return;
            case Value::Kind::Null:
                out_ += "null";
                return;
            case Value::Kind::Boolean:
                out_ += v.payload<bool>() ? "true" : "false";
                return;
            case Value::Kind::Int:
                out_ += std::to_string(v.payload<std::int32_t>());
                return;
            case Value::Kind::Number:
                number(v.payload<double>());
                return;
            case Value::Kind::Text:
                quote(v.textView());
                return;
            case Value::Kind::Date:
                out_ += "date(" + numberToText(v.payload<double>()) + ")";
                return;
            default:
                break;
        }
        if (!anchor(v.identity())) return;
        if (const ByteArray* b = v.asBytes()) {
            out_ += "<bytes";
            for (std::uint8_t byte : *b) {
                // One space, two hex digits and the closing zero fill the four exactly.
                char buf[4];
                std::snprintf(buf, sizeof buf, " %02x", byte);
                out_ += buf;
            }
            out_ += '>';
        } else if (const ValueObject* o = v.asObject()) {
            out_ += o->className;
            out_ += '{';
            members(o->members, true);
            out_ += '}';
        } else if (const ValueArray* a = v.asArray()) {
            out_ += '[';
            for (std::size_t i = 0; i < a->dense.size(); ++i) {
                if (i > 0) out_ += ", ";
                print(a->dense[i]);
            }
            members(a->associative, a->dense.empty());
            out_ += ']';
        }
    }
};

std::string Value::dump() const {
    return ValueDumper().run(*this);
}

}  // namespace qm
