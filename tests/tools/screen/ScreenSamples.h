#pragma once
// The sample screens beside these tests, and small helpers to compare painted screens.

#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <string>

#include "screen/Screens.h"

namespace screens::testing {

inline std::filesystem::path samplesFolder() { return std::filesystem::path(__FILE__).parent_path() / "samples"; }

inline nlohmann::json sample(const std::string& name) {
    std::ifstream in(samplesFolder() / (name + ".json"));
    return nlohmann::json::parse(in);
}

/// The smallest box holding every pixel that differs between two pictures of one size (empty
/// when they are the same).
inline Box differingArea(const engine::Image& a, const engine::Image& b) {
    double left = a.width, top = a.height, right = -1, bottom = -1;
    for (int y = 0; y < a.height; ++y)
        for (int x = 0; x < a.width; ++x) {
            const size_t at = (static_cast<size_t>(y) * static_cast<size_t>(a.width) + static_cast<size_t>(x)) * 4;
            if (a.rgba[at] == b.rgba[at] && a.rgba[at + 1] == b.rgba[at + 1] && a.rgba[at + 2] == b.rgba[at + 2])
                continue;
            left = std::min<double>(left, x);
            top = std::min<double>(top, y);
            right = std::max<double>(right, x + 1);
            bottom = std::max<double>(bottom, y + 1);
        }
    if (right < 0) return {};
    return {left, top, right - left, bottom - top};
}

}  // namespace screens::testing
