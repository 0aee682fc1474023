#pragma once
// The course compiler's screen painter: the cairo drawing of the development tool.

#include "ScreenPainter.h"

namespace course {

class CairoScreenPainter : public ScreenPainter {
public:
    ScreenPicture paint(const nlohmann::json& state) override;
    std::optional<engine::Image> paintShape(const nlohmann::json& shape, std::string* error) override;
};

}  // namespace course
