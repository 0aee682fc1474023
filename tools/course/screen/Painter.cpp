/*
 * Draws shapes and text onto a Cairo context, using Pango to lay out text. Painter holds the
 * context, a Pango context created from it, and a cache of font descriptions keyed by size, weight
 * and mono, kept for the painter's lifetime. Each drawing method sets its own colour, then builds
 * a path and fills or strokes it, or clears it, before returning. TextLayout wraps one Pango
 * layout for measuring, caret positions, coloured spans and drawing, and keeps a reference to the
 * Painter it was made from. Text is placed by the vertical middle of its first line rather than by
 * its top.
 */
#include "Painter.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>

namespace screens {

namespace {

constexpr double kPi = std::numbers::pi;

// Fallback lists: Latin first, then a CJK face for Chinese.
constexpr const char* kSansFamilies = "Liberation Sans,DejaVu Sans,WenQuanYi Micro Hei";
// Each list is comma-separated; Pango tries the families in order for glyphs the earlier ones
// lack.
constexpr const char* kMonoFamilies = "DejaVu Sans Mono,WenQuanYi Micro Hei Mono,WenQuanYi Micro Hei";

/// Where the baseline sits below a line's optical middle, as a share of the font size
/// (half the height of a capital), so that mixed faces share one middle.
constexpr double kBaselineBelowMiddle = 0.36;

void setSource(cairo_t* cr, Colour colour) { cairo_set_source_rgba(cr, colour.r, colour.g, colour.b, colour.a); }

// Rounds to the nearest Pango unit (PANGO_SCALE units per pixel).
int pangoUnits(double pixels) { return static_cast<int>(std::lround(pixels * PANGO_SCALE)); }

// The caller owns the returned layout and must g_object_unref it. The text is passed with its
// length, so the string_view need not be null-terminated.
PangoLayout* newLayout(const Painter& painter, std::string_view text, const Font& font) {
    PangoLayout* layout = pango_layout_new(painter.pango());
    pango_layout_set_font_description(layout, painter.description(font));
    pango_layout_set_text(layout, text.data(), static_cast<int>(text.size()));
    return layout;
}

/// Draws a layout whose first line's optical middle lands on cy.
void showLayout(cairo_t* cr, PangoLayout* layout, double x, double cy, double size, Colour colour) {
    // Updates the layout for the context's current state before its baseline is read.
    pango_cairo_update_layout(cr, layout);
    const double baseline = pango_layout_get_baseline(layout) / static_cast<double>(PANGO_SCALE);
    setSource(cr, colour);
    // For example, with size 13 the baseline lands 4.68 below cy. The layout's top is moved up by
    // its own baseline offset to get it there.
    cairo_move_to(cr, x, cy + size * kBaselineBelowMiddle - baseline);
    pango_cairo_show_layout(cr, layout);
    // Clears the current point that cairo_move_to left, because polyline and polygon start with
    // cairo_line_to, which acts as a move only when there is no current point.
    cairo_new_path(cr);
}

// Logical width in pixels, converted from Pango units.
double layoutWidth(PangoLayout* layout) {
    PangoRectangle logical;
    pango_layout_get_extents(layout, nullptr, &logical);
    return logical.width / static_cast<double>(PANGO_SCALE);
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// TextLayout

TextLayout::TextLayout(const Painter& painter, std::string_view text, const Font& font)
    : _painter(painter), _layout(newLayout(painter, text, font)), _length(text.size()) {}

TextLayout::~TextLayout() { g_object_unref(_layout); }

double TextLayout::width() const { return layoutWidth(_layout); }

// Indexes are byte offsets into the text. Any index at or past the end gives the full width, for a
// caret after the last character. Otherwise it returns the character's leading x.
double TextLayout::xAt(size_t index) const {
    if (index >= _length) return width();
    PangoRectangle position;
    pango_layout_index_to_pos(_layout, static_cast<int>(index), &position);
    return position.x / static_cast<double>(PANGO_SCALE);
}

// Spans are byte ranges. Colour channels go from 0..1 to 0..65535 and alpha is not used. Each call
// replaces the layout's previous attributes.
void TextLayout::colour(const std::vector<ColourSpan>& spans) {
    PangoAttrList* list = pango_attr_list_new();
    const auto channel = [](double value) { return static_cast<guint16>(std::lround(value * 65535)); };
    for (const ColourSpan& span : spans) {
        PangoAttribute* colour =
            pango_attr_foreground_new(channel(span.colour.r), channel(span.colour.g), channel(span.colour.b));
        colour->start_index = static_cast<guint>(span.begin);
        colour->end_index = static_cast<guint>(span.end);
        pango_attr_list_insert(list, colour);
        if (span.bold) {
            PangoAttribute* weight = pango_attr_weight_new(PANGO_WEIGHT_SEMIBOLD);
            weight->start_index = static_cast<guint>(span.begin);
            weight->end_index = static_cast<guint>(span.end);
            pango_attr_list_insert(list, weight);
        }
    }
    // The layout takes its own reference to the list, so dropping ours right after is balanced.
    pango_layout_set_attributes(_layout, list);
    pango_attr_list_unref(list);
}

void TextLayout::draw(double x, double cy, Colour colour) const {
    const PangoFontDescription* font = pango_layout_get_font_description(_layout);
    // Font sizes are stored in Pango units, so dividing by PANGO_SCALE gives the pixel size that
    // showLayout expects.
    const double size = pango_font_description_get_size(font) / static_cast<double>(PANGO_SCALE);
    showLayout(_painter.cr(), _layout, x, cy, size, colour);
}

// ---------------------------------------------------------------------------------------------
// Painter

Painter::Painter(cairo_t* cr) : _cr(cr), _pango(pango_cairo_create_context(cr)) {
    cairo_font_options_t* options = cairo_font_options_create();
    cairo_font_options_set_antialias(options, CAIRO_ANTIALIAS_GRAY);
    cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_SLIGHT);
    // Metrics stay unhinted so that the same text measures the same when scaled (phone screens).
    cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
    pango_cairo_context_set_font_options(_pango, options);
    cairo_font_options_destroy(options);
    // Round joins and caps apply to every later stroke on this context, including lines and
    // outlines.
    cairo_set_line_join(_cr, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_cap(_cr, CAIRO_LINE_CAP_ROUND);
}

// Frees the cached descriptions and the Pango context. The Cairo context came from the caller and
// is left alone.
Painter::~Painter() {
    for (auto& entry : _descriptions) pango_font_description_free(entry.second);
    g_object_unref(_pango);
}

// Each combination of size, bold and mono is created once. The returned pointer belongs to the
// painter and lasts as long as it does.
const PangoFontDescription* Painter::description(const Font& font) const {
    const auto key = std::make_tuple(font.size, font.bold, font.mono);
    auto found = _descriptions.find(key);
    if (found != _descriptions.end()) return found->second;
    PangoFontDescription* description = pango_font_description_new();
    pango_font_description_set_family(description, font.mono ? kMonoFamilies : kSansFamilies);
    pango_font_description_set_weight(description, font.bold ? PANGO_WEIGHT_BOLD : PANGO_WEIGHT_NORMAL);
    // The absolute size is in Pango units, so a 13-pixel font is 13 * PANGO_SCALE.
    pango_font_description_set_absolute_size(description, font.size * PANGO_SCALE);
    _descriptions.emplace(key, description);
    return description;
}

// Intersects with any existing clip. Only a restore of the Cairo state widens it again.
void Painter::clip(const Box& box) const {
    cairo_rectangle(_cr, box.x, box.y, box.w, box.h);
    cairo_clip(_cr);
}

void Painter::clipRound(const Box& box, double radius) const {
    roundPath(box, radius);
    cairo_clip(_cr);
}

// The radius is capped at half the shorter side: a 40x20 box with radius 30 uses 10 and comes out
// as a pill. The arcs run clockwise from the top-right corner.
void Painter::roundPath(const Box& box, double radius) const {
    const double r = std::min({radius, box.w / 2, box.h / 2});
    cairo_new_sub_path(_cr);
    cairo_arc(_cr, box.right() - r, box.y + r, r, -kPi / 2, 0);
    cairo_arc(_cr, box.right() - r, box.bottom() - r, r, 0, kPi / 2);
    cairo_arc(_cr, box.x + r, box.bottom() - r, r, kPi / 2, kPi);
    cairo_arc(_cr, box.x + r, box.y + r, r, kPi, 3 * kPi / 2);
    cairo_close_path(_cr);
}

void Painter::fill(const Box& box, Colour colour) const {
    cairo_rectangle(_cr, box.x, box.y, box.w, box.h);
    setSource(_cr, colour);
    cairo_fill(_cr);
}

void Painter::fillRound(const Box& box, double radius, Colour colour) const {
    roundPath(box, radius);
    setSource(_cr, colour);
    cairo_fill(_cr);
}

// The path is inset by half the line width, so the stroke stays inside `box` instead of straddling
// its edge.
void Painter::strokeRound(const Box& box, double radius, double width, Colour colour) const {
    roundPath(box.inset(width / 2), radius);
    setSource(_cr, colour);
    cairo_set_line_width(_cr, width);
    cairo_stroke(_cr);
}

void Painter::fillGradient(const Box& box, double radius, Colour top, Colour bottom) const {
    // A vertical gradient whose ends sit at the box's top and bottom.
    cairo_pattern_t* gradient = cairo_pattern_create_linear(0, box.y, 0, box.bottom());
    cairo_pattern_add_color_stop_rgba(gradient, 0, top.r, top.g, top.b, top.a);
    cairo_pattern_add_color_stop_rgba(gradient, 1, bottom.r, bottom.g, bottom.b, bottom.a);
    roundPath(box, radius);
    cairo_set_source(_cr, gradient);
    cairo_fill(_cr);
    cairo_pattern_destroy(gradient);
}

void Painter::shadow(const Box& box, double radius, double blur) const {
    // Stacked translucent outlines fake a blur without an offscreen pass.
    constexpr int kLayers = 8;
    // Eight rounded fills from the widest to the narrowest, each with alpha 0.0625, so the
    // darkness builds toward the box. With blur 20 the layers grow the box by 20 down to 2.5, and
    // all are shifted 6.67 down.
    for (int i = kLayers; i >= 1; --i) {
        const double grow = blur * i / kLayers;
        fillRound(Box{box.x - grow, box.y - grow + blur / 3, box.w + 2 * grow, box.h + 2 * grow}, radius + grow,
                  rgb(0x000000, 0.5 / kLayers));
    }
}

void Painter::line(double x0, double y0, double x1, double y1, double width, Colour colour) const {
    cairo_move_to(_cr, x0, y0);
    cairo_line_to(_cr, x1, y1);
    setSource(_cr, colour);
    cairo_set_line_width(_cr, width);
    cairo_stroke(_cr);
}

void Painter::polyline(std::initializer_list<std::pair<double, double>> points, double width, Colour colour) const {
    // The first point starts the line only because no current point is left over from earlier
    // calls.
    for (const auto& [x, y] : points) cairo_line_to(_cr, x, y);
    setSource(_cr, colour);
    cairo_set_line_width(_cr, width);
    cairo_stroke(_cr);
}

void Painter::polygon(std::initializer_list<std::pair<double, double>> points, Colour colour) const {
    for (const auto& [x, y] : points) cairo_line_to(_cr, x, y);
    cairo_close_path(_cr);
    setSource(_cr, colour);
    cairo_fill(_cr);
}

void Painter::fillCircle(double cx, double cy, double radius, Colour colour) const {
    cairo_new_sub_path(_cr);
    cairo_arc(_cr, cx, cy, radius, 0, 2 * kPi);
    setSource(_cr, colour);
    cairo_fill(_cr);
}

void Painter::strokeCircle(double cx, double cy, double radius, double width, Colour colour) const {
    cairo_new_sub_path(_cr);
    cairo_arc(_cr, cx, cy, radius, 0, 2 * kPi);
    setSource(_cr, colour);
    cairo_set_line_width(_cr, width);
    cairo_stroke(_cr);
}

// Builds and throws away a full layout on each call.
double Painter::textWidth(std::string_view text, const Font& font) const {
    return TextLayout(*this, text, font).width();
}

// Returns the drawn width so callers can place the next run of text after it.
double Painter::text(std::string_view text, double x, double cy, const Font& font, Colour colour) const {
    TextLayout layout(*this, text, font);
    layout.draw(x, cy, colour);
    return layout.width();
}

void Painter::textIn(const Box& box, std::string_view text, const Font& font, Colour colour, Align align) const {
    PangoLayout* layout = newLayout(*this, text, font);
    // The box width becomes the limit for ellipsizing, kept at least 1 pixel so a box of zero or
    // negative width still gives a positive limit.
    pango_layout_set_width(layout, pangoUnits(std::max(box.w, 1.0)));
    pango_layout_set_ellipsize(layout, PANGO_ELLIPSIZE_END);
    // The width after ellipsizing, at most the box width. The alignment offset is computed from
    // it.
    const double width = std::min(layoutWidth(layout), box.w);
    const double x = align == Align::Left     ? box.x
                     : align == Align::Centre ? box.centreX() - width / 2
                                              : box.right() - width;
    // Ellipsized layouts keep their width, so alignment is done here rather than by Pango.
    pango_layout_set_width(layout, pangoUnits(width + 1));
    showLayout(_cr, layout, x, box.centreY(), font.size, colour);
    g_object_unref(layout);
}

// Placed by the box's top-left corner, not by its middle, and wrapped at words, or at characters
// inside long words. The height is not limited to box.h. The returned height in pixels lets
// callers stack the next block below it.
double Painter::paragraph(const Box& box, std::string_view text, const Font& font, Colour colour, Align align) const {
    PangoLayout* layout = newLayout(*this, text, font);
    pango_layout_set_width(layout, pangoUnits(box.w));
    pango_layout_set_wrap(layout, PANGO_WRAP_WORD_CHAR);
    pango_layout_set_alignment(layout, align == Align::Left     ? PANGO_ALIGN_LEFT
                                       : align == Align::Centre ? PANGO_ALIGN_CENTER
                                                                : PANGO_ALIGN_RIGHT);
    pango_cairo_update_layout(_cr, layout);
    setSource(_cr, colour);
    cairo_move_to(_cr, box.x, box.y);
    pango_cairo_show_layout(_cr, layout);
    cairo_new_path(_cr);
    PangoRectangle logical;
    pango_layout_get_extents(layout, nullptr, &logical);
    g_object_unref(layout);
    return logical.height / static_cast<double>(PANGO_SCALE);
}

}  // namespace screens
