/*
 * Implements the variant value. Scalars sit directly in the variant, while lists and maps sit
 * behind unique_ptr boxes that copies duplicate in full. The as* readers never fail: each converts
 * leniently from whatever is held. The container readers and valueAt fall back to shared static
 * values, so callers can keep a const reference without a temporary.
 */
#include "engine/base/Value.h"

#include <charconv>
#include <cmath>
#include <cstdlib>

namespace engine {

namespace {

// A function-local static, built on first use, so that valueAt can return a reference that
// outlives the call.
const Value& nullValue() {
    static const Value null;
    return null;
}

/// The shortest digits that read back as `v`, never in exponent form ("3000000000", "0.00001").
template <typename Number>
std::string shortestDecimal(Number v) {
    char buffer[400];  // room for the longest fixed form of a double
    // chars_format::fixed without a precision gives the shortest digits that read back exactly; on
    // an error, such as a buffer that is too small, the result is an empty string.
    auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, v, std::chars_format::fixed);
    return ec == std::errc() ? std::string(buffer, end) : std::string();
}

}  // namespace

Value::Value(ValueVector v) : _data(std::make_unique<ValueVector>(std::move(v))) {}

Value::Value(ValueMap v) : _data(std::make_unique<ValueMap>(std::move(v))) {}

// _data starts as monostate and operator= fills it, so the copy logic is written once.
Value::Value(const Value& o) { *this = o; }

Value& Value::operator=(const Value& o) {
    if (this == &o) return *this;
    switch (o.type()) {
        // The boxes are unique_ptr, which cannot be copied, so each list or map is copied element
        // by element into a new box.
        case Type::Vector: _data = std::make_unique<ValueVector>(o.asValueVector()); break;
        case Type::Map: _data = std::make_unique<ValueMap>(o.asValueMap()); break;
        case Type::Null: _data = std::monostate{}; break;
        case Type::Integer: _data = std::get<int>(o._data); break;
        case Type::Float: _data = std::get<float>(o._data); break;
        case Type::Double: _data = std::get<double>(o._data); break;
        case Type::Boolean: _data = std::get<bool>(o._data); break;
        case Type::String: _data = std::get<std::string>(o._data); break;
    }
    return *this;
}

bool Value::isNumber() const {
    const Type t = type();
    return t == Type::Integer || t == Type::Float || t == Type::Double;
}

int Value::asInt() const {
    switch (type()) {
        case Type::Integer: return std::get<int>(_data);
        case Type::Boolean: return std::get<bool>(_data) ? 1 : 0;
        case Type::String: return std::atoi(std::get<std::string>(_data).c_str());
        case Type::Float:
        case Type::Double: {
            const double d = asDouble();
            // Truncation of a real that does not fit an int is undefined; clamp instead.
            if (std::isnan(d)) return 0;
            if (d >= 2147483647.0) return 2147483647;
            // Written as -2147483647 - 1 so the expression stays an int; for example -3e9 gives
            // the int minimum and 3e9 the maximum.
            if (d <= -2147483648.0) return -2147483647 - 1;
            return static_cast<int>(d);
        }
        default: return 0;
    }
}

double Value::asDouble() const {
    switch (type()) {
        case Type::Integer: return std::get<int>(_data);
        case Type::Float: return std::get<float>(_data);
        case Type::Double: return std::get<double>(_data);
        case Type::Boolean: return std::get<bool>(_data) ? 1.0 : 0.0;
        case Type::String: return std::atof(std::get<std::string>(_data).c_str());
        default: return 0.0;
    }
}

bool Value::asBool() const {
    switch (type()) {
        case Type::Boolean: return std::get<bool>(_data);
        case Type::Integer: return std::get<int>(_data) != 0;
        case Type::Float:
        case Type::Double: return asDouble() != 0.0;
        case Type::String: {
            const std::string& s = std::get<std::string>(_data);
            // Only these two exact spellings are false, so "False" or "no" count as true.
            return s != "0" && s != "false";
        }
        default: return false;
    }
}

std::string Value::asString() const {
    switch (type()) {
        case Type::String: return std::get<std::string>(_data);
        case Type::Integer: return std::to_string(std::get<int>(_data));
        case Type::Float: return shortestDecimal(std::get<float>(_data));
        case Type::Double: return shortestDecimal(std::get<double>(_data));
        case Type::Boolean: return std::get<bool>(_data) ? "true" : "false";
        default: return {};
    }
}

const ValueVector& Value::asValueVector() const {
    static const ValueVector empty;
    // A value of another type yields a shared static empty list instead of letting std::get throw.
    return type() == Type::Vector ? *std::get<VectorBox>(_data) : empty;
}

const ValueMap& Value::asValueMap() const {
    static const ValueMap empty;
    return type() == Type::Map ? *std::get<MapBox>(_data) : empty;
}

ValueVector& Value::makeVector() {
    // An existing list is kept with its elements; a scalar or map held before is discarded.
    if (type() != Type::Vector) _data = std::make_unique<ValueVector>();
    return *std::get<VectorBox>(_data);
}

ValueMap& Value::makeMap() {
    if (type() != Type::Map) _data = std::make_unique<ValueMap>();
    return *std::get<MapBox>(_data);
}

bool Value::operator==(const Value& o) const {
    if (type() != o.type()) return false;
    switch (type()) {
        // Containers compare what the boxes point to, because comparing the unique_ptrs would only
        // compare addresses; scalars of different types were already unequal above, so Integer 1
        // differs from Double 1.
        case Type::Vector: return asValueVector() == o.asValueVector();
        case Type::Map: return asValueMap() == o.asValueMap();
        default: return _data == o._data;
    }
}

const Value& valueAt(const ValueMap& map, const std::string& key) {
    const auto it = map.find(key);
    return it == map.end() ? nullValue() : it->second;
}

const Value& valueAt(const ValueVector& list, std::size_t index) {
    return index < list.size() ? list[index] : nullValue();
}

}  // namespace engine
