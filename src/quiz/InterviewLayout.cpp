/*
 * Picks the interview scene's layout row for a width through layoutRowFor and scales it into an
 * InterviewLayout. Every length is multiplied by the returned factor, which is 1 for every
 * non-tablet row.
 */
#include "quiz/InterviewLayout.h"

#include "quiz/LayoutTable.h"

namespace quiz {

namespace {

struct Row {
    float width;  // 0: the tablet and the "any other" rows
    float scale;  // 0: the tablet factor
    float questionFont, smallFont;
    engine::Size labelSize;
    engine::Vec2 question, button, backHome;
};

// In 1024-grid units, multiplied by the tablet factor.
constexpr Row kTabletRow = {0, 0, 26, 22, {820, 410}, {150, 664}, {150, 106}, {75, 650}};
// 2688, 2388, 2224 and 2208 share one set of numbers. 2436 keeps it but sets the question, button
// and back button 120 lower.
constexpr Row kRows[] = {
    {2688, 2, 46, 38, {1740, 640}, {360, 1128}, {360, 212}, {176, 1100}},
    {2388, 2, 46, 38, {1740, 640}, {360, 1128}, {360, 212}, {176, 1100}},
    {2224, 2, 46, 38, {1740, 640}, {360, 1128}, {360, 212}, {176, 1100}},
    {2208, 2, 46, 38, {1740, 640}, {360, 1128}, {360, 212}, {176, 1100}},
    {2436, 2, 46, 38, {1740, 640}, {360, 1008}, {360, 92}, {176, 980}},
    {1792, 1, 36, 30, {1400, 390}, {270, 725}, {270, 80}, {150, 700}},
    {1334, 1, 28, 26, {1060, 390}, {180, 684}, {180, 106}, {88, 670}},
    {960, 1, 27, 24, {780, 300}, {150, 554}, {150, 106}, {75, 540}},
};
// Same fonts, label height and y values as the 960 row, with a label 910 wide and each x 5 or 10
// further right.
constexpr Row kOtherRow = {0, 1, 27, 24, {910, 300}, {160, 554}, {160, 106}, {80, 540}};

InterviewLayout scaled(const Row& row, float factor) {
    InterviewLayout layout;
    // A tablet row's scale is the factor itself; the other rows keep their own.
    layout.scale = row.scale == 0 ? factor : row.scale;
    layout.questionFont = row.questionFont * factor;
    layout.smallFont = row.smallFont * factor;
    layout.labelSize = {row.labelSize.width * factor, row.labelSize.height * factor};
    layout.question = row.question * factor;
    layout.button = row.button * factor;
    layout.backHome = row.backHome * factor;
    return layout;
}

}  // namespace

InterviewLayout interviewLayoutFor(float visibleWidth) {
    const auto [row, factor] = layoutRowFor(visibleWidth, kTabletRow, kRows, kOtherRow);
    return scaled(*row, factor);
}

}  // namespace quiz
