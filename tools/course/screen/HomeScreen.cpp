/*
 * Paints the phone home screen: a gradient wallpaper with two translucent discs, the status bar,
 * one icon per app and the home indicator. Drawing happens in phone coordinates once the
 * PhoneSpace is entered. Each icon box is converted back with toScreen before it is marked, so
 * marks are in screen coordinates.
 */
#include "HomeScreen.h"

#include "Icons.h"
#include "Palette.h"
#include "PhoneChrome.h"
#include "PhoneSpace.h"

namespace screens {

using namespace palette;

namespace {

struct HomeIcon {
    std::string_view name;
    Glyph glyph;
    Colour colour;
};

// Looked up by exact, case-sensitive name; a name missing here gets the placeholder tile in
// drawAppIcon.
constexpr HomeIcon kHomeIcons[]{
    {"Settings", Glyph::Gear, rgb(0x8e8e93)},  {"Photos", Glyph::Photo, rgb(0xf6a623)},
    {"Camera", Glyph::Camera, rgb(0x5b5b60)},  {"Clock", Glyph::Clock, rgb(0x1c1c1e)},
    {"Safari", Glyph::Globe, rgb(0x1a8cff)},   {"Mail", Glyph::Document, rgb(0x2f8af5)},
    {"Notes", Glyph::Document, rgb(0xf7c948)}, {"Music", Glyph::Heart, rgb(0xfa3c5a)},
    {"Calendar", Glyph::Grid, rgb(0xf2f2f2)},  {"Maps", Glyph::Globe, rgb(0x4cb860)},
    {"Weather", Glyph::Star, rgb(0x3b8df0)},   {"Contacts", Glyph::Person, rgb(0x9a9aa0)},
};

const HomeIcon* homeIcon(const std::string& name) {
    for (const HomeIcon& icon : kHomeIcons)
        if (icon.name == name) return &icon;
    return nullptr;
}

void drawAppIcon(const Painter& painter, const Box& box, const std::string& name) {
    const HomeIcon* icon = homeIcon(name);
    if (icon == nullptr) {
        // An app without an icon of its own: a white tile with a faint grid, as new projects have.
        painter.fillRound(box, 14, rgb(0xffffff));
        // Three lines each way, at a third, half and two thirds of the tile and inset 6 from its
        // edges; on the 62-wide icon the vertical lines fall near 20.5, 31 and 41.5.
        for (double t : {0.33, 0.5, 0.67}) {
            painter.line(box.x + box.w * t, box.y + 6, box.x + box.w * t, box.bottom() - 6, 0.6, rgb(0x9ab0d0));
            painter.line(box.x + 6, box.y + box.h * t, box.right() - 6, box.y + box.h * t, 0.6, rgb(0x9ab0d0));
        }
        painter.strokeCircle(box.centreX(), box.centreY(), box.w * 0.3, 0.6, rgb(0x9ab0d0));
        return;
    }
    painter.fillGradient(box, 14, icon->colour.shaded(0.15), icon->colour.shaded(-0.1));
    // Tiles whose base colour has luminance above 0.7 take a fixed coloured ink instead of white.
    const Colour ink = icon->colour.luminance() > 0.7 ? rgb(0xe0443e) : rgb(0xffffff);
    drawGlyph(painter, icon->glyph, box.centreX(), box.centreY(), box.w * 0.58, ink);
}

}  // namespace

void paintHomeScreen(ScreenCanvas& canvas, const std::vector<std::string>& apps, const Box& screen,
                     const AppNames& names) {
    const std::string& root = names.controls;
    const Painter& painter = canvas.painter();
    const PhoneSpace space(painter, screen);
    const double height = space.height();
    auto scope = painter.scope();
    painter.clip(screen);
    space.enter();
    painter.fillGradient(Box{0, 0, phone::kWidth, height}, 0, rgb(0x3b2f7a), rgb(0x1f6fa8));
    painter.fillCircle(80, 620, 260, rgb(0xff7aa2, 0.18));
    painter.fillCircle(340, 180, 200, rgb(0x7af0ff, 0.12));
    drawStatusBar(painter, rgb(0xffffff));

    constexpr double kIcon = 62;
    constexpr size_t kColumns = 4;
    constexpr size_t kDockCount = 4;
    // With more than four apps the last four go to the dock, and with four or fewer all stay in
    // the grid; for 10 apps gridCount is 6, so apps 6 to 9 take dock slots 0 to 3.
    const size_t gridCount = apps.size() > kDockCount ? apps.size() - kDockCount : apps.size();
    for (size_t i = 0; i < apps.size(); ++i) {
        const bool inDock = i >= gridCount;
        const size_t slot = inDock ? i - gridCount : i;
        // Column centres fall at 1/8, 3/8, 5/8 and 7/8 of the phone width; grid rows start at y 74
        // and step by 100, so grid slot 5 sits in column 1 at y 174.
        const double cx = phone::kWidth / 8 * static_cast<double>(2 * (slot % kColumns) + 1);
        const double y = inDock ? height - 110 : 74 + 100 * static_cast<double>(slot / kColumns);
        // The dock backdrop is painted once, just before the first dock icon, so it lies beneath
        // all of them.
        if (inDock && slot == 0)
            painter.fillRound(Box{12, height - 124, phone::kWidth - 24, 92}, 30, rgb(0xffffff, 0.25));
        const Box icon{cx - kIcon / 2, y, kIcon, kIcon};
        drawAppIcon(painter, icon, apps[i]);
        if (!inDock)
            painter.textIn(Box{cx - 45, y + kIcon + 4, 90, 16}, apps[i], Font{12}, rgb(0xffffff), Align::Centre);
        // Dock icons are marked as well, though they get no label.
        canvas.mark(root + "app:" + apps[i], space.toScreen(icon));
    }
    drawHomeIndicator(painter, height, rgb(0xffffff, 0.85));
}

}  // namespace screens
