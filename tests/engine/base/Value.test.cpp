/*
 * Tests engine::Value reads. Each Reading pairs a Value with what asInt, asDouble, asFloat, asBool
 * and asString should give, and expectReads checks all five under the case's label. The tables
 * cover strings, numbers, booleans and null. Further tests cover valueAt lookups, which give null
 * for a missing key or index, and deep copies of nested maps and vectors.
 */
#include "engine/base/Value.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>

using engine::Value;
using engine::ValueMap;
using engine::ValueVector;

namespace {

struct Reading {
    const char* label;
    Value value;
    int asInt;
    double asDouble;
    bool asBool;
    std::string asString;
};

// The float read is compared with the expected double narrowed to float, so both reads share one
// column of the table.
void expectReads(const Reading& r) {
    SCOPED_TRACE(r.label);
    EXPECT_EQ(r.value.asInt(), r.asInt);
    EXPECT_NEAR(r.value.asDouble(), r.asDouble, 1e-6);
    EXPECT_NEAR(r.value.asFloat(), static_cast<float>(r.asDouble), 1e-6f);
    EXPECT_EQ(r.value.asBool(), r.asBool);
    EXPECT_EQ(r.value.asString(), r.asString);
}

}  // namespace

// Numbers come from the leading text only: "12abc" reads 12, and "1e3" reads 1 as an int because
// parsing stops at 'e', but 1000 as a double. Only exactly "0" and "false" read as false.
TEST(Value, StringsReadLikeAtoiAndAtofAndAreFalseOnlyForZeroAndFalse) {
    const Reading cases[] = {
        {"integer", Value("42"), 42, 42, true, "42"},
        {"leading spaces and sign", Value("  -7"), -7, -7, true, "  -7"},
        {"trailing text", Value("12abc"), 12, 12, true, "12abc"},
        {"decimal", Value("3.9"), 3, 3.9, true, "3.9"},
        {"exponent", Value("1e3"), 1, 1000, true, "1e3"},
        {"no number", Value("abc"), 0, 0, true, "abc"},
        {"empty string is true", Value(""), 0, 0, true, ""},
        {"zero", Value("0"), 0, 0, false, "0"},
        {"false", Value("false"), 0, 0, false, "false"},
        {"other zeros are true", Value("0.0"), 0, 0, true, "0.0"},
        {"case matters", Value("FALSE"), 0, 0, true, "FALSE"},
        {"Chinese text", Value("第一课"), 0, 0, true, "第一课"},
    };
    for (const Reading& r : cases) expectReads(r);
}

// Doubles truncate toward zero, and 3e9 is above INT_MAX, so it reads as INT_MAX. Whole doubles
// print with no fraction, and 0.1f prints as "0.1" rather than its widened digits.
TEST(Value, NumbersBooleansAndNullReadAsEveryType) {
    const Reading cases[] = {
        {"int", Value(7), 7, 7, true, "7"},
        {"negative int", Value(-3), -3, -3, true, "-3"},
        {"int zero", Value(0), 0, 0, false, "0"},
        {"double truncates", Value(2.9), 2, 2.9, true, "2.9"},
        {"negative double truncates toward zero", Value(-2.9), -2, -2.9, true, "-2.9"},
        {"whole double has no fraction", Value(1234567.0), 1234567, 1234567, true, "1234567"},
        {"double zero", Value(0.0), 0, 0, false, "0"},
        {"small float", Value(0.5f), 0, 0.5, true, "0.5"},
        {"float keeps its short form", Value(0.1f), 0, 0.1, true, "0.1"},
        {"huge double clamps", Value(3e9), INT_MAX, 3e9, true, "3000000000"},
        {"true", Value(true), 1, 1, true, "true"},
        {"false", Value(false), 0, 0, false, "false"},
        {"null", Value(), 0, 0, false, ""},
    };
    for (const Reading& r : cases) expectReads(r);
}

TEST(Value, MissingKeysAndIndexesReadAsNull) {
    const ValueMap map{{"count", Value(3)}, {"list", Value(ValueVector{Value("a")})}};
    // A missing key yields a null Value whose vector and map views are empty. An index past the
    // end of a list behaves the same way.
    const Value& missing = engine::valueAt(map, "nope");
    EXPECT_TRUE(missing.isNull());
    expectReads({"missing key", missing, 0, 0, false, ""});
    EXPECT_TRUE(missing.asValueVector().empty());
    EXPECT_TRUE(missing.asValueMap().empty());

    const ValueVector& list = engine::valueAt(map, "list").asValueVector();
    EXPECT_EQ(engine::valueAt(list, 0).asString(), "a");
    EXPECT_TRUE(engine::valueAt(list, 1).isNull());
    EXPECT_EQ(engine::valueAt(map, "count").asInt(), 3);
}

// The copy is changed through makeMap and makeVector while the original keeps two steps and no
// "added" key, so the copy shares no containers. Reassigning it makes the two compare equal again.
TEST(Value, CopiesOfContainersAreDeep) {
    Value original(ValueMap{{"steps", Value(ValueVector{Value(1), Value(2)})}});
    Value copy = original;
    copy.makeMap()["steps"].makeVector().emplace_back(3);
    copy.makeMap()["added"] = Value(true);

    EXPECT_EQ(original.asValueMap().at("steps").asValueVector().size(), 2u);
    EXPECT_FALSE(original.asValueMap().contains("added"));
    EXPECT_NE(copy, original);
    copy = original;
    EXPECT_EQ(copy, original);
}
