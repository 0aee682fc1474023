/*
 * Keeps one process-wide rasterizer in a function-local static: install replaces and destroys the
 * previous one, and get returns nullptr until one is installed.
 */
#include "engine/text/TextRasterizer.h"

namespace engine {

namespace {
std::unique_ptr<TextRasterizer>& installed() {
    static std::unique_ptr<TextRasterizer> rasterizer;
    return rasterizer;
}
}  // namespace

void TextRasterizer::install(std::unique_ptr<TextRasterizer> rasterizer) { installed() = std::move(rasterizer); }

TextRasterizer* TextRasterizer::get() { return installed().get(); }

}  // namespace engine
