/*
 * Adapts the screens module's cairo drawing to the ScreenPainter interface. paint copies each
 * element box into float coordinates beside the image. paintShape turns an invalid_argument from
 * the drawing into nothing and a message.
 */
#include "CairoScreenPainter.h"

#include <stdexcept>

#include "screen/Screens.h"

namespace course {

ScreenPicture CairoScreenPainter::paint(const nlohmann::json& state) {
    screens::PaintedScreen painted = screens::paintScreen(state);
    ScreenPicture picture{std::move(painted.image), {}};
    for (const auto& [name, box] : painted.elements)
        picture.elements[name] = {static_cast<float>(box.x), static_cast<float>(box.y), static_cast<float>(box.w),
                                  static_cast<float>(box.h)};
    return picture;
}

std::optional<engine::Image> CairoScreenPainter::paintShape(const nlohmann::json& shape, std::string* error) {
    try {
        return screens::paintShape(shape);
    } catch (const std::invalid_argument& e) {
        if (error) *error = e.what();
        return std::nullopt;
    }
}

}  // namespace course
