#pragma once
// The interview questions of one set (`Global::interviewSet`), one at a time, with the
// reference answer hidden until the learner reveals it; the first reveal of an answer spends
// an answer view, and a revealed answer shows on every later visit. Paging wraps round at both
// ends, and the set remembers the question last shown. Its texts are Chinese only: the sets are
// offered by the Chinese menu alone.

#include <string>
#include <vector>

#include "engine/nodes/Scene.h"
#include "quiz/AnswerButtonRow.h"
#include "quiz/InterviewLayout.h"
#include "quiz/InterviewQuestion.h"

namespace engine {
class Label;
class Sprite;
class Touch;
}  // namespace engine

namespace quiz {

class SceanMianShiTi : public engine::Scene {
public:
    /// The buttons, left to right, below the question.
    static constexpr int kAnswerTag = AnswerButtonRow::kAnswerTag;
    static constexpr int kPreviousTag = AnswerButtonRow::kSecondTag;
    static constexpr int kNextTag = AnswerButtonRow::kThirdTag;
    /// The reference answer.
    static constexpr int kAnswerLabelTag = 12;

    static SceanMianShiTi* create();
    bool init() override;
    ~SceanMianShiTi() override;

    /// Reads the set, shows the question last shown in it and starts listening for touches.
    void initDataAndUI();

private:
    void addQuestionLabel();
    void addButtons();
    void addAnswerAndStatusLines();
    /// The remembered question, or the first when the set has changed below it.
    int startingQuestion() const;

    void showQuestion(int index);
    void showEmptySet();
    /// The caption with the views left; disabled when the shown answer is revealed or no view
    /// is left.
    void refreshAnswerButton();
    bool isShownAnswerOpen() const;

    void touchEnded(engine::Touch* touch);
    void leave();
    void revealAnswer();
    void showPrevious();
    void showNext();
    int setSize() const { return static_cast<int>(_questions.size()); }

    InterviewLayout _layout;
    std::string _sheet;
    std::vector<InterviewQuestion> _questions;
    /// 1-based index of the shown question.
    int _current = 1;

    engine::Sprite* _back = nullptr;
    engine::Label* _question = nullptr;
    engine::Label* _answerText = nullptr;
    /// The answer button, previous and next, with the status line.
    AnswerButtonRow _row;
};

}  // namespace quiz
