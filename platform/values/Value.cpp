#include "platform/values/Value.h"

#include <stdexcept>

namespace qm {

Value Value::date(double msSinceEpoch) {
    Value v;
    v.data_ = Date{msSinceEpoch};
    return v;
}

Value Value::object(std::string className) {
    auto o = std::make_shared<ValueObject>();
    o->className = std::move(className);
    Value v;
    v.data_ = std::move(o);
    return v;
}

Value Value::array() {
    Value v;
    v.data_ = std::make_shared<ValueArray>();
    return v;
}

Value Value::array(std::initializer_list<Value> dense) {
    Value v = array();
    v.asArray()->dense.assign(dense.begin(), dense.end());
    return v;
}

Value Value::bytes(ByteArray content) {
    Value v;
    v.data_ = std::make_shared<ByteArray>(std::move(content));
    return v;
}

std::string_view Value::textView() const {
    auto* p = std::get_if<std::string>(&data_);
    return p ? std::string_view(*p) : std::string_view();
}

ValueArray* Value::asArray() const {
    auto* p = std::get_if<std::shared_ptr<ValueArray>>(&data_);
    return p ? p->get() : nullptr;
}

ValueObject* Value::asObject() const {
    auto* p = std::get_if<std::shared_ptr<ValueObject>>(&data_);
    return p ? p->get() : nullptr;
}

ByteArray* Value::asBytes() const {
    auto* p = std::get_if<std::shared_ptr<ByteArray>>(&data_);
    return p ? p->get() : nullptr;
}

namespace {

// The member map of an object, or the associative part of an array.
ValueMap* membersOf(const Value& v) {
    if (auto* o = v.asObject()) return &o->members;
    if (auto* a = v.asArray()) return &a->associative;
    return nullptr;
}

ValueMap& writableMembersOf(const Value& v, const char* operation) {
    ValueMap* m = membersOf(v);
    if (!m) throw std::logic_error(std::string("Value::") + operation + " on a value that is neither object nor array");
    return *m;
}

ValueArray& writableArrayOf(const Value& v, const char* operation) {
    ValueArray* a = v.asArray();
    if (!a) throw std::logic_error(std::string("Value::") + operation + " on a value that is not an array");
    return *a;
}

}  // namespace

bool Value::has(std::string_view key) const {
    const ValueMap* m = membersOf(*this);
    return m && m->has(key);
}

Value Value::get(std::string_view key) const {
    const ValueMap* m = membersOf(*this);
    return m ? m->get(key) : Value();
}

std::vector<std::string> Value::keys() const {
    const ValueMap* m = membersOf(*this);
    return m ? m->keys() : std::vector<std::string>{};
}

void Value::set(std::string_view key, Value v) { writableMembersOf(*this, "set").set(key, std::move(v)); }

bool Value::erase(std::string_view key) {
    ValueMap* m = membersOf(*this);
    return m && m->erase(key);
}

std::size_t Value::size() const {
    const ValueArray* a = asArray();
    return a ? a->dense.size() : 0;
}

Value Value::at(std::size_t index) const {
    const ValueArray* a = asArray();
    return a && index < a->dense.size() ? a->dense[index] : Value();
}

void Value::push(Value v) { writableArrayOf(*this, "push").dense.push_back(std::move(v)); }

void Value::setAt(std::size_t index, Value v) {
    ValueArray& a = writableArrayOf(*this, "setAt");
    if (index >= a.dense.size()) a.dense.resize(index + 1);
    a.dense[index] = std::move(v);
}

const void* Value::identity() const {
    if (auto* a = asArray()) return a;
    if (auto* o = asObject()) return o;
    if (auto* b = asBytes()) return b;
    return nullptr;
}

bool Value::isSameObject(const Value& other) const {
    const void* mine = identity();
    return mine != nullptr && mine == other.identity();
}

}  // namespace qm
