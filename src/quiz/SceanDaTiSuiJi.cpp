/*
 * Runs the random quiz by overriding SceanDaTi's round hooks. It draws one set of questions,
 * treats all of them as a single group and stores neither the position nor the counters. Its
 * result opens in mode 1, and an empty draw leaves a message on screen instead of finishing.
 */
#include "quiz/SceanDaTiSuiJi.h"

#include "engine/base/Log.h"
#include "engine/text/Label.h"
#include "quiz/QuestionBank.h"
#include "state/Global.h"

namespace quiz {

namespace {

// The random quiz spaces its options a little wider on the smallest phones.
constexpr float kSmallPhoneWidth = 960;
constexpr float kSmallPhoneOptionSpacing = 75;

}  // namespace

SceanDaTiSuiJi* SceanDaTiSuiJi::create() { return engine::makeAutoreleased<SceanDaTiSuiJi>(); }

void SceanDaTiSuiJi::loadRound() {
    _questions = QuestionBank::fromSharedList().drawRandomQuiz();
    // A short draw is only logged; the quiz asks whatever was drawn.
    if (_questions.size() < QuestionBank::kGroupSize)
        engine::log::warning("quiz: the bank has only " + std::to_string(_questions.size()) +
                             " questions to draw from; the random quiz asks those");
    _current = 1;
    _groupStart = 1;
    // The whole draw is one group; an empty draw gives 0, so showQuestion(1) ends the round and
    // explainEmptyRound keeps the scene.
    _groupEnd = static_cast<int>(_questions.size());
    _rightCount = 0;
    _wrongCount = 0;
}

// Nothing of the random quiz is kept between visits.
void SceanDaTiSuiJi::storePosition(int) {}

void SceanDaTiSuiJi::storeCounters() {}

void SceanDaTiSuiJi::finishGroup(int) { openResult(1); }

bool SceanDaTiSuiJi::explainEmptyRound() {
    if (engine::Label* label = questionLabel())
        label->setString(state::Global::getInstance().isEnglish ? "There are no questions to draw yet."
                                                                 : "题库里还没有可以抽取的题目。");
    // Returning true leaves the scene finished, with only the back button working.
    return true;
}

// The caption is English in both languages.
std::string SceanDaTiSuiJi::shareCaption() const { return "Share"; }

AnswerLayout SceanDaTiSuiJi::layoutFor(float visibleWidth) const {
    AnswerLayout layout = answerLayoutFor(visibleWidth);
    // Only a visible width of exactly 960 changes the option spacing.
    if (visibleWidth == kSmallPhoneWidth) layout.optionSpacing = kSmallPhoneOptionSpacing;
    return layout;
}

}  // namespace quiz
