#pragma once
// A screen painter for the compiler's tests: the screen's elements are whatever the state lists
// under "elements" (name -> [x, y, w, h], pixels from the top-left), and the picture is filled
// with the state's "fill" colour so that tests can tell pictures apart. Every screen painted is
// counted, by the painter and, when given one, on a counter shared by the painters of a build's
// threads. Tests that write many pictures may paint them smaller than the real screen; a state's
// "size" ([width, height]) overrides the painter's.

#include <atomic>

#include "ScreenPainter.h"

namespace testing_support {

class FakePainter : public course::ScreenPainter {
public:
    explicit FakePainter(std::atomic<int>* sharedCount = nullptr, int width = course::kScreenWidth,
                         int height = course::kScreenHeight)
        : _sharedCount(sharedCount), _width(width), _height(height) {}

    course::ScreenPicture paint(const nlohmann::json& state) override {
        ++paintCount;
        if (_sharedCount) ++*_sharedCount;
        course::ScreenPicture picture;
        const auto size = state.value("size", nlohmann::json::array({_width, _height}));
        picture.image = filled(size[0].get<int>(), size[1].get<int>(), state.value("fill", 0));
        const nlohmann::json elements = state.value("elements", nlohmann::json::object());
        for (const auto& [name, box] : elements.items())
            picture.elements[name] = {box[0].get<float>(), box[1].get<float>(), box[2].get<float>(),
                                      box[3].get<float>()};
        return picture;
    }
    std::optional<engine::Image> paintShape(const nlohmann::json& shape, std::string* error) override {
        if (!shape.contains("kind")) {
            *error = "a shape needs a kind";
            return std::nullopt;
        }
        const auto size = shape.value("size", nlohmann::json::array({4, 4}));
        return filled(size[0].get<int>(), size[1].get<int>(), 200);
    }

    int paintCount = 0;

private:
    std::atomic<int>* _sharedCount;
    int _width, _height;

    static engine::Image filled(int width, int height, int grey) {
        engine::Image image{width, height, {}};
        image.rgba.assign(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4,
                          static_cast<uint8_t>(grey));
        for (std::size_t i = 3; i < image.rgba.size(); i += 4) image.rgba[i] = 255;
        return image;
    }
};

}  // namespace testing_support
