#pragma once
// Answering the questions of one category, one at a time, in groups of ten. The category's
// position and the right and wrong answers of its current group are stored, so a group can be
// left and continued later. A right answer earns points and takes the question out of the
// wrong-answer book; a wrong one puts it in. The end of a group opens the result.
//
// The random quiz is the same scene with another set of questions and nothing remembered; it
// overrides the hooks of the "round" section.

#include <string>
#include <vector>

#include "engine/nodes/Scene.h"
#include "quiz/AnswerLayout.h"
#include "quiz/Question.h"

namespace engine {
class Label;
class Sprite;
}  // namespace engine

namespace quiz {

class SceanDaTi : public engine::Scene {
public:
    static constexpr int kSubmitTag = 2;
    static constexpr int kShareTag = 3;

    static SceanDaTi* create();
    bool init() override;
    ~SceanDaTi() override;
    void onEnterTransitionDidFinish() override;

    /// Loads the questions and the counters, shows the current question and starts listening.
    void initDataAndUI();

protected:
    // ---- the round: what differs in the random quiz -----------------------------------------
    /// Fills the questions, the position, the group and the counters.
    virtual void loadRound();
    /// Remembers that question `position` is shown.
    virtual void storePosition(int position);
    /// Counts an answer (the counters are already updated in memory).
    virtual void storeCounters();
    /// The group is over: stores what must be stored and opens the result.
    virtual void finishGroup(int nextPosition);
    /// A round without a single question: true when the scene explains that and stays (the
    /// learner leaves by the back button); false to finish the empty group at once.
    virtual bool explainEmptyRound();
    virtual std::string shareCaption() const;
    virtual AnswerLayout layoutFor(float visibleWidth) const;

    /// Opens the result of the group with `mode` (0: a category's group, 1: the random quiz).
    void openResult(int mode) const;
    engine::Label* questionLabel() const;

    std::vector<Question> _questions;
    int _current = 1;
    int _groupStart = 1;
    int _groupEnd = 0;
    int _rightCount = 0;
    int _wrongCount = 0;

private:
    void addButtons();
    void addLabels();
    void showQuestion(int position);
    void fadeInText(engine::Label* label, const std::string& text) const;
    std::string counterText() const;
    void touchEnded(engine::Vec2 location);
    bool keyPressed(const std::string& key);
    void backTouched();
    void submitButtonTouched();
    void submitTouched();
    void showSubmitPrompt();
    void answer();
    void optionTouched(int line);
    void setSubmitEnabled(bool enabled);
    bool isSubmitEnabled() const;
    engine::Label* optionLine(int line) const;
    int selectedCount() const;

    AnswerLayout _layout;
    std::string _sheet;
    QuestionKind _kind = kSingleChoice;
    bool _finishWhenEntered = false;  // the group was over before the scene was shown

protected:
    bool _finished = false;  // no question is shown: only the back button answers
};

}  // namespace quiz
