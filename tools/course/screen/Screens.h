#pragma once
// The screen painter: draws the development tool from a JSON description of its state (see
// docs/authoring.md, "The screen") and tells where each named element landed.

#include <nlohmann/json.hpp>

#include <map>
#include <string>

#include "engine/render/Image.h"
#include "screen/Box.h"

namespace screens {

/// Screen pixels, origin at the top left, y down.
using ElementBox = Box;

struct PaintedScreen {
    engine::Image image;                         ///< 1334 x 750, opaque
    std::map<std::string, ElementBox> elements;  ///< every element drawn, by name
};

inline constexpr int kScreenWidth = 1334;
inline constexpr int kScreenHeight = 750;

/// Paints a screen; every key is optional (`{}` is an empty project window).
PaintedScreen paintScreen(const nlohmann::json& state);

/// Paints a shape ({"kind", "size", "color", "text", "phase"}); throws std::invalid_argument
/// for an unknown kind, a bad size or a bad colour.
engine::Image paintShape(const nlohmann::json& shape);

/// `base` with `patch` applied as a JSON merge patch (RFC 7386).
nlohmann::json mergeScreens(const nlohmann::json& base, const nlohmann::json& patch);

}  // namespace screens
