#pragma once
// The wrong-answer book: the questions of the bank that were last answered wrongly, one at a
// time. The learner steps through them, removes one, or reveals the right options of one,
// which spends an answer view the first time only; a revealed question stays revealed for good.

#include <array>
#include <string>
#include <vector>

#include "engine/nodes/Scene.h"
#include "quiz/AnswerButtonRow.h"
#include "quiz/AnswerLayout.h"
#include "quiz/Question.h"

namespace engine {
class Label;
class Sprite;
class Touch;
}  // namespace engine

namespace quiz {

class SceanCuoTi : public engine::Scene {
public:
    /// The buttons, left to right, below the options.
    static constexpr int kAnswerTag = AnswerButtonRow::kAnswerTag;
    static constexpr int kRemoveTag = AnswerButtonRow::kSecondTag;
    static constexpr int kNextTag = AnswerButtonRow::kThirdTag;

    static SceanCuoTi* create();
    bool init() override;
    ~SceanCuoTi() override;

    /// Shows the first question of the book and starts listening for touches.
    void initDataAndUI();

private:
    void collectBook();
    void addTitle();
    void addButtons();
    void addOptionLines();
    void listenForTouches();

    void showQuestion(int position);
    void showEmptyBook();
    void markRightOptions(const Question& question);
    /// Disabled when the shown question is revealed or no view is left.
    void refreshAnswerButton(const Question& question);

    void touchEnded(engine::Touch* touch);
    void leave();
    void revealAnswer();
    void removeShownQuestion();
    void showNextQuestion();

    AnswerLayout _layout;
    std::string _sheet;
    /// The book in bank order; each question carries its number in the bank.
    std::vector<Question> _book;
    /// 1-based position of the shown question in `_book`.
    int _current = 1;

    engine::Sprite* _back = nullptr;
    engine::Label* _title = nullptr;
    std::array<engine::Label*, Question::kOptionCount> _options{};
    /// Answer, Remove and Next, with the status line.
    AnswerButtonRow _row;
};

}  // namespace quiz
