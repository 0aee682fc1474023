#pragma once
// A variant value as read from a property list: null, integer, float, double, boolean,
// string, value list or value map, with the lenient conversions the application relies on.

#include <map>
#include <memory>
#include <string>
#include <variant>
#include <vector>

namespace engine {

class Value;
using ValueVector = std::vector<Value>;
using ValueMap = std::map<std::string, Value>;

class Value {
public:
    enum class Type { Null, Integer, Float, Double, Boolean, String, Vector, Map };

    Value() = default;
    Value(int v) : _data(v) {}  // NOLINT(google-explicit-constructor): values convert freely
    Value(float v) : _data(v) {}  // NOLINT(google-explicit-constructor)
    Value(double v) : _data(v) {}  // NOLINT(google-explicit-constructor)
    Value(bool v) : _data(v) {}  // NOLINT(google-explicit-constructor)
    Value(const char* v) : _data(std::string(v)) {}  // NOLINT(google-explicit-constructor)
    Value(std::string v) : _data(std::move(v)) {}  // NOLINT(google-explicit-constructor)
    Value(ValueVector v);  // NOLINT(google-explicit-constructor)
    Value(ValueMap v);  // NOLINT(google-explicit-constructor)

    Value(const Value& o);
    Value(Value&&) noexcept = default;
    Value& operator=(const Value& o);
    Value& operator=(Value&&) noexcept = default;
    ~Value() = default;

    Type type() const { return static_cast<Type>(_data.index()); }
    bool isNull() const { return type() == Type::Null; }
    bool isNumber() const;

    /// Strings parse like atoi, reals truncate, booleans give 0 or 1, anything else 0.
    int asInt() const;
    /// Strings parse like atof, booleans give 0 or 1, anything else 0.
    float asFloat() const { return static_cast<float>(asDouble()); }
    double asDouble() const;
    /// A string is false only when it is "0" or "false"; numbers are true when non-zero.
    bool asBool() const;
    /// Numbers in decimal form, booleans as "true" / "false", null and containers as "".
    std::string asString() const;
    /// The list, or an empty list when the value holds something else.
    const ValueVector& asValueVector() const;
    /// The map, or an empty map when the value holds something else.
    const ValueMap& asValueMap() const;
    /// The list to fill in place; a value that holds something else becomes an empty list.
    ValueVector& makeVector();
    /// The map to fill in place; a value that holds something else becomes an empty map.
    ValueMap& makeMap();

    bool operator==(const Value& o) const;

private:
    using VectorBox = std::unique_ptr<ValueVector>;
    using MapBox = std::unique_ptr<ValueMap>;
    std::variant<std::monostate, int, float, double, bool, std::string, VectorBox, MapBox> _data;
};

/// The value under `key`, or a null value when the key is missing.
const Value& valueAt(const ValueMap& map, const std::string& key);
/// The value at `index`, or a null value when the list is shorter.
const Value& valueAt(const ValueVector& list, std::size_t index);

}  // namespace engine
