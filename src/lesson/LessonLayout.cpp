/*
 * Builds the lesson player's layout from tables matched by exact screen width, each falling back
 * to its own "other" row for widths it lacks. forScreen reads the design scale, then the screen
 * row (sheet suffix, content offset, letterbox), then the panel row (sizes and positions of the
 * control-panel items), and finally sizes the bars. That last step reads bottomBarHeight and
 * shareAt, which readPanelRow writes, so the order is required. visibleContentArea later turns the
 * letterbox bars and the content offset back into the region the learner sees.
 */
#include "lesson/LessonLayout.h"

#include <algorithm>
#include <cmath>

#include "state/Global.h"

namespace lesson {

namespace {

// Only this screen class gets a vertical content offset and letterbox bars; every other class
// keeps y at 0 and no bars.
constexpr int kTabletClass = 3;

// A zero in the three bar fields selects the fallback given in its own comment, so zero cannot be
// used as a real bar height or position.
struct ScreenRow {
    float width;
    const char* sheetSuffix;
    float offsetX;
    float offsetY;          // for tablets only; kScaledHundred: 100 design units scaled by sy
    float lowerBarHeight;   // letterbox bar at the bottom; 0: the content layer's whole y
    float upperBarHeight;   // letterbox bar at the top; 0: the common one
    float upperBarY;        // 0: at the top edge
};
// Negative, so it never equals a real offset; placeContent compares it with ==.
constexpr float kScaledHundred = -1;
constexpr float kCommonUpperBar = 202;

// Widths are compared with == against the screen's width, so a width off by a fraction matches no
// row.
constexpr ScreenRow kScreens[] = {
    {2048, "-hd", 0, kScaledHundred, 0, 0, 0},
    {2224, "-hd", 0, 205, 205, 205, 1460},
    {2388, "-hd", 0, 161, 161, 161, 1507},
    {2436, "-hd", 220, 0, 0, 0, 0},
    {2688, "-hd", 244, 0, 0, 0, 0},
    {1792, "1792", 161, 0, 0, 0, 0},
    {2208, "-hd", 0, 0, 0, 0, 0},
    {1334, "1334", 0, 0, 0, 0, 0},
    {1024, "", 0, kScaledHundred, 0, 0, 0},
};
// Used for any width not listed above: no offset, empty sheet suffix, and all-default bars.
constexpr ScreenRow kOtherScreen{0, "", 0, 0, 0, 0, 0};

struct PanelRow {
    float width;
    int trackLength, trackThickness;
    float messageFont;
    int messageHeight;
    float subtitleFont, nextFont, bottomBar;
    int panelHeight;
    engine::Vec2 track, exit, knob, share, subtitleSwitch, modeSwitch, question;
};

// The widths here are matched independently of kScreens, so a width can have a panel row without a
// screen row or the reverse.
constexpr PanelRow kPanels[] = {
    {2048, 1100, 80, 32, 60, 36, 44, 160, 232, {192, 1376}, {92, 1440}, {232, 1418}, {1432, 1440}, {1592, 1440}, {1752, 1440}, {1912, 1440}},
    {2388, 1380, 80, 32, 60, 37, 44, 160, 232, {230, 1512}, {120, 1576}, {272, 1554}, {1760, 1576}, {1924, 1576}, {2088, 1576}, {2252, 1576}},
    {2224, 1220, 80, 32, 60, 37, 44, 160, 232, {230, 1512}, {120, 1576}, {272, 1554}, {1600, 1576}, {1764, 1576}, {1928, 1576}, {2092, 1576}},
    {1024, 630, 40, 16, 30, 15, 22, 60, 96, {96, 698}, {46, 730}, {116, 719}, {776, 730}, {842, 730}, {908, 730}, {974, 730}},
    {2688, 1150, 80, 35, 60, 37, 48, 160, 220, {480, 1088}, {360, 1155}, {520, 1131}, {1790, 1155}, {1960, 1155}, {2130, 1155}, {2300, 1155}},
    {2436, 1090, 80, 32, 60, 37, 48, 160, 220, {410, 978}, {310, 1038}, {450, 1018}, {1610, 1038}, {1780, 1038}, {1950, 1038}, {2120, 1038}},
    {1792, 750, 60, 28, 60, 28, 36, 120, 160, {330, 715}, {240, 768}, {340, 745}, {1180, 768}, {1300, 768}, {1420, 768}, {1540, 768}},
    {2208, 1220, 80, 32, 60, 39, 48, 160, 220, {200, 1088}, {100, 1148}, {240, 1128}, {1580, 1148}, {1750, 1148}, {1920, 1148}, {2090, 1148}},
    {1334, 720, 54, 22, 36, 22, 30, 96, 140, {120, 651}, {60, 691}, {120, 679}, {930, 691}, {1040, 691}, {1150, 691}, {1260, 691}},
    {960, 544, 40, 19, 30, 15, 25, 60, 80, {100, 578}, {44, 598}, {120, 598}, {704, 598}, {774, 598}, {844, 598}, {914, 598}},
};
constexpr PanelRow kOtherPanel{0, 640, 40, 19, 30, 18, 26, 80, 120, {100, 558}, {44, 588}, {120, 578}, {820, 588}, {900, 588}, {980, 588}, {1060, 588}};

// The wide phones draw their bars over the design area only, not under the rounded corners.
struct WidePhoneRow {
    float width;
    float barWidth;       // bw and pw
    float tipsBarWidth;   // tw
    float panelX;         // px
    float messageInset;   // adj
};
// Widths not listed get bars as wide as the screen, a panel at x 0 and no message inset.
constexpr WidePhoneRow kWidePhones[] = {
    {2436, 1996, 1996, 220, 220},
    {1792, 1470, 1470, 161, 161},
    {2688, 2200, 2208, 246, 244},
};

struct SubtitleWidthRow {
    float width;
    float textWidth;
};
// Consulted only below width 2048; wider screens all use kTabletSubtitleWidth.
constexpr SubtitleWidthRow kSubtitleWidths[] = {{1792, 430}, {1334, 320}};
constexpr float kTabletSubtitleWidth = 530;
constexpr float kOtherSubtitleWidth = 265;

// Linear search with exact equality that returns a reference into `rows` or to `other`. A result
// that is `other` lives only as long as that argument, so sizeBars reads textWidth within the same
// expression.
template <typename Row, std::size_t N>
const Row& rowFor(const Row (&rows)[N], const Row& other, float width) {
    for (const Row& row : rows)
        if (row.width == width) return row;
    return other;
}

// Null for any width that is not one of the wide phones.
const WidePhoneRow* widePhoneRow(float width) {
    for (const WidePhoneRow& row : kWidePhones)
        if (row.width == width) return &row;
    return nullptr;
}

// ox is always set, but y only on tablets, where kScaledHundred yields 100 * sy: with sy 0.5 that
// gives 50. On a tablet of width 2048 with sy 1 and height 1536, the lower bar is floor(100) = 100
// high, the upper bar is 202 high at y 1334. A tablet width missing from kScreens gets y 0, a
// lower bar 0 high and the common upper bar.
void placeContent(LessonLayout& layout, const ScreenRow& row) {
    layout.ox = row.offsetX;
    float y = 0;
    if (state::Global::screenClass() == kTabletClass)
        y = row.offsetY == kScaledHundred ? 100 * layout.sy : row.offsetY;
    layout.contentOffset = {row.offsetX, y};
    // Non-tablets return here, so letterboxBars stays empty for them.
    if (state::Global::screenClass() != kTabletClass) return;
    const float W = layout.screen.width, H = layout.screen.height;
    const float lower = row.lowerBarHeight > 0 ? row.lowerBarHeight : std::floor(y);
    const float upper = row.upperBarHeight > 0 ? row.upperBarHeight : kCommonUpperBar;
    const float upperY = row.upperBarY > 0 ? row.upperBarY : H - upper;
    layout.letterboxBars = {{0, 0, W, lower}, {0, upperY, W, upper}};
}

// A plain copy; sizeBars depends on bottomBarHeight and shareAt being set here first.
void readPanelRow(LessonLayout& layout, const PanelRow& row) {
    layout.trackLength = row.trackLength;
    layout.trackThickness = row.trackThickness;
    layout.messageFontSize = row.messageFont;
    layout.messageHeight = row.messageHeight;
    layout.subtitleFontSize = row.subtitleFont;
    layout.nextFontSize = row.nextFont;
    layout.bottomBarHeight = row.bottomBar;
    layout.panelHeight = row.panelHeight;
    layout.trackAt = row.track;
    layout.exitAt = row.exit;
    layout.knobAt = row.knob;
    layout.shareAt = row.share;
    layout.subtitleSwitchAt = row.subtitleSwitch;
    layout.modeSwitchAt = row.modeSwitch;
    layout.questionAt = row.question;
}

// For width 2048, bh is 160 and tw is 2048, so tipsLabelWidth is 2048 - 224 = 1824, and
// messageWidth is floor(44 + 2048 - 1432) = 660. For 2436 it is floor(44 + 2436 - 1610) - 220 =
// 650. keySpacing is 98 below 1792 and 140 from 1792 up.
void sizeBars(LessonLayout& layout) {
    const float W = layout.screen.width;
    const float bh = layout.bottomBarHeight;
    const WidePhoneRow* wide = widePhoneRow(W);
    layout.nextBarWidth = wide ? wide->barWidth : W;
    layout.panelWidth = layout.nextBarWidth;
    layout.tipsBarWidth = wide ? wide->tipsBarWidth : W;
    layout.tipsLabelWidth = layout.tipsBarWidth - 1.4f * bh;
    layout.panelX = wide ? wide->panelX : 0;
    layout.messageInset = wide ? wide->messageInset : 0;
    const float margin = W < 2048 ? 22 : 44;
    layout.messageWidth = std::floor(margin + W - layout.shareAt.x) - layout.messageInset;
    layout.subtitleWidth = W >= 2048 ? kTabletSubtitleWidth
                                     : rowFor(kSubtitleWidths, SubtitleWidthRow{0, kOtherSubtitleWidth}, W).textWidth;
    layout.keySpacing = W < 1792 ? 98 : 140;
}

}  // namespace

// A bar starting at or below y 0 counts as a bottom bar and raises the bottom; any other bar
// lowers the top. With no bars, the result is the whole screen shifted by minus the offset. With
// bars 100 and 202 high at 0 and 1334, and offset (0, 100), the result is (0, 0, W, 1234).
engine::Rect LessonLayout::visibleContentArea() const {
    float bottom = 0, top = screen.height;
    for (const engine::Rect& bar : letterboxBars) {
        if (bar.minY() <= 0) bottom = std::max(bottom, bar.maxY());
        else top = std::min(top, bar.minY());
    }
    return {-contentOffset.x, bottom - contentOffset.y, screen.width, top - bottom};
}

// The scale must be read before placeContent, which uses sy for the scaled offset.
LessonLayout LessonLayout::forScreen(const engine::Size& screen) {
    LessonLayout layout;
    layout.screen = screen;
    const state::DesignScale scale = state::Global::getScale();
    layout.sx = scale.sx;
    layout.sy = scale.sy;
    const ScreenRow& row = rowFor(kScreens, kOtherScreen, screen.width);
    layout.sheetSuffix = row.sheetSuffix;
    placeContent(layout, row);
    readPanelRow(layout, rowFor(kPanels, kOtherPanel, screen.width));
    sizeBars(layout);
    return layout;
}

}  // namespace lesson
