#pragma once
// What the course compiler needs from a screen painter: the picture of a tool's state with the
// places of its named elements, and small drawn shapes. The build uses the cairo painter; the
// compiler's tests use a fake one.

#include <map>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/render/Image.h"

namespace course {

/// A rectangle of the screen in pixels, origin top-left (as the picture is stored).
struct ScreenBox {
    float x = 0, y = 0, width = 0, height = 0;
};

struct ScreenPicture {
    engine::Image image;
    std::map<std::string, ScreenBox> elements;
};

class ScreenPainter {
public:
    virtual ~ScreenPainter() = default;
    virtual ScreenPicture paint(const nlohmann::json& state) = 0;
    /// The shape's picture, or nothing, and why in `error`, when the shape is malformed.
    virtual std::optional<engine::Image> paintShape(const nlohmann::json& shape, std::string* error) = 0;
};

/// Every screen is drawn at the lesson's design size.
inline constexpr int kScreenWidth = 1334;
inline constexpr int kScreenHeight = 750;

}  // namespace course
