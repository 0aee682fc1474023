/*
 * Draws the home screen's chapter icons and progress rings, the top bar icons and the two
 * navigation buttons, each filling the whole canvas it is given as directed by ArtArgs. Ring sizes
 * come from a table indexed by variant, while chapter names and top bar badges come from tables
 * indexed by number − 1, so number must lie in 1 … 9 for chapters and 1 … 6 for top icons; nothing
 * checks that range. chapterIcon and chapterRing read the same RingGeometry entry, so the
 * separately drawn ring has the icon track's diameter and thickness.
 */
#include "HomeArt.h"

#include <algorithm>
#include <array>

#include "Glyphs.h"

namespace artgen::home {

namespace {

/// Where the progress ring lies on a chapter icon, by variant: the home screen puts the ring
/// `offset` above the icon's centre.
struct RingGeometry {
    int diameter;
    int thickness;
    int offset;
};
// ringFor indexes this by the enum's numeric value, so the entries follow the order of Variant;
// the diameters 130, 170, 200, 270 equal the square sizes the inventory gives frame%d.png.
constexpr std::array<RingGeometry, 4> kRing{{{130, 8, 20}, {170, 10, 24}, {200, 12, 29}, {270, 16, 40}}};

const RingGeometry& ringFor(Variant variant) { return kRing[static_cast<size_t>(variant)]; }

struct ChapterName {
    std::string_view chinese;
    std::string_view english;
};
constexpr std::array<ChapterName, 9> kChapterNames{{
    {"开发工具", "Tools"},
    {"第一个应用", "First App"},
    {"界面布局", "Layout"},
    {"控件与交互", "Controls"},
    {"数据与存储", "Data"},
    {"网络请求", "Network"},
    {"多线程", "Threads"},
    {"动画与多媒体", "Media"},
    {"调试与发布", "Release"},
}};

struct TopIcon {
    glyph::Glyph draw;
    Colour badge;
    std::string_view chinese;
    std::string_view english;
};
constexpr std::array<TopIcon, 6> kTopIcons{{
    {glyph::bulb, {236, 170, 40}, "技巧", "Tips"},
    {glyph::news, {40, 160, 226}, "资讯", "News"},
    {glyph::appGrid, {142, 108, 239}, "应用", "Apps"},
    {glyph::heart, {232, 84, 110}, "评分", "Rate"},
    {glyph::trophy, {245, 132, 56}, "成绩", "Score"},
    {glyph::checklist, {46, 170, 110}, "刷题", "Quiz"},
}};

}  // namespace

void chapterIcon(Canvas& c, const ArtArgs& args) {
    const RingGeometry& ring = ringFor(args.variant);
    const double w = c.width(), h = c.height();
    const double cx = w / 2, cy = h / 2 - ring.offset;
    // Half the thickness comes off the radius so that a stroke centred on its path ends at
    // diameter / 2: for 130 and 8 the radius is 61.
    const double trackRadius = (ring.diameter - ring.thickness) / 2.0;
    const Colour colour = palette::chapterColour(args.number);
    c.strokeCircle(cx, cy, trackRadius, ring.thickness, palette::kLight.withAlpha(38));
    // The coloured disc leaves a gap of 1.4 thicknesses inside the track: 61 − 11.2 = 49.8 for the
    // smallest variant.
    const double disc = trackRadius - ring.thickness * 1.4;
    c.fillCircle(cx, cy, disc, colour);
    glyph::forChapter(args.number)(c, cx, cy, disc * 1.15, palette::kLight);
    const double ringBottom = cy + ring.diameter / 2.0;
    // Chapters 1 … 9 map to entries 0 … 8.
    const ChapterName& name = kChapterNames[static_cast<size_t>(args.number - 1)];
    // The name goes into the strip between the ring's bottom edge and the canvas bottom, set 52 %
    // of the way down it at a size of 48 % of its height.
    const double space = h - ringBottom;
    c.text(inLanguage(args, name.chinese, name.english), cx, ringBottom + space * 0.52, space * 0.48,
           palette::kLight, Weight::Bold, w * 0.98);
}

void chapterRing(Canvas& c, const ArtArgs& args) {
    const RingGeometry& ring = ringFor(args.variant);
    const double mid = c.width() / 2.0;
    // Both coordinates use half the width, which relies on the square frame the inventory gives
    // this family.
    c.strokeCircle(mid, mid, (ring.diameter - ring.thickness) / 2.0, ring.thickness,
                   palette::chapterColour(args.number).shaded(0.3));
}

void topIcon(Canvas& c, const ArtArgs& args) {
    const TopIcon& icon = kTopIcons[static_cast<size_t>(args.number - 1)];
    const double w = c.width(), h = c.height();
    // The badge must fit both the width and 70 % of the height, leaving the lower part for the
    // label: on 84 x 92 the radius is min(84, 64.4) × 0.42 ≈ 27.
    const double radius = std::min(w, h * 0.7) * 0.42;
    c.fillCircle(w / 2, h * 0.38, radius, icon.badge);
    icon.draw(c, w / 2, h * 0.38, radius * 1.2, palette::kLight);
    c.text(inLanguage(args, icon.chinese, icon.english), w / 2, h * 0.87, h * 0.17, palette::kLight.withAlpha(220),
           Weight::Regular, w);
}

void backButton(Canvas& c, const ArtArgs&) {
    const double s = c.unit(), mid = s / 2;
    c.fillCircle(mid, mid, mid * 0.96, palette::kSurfaceHigh);
    c.strokeCircle(mid, mid, mid * 0.92, s * 0.04, palette::kLight.withAlpha(60));
    glyph::chevronLeft(c, mid - s * 0.03, mid, s * 0.52, palette::kLight);
}

void homeButton(Canvas& c, const ArtArgs&) {
    const double s = c.unit();
    // The box is inset by 0.04 s on each side (0.04 + 0.92 + 0.04 = 1), which leaves room for the
    // outline stroked along the same edge.
    c.fillRoundedRect(s * 0.04, s * 0.04, s * 0.92, s * 0.92, s * 0.24, palette::kSurfaceHigh);
    c.strokeRoundedRect(s * 0.04, s * 0.04, s * 0.92, s * 0.92, s * 0.24, s * 0.03, palette::kLight.withAlpha(60));
    glyph::home(c, s / 2, s / 2, s * 0.56, palette::kLight);
}

}  // namespace artgen::home
