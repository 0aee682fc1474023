// screenshot: paints one screen of the development tool, for lesson authors.
//   screenshot STATE.json OUT.png [--elements]
// With --elements it lists every element's rectangle, in screen pixels (origin top left) and in
// the lessons' design points (origin bottom left, y up), so that authors can find targets.

#include <cstdio>
#include <fstream>
#include <iostream>
#include <string>

#include "screen/CairoImage.h"
#include "screen/Screens.h"

namespace {

int usage() {
    std::cerr << "usage: screenshot STATE.json OUT.png [--elements]\n";
    return 2;
}

void listElements(const screens::PaintedScreen& screen) {
    std::printf("%-44s %28s   %s\n", "element", "screen x y w h (top left)", "design centre (bottom left)");
    for (const auto& [name, box] : screen.elements) {
        const double centreX = box.x + box.w / 2;
        const double centreY = screens::kScreenHeight - (box.y + box.h / 2);
        std::printf("%-44s %6.0f %6.0f %6.0f %6.0f   [%.0f, %.0f]  rect [%.0f, %.0f, %.0f, %.0f]\n", name.c_str(),
                    box.x, box.y, box.w, box.h, centreX, centreY, box.x, screens::kScreenHeight - box.y - box.h, box.w,
                    box.h);
    }
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3 || argc > 4) return usage();
    const bool elements = argc == 4 && std::string(argv[3]) == "--elements";
    if (argc == 4 && !elements) return usage();

    std::ifstream in(argv[1]);
    if (!in) {
        std::cerr << "screenshot: cannot read " << argv[1] << "\n";
        return 1;
    }
    nlohmann::json state;
    try {
        state = nlohmann::json::parse(in);
    } catch (const nlohmann::json::parse_error& error) {
        std::cerr << "screenshot: " << argv[1] << ": " << error.what() << "\n";
        return 1;
    }
    const screens::PaintedScreen screen = screens::paintScreen(state);
    if (!screens::writePng(screen.image, argv[2])) {
        std::cerr << "screenshot: cannot write " << argv[2] << "\n";
        return 1;
    }
    if (elements) listElements(screen);
    return 0;
}
