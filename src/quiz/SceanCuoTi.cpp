/*
 * Shows the wrong-answer book: the questions of the shared bank that the learner got wrong, one at
 * a time with their options. The button row can spend an answer view to mark the right options,
 * remove the question from the book, or move on, and the back button or Esc returns to
 * `SceanShuaTi`. `init` loads the sheet, layout and book before building anything, and an empty
 * book gets only the title and the back button. `_current` is the 1-based position of the shown
 * question in `_book`, and each change of it is followed by `showQuestion`.
 */
#include "quiz/SceanCuoTi.h"

#include "animation/GlobalSceanView.h"
#include "engine/core/Director.h"
#include "engine/input/Touch.h"
#include "engine/sprites/Sprite.h"
#include "engine/text/Label.h"
#include "navigation/SceneSheets.h"
#include "navigation/SceneTouches.h"
#include "quiz/QuestionBank.h"
#include "quiz/QuizLook.h"
#include "quiz/SceanShuaTi.h"
#include "state/Format.h"
#include "state/Global.h"

namespace quiz {

namespace {

struct BilingualText {
    const char* chinese;
    const char* english;

    const char* in(bool inEnglish) const { return inEnglish ? english : chinese; }
};

constexpr BilingualText kEmptyBookText{"这里显示所有答错的题目，当前还没有错题哦:)", "Here are all failed items, but not yet:"};
constexpr BilingualText kRemoveCaption{"移去本题", "Remove"};
constexpr BilingualText kNextCaption{"下一题", "Next"};
constexpr const char* kRightMark = "√ ";

// Where the parts of an empty book go: off the screen, out of reach of any touch.
constexpr engine::Vec2 kOffScreen{-1000, -1000};
constexpr float kQuestionWait = 0.2f;
constexpr float kQuestionFade = 0.5f;

state::Global& global() { return state::Global::getInstance(); }

bool english() { return global().isEnglish; }

// With 3 views left this gives "Answer [3]" or "查看答案[3]".
std::string answerCaption(int viewsLeft) {
    return english() ? state::formatText("Answer [%d]", viewsLeft) : state::formatText("查看答案[%d]", viewsLeft);
}

std::string questionTitle(int position, std::size_t bookSize, const Question& question) {
    // Position 2 of a five-question book holding a single-choice question reads "[2/5] text
    // [单选题]：" in Chinese; the size is cast to match %lu.
    return state::formatText("[%d/%lu] %s [%s]：", position, static_cast<unsigned long>(bookSize), question.text.c_str(),
                             kindLabel(question.kind(), english()).c_str());
}

// A fade still running from the question shown before must not carry on over the new one.
void restartFadeIn(engine::Node* node) {
    node->stopAllActions();
    fadeInAfter(node, kQuestionWait, kQuestionFade);
}

}  // namespace

SceanCuoTi* SceanCuoTi::create() { return engine::makeAutoreleased<SceanCuoTi>(); }

SceanCuoTi::~SceanCuoTi() {
    // Only a sheet that `init` added is released; `init` can return before setting it.
    if (!_sheet.empty()) navigation::releaseSheet(_sheet);
}

bool SceanCuoTi::init() {
    if (!Scene::init()) return false;
    const float width = engine::Director::getInstance()->getVisibleSize().width;
    _sheet = quizSheet("SceanTwoButtons", width);
    navigation::addSheet(_sheet);
    _layout = bookLayoutFor(width);
    collectBook();

    animation::GlobalSceanView::getInstance()->addSceneBackground(this, false);
    _back = addSlidingBackButton(this, _layout.backHome, _layout.scale);
    addTitle();
    if (_book.empty()) {
        // Nothing to show: the title already says so, and only the back button answers.
        listenForTouches();
        return true;
    }
    addButtons();
    addOptionLines();
    _row.addStatusLine(this);
    initDataAndUI();
    return true;
}

void SceanCuoTi::initDataAndUI() {
    _current = 1;
    showQuestion(_current);
    // The Answer button fades to the look the first question gave it.
    _row.fadeIn();
    listenForTouches();
}

// ---- building ------------------------------------------------------------------------------

void SceanCuoTi::collectBook() {
    _book.clear();
    // The book is rebuilt from the shared list so that each question keeps the number its
    // wrong-answer mark was stored under; the book keeps bank order.
    const QuestionBank bank = QuestionBank::fromSharedList();
    for (const Question& question : bank.questions())
        if (global().isWrong(question.number)) _book.push_back(question);
}

void SceanCuoTi::addTitle() {
    // The title starts with the empty-book text, which `showQuestion` replaces when the book has
    // questions.
    _title = makeTextLabel(kEmptyBookText.in(english()), _layout.questionFont, _layout.labelSize, {0, 1},
                           engine::TextHAlignment::Left, engine::TextVAlignment::Top, kTextGrey);
    _title->setTag(kQuestionTag);
    _title->setPosition(_layout.question);
    addChild(_title);
}

void SceanCuoTi::addButtons() {
    _row.addButtons(this,
                    {"buttonBgSmall.png", answerCaption, kRemoveCaption.in(english()), kNextCaption.in(english()),
                     _layout.submit, _layout.scale, _layout.smallFont},
                    global().answerViewsLeft());
}

void SceanCuoTi::addOptionLines() {
    for (std::size_t i = 0; i < _options.size(); ++i) {
        engine::Label* line = makeTextLabel("", _layout.smallFont, _layout.labelSize, {0, 0},
                                            engine::TextHAlignment::Left, engine::TextVAlignment::Top, kTextGrey);
        line->setTag(kFirstOptionTag + static_cast<int>(i));
        // Lines run downward from the first one, each `optionSpacing` lower than the one before.
        line->setPosition(_layout.firstOption.x, _layout.firstOption.y - static_cast<float>(i) * _layout.optionSpacing);
        addChild(line);
        _options[i] = line;
    }
}

void SceanCuoTi::listenForTouches() {
    navigation::listenForTouchEnds(this, [this](engine::Touch* touch) { touchEnded(touch); });
    // Esc is the back button and Right the next button.
    navigation::listenForKeys(this, [this](const std::string& key) {
        if (key == "escape") leave();
        else if (key == "rightarrow" && !_book.empty() && _row.thirdButton()) showNextQuestion();
        else return false;
        return true;
    });
}

// ---- showing -------------------------------------------------------------------------------

void SceanCuoTi::showQuestion(int position) {
    if (_book.empty()) {
        showEmptyBook();
        return;
    }
    const Question& question = _book[static_cast<std::size_t>(position - 1)];
    _title->setString(questionTitle(position, _book.size(), question));
    restartFadeIn(_title);
    for (std::size_t i = 0; i < _options.size(); ++i) {
        _options[i]->setString(question.optionLine(static_cast<int>(i) + 1));
        // Each line goes back to grey first, so a green mark from the question shown before does
        // not stay.
        _options[i]->setColor(kTextGrey);
        restartFadeIn(_options[i]);
    }
    // An answer paid for earlier is shown marked straight away, without spending again.
    if (global().isWrongAnswerOpen(question.number)) markRightOptions(question);
    refreshAnswerButton(question);
}

void SceanCuoTi::showEmptyBook() {
    // The parts are moved out of reach rather than removed.
    for (engine::Label* line : _options) line->setPosition(kOffScreen);
    _row.moveButtonsTo(kOffScreen);
    _title->setString(kEmptyBookText.in(english()));
}

void SceanCuoTi::markRightOptions(const Question& question) {
    for (int option : question.rightOptions()) {
        if (option < 1 || option > Question::kOptionCount) continue;  // a "right" naming no shown line
        engine::Label* line = _options[static_cast<std::size_t>(option - 1)];
        line->setString(kRightMark + line->getString());
        line->setColor(kSelectedGreen);
    }
}

void SceanCuoTi::refreshAnswerButton(const Question& question) {
    // The button is enabled only for an unopened answer while at least one view is left.
    _row.setAnswerEnabled(!global().isWrongAnswerOpen(question.number) && global().answerViewsLeft() >= 1);
}

// ---- touches -------------------------------------------------------------------------------

void SceanCuoTi::touchEnded(engine::Touch* touch) {
    const engine::Vec2 point = convertToNodeSpace(touch->getLocation());
    // The back button is tested before the book check, so it works on an empty book too.
    if (hitsCentred(_back, point)) {
        leave();
        return;
    }
    if (_book.empty()) return;  // the buttons are gone; only the way back is left
    switch (_row.buttonAt(point)) {
        case kAnswerTag: revealAnswer(); break;
        case kRemoveTag: removeShownQuestion(); break;
        case kNextTag: showNextQuestion(); break;
        default: break;
    }
}

void SceanCuoTi::leave() {
    state::Global::playEffect(kClickSound);
    // Callbacks are stopped before the cross-fade, so none run while this scene is being replaced.
    unscheduleAllCallbacks();
    openScene(SceanShuaTi::create());
}

// A question paid for already is left as it is, without a word.
void SceanCuoTi::revealAnswer() {
    const Question& question = _book[static_cast<std::size_t>(_current - 1)];
    // When the row refuses, nothing is spent.
    if (!_row.mayReveal(english(), global().isWrongAnswerOpen(question.number), nullptr)) return;
    // `spendView` runs the callback that records this question as opened and returns the views
    // left; spending the last view returns 0, and the button is disabled below.
    const int viewsLeft = _row.spendView([&question] { global().openWrongAnswer(question.number); });
    if (viewsLeft < 1) _row.setAnswerEnabled(false);
    markRightOptions(question);
}

// NOTE: Next then advances from the removed question's position, so the question that moved
// up into it is passed over until the learner comes round to it again.
void SceanCuoTi::removeShownQuestion() {
    const auto shown = _book.begin() + (_current - 1);
    // The mark is cleared in the shared state before the copy in `_book` is erased.
    global().clearWrong(shown->number);
    _book.erase(shown);
    // Removing the only question empties the book: `showNextQuestion` then sets position 1, and
    // `showQuestion` turns to the empty-book layout.
    showNextQuestion();
}

void SceanCuoTi::showNextQuestion() {
    _row.clearStatus();
    // Wraps round: in a book of three, position 3 goes on to 1. The status message of the question
    // shown before is cleared first.
    ++_current;
    if (_current > static_cast<int>(_book.size())) _current = 1;
    showQuestion(_current);
}

}  // namespace quiz
