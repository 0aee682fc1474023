/*
 * Paints the modal sheet described by state "dialog", but only when it is an object. For kind
 * "newProject" it draws a fixed-size sheet and one of two pages chosen by "page": the template
 * grid with platform tabs, or the options form. Any other kind draws a generic dialog sized to its
 * title, optional message and fields. Every path ends in drawSheetButtons. Tabs, templates, fields
 * and buttons are marked on the canvas with "dialog." names so later passes can find them. Form
 * rows are drawn by drawFormField.
 */
#include "Dialog.h"

#include <algorithm>
#include <string>
#include <vector>

#include "Controls.h"
#include "FormField.h"
#include "IdeLayout.h"
#include "Json.h"
#include "Palette.h"

namespace screens {

using namespace palette;

namespace {

// kFieldHeight is one form row; drawFields adds an 8-pixel gap, so each row takes 36 pixels. The
// tile constants size the template grid.
constexpr Box kSheet{247, 70, 840, 540};  // the new-project sheet
constexpr double kGenericWidth = 480;
constexpr double kFieldHeight = 28;
constexpr double kTileWidth = 124;
constexpr double kTileHeight = 104;

// The platform tabs always come from this list; kTemplates is used only when the dialog has no
// "templates".
const std::vector<std::string> kPlatforms{"iOS", "macOS", "watchOS", "tvOS", "visionOS", "Multiplatform"};
const std::vector<std::string> kTemplates{"App",       "Document App",   "Game",          "Augmented Reality App",
                                          "Framework", "Static Library", "Swift Package", "Unit Testing Bundle"};

struct TemplateIcon {
    std::string_view name;
    Glyph glyph;
    Colour colour;
};

constexpr TemplateIcon kTemplateIcons[]{
    {"App", Glyph::Device, rgb(0x3d86f0)},
    {"Document App", Glyph::Document, rgb(0x4aa6e8)},
    {"Game", Glyph::Star, rgb(0x9b6cf0)},
    {"Augmented Reality App", Glyph::Globe, rgb(0x34b39a)},
    {"Framework", Glyph::Package, rgb(0xe0a040)},
    {"Static Library", Glyph::Package, rgb(0x9a9aa0)},
    {"Swift Package", Glyph::Package, rgb(0xf0703a)},
    {"Unit Testing Bundle", Glyph::TestFile, rgb(0x4f9d5a)},
};

// Searches linearly; an unknown name gets a grey fallback with the AppProduct glyph, and callers
// use the tile's own text rather than the returned name.
TemplateIcon templateIcon(const std::string& name) {
    for (const TemplateIcon& icon : kTemplateIcons)
        if (icon.name == name) return icon;
    return {"", Glyph::AppProduct, rgb(0x6a6f7a)};
}

// Used when the options page has no "fields" array. The product name and bundle identifier come
// from the title, so "HelloWorld" gives "com.example.HelloWorld". The last entry has an empty
// label and a boolean value, so it is drawn as a checkbox and marked by its "text".
nlohmann::json defaultOptions(const std::string& title) {
    return nlohmann::json::array({
        {{"label", "Product Name"}, {"value", title}},
        {{"label", "Team"}, {"value", "None"}, {"kind", "popup"}},
        {{"label", "Organization Identifier"}, {"value", "com.example"}},
        {{"label", "Bundle Identifier"}, {"value", "com.example." + title}, {"kind", "static"}},
        {{"label", "Interface"}, {"value", "SwiftUI"}, {"kind", "popup"}},
        {{"label", "Language"}, {"value", "Swift"}, {"kind", "popup"}},
        {{"label", "Storage"}, {"value", "None"}, {"kind", "popup"}},
        {{"label", ""}, {"value", true}, {"text", "Include Tests"}},
    });
}

// The whole screen is dimmed first, so the shadow, fill and border of the sheet all sit above the
// dimming.
void drawSheet(const Painter& painter, const Box& box) {
    painter.fill(geometry::kScreen, rgb(0x000000, 0.2));
    painter.shadow(box, 12, 24);
    painter.fillRound(box, 12, kPopup);
    painter.strokeRound(box, 12, 1, kHairline.withAlpha(0.2));
}

/// The buttons along the bottom of a sheet: the first at the left, the rest at the right, the
/// last one the default.
void drawSheetButtons(ScreenCanvas& canvas, const Box& strip, const std::vector<std::string>& buttons,
                      const std::string& disabled) {
    const Painter& painter = canvas.painter();
    // Buttons are walked from last to first, so the right-aligned ones stack leftwards from the
    // strip's right edge, 10 pixels apart.
    double right = strip.right();
    for (size_t i = buttons.size(); i-- > 0;) {
        // Each button is at least 86 wide, or its text width plus 28.
        const double width = std::max(86.0, painter.textWidth(buttons[i], fonts::kUi) + 28);
        // Only with three or more buttons does the first go to the left edge. For example,
        // ["Cancel","Previous","Next"] puts Next at the right, Previous left of it and Cancel at
        // strip.x, while a pair like Cancel/OK keeps both at the right.
        const bool leftmost = i == 0 && buttons.size() > 2;
        const Box button =
            leftmost ? Box{strip.x, strip.y, width, strip.h} : Box{right - width, strip.y, width, strip.h};
        if (!leftmost) right -= width + 10;
        const bool isDefault = i + 1 == buttons.size();
        drawButton(painter, button, buttons[i], isDefault ? ButtonStyle::Default : ButtonStyle::Normal);
        // A disabled button is only dimmed by a translucent overlay matched by its text; it is
        // still marked below.
        if (buttons[i] == disabled) painter.fillRound(button, 6, kPopup.withAlpha(0.55));
        canvas.mark("dialog.button:" + buttons[i], button);
    }
}

// Stacks rows 36 pixels apart from area.y; area.h does not limit how many rows are drawn.
void drawFields(ScreenCanvas& canvas, const Box& area, const nlohmann::json& fields, double labelWidth) {
    double y = area.y;
    for (const json::json& field : fields) {
        const Box control = drawFormField(canvas.painter(), Box{area.x, y, area.w, kFieldHeight}, labelWidth, field);
        const std::string label = json::text(field, "label");
        // The mark uses the control box that drawFormField returns, not the whole row, and falls
        // back to the field's "text" when the label is empty, as for checkboxes.
        canvas.mark("dialog.field:" + (label.empty() ? json::text(field, "text") : label), control);
        y += kFieldHeight + 8;
    }
}

void drawTemplatePage(ScreenCanvas& canvas, const nlohmann::json& dialog) {
    const Painter& painter = canvas.painter();
    const Box body = kSheet.inset(24, 20);
    painter.textIn(body.row(0, 24), "Choose a template for your new project:", fonts::kTitle, kTextStrong);

    // With no "platform", "iOS" is the selected tab; tabs are their text width plus 24 wide and 4
    // apart.
    const std::string platform = json::text(dialog, "platform", "iOS");
    const Box tabs = body.row(40, 28);
    double x = tabs.x;
    for (const std::string& name : kPlatforms) {
        const double width = painter.textWidth(name, fonts::kUi) + 24;
        const Box tab{x, tabs.y, width, tabs.h};
        if (name == platform) painter.fillRound(tab, 6, kRaisedHigh);
        painter.textIn(tab, name, fonts::kUi, name == platform ? kTextStrong : kText, Align::Centre);
        canvas.mark("dialog.platform:" + name, tab);
        x += width + 4;
    }
    drawSearchField(painter, Box{tabs.right() - 180, tabs.y + 2, 180, 24}, "", "Filter");
    painter.line(body.x, tabs.bottom() + 8, body.right(), tabs.bottom() + 8, 1, kHairline);

    drawSectionHeader(painter, Box{body.x - 10, tabs.bottom() + 16, body.w + 20, 24}, "Application");
    const std::vector<std::string> templates = json::texts(dialog, "templates", kTemplates);
    // With no "selected", the first template is selected; an empty list selects "".
    const std::string selected = json::text(dialog, "selected", templates.empty() ? "" : templates.front());
    // Counts how many 124-wide tiles with 12-pixel gaps fit, with the +12 allowing no gap after
    // the last. The body is 840 − 48 = 792 wide, so (792 + 12) / 136 = 5.9 gives 5 columns.
    const size_t columns = static_cast<size_t>((body.w + 12) / (kTileWidth + 12));
    const double top = tabs.bottom() + 50;
    for (size_t i = 0; i < templates.size(); ++i) {
        // Tile i goes in column i % columns and row i / columns, so with 5 columns i = 6 lands at
        // column 1, row 1.
        const Box tile{body.x + (kTileWidth + 12) * static_cast<double>(i % columns),
                       top + (kTileHeight + 12) * static_cast<double>(i / columns), kTileWidth, kTileHeight};
        const bool isSelected = templates[i] == selected;
        if (isSelected) painter.fillRound(tile, 8, kAccent.withAlpha(0.85));
        const TemplateIcon icon = templateIcon(templates[i]);
        const Box art{tile.centreX() - 26, tile.y + 10, 52, 52};
        painter.fillRound(art, 11, icon.colour);
        drawGlyph(painter, icon.glyph, art.centreX(), art.centreY(), 30, rgb(0xffffff));
        painter.paragraph(Box{tile.x + 4, tile.y + 68, tile.w - 8, 34}, templates[i], fonts::kSmall,
                          isSelected ? kTextStrong : kText, Align::Centre);
        canvas.mark("dialog.template:" + templates[i], tile);
    }
    // On the template page the button labelled "Previous" is always drawn dimmed; the options page
    // dims none.
    drawSheetButtons(canvas, Box{body.x, body.bottom() - 28, body.w, 28},
                     json::texts(dialog, "buttons", {"Cancel", "Previous", "Next"}), "Previous");
}

void drawOptionsPage(ScreenCanvas& canvas, const nlohmann::json& dialog, const std::string& title) {
    const Painter& painter = canvas.painter();
    const Box body = kSheet.inset(24, 20);
    painter.textIn(body.row(0, 24), "Choose options for your new project:", fonts::kTitle, kTextStrong);
    const json::json& given = json::at(dialog, "fields");
    // A "fields" array from the state replaces the default options entirely; anything else uses
    // the defaults built from the title.
    const nlohmann::json fields = given.is_array() ? given : defaultOptions(title);
    // The form is a 520-wide column starting 280 left of the body's centre, with 200-pixel labels.
    drawFields(canvas, Box{body.centreX() - 280, body.y + 70, 520, body.h - 120}, fields, 200);
    drawSheetButtons(canvas, Box{body.x, body.bottom() - 28, body.w, 28},
                     json::texts(dialog, "buttons", {"Cancel", "Previous", "Next"}), "");
}

void drawGenericDialog(ScreenCanvas& canvas, const nlohmann::json& dialog) {
    const Painter& painter = canvas.painter();
    const json::json& fields = json::at(dialog, "fields");
    const std::string message = json::text(dialog, "message");
    // When "fields" is not an array it adds no height and is not drawn.
    const double fieldsHeight = fields.is_array() ? (kFieldHeight + 8) * static_cast<double>(fields.size()) : 0;
    const double messageHeight = message.empty() ? 0 : 44;
    // The sum is the title area (24 + 24 + 12), the content, then the button gap, buttons and
    // bottom inset (16 + 28 + 20). No message with two fields gives 60 + 72 + 64 = 196.
    const double height = 24 + 24 + 12 + messageHeight + fieldsHeight + 16 + 28 + 20;
    // The dialog is centred horizontally and hangs just below the menu bar and toolbar.
    const Box box{geometry::kScreenWidth / 2 - kGenericWidth / 2, geometry::kMenuBarHeight + geometry::kToolbarHeight,
                  kGenericWidth, height};
    drawSheet(painter, box);
    const Box body = box.inset(20, 20);
    painter.textIn(body.row(0, 24), json::text(dialog, "title"), fonts::kUiBold, kTextStrong);
    // Content starts 34 below the body's top; a message gets a fixed 44-pixel paragraph.
    double y = body.y + 34;
    if (!message.empty()) {
        painter.paragraph(Box{body.x, y, body.w, messageHeight}, message, fonts::kSmall, kText);
        y += messageHeight;
    }
    if (fields.is_array()) drawFields(canvas, Box{body.x, y, body.w, fieldsHeight}, fields, 130);
    // The default Cancel/OK pair is only two buttons, so both are right-aligned.
    drawSheetButtons(canvas, Box{body.x, body.bottom() - 28, body.w, 28},
                     json::texts(dialog, "buttons", {"Cancel", "OK"}), "");
}

}  // namespace

void paintDialog(ScreenCanvas& canvas, const nlohmann::json& state) {
    const json::json& dialog = json::at(state, "dialog");
    if (!dialog.is_object()) return;
    // Any kind other than "newProject", including a missing one, gets the generic dialog.
    if (json::text(dialog, "kind") != "newProject") {
        drawGenericDialog(canvas, dialog);
        return;
    }
    drawSheet(canvas.painter(), kSheet);
    // Only page "options" draws the options page; any other value or no page draws the template
    // grid.
    if (json::text(dialog, "page", "template") == "options")
        drawOptionsPage(canvas, dialog, json::text(state, "title", "HelloWorld"));
    else
        drawTemplatePage(canvas, dialog);
}

}  // namespace screens
