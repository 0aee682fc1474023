/*
 * Runs a category's answering round. init builds the labels and buttons, and initDataAndUI loads
 * the round through the virtual hooks, shows the current position and routes touches and keys. A
 * selection is stored only as the option labels' colours, and whether submit is enabled only as
 * the submit button's opacity, so both are read back from the nodes. Each answer updates the
 * score, the counters and the wrong-answer mark in one storage batch, then advances. Stepping past
 * _groupEnd sets _finished and calls finishGroup, or defers it to onEnterTransitionDidFinish while
 * the scene is not yet running.
 */
#include "quiz/SceanDaTi.h"

#include <algorithm>
#include <set>

#include "animation/GlobalSceanView.h"
#include "engine/core/Director.h"
#include "engine/data/UserDefault.h"
#include "engine/input/Touch.h"
#include "engine/sprites/Sprite.h"
#include "navigation/SceneSheets.h"
#include "navigation/SceneTouches.h"
#include "quiz/QuestionBank.h"
#include "quiz/QuizLook.h"
#include "quiz/SceanShuaTi.h"
#include "quiz/SceanShuaTiResult.h"
#include "state/Format.h"
#include "state/Global.h"

namespace quiz {

namespace {

constexpr float kButtonWait = 0.5f;
constexpr float kButtonFade = 0.5f;
constexpr float kTextWait = 0.2f;
constexpr float kTextFade = 0.5f;
constexpr float kStatusGap = 15;  // times the layout scale, above the buttons
constexpr float kNarrowButtonScale = 0.9f;

state::Global& global() { return state::Global::getInstance(); }

float visibleWidth() { return engine::Director::getInstance()->getVisibleSize().width; }

// Picks the wording by whether the question has two or more right options, so a multiple-answer
// question asks for several selections.
const char* submitPrompt(bool manyRight, bool english) {
    if (manyRight)
        return english ? "Please select multiple answers before submitting" : "请选择多个答案之后再提交";
    return english ? "Please select at least one answer before submitting" : "请选择一个答案之后再提交";
}

}  // namespace

SceanDaTi* SceanDaTi::create() { return engine::makeAutoreleased<SceanDaTi>(); }

bool SceanDaTi::init() {
    if (!Scene::init()) return false;
    _layout = layoutFor(visibleWidth());
    _sheet = quizSheet("SceanTwoButtons", visibleWidth());
    navigation::addSheet(_sheet);
    animation::GlobalSceanView::getInstance()->addSceneBackground(this, false);
    addSlidingBackButton(this, _layout.backHome, _layout.scale);
    addLabels();
    addButtons();
    initDataAndUI();
    return true;
}

SceanDaTi::~SceanDaTi() { navigation::releaseSheet(_sheet); }

void SceanDaTi::addLabels() {
    engine::Label* question = makeTextLabel("", _layout.questionFont, _layout.labelSize, {0, 1},
                                            engine::TextHAlignment::Left, engine::TextVAlignment::Top, kTextGrey);
    question->setTag(kQuestionTag);
    question->setPosition(_layout.question);
    addChild(question);
    for (int i = 0; i < Question::kOptionCount; ++i) {
        engine::Label* line = makeTextLabel("", _layout.smallFont, _layout.labelSize, {0, 0},
                                            engine::TextHAlignment::Left, engine::TextVAlignment::Center, kUnselectedBlue);
        line->setTag(kFirstOptionTag + i);
        line->setPosition(_layout.firstOption.x, _layout.firstOption.y - static_cast<float>(i) * _layout.optionSpacing);
        addChild(line);
    }
}

void SceanDaTi::addButtons() {
    const bool english = global().isEnglish;
    engine::Sprite* submit = addCaptionedButton(this, "buttonBgSmall.png", kSubmitTag, _layout.submit,
                                                english ? "Submit" : "提交答案", _layout.smallFont);
    // Without the submit sprite, neither the share button nor the counter is added, because both
    // are placed relative to submit.
    if (!submit) return;
    // The fade ends at kDisabledOpacity rather than full opacity, so submit starts out disabled
    // until enough options are selected.
    fadeInAfter(submit, kButtonWait, kButtonFade, kDisabledOpacity);
    const engine::Vec2 sharePosition{nextButtonX(submit, _layout.scale), _layout.submit.y};
    engine::Sprite* share = addCaptionedButton(this, "buttonBgBig.png", kShareTag, sharePosition, shareCaption(),
                                               _layout.smallFont);
    if (share) fadeInAfter(share, kButtonWait, kButtonFade);
    if (visibleWidth() == 1792) {
        submit->setScale(kNarrowButtonScale);
        if (share) share->setScale(kNarrowButtonScale);
    }
    engine::Label* counter = makeTextLabel(counterText(), _layout.smallFont, {}, {0, 0}, engine::TextHAlignment::Left,
                                           engine::TextVAlignment::Center, kTextGrey);
    counter->setTag(kStatusTag);
    // The counter sits above the top of the submit button; at a layout scale of 2 the gap is 15 *
    // 2 = 30.
    counter->setPosition(_layout.submit.x,
                         _layout.submit.y + submit->getContentSize().height + kStatusGap * _layout.scale);
    addChild(counter);
}

void SceanDaTi::initDataAndUI() {
    loadRound();
    showQuestion(_current);
    // Touch locations are converted to this scene's node space before hit tests against its
    // children.
    navigation::listenForTouchEnds(this, [this](engine::Touch* touch) { touchEnded(convertToNodeSpace(touch->getLocation())); });
    navigation::listenForKeys(this, [this](const std::string& key) { return keyPressed(key); });
}

void SceanDaTi::onEnterTransitionDidFinish() {
    Scene::onEnterTransitionDidFinish();
    // Set only when showQuestion found the round already over while the scene was still being
    // built.
    if (!_finishWhenEntered) return;
    _finishWhenEntered = false;
    finishGroup(_current);
}

// ---- the round of a category -------------------------------------------------------------

void SceanDaTi::loadRound() {
    state::Global& g = global();
    _rightCount = g.groupCorrectCount(g.currentCategory);
    _wrongCount = g.groupWrongCount(g.currentCategory);
    _questions = QuestionBank::fromSharedList().questionsOf(g.currentCategoryName);
    // A stored position of 0 or less starts at the first question.
    _current = std::max(1, g.quizPosition(g.currentCategory));
    // The group containing the position: with a group size of 10, position 23 gives (22 / 10) * 10
    // + 1 = 21.
    _groupStart = (_current - 1) / QuestionBank::kGroupSize * QuestionBank::kGroupSize + 1;
    // Clipped to the question count, so with 25 questions the group is 21 to 25; an empty category
    // gives 0, which ends the round at once.
    _groupEnd = std::min(_groupStart + QuestionBank::kGroupSize - 1, static_cast<int>(_questions.size()));
}

void SceanDaTi::storePosition(int position) { global().setQuizPosition(global().currentCategory, position); }

void SceanDaTi::storeCounters() {
    state::Global& g = global();
    g.setGroupCorrectCount(g.currentCategory, _rightCount);
    g.setGroupWrongCount(g.currentCategory, _wrongCount);
}

void SceanDaTi::finishGroup(int nextPosition) {
    // The position and the zeroed counters are written inside one storage batch, like an answer.
    const engine::UserDefault::Batch oneGroup;
    // Past the category's last question the next visit starts again from the first.
    storePosition(nextPosition > static_cast<int>(_questions.size()) ? 1 : nextPosition);
    // Only the stored counters are reset; openResult still uses the in-memory _rightCount and
    // _wrongCount for this group's percentage.
    state::Global& g = global();
    g.setGroupCorrectCount(g.currentCategory, 0);
    g.setGroupWrongCount(g.currentCategory, 0);
    openResult(0);
}

// A category never stays on an empty round; showQuestion finishes it instead.
bool SceanDaTi::explainEmptyRound() { return false; }

std::string SceanDaTi::shareCaption() const { return global().isEnglish ? "Share" : "分享"; }

AnswerLayout SceanDaTi::layoutFor(float width) const { return answerLayoutFor(width); }

void SceanDaTi::openResult(int mode) const {
    const int answered = _rightCount + _wrongCount;
    SceanShuaTiResult* result = SceanShuaTiResult::create();
    // Integer percentage, truncated: 7 right of 9 gives 700 / 9 = 77; no answers gives 0 rather
    // than a division by zero.
    result->setPercentage(answered == 0 ? 0 : _rightCount * 100 / answered);
    result->setMode(mode);
    openScene(result);
}

// ---- showing a question ------------------------------------------------------------------

std::string SceanDaTi::counterText() const {
    return state::formatText(global().isEnglish ? "Correct: %d     Incorrect: %d" : "正确：%d     错误：%d", _rightCount,
                             _wrongCount);
}

void SceanDaTi::showQuestion(int position) {
    // Every new question starts with submit disabled; the option colours are reset below.
    setSubmitEnabled(false);
    // Restores the counters, replacing any submit prompt left in the status line.
    if (auto* counter = dynamic_cast<engine::Label*>(getChildByTag(kStatusTag))) counter->setString(counterText());
    if (position > _groupEnd) {
        _finished = true;
        // Only an explaining round stays here; otherwise the group is finished at once.
        if (_questions.empty() && explainEmptyRound()) return;
        // A scene being built cannot hand over yet: it finishes once it is shown.
        if (isRunning())
            finishGroup(position);
        else
            _finishWhenEntered = true;
        return;
    }
    // Stored before the question is shown, so a later visit resumes on this question.
    storePosition(position);
    const Question& question = _questions[static_cast<std::size_t>(position - 1)];
    _kind = question.kind();
    const bool english = global().isEnglish;
    // The denominator is the group's last position, not the group size: position 23 of the group
    // 21 to 25 reads [23/25].
    fadeInText(questionLabel(),
               state::formatText("[%d/%d] %s [%s]：", position, _groupEnd, question.text.c_str(),
                                 kindLabel(_kind, english).c_str()));
    for (int line = 1; line <= Question::kOptionCount; ++line) {
        engine::Label* label = optionLine(line);
        // The colour is the selection, so resetting it clears the previous question's choices.
        label->setColor(kUnselectedBlue);
        fadeInText(label, question.optionLine(line));
    }
}

void SceanDaTi::fadeInText(engine::Label* label, const std::string& text) const {
    // A missing label is skipped silently.
    if (!label) return;
    label->setString(text);
    // Stops a fade still running from the previous text.
    label->stopAllActions();
    fadeInAfter(label, kTextWait, kTextFade);
}

// ---- touches -------------------------------------------------------------------------------

void SceanDaTi::touchEnded(engine::Vec2 location) {
    // Back is tested before _finished, so it still works once the round is over.
    if (hitsCentred(getChildByTag(kBackTag), location)) {
        backTouched();
        return;
    }
    if (_finished) return;
    if (hitsFromCorner(getChildByTag(kSubmitTag), location)) {
        submitButtonTouched();
        return;
    }
    if (hitsFromCorner(getChildByTag(kShareTag), location)) {
        global().playEffect(kClickSound);
        // Shares the text of the question currently shown.
        animation::GlobalSceanView::getInstance()->shareApp(_questions[static_cast<std::size_t>(_current - 1)].text);
        return;
    }
    for (int line = 1; line <= Question::kOptionCount; ++line) {
        const engine::Label* label = optionLine(line);
        // Lines without text belong to options the question lacks and ignore touches.
        if (!label->getString().empty() && hitsFromCorner(label, location)) {
            optionTouched(line);
            return;
        }
    }
}

// Esc is the back button, 1 to 4 the option lines and Enter the submit button.
bool SceanDaTi::keyPressed(const std::string& key) {
    if (key == "escape") {
        backTouched();
        return true;
    }
    // Unhandled keys return false.
    if (_finished) return false;
    if (key == "enter") {
        submitButtonTouched();
        return true;
    }
    // Only a single character counts; a non-digit gives a number outside 1 to 4 and is rejected
    // below.
    const int line = key.size() == 1 ? key[0] - '0' : 0;
    if (line < 1 || line > Question::kOptionCount || optionLine(line)->getString().empty()) return false;
    optionTouched(line);
    return true;
}

void SceanDaTi::backTouched() {
    global().playEffect(kClickSound);
    // Stops pending callbacks before the scene is replaced.
    unscheduleAllCallbacks();
    openScene(SceanShuaTi::create());
}

void SceanDaTi::submitButtonTouched() {
    global().playEffect(kClickSound);
    submitTouched();
}

void SceanDaTi::submitTouched() {
    if (isSubmitEnabled())
        answer();
    else
        showSubmitPrompt();
}

void SceanDaTi::showSubmitPrompt() {
    const Question& question = _questions[static_cast<std::size_t>(_current - 1)];
    auto* counter = dynamic_cast<engine::Label*>(getChildByTag(kStatusTag));
    if (!counter) return;
    // The prompt stays until showQuestion or an adequate selection restores the counters.
    counter->setString(submitPrompt(question.rightOptions().size() >= 2, global().isEnglish));
    blinkIn(counter);
}

void SceanDaTi::answer() {
    // The score, the counters, the wrong-answer mark and the next position are kept together:
    // a kill in between must not count the question again.
    const engine::UserDefault::Batch oneAnswer;
    const Question& question = _questions[static_cast<std::size_t>(_current - 1)];
    std::set<int> selected;
    for (int line = 1; line <= Question::kOptionCount; ++line)
        if (optionLine(line)->getColor() == kSelectedGreen) selected.insert(line);
    state::Global& g = global();
    if (question.isRightAnswer(selected)) {
        // A right answer also removes the question from the wrong-answer book.
        g.clearWrong(question.number);
        ++_rightCount;
        storeCounters();
        g.addScore(question.worth());
    } else {
        g.markWrong(question.number);
        ++_wrongCount;
        storeCounters();
    }
    ++_current;
    // Either shows the next question and stores its position, or finishes the group, still inside
    // the batch.
    showQuestion(_current);
}

void SceanDaTi::optionTouched(int line) {
    global().playEffect(kClickSound);
    // In a one-answer kind every line is cleared first, so touching another option moves the
    // selection and touching the selected one leaves it selected.
    if (isOneAnswerKind(_kind))
        for (int other = 1; other <= Question::kOptionCount; ++other) optionLine(other)->setColor(kUnselectedBlue);
    engine::Label* touched = optionLine(line);
    touched->setColor(touched->getColor() == kUnselectedBlue ? kSelectedGreen : kUnselectedBlue);
    const int selected = selectedCount();
    // Multiple choice needs at least two selections and the other kinds at least one; one
    // selection on a multiple-choice question keeps submit disabled.
    const bool enough = selected >= 2 || (selected == 1 && _kind != kMultipleChoice);
    setSubmitEnabled(enough);
    if (enough)
        if (auto* counter = dynamic_cast<engine::Label*>(getChildByTag(kStatusTag))) counter->setString(counterText());
}

// The button's opacity is its state: the disabled look is the disabled button.
void SceanDaTi::setSubmitEnabled(bool enabled) {
    engine::Node* submit = getChildByTag(kSubmitTag);
    if (!submit) return;
    submit->stopAllActions();  // a fade still running from the scene's start must not undo the choice
    submit->setOpacity(enabled ? 255 : kDisabledOpacity);
}

bool SceanDaTi::isSubmitEnabled() const {
    const engine::Node* submit = getChildByTag(kSubmitTag);
    return submit && submit->getOpacity() != kDisabledOpacity;
}

engine::Label* SceanDaTi::questionLabel() const { return dynamic_cast<engine::Label*>(getChildByTag(kQuestionTag)); }

engine::Label* SceanDaTi::optionLine(int line) const {
    return dynamic_cast<engine::Label*>(getChildByTag(kFirstOptionTag + line - 1));
}

int SceanDaTi::selectedCount() const {
    int count = 0;
    for (int line = 1; line <= Question::kOptionCount; ++line)
        if (optionLine(line)->getColor() == kSelectedGreen) ++count;
    return count;
}

}  // namespace quiz
