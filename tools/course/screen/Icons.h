#pragma once
// Small vector icons of the tool (toolbar buttons, file kinds, debug controls), drawn centred
// on a point in a square of the given size.

#include <string_view>

#include "Colour.h"
#include "Painter.h"

namespace screens {

enum class Glyph {
    Play,
    Stop,
    SidebarLeft,
    SidebarRight,
    PanelBottom,
    Plus,
    Minus,
    Chevron,
    ChevronDown,
    ChevronUpDown,
    DisclosureOpen,
    DisclosureClosed,
    Search,
    Filter,
    Folder,
    Project,
    SwiftFile,
    Storyboard,
    Assets,
    PropertyList,
    AppProduct,
    TestFile,
    Document,
    Package,
    Warning,
    Error,
    Continue,
    Pause,
    StepOver,
    StepInto,
    StepOut,
    Breakpoints,
    Home,
    Camera,
    Rotate,
    Hammer,
    Branch,
    Clock,
    Info,
    Help,
    Sliders,
    Ruler,
    ArrowCircle,
    Device,
    Magnet,
    Grid,
    Checkmark,
    Globe,
    Star,
    Heart,
    Person,
    Photo,
    Gear,
    Bell,
    Trash,
    Square,
    Circle,
};

/// Draws a glyph centred on (cx, cy) within a `size` square.
void drawGlyph(const Painter& painter, Glyph glyph, double cx, double cy, double size, Colour colour);

/// The icon of a file kind ("project", "folder", "swift", "storyboard", "assets", "plist", "app",
/// "test", "package", "error", "warning", "breakpoint", "file").
Glyph fileGlyph(std::string_view kind);
/// The colour a file kind's icon takes.
Colour fileColour(std::string_view kind);
/// The kind a file name implies from its extension (no extension: a folder).
std::string_view kindOfFile(std::string_view name);

/// A symbol named as in app code ("globe", "star.fill", "heart", "person", "photo", "gear" …).
Glyph symbolGlyph(std::string_view name);

}  // namespace screens
