/*
 * Holds two families of layout tables, one for the answering scenes and one for the wrong-answer
 * book, and turns the row that layoutRowFor picks for a width into an AnswerLayout. Each family
 * has a tablet row in 1024-grid units, a row per exact width, and a fallback. The two fallbacks
 * hold the same numbers, and half of the exact-width rows match between the families; the rest
 * differ in a few fonts, spacings and positions.
 */
#include "quiz/AnswerLayout.h"

#include "quiz/LayoutTable.h"

namespace quiz {

namespace {

// One row of a layout table, for the width it names (0 for the tablet and the "any other"
// rows). A tablet row is in 1024-grid units.
struct Row {
    float width;
    float scale;  // 0: the tablet factor
    float questionFont, smallFont, optionSpacing;
    engine::Size labelSize;
    engine::Vec2 question, firstOption, submit, backHome;
};

// Its positions and spacing match the 1334 row; only the fonts and the label width differ, and
// everything is then multiplied by the tablet factor.
constexpr Row kAnswerTablet = {0, 0, 24, 20, 80, {780, 68}, {170, 684}, {170, 516}, {170, 106}, {88, 670}};
constexpr Row kAnswerRows[] = {
    {2688, 2, 54, 48, 130, {2100, 136}, {400, 1080}, {400, 820}, {400, 120}, {200, 1046}},
    {2436, 2, 48, 42, 130, {1860, 136}, {400, 1020}, {400, 760}, {400, 120}, {200, 986}},
    {2388, 2, 48, 42, 130, {1860, 136}, {400, 1440}, {400, 1140}, {400, 200}, {200, 1411}},
    {2224, 2, 48, 42, 130, {1860, 136}, {360, 1440}, {360, 1140}, {360, 200}, {180, 1411}},
    {2208, 2, 44, 40, 130, {1760, 136}, {300, 1128}, {300, 860}, {300, 212}, {160, 1100}},
    {1792, 1, 38, 32, 90, {988, 120}, {270, 720}, {270, 516}, {270, 60}, {150, 695}},
    {1334, 1, 28, 26, 80, {1060, 68}, {170, 684}, {170, 516}, {170, 106}, {88, 670}},
    {960, 1, 23, 20, 70, {790, 68}, {130, 584}, {130, 446}, {130, 106}, {65, 570}},
};
constexpr Row kAnswerOther = {0, 1, 26, 25, 70, {890, 68}, {150, 584}, {150, 446}, {150, 106}, {75, 570}};

constexpr Row kBookTablet = {0, 0, 26, 22, 80, {780, 68}, {150, 684}, {150, 516}, {150, 106}, {75, 670}};
constexpr Row kBookRows[] = {
    {2688, 2, 54, 48, 130, {2100, 136}, {400, 1080}, {400, 820}, {400, 120}, {200, 1046}},
    {2436, 2, 48, 42, 130, {1860, 136}, {400, 1020}, {400, 740}, {400, 132}, {200, 990}},
    {2388, 2, 48, 42, 130, {1860, 136}, {400, 1440}, {400, 1140}, {400, 200}, {200, 1411}},
    {2224, 2, 48, 42, 130, {1860, 136}, {360, 1440}, {360, 1140}, {360, 200}, {180, 1411}},
    {2208, 2, 48, 42, 150, {1760, 136}, {300, 1168}, {300, 832}, {300, 212}, {150, 1140}},
    {1792, 1, 38, 32, 90, {1500, 120}, {270, 720}, {270, 516}, {270, 60}, {150, 693}},
    {1334, 1, 28, 26, 80, {1060, 68}, {170, 684}, {170, 516}, {170, 106}, {88, 670}},
    {960, 1, 20, 18, 60, {760, 68}, {140, 584}, {170, 426}, {170, 106}, {70, 570}},
};
constexpr Row kBookOther = {0, 1, 26, 25, 70, {890, 68}, {150, 584}, {150, 446}, {150, 106}, {75, 570}};

AnswerLayout scaled(const Row& row, float factor) {
    AnswerLayout layout;
    // Tablet rows take the factor itself as their scale. Other rows arrive with factor 1 and keep
    // their own 1 or 2, so the lengths below stay as written.
    layout.scale = row.scale == 0 ? factor : row.scale;
    layout.questionFont = row.questionFont * factor;
    layout.smallFont = row.smallFont * factor;
    layout.optionSpacing = row.optionSpacing * factor;
    layout.labelSize = {row.labelSize.width * factor, row.labelSize.height * factor};
    // With a factor of 2, the tablet's question point (170, 684) becomes (340, 1368), just as its
    // question font 24 becomes 48 above.
    layout.question = row.question * factor;
    layout.firstOption = row.firstOption * factor;
    layout.submit = row.submit * factor;
    layout.backHome = row.backHome * factor;
    return layout;
}

}  // namespace

AnswerLayout answerLayoutFor(float visibleWidth) {
    const auto [row, factor] = layoutRowFor(visibleWidth, kAnswerTablet, kAnswerRows, kAnswerOther);
    return scaled(*row, factor);
}

// Same selection as answerLayoutFor, over the book's tables.
AnswerLayout bookLayoutFor(float visibleWidth) {
    const auto [row, factor] = layoutRowFor(visibleWidth, kBookTablet, kBookRows, kBookOther);
    return scaled(*row, factor);
}

}  // namespace quiz
