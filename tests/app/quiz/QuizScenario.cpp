/*
 * Builds JSON question records and whole quiz banks for test fixtures, and turns points of the
 * 1334 x 750 design space (y counted from the bottom) into "tap X Y" script lines in view pixels
 * (y counted from the top). The menu tiles sit in a grid of five columns and the scene buttons in
 * a row at design y 106. tapButtonFrom turns a button's bottom-left corner and width into its
 * centre, and every tap goes through tapDesign.
 */
#include "app/quiz/QuizScenario.h"

#include <cmath>

namespace testing_support {

namespace {

// The 1334 x 750 layout: the design space is the view, with y from the bottom.
constexpr float kScreenHeight = 750;
// Tile size and gaps of the category menu's grid. kGridX and kGridTop are the left and top edges
// of the first tile.
constexpr float kTileWidth = 190, kTileHeight = 120, kTileGap = 40;
constexpr float kGridX = 170, kGridTop = 600;
constexpr float kSmallButtonWidth = 200, kBigButtonWidth = 280, kButtonHeight = 60, kButtonGap = 20;
constexpr float kFirstOptionY = 516, kOptionSpacing = 80, kOptionHeight = 68;

// Taps the centre of a button whose bottom-left corner is (left, bottom). For firstButton, (170,
// 106, 200) gives (270, 136), which is the line "tap 270 614".
std::string tapButtonFrom(float left, float bottom, float width) {
    return tapDesign(left + width / 2, bottom + kButtonHeight / 2);
}

}  // namespace

nlohmann::json quizRecord(const std::string& text, const std::string& right, const std::vector<std::string>& tags,
                          const std::vector<std::string>& answers) {
    return {{"question", text}, {"answers", answers}, {"right", right}, {"tags", tags}};
}

nlohmann::json interviewRecord(const std::string& question, const std::string& answer) {
    return {{"question", question}, {"answer", answer}};
}

nlohmann::json oneCategoryQuiz(int questions) {
    nlohmann::json bank = nlohmann::json::array();
    // Each question has option 1 right and the single tag "语法", and takes quizRecord's default
    // options A to D.
    for (int i = 1; i <= questions; ++i) bank.push_back(quizRecord("Question " + std::to_string(i), "1", {"语法"}));
    // The other four banks are empty arrays, so this fixture has no English questions and no
    // interview records.
    return {{"quiz", bank},
            {"quiz-en", nlohmann::json::array()},
            {"mianShiTi1", nlohmann::json::array()},
            {"mianShiTi2", nlohmann::json::array()},
            {"mianShiTi3", nlohmann::json::array()}};
}

std::string tapDesign(float x, float y) {
    // std::lround rounds halves away from zero. The y is flipped, so design y 670 becomes view y
    // 80.
    return "tap " + std::to_string(std::lround(x)) + " " + std::to_string(std::lround(kScreenHeight - y)) + "\n";
}

std::string QuizTaps::menuTile(int tile) {
    // Tiles are 1-based and fill rows of five. Tile 7 is column 1, row 1: left 400, top 440,
    // centre (495, 380), which is the line "tap 495 370".
    const int column = (tile - 1) % 5, row = (tile - 1) / 5;
    const float left = kGridX + static_cast<float>(column) * (kTileWidth + kTileGap);
    const float top = kGridTop - static_cast<float>(row) * (kTileHeight + kTileGap);
    return tapDesign(left + kTileWidth / 2, top - kTileHeight / 2);
}

std::string QuizTaps::back() { return tapDesign(88, 670); }

std::string QuizTaps::option(int line) {
    return tapDesign(300, kFirstOptionY - static_cast<float>(line - 1) * kOptionSpacing + kOptionHeight / 2);
}

std::string QuizTaps::firstButton() { return tapButtonFrom(170, 106, kSmallButtonWidth); }

// Same row as firstButton, one gap to its right. Share is the wider button, so its centre is x
// 530.
std::string QuizTaps::share() { return tapButtonFrom(170 + kSmallButtonWidth + kButtonGap, 106, kBigButtonWidth); }

// Same left edge as share but the narrow width, so its centre is x 490.
std::string QuizTaps::bookRemove() { return tapButtonFrom(170 + kSmallButtonWidth + kButtonGap, 106, kSmallButtonWidth); }

std::string QuizTaps::bookNext() {
    // The third button of the row: left 610, centre x 710.
    return tapButtonFrom(170 + 2 * (kSmallButtonWidth + kButtonGap), 106, kSmallButtonWidth);
}

// The interview row starts at x 180, so Answer's centre is x 320. Previous and Next follow with
// gaps of 20 (centres 580 and 800).
std::string QuizTaps::interviewAnswer() { return tapButtonFrom(180, 106, kBigButtonWidth); }

std::string QuizTaps::interviewPrevious() { return tapButtonFrom(180 + kBigButtonWidth + kButtonGap, 106, kSmallButtonWidth); }

std::string QuizTaps::interviewNext() {
    return tapButtonFrom(180 + kBigButtonWidth + kSmallButtonWidth + 2 * kButtonGap, 106, kSmallButtonWidth);
}

// The result's buttons stand 0.015 W either side of the middle, 0.2 H up.
std::string QuizTaps::resultBack() { return tapButtonFrom(667 - 20.01f - kSmallButtonWidth, 150, kSmallButtonWidth); }

// Left 687.01, centre (787.01, 180), which is the line "tap 787 570". resultBack mirrors it to x
// 547.
std::string QuizTaps::resultContinue() { return tapButtonFrom(667 + 20.01f, 150, kSmallButtonWidth); }

}  // namespace testing_support
