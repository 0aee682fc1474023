#pragma once
// An offscreen cairo picture and its hand-over to the engine's straight-alpha RGBA pixels.

#include <cairo.h>

#include <string>

#include "engine/render/Image.h"

namespace screens {

class CairoImage {
public:
    CairoImage(int width, int height);
    ~CairoImage();
    CairoImage(const CairoImage&) = delete;
    CairoImage& operator=(const CairoImage&) = delete;

    cairo_t* cr() const { return _cr; }
    /// The pixels as the engine keeps them: RGBA bytes, straight alpha, rows top-down.
    engine::Image toImage() const;

private:
    int _width;
    int _height;
    cairo_surface_t* _surface;
    cairo_t* _cr;
};

/// Writes RGBA pixels as a PNG file; false when it cannot.
bool writePng(const engine::Image& image, const std::string& path);

}  // namespace screens
