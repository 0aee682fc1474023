#include "animation/TipLayout.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <iterator>
#include <optional>
#include <span>

#include "engine/text/LineBreaker.h"
#include "engine/text/TextRasterizer.h"

namespace animation {

namespace {

// ---- the layout tables -------------------------------------------------------------------------

struct VariantPlacement {
    engine::Vec2 offset;  ///< subtracted from the target point to give the bubble's bottom-left corner
    engine::Vec2 text;    ///< the text label's position inside the bubble
};

struct BubbleLayout {
    int widths[3];  ///< visible widths the row serves; 0 fills unused places
    float limitFactor;
    float xLimit;
    float yLimit;
    VariantPlacement variants[4];  ///< indexed by `BubbleVariant`
};

constexpr BubbleLayout kBubbleLayouts[] = {
    {{2048, 2224, 2388}, 2, 600, 400,
     {{{-58, 350}, {80, 140}}, {{-48, 0}, {78, 136}}, {{680, 350}, {32, 140}}, {{690, -20}, {32, 142}}}},
    {{2688}, 2, 521, 400,
     {{{-58, 350}, {80, 138}}, {{-48, -24}, {78, 136}}, {{680, 350}, {32, 140}}, {{690, -20}, {32, 142}}}},
    {{2436}, 2, 545, 400,
     {{{-58, 350}, {80, 140}}, {{-48, -24}, {78, 136}}, {{680, 350}, {32, 140}}, {{690, -20}, {32, 142}}}},
    {{2208}, 2, 765, 460,
     {{{-58, 350}, {80, 140}}, {{-48, -24}, {78, 136}}, {{680, 350}, {32, 140}}, {{690, -20}, {32, 142}}}},
    {{1792}, 2, 504, 200,
     {{{-58, 290}, {61, 110}}, {{-48, -14}, {60, 112}}, {{560, 290}, {20, 112}}, {{560, -20}, {20, 112}}}},
    {{1334}, 1, 799, 460,
     {{{-40, 210}, {49, 81}}, {{-40, -10}, {50, 84}}, {{406, 222}, {16, 80}}, {{402, -10}, {15, 84}}}},
    {{1136}, 1, 765, 460,
     {{{-40, 175}, {41, 69}}, {{-25, 0}, {41, 69}}, {{360, 185}, {17, 67}}, {{360, -5}, {17, 70}}}},
};
constexpr BubbleLayout kOtherBubbleLayout = {
    {}, 1, 765, 460,
    {{{-29, 175}, {40, 70}}, {{-24, 0}, {39, 68}}, {{340, 175}, {16, 70}}, {{345, -10}, {16, 71}}}};

/// Offsets of the tip button's parts from the text label's place in the table.
struct ButtonLayout {
    int widths[3];
    engine::Vec2 background;
    engine::Vec2 label;
};

constexpr ButtonLayout kButtonLayouts[] = {
    {{2048, 2224, 2388}, {416, -122}, {417, -165}},
    {{2208}, {416, -122}, {418, -166}},
    {{2436}, {418, -124}, {420, -168}},
    {{2688}, {418, -122}, {420, -166}},
    {{1792}, {336, -98}, {338, -134}},
    {{1334}, {240, -72}, {242, -101}},
    {{1136}, {206, -60}, {207, -82}},
};
constexpr ButtonLayout kOtherButtonLayout = {{}, {173, -46}, {174, -67}};

/// The row of `rows` that serves `width`, or `other`.
template <typename Row>
const Row& rowForWidth(std::span<const Row> rows, const Row& other, int width) {
    for (const Row& row : rows)
        for (int w : row.widths)
            if (w != 0 && w == width) return row;
    return other;
}

// ---- choosing the variant the step asks for ----------------------------------------------------

/// Targets at these design x positions always get the same picture, whatever their height.
constexpr float kAboveLeftDesignX = 377;
constexpr float kBelowRightDesignX = 738;

/// Low targets on wide screens get the bubble above them (placement 2): a target at most
/// `maxY` high on a screen at least `minWidth` wide.
struct LowTargetRule {
    int minWidth;
    int maxY;
};
constexpr LowTargetRule kLowTargetRules[] = {{1792, 269}, {2208, 299}};

struct TipTarget {
    int x;
    int y;
    int width;
    bool preferAbove;
    state::DesignScale scale;
    const BubbleLayout& layout;
};

BubbleVariant automaticVariant(const TipTarget& t) {
    if (t.x == static_cast<int>(t.scale.sx * kAboveLeftDesignX)) return BubbleVariant::AboveLeft;
    if (t.x == static_cast<int>(t.scale.sy * kBelowRightDesignX)) return BubbleVariant::BelowRight;
    if (t.preferAbove) return BubbleVariant::AboveRight;
    // The limits grow with the screen; the bubble goes to whichever side keeps it on screen.
    const bool roomOnTheRight = static_cast<float>(t.x) <= t.layout.limitFactor * t.layout.xLimit;
    const bool roomBelow = static_cast<float>(t.y) >= t.layout.limitFactor * t.layout.yLimit;
    if (roomBelow) return roomOnTheRight ? BubbleVariant::BelowRight : BubbleVariant::BelowLeft;
    return roomOnTheRight ? BubbleVariant::AboveRight : BubbleVariant::AboveLeft;
}

BubbleVariant aboveWhenLow(const TipTarget& t) {
    for (const LowTargetRule& rule : kLowTargetRules)
        if (t.y <= rule.maxY && t.width >= rule.minWidth) return BubbleVariant::AboveRight;
    return BubbleVariant::BelowRight;
}

using VariantRule = BubbleVariant (*)(const TipTarget&);
/// Indexed by the step's placement: 0 automatic, 1 ... 4 forced.
constexpr VariantRule kPlacementRules[] = {
    automaticVariant,
    [](const TipTarget&) { return BubbleVariant::AboveRight; },
    aboveWhenLow,
    [](const TipTarget&) { return BubbleVariant::BelowLeft; },
    [](const TipTarget&) { return BubbleVariant::AboveLeft; },
};

BubbleVariant askedVariant(const TipTarget& target, int placement) {
    constexpr int kRuleCount = static_cast<int>(std::size(kPlacementRules));
    // NOTE: placements outside 0 ... 4 do not occur in the course; they choose automatically.
    const int rule = placement >= 0 && placement < kRuleCount ? placement : 0;
    return kPlacementRules[rule](target);
}

/// When the asked side does not work, the other sides in the order that moves the bubble
/// least: the other side horizontally, then vertically, then both.
constexpr std::array<std::array<BubbleVariant, 3>, 4> kAlternatives{{
    {BubbleVariant::BelowLeft, BubbleVariant::AboveRight, BubbleVariant::AboveLeft},
    {BubbleVariant::AboveLeft, BubbleVariant::BelowRight, BubbleVariant::BelowLeft},
    {BubbleVariant::BelowRight, BubbleVariant::AboveLeft, BubbleVariant::AboveRight},
    {BubbleVariant::AboveRight, BubbleVariant::BelowLeft, BubbleVariant::BelowRight},
}};

// ---- keeping the bubble where it can be read ----------------------------------------------------

/// A bubble may slide this share of its size along the edge it meets and still point at its
/// target; beyond that another side is tried first.
constexpr float kSmallShift = 0.25f;

float shiftInto(float low, float high, float areaLow, float areaHigh) {
    if (high - low > areaHigh - areaLow) return areaLow - low;
    if (low < areaLow) return areaLow - low;
    if (high > areaHigh) return areaHigh - high;
    return 0;
}

engine::Rect movedInto(const engine::Rect& rect, const engine::Rect& area) {
    const float dx = shiftInto(rect.minX(), rect.maxX(), area.minX(), area.maxX());
    const float dy = shiftInto(rect.minY(), rect.maxY(), area.minY(), area.maxY());
    return {rect.minX() + dx, rect.minY() + dy, rect.size.width, rect.size.height};
}

bool inside(const engine::Rect& rect, const engine::Rect& area) {
    constexpr float kRounding = 0.5f;
    return rect.minX() >= area.minX() - kRounding && rect.maxX() <= area.maxX() + kRounding &&
           rect.minY() >= area.minY() - kRounding && rect.maxY() <= area.maxY() + kRounding;
}

bool coversAny(const engine::Rect& rect, const std::vector<engine::Rect>& keepClear) {
    return std::any_of(keepClear.begin(), keepClear.end(),
                       [&](const engine::Rect& r) { return !engine::intersectionOf(rect, r).isEmpty(); });
}

struct Candidate {
    BubbleVariant variant;
    engine::Rect settled;  ///< after any move into the visible area
    float shift;           ///< how far it was moved, as a share of the bubble's size
};

Candidate candidateFor(BubbleVariant variant, const TipScreen& screen, const TipRequest& request,
                       const BubbleLayout& layout) {
    const VariantPlacement& place = layout.variants[static_cast<int>(variant)];
    const engine::Vec2 corner{std::trunc(request.location.x) - place.offset.x,
                              std::trunc(request.location.y) - place.offset.y + kTipRise};
    const engine::Rect natural{corner.x, corner.y, screen.bubble.width, screen.bubble.height};
    const engine::Rect settled = screen.visibleArea.isEmpty() ? natural : movedInto(natural, screen.visibleArea);
    const float shift = std::max(std::abs(settled.minX() - natural.minX()) / std::max(screen.bubble.width, 1.0f),
                                 std::abs(settled.minY() - natural.minY()) / std::max(screen.bubble.height, 1.0f));
    return {variant, settled, shift};
}

/// The bubble moved on, away from its target, just far enough to uncover what it covers; nothing
/// when that takes it off the visible area.
std::optional<engine::Rect> pushedClear(engine::Rect rect, BubbleVariant variant, const TipScreen& screen,
                                        const std::vector<engine::Rect>& keepClear) {
    const bool below = variant == BubbleVariant::BelowRight || variant == BubbleVariant::BelowLeft;
    const bool right = variant == BubbleVariant::BelowRight || variant == BubbleVariant::AboveRight;
    constexpr int kMostPushes = 4;
    for (int i = 0; i < kMostPushes; ++i) {
        engine::Rect covered;
        for (const engine::Rect& r : keepClear)
            if (!engine::intersectionOf(rect, r).isEmpty()) covered = engine::unionOf(covered, r);
        if (covered.isEmpty()) return rect;
        const float dx = right ? covered.maxX() - rect.minX() : covered.minX() - rect.maxX();
        const float dy = below ? covered.minY() - rect.maxY() : covered.maxY() - rect.minY();
        const engine::Rect sideways{rect.minX() + dx, rect.minY(), rect.size.width, rect.size.height};
        const engine::Rect upOrDown{rect.minX(), rect.minY() + dy, rect.size.width, rect.size.height};
        const auto fits = [&](const engine::Rect& r) { return screen.visibleArea.isEmpty() || inside(r, screen.visibleArea); };
        if (std::abs(dx) <= std::abs(dy) && fits(sideways)) rect = sideways;
        else if (fits(upOrDown)) rect = upOrDown;
        else if (fits(sideways)) rect = sideways;
        else return std::nullopt;
    }
    return std::nullopt;
}

Candidate chooseCandidate(const TipScreen& screen, const TipRequest& request, const BubbleLayout& layout,
                          BubbleVariant asked) {
    std::vector<Candidate> candidates{candidateFor(asked, screen, request, layout)};
    for (BubbleVariant other : kAlternatives[static_cast<std::size_t>(asked)])
        candidates.push_back(candidateFor(other, screen, request, layout));
    const auto clear = [&](const Candidate& c) { return !coversAny(c.settled, request.keepClear); };
    for (const Candidate& c : candidates)
        if (c.shift <= kSmallShift && clear(c)) return c;
    // Nudged a little further from the target before it is turned to another side.
    for (const Candidate& c : candidates)
        if (c.shift <= kSmallShift)
            if (auto pushed = pushedClear(c.settled, c.variant, screen, request.keepClear)) return {c.variant, *pushed, c.shift};
    for (const Candidate& c : candidates)
        if (clear(c)) return c;
    for (const Candidate& c : candidates)
        if (auto pushed = pushedClear(c.settled, c.variant, screen, request.keepClear)) return {c.variant, *pushed, c.shift};
    return candidates.front();
}

// ---- the text inside the bubble ------------------------------------------------------------------

/// Margins of the text area, as shares of the bubble's height.
constexpr float kTextMargin = 0.08f;
constexpr float kGapAboveButton = 0.04f;

engine::Rect textAreaOf(const TipScreen& screen, const VariantPlacement& place, engine::Vec2 buttonBackground,
                        bool withButton) {
    const float h = screen.bubble.height;
    const float top = h * (1 - kTextMargin);
    const float bottom = withButton ? buttonBackground.y + screen.button.height + h * kGapAboveButton : h * kTextMargin;
    return {place.text.x, bottom, screen.bubble.width - place.text.x, std::max(top - bottom, 0.0f)};
}

/// The largest font, from the subtitle's own down to the smallest allowed, at which the text
/// fits `height`; the smallest when none does.
std::pair<float, float> fittingFont(float fontSize, float height, const MeasureText& measure) {
    const float smallest = std::ceil(fontSize * kSmallestTipFont);
    float size = fontSize;
    float textHeight = measure(size);
    while (textHeight > height && size - 1 >= smallest) {
        size -= 1;
        textHeight = measure(size);
    }
    return {size, textHeight};
}

}  // namespace

TipPlacement layOutTip(const TipScreen& screen, const TipRequest& request, const MeasureText& measure) {
    const int width = static_cast<int>(screen.visible.width);
    const BubbleLayout& layout = rowForWidth<BubbleLayout>(kBubbleLayouts, kOtherBubbleLayout, width);
    const TipTarget target{static_cast<int>(request.location.x), static_cast<int>(request.location.y), width,
                           request.preferAbove, screen.scale, layout};
    const Candidate chosen = chooseCandidate(screen, request, layout, askedVariant(target, request.placement));
    const VariantPlacement& place = layout.variants[static_cast<int>(chosen.variant)];
    const ButtonLayout& button = rowForWidth<ButtonLayout>(kButtonLayouts, kOtherButtonLayout, width);

    TipPlacement out;
    out.variant = chosen.variant;
    out.bubble = chosen.settled;
    out.buttonBackground = place.text + button.background;
    out.buttonLabel = place.text + button.label;
    out.textArea = textAreaOf(screen, place, out.buttonBackground, request.withButton);
    std::tie(out.fontSize, out.textHeight) = fittingFont(screen.fontSize, out.textArea.size.height, measure);
    out.text = {place.text.x, out.textArea.minY() + out.textArea.size.height / 2};
    out.textFits = out.textHeight <= out.textArea.size.height;
    out.onScreen = screen.visibleArea.isEmpty() || inside(out.bubble, screen.visibleArea);
    out.keepsClear = !coversAny(out.bubble, request.keepClear);
    return out;
}

float wrappedTextHeight(const std::string& text, const std::string& fontName, float fontSize, float width) {
    engine::TextRasterizer* rasterizer = engine::TextRasterizer::get();
    if (!rasterizer) return 0;
    const engine::FontSpec font{fontName, fontSize};
    const engine::LineBreaker breaker(width, [&](const std::string& line) { return rasterizer->measureWidth(line, font); });
    const auto lines = static_cast<float>(breaker.lines(text).size());
    return std::ceil(rasterizer->lineHeight(font) * lines);
}

}  // namespace animation
