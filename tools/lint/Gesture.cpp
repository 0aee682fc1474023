/*
 * Reads the strings of one step's "location" entry and sorts them by their first string: one that
 * starts with "{" begins a path of points, "long" or "double" begins a press that needs one point,
 * and anything else is a key step. The constructor records whether the entry was a list and
 * whether every item was a string. problems() checks those two facts first and then hands the
 * strings to the checker for the gesture's form. keyLabels() gives the key names whose label
 * frames the caller then looks up.
 */
#include "Gesture.h"

#include <algorithm>
#include <cstdio>
#include <iterator>

#include "DesignPoints.h"
#include "KeyNames.h"
#include "engine/sprites/SpriteSheetStrings.h"

namespace lint {

namespace {

// The count is taken over every string, so a press with its one point never reaches it.
constexpr std::size_t kMostPathPoints = 10;
constexpr std::size_t kMostKeys = 4;

std::string quoted(const std::string& text) { return "\"" + text + "\""; }

std::string pointText(engine::Vec2 point) {
    char text[64];
    // %g gives the shortest form, so the point (1400, 20) reads "{1400,20}".
    std::snprintf(text, sizeof text, "{%g,%g}", static_cast<double>(point.x), static_cast<double>(point.y));
    return text;
}

std::string problemOfPoint(const std::string& text) {
    const auto point = engine::parsePair(text);
    // An empty result from parsePair means the text is not a point at all, so the range check is
    // skipped.
    if (!point) return "the point " + quoted(text) + " is not of the form \"{x,y}\"";
    if (!course::insideDesignSpace({point->x, point->y}))
        return "the point " + pointText(*point) + " lies outside 1334 x 750";
    return {};
}

}  // namespace

Gesture::Gesture(const engine::Value& location) : _isList(location.type() == engine::Value::Type::Vector) {
    for (const engine::Value& item : location.asValueVector()) {
        if (item.type() != engine::Value::Type::String) _allStrings = false;
        _strings.push_back(item.asString());
    }
}

// Only the first string decides, so ["{1,2}", "long"] is a path whose second point is then
// reported as malformed.
bool Gesture::startsWithPoint() const { return !_strings.empty() && _strings.front().starts_with("{"); }

bool Gesture::isPressOrDoubleTap() const {
    // Matches the whole string exactly; "Long" or "double tap" fall through to a key step.
    return !_strings.empty() && (_strings.front() == "long" || _strings.front() == "double");
}

// Whatever is neither a point nor a press makes a key step; the player draws key caps only
// when its first name is a key name.
bool Gesture::isKeyStep() const { return !_strings.empty() && !startsWithPoint() && !isPressOrDoubleTap(); }

std::vector<std::string> Gesture::problems() const {
    // Both flags are tested before any string is used, since a non-string item still put a string
    // into _strings.
    if (!_isList || !_allStrings) return {"the \"location\" entry is not a list of strings"};
    if (_strings.empty()) return {"the \"location\" entry is empty"};
    if (startsWithPoint()) return pointProblems(0);
    if (isPressOrDoubleTap()) return pressProblems();
    return keyProblems();
}

std::vector<std::string> Gesture::pointProblems(std::size_t from) const {
    std::vector<std::string> found;
    // Eleven points give this one count message plus one message for each bad point.
    if (_strings.size() > kMostPathPoints)
        found.push_back("a path has at most 10 points, this one has " + std::to_string(_strings.size()));
    for (std::size_t i = from; i < _strings.size(); ++i)
        if (std::string problem = problemOfPoint(_strings[i]); !problem.empty()) found.push_back(std::move(problem));
    return found;
}

std::vector<std::string> Gesture::pressProblems() const {
    // ["long"] gives "needs exactly one point after it, it has 0"; ["double", "{1,2}", "{3,4}"]
    // gives 2.
    if (_strings.size() != 2)
        return {quoted(_strings.front()) + " needs exactly one point after it, it has " +
                std::to_string(_strings.size() - 1)};
    // Starting at 1 skips the "long" or "double" word itself.
    return pointProblems(1);
}

std::vector<std::string> Gesture::keyProblems() const {
    std::vector<std::string> found;
    // Five names give the count message, and each unknown name is still reported on its own.
    if (_strings.size() > kMostKeys)
        found.push_back("a key step presses at most 4 keys, this one has " + std::to_string(_strings.size()));
    for (const std::string& name : _strings)
        if (!course::isKeyName(name)) found.push_back(quoted(name) + " is not a key name");
    return found;
}

std::vector<std::string> Gesture::keyLabels() const {
    std::vector<std::string> labels;
    // A first name that is no key name means no key caps are drawn, so later key names get no
    // label either.
    if (!isKeyStep() || !course::isKeyName(_strings.front())) return labels;
    // A name that is no key name is reported as such; its label is not looked for as well.
    std::copy_if(_strings.begin(), _strings.end(), std::back_inserter(labels), course::isKeyName);
    return labels;
}

}  // namespace lint
