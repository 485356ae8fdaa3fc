/*
 * Builds, shares and frees the counted blocks behind long texts and containers, and gives keyed
 * and indexed access to the containers. setText and the container factories make a block whose
 * count starts at one and hand it to one value through holdCounted; copies raise the count, and
 * release frees the block with its last holder. Access goes through asArray, asObject and asBytes,
 * which test the kind byte before following the pointer. On a value of the wrong kind, reads give
 * undefined, false or empty, while set, push and setAt throw.
 */
#include "platform/values/Value.h"

#include <cstring>
#include <new>
#include <stdexcept>

namespace qm {

// Counted has no virtual destructor, so a box must be deleted through its exact type, which
// release picks by kind.
template <class T>
struct ValueBox : Value::Counted {
    T value;
};

namespace {
// Up to 14 bytes as at most two overlapping words: records are made of short keys and texts,
// and a copy of a size known only now would otherwise be a call into the C library.
void copyShort(std::uint8_t* to, const char* from, std::size_t n) {
    // The word argument matters only for its type, which sets how many bytes move.
    auto copy = [&](auto word, std::size_t at) {
        std::memcpy(&word, from + at, sizeof word);
        std::memcpy(to + at, &word, sizeof word);
    };
    if (n >= 8) {
        // For n = 11 this copies bytes 0 to 7, the next line bytes 3 to 10; the overlap is
        // harmless.
        copy(std::uint64_t{}, 0);
        copy(std::uint64_t{}, n - 8);
    } else if (n >= 4) {
        copy(std::uint32_t{}, 0);
        copy(std::uint32_t{}, n - 4);
    } else if (n > 0) {
        // One byte writes index 0 three times; two bytes write 0, 1, 1; three write 0, 1, 2.
        to[0] = static_cast<std::uint8_t>(from[0]);
        to[n / 2] = static_cast<std::uint8_t>(from[n / 2]);
        to[n - 1] = static_cast<std::uint8_t>(from[n - 1]);
    }
}
}  // namespace

// Overwrites raw_ without releasing anything, so the value must not hold a counted block yet.
void Value::setText(std::string_view s) {
    if (s.size() <= kInPlaceText) {
        raw_[0] = static_cast<std::uint8_t>(Kind::Text);
        raw_[1] = static_cast<std::uint8_t>(s.size());
        copyShort(raw_ + 2, s.data(), s.size());
        return;
    }
    if (s.size() > UINT32_MAX) throw std::length_error("Value: a text longer than 4 GB");
    // Header and characters share one allocation; no terminating zero is added, so readers must
    // use the stored size.
    void* memory = ::operator new(sizeof(TextBlock) + s.size());
    auto* block = new (memory) TextBlock;
    block->size = static_cast<std::uint32_t>(s.size());
    std::memcpy(block->chars(), s.data(), s.size());
    holdCounted(Kind::Text, block);
}

void Value::release() {
    Counted* block = pointer<Counted>();
    // fetch_sub returns the count before the decrement, so 1 means this was the last holder. The
    // acquire-release order makes other threads' earlier writes to the block visible before it is
    // destroyed.
    if (block->refs.fetch_sub(1, std::memory_order_acq_rel) != 1) return;
    switch (static_cast<Kind>(raw_[0] - kCountedOffset)) {
        case Kind::Text: {
            auto* t = static_cast<TextBlock*>(block);
            // The block was built by placement new in raw memory, so it is destroyed and freed in
            // two steps.
            t->~TextBlock();
            ::operator delete(t);
            return;
        }
        case Kind::Array:
            delete static_cast<ValueBox<ValueArray>*>(block);
            return;
        case Kind::Object:
            delete static_cast<ValueBox<ValueObject>*>(block);
            return;
        case Kind::ByteArray:
            delete static_cast<ValueBox<ByteArray>*>(block);
            return;
        default:
            return;
    }
}

// Stored like a Number; only the kind byte tells them apart.
Value Value::date(double msSinceEpoch) {
    Value v;
    v.put(Kind::Date, msSinceEpoch);
    return v;
}

Value Value::object(std::string className) {
    auto* box = new ValueBox<ValueObject>;
    box->value.className = std::move(className);
    Value v;
    v.holdCounted(Kind::Object, box);
    return v;
}

Value Value::array() {
    Value v;
    v.holdCounted(Kind::Array, new ValueBox<ValueArray>);
    return v;
}

Value Value::array(std::initializer_list<Value> dense) {
    Value v = array();
    // The elements are copied, so containers among them stay shared with the caller's handles.
    v.asArray()->dense.assign(dense.begin(), dense.end());
    return v;
}

Value Value::bytes(ByteArray content) {
    auto* box = new ValueBox<ByteArray>;
    box->value = std::move(content);
    Value v;
    v.holdCounted(Kind::ByteArray, box);
    return v;
}

// A const handle still gives a mutable container, valid only while some value holds the block.
ValueArray* Value::asArray() const {
    return raw_[0] == counted(Kind::Array) ? &pointer<ValueBox<ValueArray>>()->value : nullptr;
}

ValueObject* Value::asObject() const {
    return raw_[0] == counted(Kind::Object) ? &pointer<ValueBox<ValueObject>>()->value : nullptr;
}

ByteArray* Value::asBytes() const {
    return raw_[0] == counted(Kind::ByteArray) ? &pointer<ValueBox<ByteArray>>()->value : nullptr;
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

void Value::set(std::string_view key, Value v) {
    writableMembersOf(*this, "set").set(key, std::move(v));
}

// Unlike set, this returns false on a value without members.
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

void Value::push(Value v) {
    writableArrayOf(*this, "push").dense.push_back(std::move(v));
}

void Value::setAt(std::size_t index, Value v) {
    ValueArray& a = writableArrayOf(*this, "setAt");
    // Setting index 5 in an array of 2 resizes it to 6, leaving 2 to 4 undefined.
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
    // Without the null test, two values that hold no container would compare as the same object.
    return mine != nullptr && mine == other.identity();
}

}  // namespace qm
