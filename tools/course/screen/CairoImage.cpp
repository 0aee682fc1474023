/*
 * Wraps an ARGB32 cairo image surface with its drawing context, and converts between cairo's
 * premultiplied 32-bit pixels and the engine's straight-alpha RGBA bytes in both directions.
 * CairoImage owns the surface and context and destroys the context first. toImage flushes and
 * reads the surface. writePng fills a temporary surface from engine pixels, marks it dirty and
 * saves it.
 */
#include "CairoImage.h"

#include <cstdint>
#include <cstring>

namespace screens {

namespace {

/// Cairo keeps premultiplied alpha; the engine wants it straight.
uint8_t unpremultiply(uint32_t value, uint32_t alpha) {
    // Divides the alpha back out, rounding to nearest: 64 at alpha 128 gives (16320 + 64) / 128 =
    // 128. A fully transparent pixel maps to 0 instead of dividing by zero.
    return static_cast<uint8_t>(alpha == 0 ? 0 : (value * 255 + alpha / 2) / alpha);
}

// Rounds to nearest: 200 at alpha 128 gives (25600 + 127) / 255 = 100.
uint32_t premultiply(uint32_t value, uint32_t alpha) { return (value * alpha + 127) / 255; }

}  // namespace

CairoImage::CairoImage(int width, int height)
    : _width(width),
      _height(height),
      _surface(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height)),
      _cr(cairo_create(_surface)) {}

CairoImage::~CairoImage() {
    cairo_destroy(_cr);
    cairo_surface_destroy(_surface);
}

engine::Image CairoImage::toImage() const {
    cairo_surface_flush(_surface);
    engine::Image image{_width, _height, {}};
    image.rgba.resize(static_cast<size_t>(_width) * static_cast<size_t>(_height) * 4);
    const unsigned char* data = cairo_image_surface_get_data(_surface);
    // Rows may be padded past width × 4 bytes, so each row is addressed through the stride.
    const auto stride = static_cast<size_t>(cairo_image_surface_get_stride(_surface));
    uint8_t* out = image.rgba.data();
    for (size_t y = 0; y < static_cast<size_t>(_height); ++y) {
        for (size_t x = 0; x < static_cast<size_t>(_width); ++x) {
            uint32_t pixel;
            // ARGB32 is a native-endian 32-bit word, with alpha in the top byte and then red,
            // green and blue, so it is read whole and shifted.
            std::memcpy(&pixel, data + y * stride + x * 4, 4);
            const uint32_t alpha = pixel >> 24;
            if (alpha == 255) {  // the common case: screens are opaque
                *out++ = static_cast<uint8_t>(pixel >> 16);
                *out++ = static_cast<uint8_t>(pixel >> 8);
                *out++ = static_cast<uint8_t>(pixel);
                *out++ = 255;
                continue;
            }
            *out++ = unpremultiply((pixel >> 16) & 0xff, alpha);
            *out++ = unpremultiply((pixel >> 8) & 0xff, alpha);
            *out++ = unpremultiply(pixel & 0xff, alpha);
            *out++ = static_cast<uint8_t>(alpha);
        }
    }
    return image;
}

bool writePng(const engine::Image& image, const std::string& path) {
    if (image.empty()) return false;
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, image.width, image.height);
    cairo_surface_flush(surface);
    unsigned char* data = cairo_image_surface_get_data(surface);
    const auto stride = static_cast<size_t>(cairo_image_surface_get_stride(surface));
    const uint8_t* in = image.rgba.data();
    for (size_t y = 0; y < static_cast<size_t>(image.height); ++y) {
        for (size_t x = 0; x < static_cast<size_t>(image.width); ++x, in += 4) {
            const uint32_t alpha = in[3];
            const uint32_t pixel = alpha << 24 | premultiply(in[0], alpha) << 16 | premultiply(in[1], alpha) << 8 |
                                   premultiply(in[2], alpha);
            std::memcpy(data + y * stride + x * 4, &pixel, 4);
        }
    }
    // The surface memory was written directly, so cairo must be told before it writes the PNG.
    cairo_surface_mark_dirty(surface);
    const bool written = cairo_surface_write_to_png(surface, path.c_str()) == CAIRO_STATUS_SUCCESS;
    cairo_surface_destroy(surface);
    return written;
}

}  // namespace screens
