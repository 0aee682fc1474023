/*
 * Paints the simulator window and the phone on the preview canvas, both in the same order: clip to
 * the phone screen's rounded box, paint the app or home screen inside it, restore the clip, draw
 * the phone frame over the screen's corners, then mark the screen's box on the canvas. Every frame
 * size is multiplied by a scale that is 1 in the simulator window, so the preview phone derives
 * its scale from how its width compares with the simulator screen's. appOf chooses which app state
 * a panel shows, falling back across panels and then to a built-in default.
 */
#include "Simulator.h"

#include <algorithm>
#include <string>

#include "AppScreen.h"
#include "Controls.h"
#include "HomeScreen.h"
#include "Json.h"
#include "Palette.h"

namespace screens {

using namespace palette;

namespace {

// The simulator window floats over the right of the tool.
constexpr Box kFrame{986, 38, 332, 696};
constexpr double kTitleHeight = 44;
// The screen sits 24 px in from the frame's left and 20 px below the title bar: x 1010, y 38 + 44
// + 20 = 102.
constexpr Box kScreen{kFrame.x + 24, kFrame.y + kTitleHeight + 20, 284, 612};
// The three title-bar buttons are 28-px squares spaced 30 px apart from the frame's right edge at
// 1318: home at 1222, screenshot at 1252, rotate at 1282.
constexpr Box kHome{kFrame.right() - 96, kFrame.y + 8, 28, 28};
constexpr Box kShot{kFrame.right() - 66, kFrame.y + 8, 28, 28};
constexpr Box kRotate{kFrame.right() - 36, kFrame.y + 8, 28, 28};

// The tallest the preview phone's screen gets; a canvas shorter than this plus 80 gets a smaller
// phone.
constexpr double kCanvasPhoneHeight = 470;
/// The simulator window's pixels a phone point; the frame's bezel and rim are measured at it.
constexpr double kSimulatorScale = kScreen.w / phone::kWidth;

// Home-screen icons for when the state lists none; the project's title is placed among them so the
// project's own app shows up.
std::vector<std::string> defaultHomeApps(const std::string& title) {
    return {"Calendar", "Photos", "Camera", "Clock", "Maps",  "Weather", "Notes",
            "Contacts", title,    "Safari", "Mail",  "Music", "Settings"};
}

}  // namespace

const nlohmann::json& appOf(const nlohmann::json& state, const char* panel) {
    // Static so the returned reference stays valid after the call; the default is built on the
    // first call only.
    static const nlohmann::json kDefault = defaultApp();
    // The panel's own app is used only when it is an object; any other value falls through to the
    // other panels.
    const json::json& own = json::at(json::at(state, panel), "app");
    if (own.is_object()) return own;
    // The simulator is checked before the canvas, so a canvas with no app of its own shows the
    // simulator's.
    for (const char* other : {"simulator", "canvas"}) {
        const json::json& app = json::at(json::at(state, other), "app");
        if (app.is_object()) return app;
    }
    return kDefault;
}

double phoneScreenRadius(double scale) { return 35 * scale; }

void drawPhoneFrame(const Painter& painter, const Box& screen, double scale) {
    const double bezel = 11 * scale;
    const Box body = screen.inset(-bezel);
    const double radius = 46 * scale;
    const Box rim = body.inset(-2 * scale);
    // Side buttons are drawn before the rings so the rim covers their inner part and only a sliver
    // sticks out: two on the left edge, one on the right.
    painter.fillRound(Box{rim.x - 2 * scale, body.y + 110 * scale, 6 * scale, 30 * scale}, 2 * scale, kPhoneRim);
    painter.fillRound(Box{rim.x - 2 * scale, body.y + 160 * scale, 6 * scale, 52 * scale}, 2 * scale, kPhoneRim);
    painter.fillRound(Box{rim.right() - 4 * scale, body.y + 170 * scale, 6 * scale, 80 * scale}, 2 * scale, kPhoneRim);
    // The rim and the bezel are rings around the screen, drawn over the app's square corners:
    // cheaper than clipping every drawing of the app to a rounded shape.
    auto scope = painter.scope();
    // Each ring's path holds the outer rounded box and the screen's rounded box; even-odd filling
    // leaves the screen as a hole, so only the band between them is painted.
    cairo_set_fill_rule(painter.cr(), CAIRO_FILL_RULE_EVEN_ODD);
    const double screenRadius = phoneScreenRadius(scale);
    const auto ring = [&](const Box& outer, double outerRadius, Colour colour) {
        painter.roundPath(outer, outerRadius);
        painter.roundPath(screen, screenRadius);
        cairo_set_source_rgba(painter.cr(), colour.r, colour.g, colour.b, colour.a);
        cairo_fill(painter.cr());
    };
    // Rim first, body over it: the body ring lies inside the rim, leaving a 2·scale band of rim
    // colour. At scale 1 the bezel is 11 px, the body radius 46 and the rim radius 48.
    ring(rim, radius + 2 * scale, kPhoneRim);
    ring(body, radius, kPhoneBody);
    // The highlight line stays 1 px wide at every scale.
    painter.strokeRound(rim, radius + 2 * scale, 1, rgb(0xffffff, 0.15));
}

void paintSimulator(ScreenCanvas& canvas, const nlohmann::json& state) {
    const json::json& simulator = json::at(state, "simulator");
    // A simulator without a true "visible" flag draws and marks nothing.
    if (!json::flag(simulator, "visible")) return;
    const Painter& painter = canvas.painter();
    // The device falls back to the toolbar's, then "iPhone 15", so the window title matches the
    // toolbar's selector unless the simulator names its own.
    const std::string device =
        json::text(simulator, "device", json::text(json::at(state, "toolbar"), "device", "iPhone 15"));

    drawWindow(painter, kFrame, "", kTitleHeight);
    painter.textIn(Box{kFrame.x + 78, kFrame.y + 6, 150, 18}, device, fonts::kUiBold, kText);
    painter.textIn(Box{kFrame.x + 78, kFrame.y + 23, 150, 15}, json::text(simulator, "os", "iOS 17.0"), fonts::kSmall,
                   kTextMuted);
    drawIconButton(painter, kHome, Glyph::Home);
    drawIconButton(painter, kShot, Glyph::Camera);
    drawIconButton(painter, kRotate, Glyph::Rotate);
    canvas.mark("simulator.home", kHome);
    canvas.mark("simulator.screenshot", kShot);
    canvas.mark("simulator.rotate", kRotate);

    const AppNames names{"simulator.item:", "simulator."};
    const double frameScale = 1;  // the frame is measured in the simulator window
    {
        // The scope restores the clip before the frame is drawn; a frame drawn inside the clip
        // would be cut away outside the screen.
        auto scope = painter.scope();
        painter.clipRound(kScreen, phoneScreenRadius(frameScale));
        if (json::flag(simulator, "home"))
            paintHomeScreen(canvas,
                            json::texts(simulator, "apps", defaultHomeApps(json::text(state, "title", "HelloWorld"))),
                            kScreen, names);
        else
            paintApp(canvas, appOf(state, "simulator"), kScreen, names);
    }
    drawPhoneFrame(painter, kScreen, frameScale);
    canvas.mark("simulator.screen", kScreen);
}

void paintPreviewCanvas(ScreenCanvas& canvas, const nlohmann::json& state, const IdeLayout& layout) {
    if (layout.canvas.empty()) return;
    const Painter& painter = canvas.painter();
    const Box area = layout.canvas;
    painter.fill(area, rgb(0x1a1a1d));
    painter.line(area.x + 0.5, area.y, area.x + 0.5, area.bottom(), 1, kSeparator);
    // The preview's own bar: the live/selectable switch and the device.
    const Box bar = area.row(0, 30);
    painter.fill(bar, kBar);
    painter.line(bar.x, bar.bottom() - 0.5, bar.right(), bar.bottom() - 0.5, 1, kSeparator);
    drawGlyph(painter, Glyph::Play, bar.x + 18, bar.centreY(), 11, kFocus);
    painter.textIn(Box{bar.x + 30, bar.y, 120, bar.h}, "Preview", fonts::kSmall, kText);
    painter.textIn(Box{bar.right() - 160, bar.y, 148, bar.h},
                   json::text(json::at(state, "toolbar"), "device", "iPhone 15"), fonts::kSmall, kTextMuted,
                   Align::Right);

    // Example: a 500-px-tall canvas gives min(470, 420) = 420 px of screen height, leaving 80 px
    // for the bar and margins.
    const double height = std::min(kCanvasPhoneHeight, area.h - 80);
    const double width = height * phone::kWidth / phone::kHeight;
    // Centred horizontally in the area and vertically in the space below the 30-px bar.
    const Box screen{area.centreX() - width / 2, bar.bottom() + (area.h - bar.h - height) / 2, width, height};
    // This reduces to width / 284, the simulator screen's width: a 142-px-wide preview gets scale
    // 0.5 and a 5.5-px bezel.
    const double frameScale = width / phone::kWidth / kSimulatorScale;
    {
        auto scope = painter.scope();
        painter.clipRound(screen, phoneScreenRadius(frameScale));
        paintApp(canvas, appOf(state, "canvas"), screen, {"canvas.item:", "canvas."});
    }
    drawPhoneFrame(painter, screen, frameScale);
    canvas.mark("canvas.screen", screen);
}

}  // namespace screens
