// Deep comparison of two values, used by tests and by the fuzz round trip. Shared and cyclic
// containers are compared once per pair, which keeps the work linear on lists that hold the
// same map many times and makes a list that contains itself compare without end.
#include <cmath>
#include <set>
#include <utility>

#include "platform/values/Value.h"

namespace qm {

class ValueComparer {
public:
    bool equal(const Value& a, const Value& b) {
        if (a.kind() != b.kind()) return false;
        switch (a.kind()) {
            case Value::Kind::Undefined:
            case Value::Kind::Null:
                return true;
            case Value::Kind::Boolean:
                return a.payload<bool>() == b.payload<bool>();
            case Value::Kind::Int:
                return a.payload<std::int32_t>() == b.payload<std::int32_t>();
            case Value::Kind::Number:
                return sameNumber(a.payload<double>(), b.payload<double>());
            case Value::Kind::Date:
                return sameNumber(a.payload<double>(), b.payload<double>());
            case Value::Kind::Text:
                return a.textView() == b.textView();
            case Value::Kind::ByteArray:
                return *a.asBytes() == *b.asBytes();
            case Value::Kind::Array:
            case Value::Kind::Object:
                break;
        }
        // A pair already seen is either being compared further up (a cycle) or was found
        // equal: had it differed, the whole comparison would already have ended.
        if (a.identity() == b.identity() || !seen_.emplace(a.identity(), b.identity()).second) return true;
        if (const ValueObject* oa = a.asObject()) {
            const ValueObject* ob = b.asObject();
            return oa->className == ob->className && equal(oa->members, ob->members);
        }
        const ValueArray* xa = a.asArray();
        const ValueArray* xb = b.asArray();
        if (xa->dense.size() != xb->dense.size()) return false;
        for (std::size_t i = 0; i < xa->dense.size(); ++i) {
            if (!equal(xa->dense[i], xb->dense[i])) return false;
        }
        return equal(xa->associative, xb->associative);
    }

private:
    std::set<std::pair<const void*, const void*>> seen_;

    static bool sameNumber(double x, double y) { return x == y || (std::isnan(x) && std::isnan(y)); }

    bool equal(const ValueMap& a, const ValueMap& b) {
        if (a.size() != b.size()) return false;
        for (auto ia = a.begin(), ib = b.begin(); ia != a.end(); ++ia, ++ib) {
            if (!(ia->key == ib->key) || !equal(ia->value, ib->value)) return false;
        }
        return true;
    }
};

bool operator==(const Value& a, const Value& b) {
    return ValueComparer().equal(a, b);
}

}  // namespace qm
