#include "quiz/SceanCuoTi.h"

#include "animation/GlobalSceanView.h"
#include "engine/core/Director.h"
#include "engine/input/Touch.h"
#include "engine/sprites/Sprite.h"
#include "engine/text/Label.h"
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
constexpr float kButtonsWait = 0.5f;
constexpr float kButtonsFade = 0.5f;
constexpr float kQuestionWait = 0.2f;
constexpr float kQuestionFade = 0.5f;
constexpr float kStatusGap = 15;  // above the buttons, times the layout scale

state::Global& global() { return state::Global::getInstance(); }

bool english() { return global().isEnglish; }

std::string answerCaption(int viewsLeft) {
    return english() ? state::formatText("Answer [%d]", viewsLeft) : state::formatText("查看答案[%d]", viewsLeft);
}

std::string questionTitle(int position, std::size_t bookSize, const Question& question) {
    return state::formatText("[%d/%lu] %s [%s]：", position, static_cast<unsigned long>(bookSize), question.text.c_str(),
                             kindLabel(question.kind(), english()).c_str());
}

int opacityFor(bool enabled) { return enabled ? 255 : kDisabledOpacity; }

// A fade still running from the question shown before must not carry on over the new one.
void restartFadeIn(engine::Node* node) {
    node->stopAllActions();
    fadeInAfter(node, kQuestionWait, kQuestionFade);
}

}  // namespace

SceanCuoTi* SceanCuoTi::create() { return engine::makeAutoreleased<SceanCuoTi>(); }

SceanCuoTi::~SceanCuoTi() {
    if (!_sheet.empty()) releaseSheet(_sheet);
}

bool SceanCuoTi::init() {
    if (!Scene::init()) return false;
    const float width = engine::Director::getInstance()->getVisibleSize().width;
    _sheet = quizSheet("SceanTwoButtons", width);
    loadSheet(_sheet);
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
    addStatusLine();
    initDataAndUI();
    return true;
}

void SceanCuoTi::initDataAndUI() {
    _current = 1;
    showQuestion(_current);
    fadeInButtons();
    listenForTouches();
}

// ---- building ------------------------------------------------------------------------------

void SceanCuoTi::collectBook() {
    _book.clear();
    const QuestionBank bank = QuestionBank::fromSharedList();
    for (const Question& question : bank.questions())
        if (global().isWrong(question.number)) _book.push_back(question);
}

void SceanCuoTi::addTitle() {
    _title = makeTextLabel(kEmptyBookText.in(english()), _layout.questionFont, _layout.labelSize, {0, 1},
                           engine::TextHAlignment::Left, engine::TextVAlignment::Top, kTextGrey);
    _title->setTag(kQuestionTag);
    _title->setPosition(_layout.question);
    addChild(_title);
}

void SceanCuoTi::addButtons() {
    const float font = _layout.smallFont;
    _answer = addCaptionedButton(this, "buttonBgSmall.png", kAnswerTag, _layout.submit,
                                 answerCaption(global().answerViewsLeft()), font);
    const float removeX = _answer ? nextButtonX(_answer, _layout.scale) : _layout.submit.x;
    _remove = addCaptionedButton(this, "buttonBgSmall.png", kRemoveTag, {removeX, _layout.submit.y},
                                 kRemoveCaption.in(english()), font);
    const float nextX = _remove ? nextButtonX(_remove, _layout.scale) : removeX;
    _next = addCaptionedButton(this, "buttonBgSmall.png", kNextTag, {nextX, _layout.submit.y},
                               kNextCaption.in(english()), font);
}

void SceanCuoTi::addOptionLines() {
    for (std::size_t i = 0; i < _options.size(); ++i) {
        engine::Label* line = makeTextLabel("", _layout.smallFont, _layout.labelSize, {0, 0},
                                            engine::TextHAlignment::Left, engine::TextVAlignment::Top, kTextGrey);
        line->setTag(kFirstOptionTag + static_cast<int>(i));
        line->setPosition(_layout.firstOption.x, _layout.firstOption.y - static_cast<float>(i) * _layout.optionSpacing);
        addChild(line);
        _options[i] = line;
    }
}

void SceanCuoTi::addStatusLine() {
    const float answerHeight = _answer ? _answer->getContentSize().height : 0;
    _status = makeTextLabel("", _layout.smallFont, {}, {0, 0}, engine::TextHAlignment::Left,
                            engine::TextVAlignment::Center, kTextGrey);
    _status->setTag(kStatusTag);
    _status->setOpacity(0);
    _status->setPosition(_layout.submit.x, _layout.submit.y + answerHeight + kStatusGap * _layout.scale);
    addChild(_status);
}

// The Answer button fades to the look the first question gave it.
void SceanCuoTi::fadeInButtons() {
    if (_answer) fadeInAfter(_answer, kButtonsWait, kButtonsFade, _answer->getOpacity());
    if (_remove) fadeInAfter(_remove, kButtonsWait, kButtonsFade);
    if (_next) fadeInAfter(_next, kButtonsWait, kButtonsFade);
}

void SceanCuoTi::listenForTouches() {
    navigation::listenForTouchEnds(this, [this](engine::Touch* touch) { touchEnded(touch); });
    // Esc is the back button and Right the next button.
    navigation::listenForKeys(this, [this](const std::string& key) {
        if (key == "escape") leave();
        else if (key == "rightarrow" && !_book.empty() && _next) showNextQuestion();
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
        _options[i]->setColor(kTextGrey);
        restartFadeIn(_options[i]);
    }
    if (global().isWrongAnswerOpen(question.number)) markRightOptions(question);
    refreshAnswerButton(question);
}

void SceanCuoTi::showEmptyBook() {
    for (engine::Label* line : _options) line->setPosition(kOffScreen);
    for (engine::Sprite* button : {_answer, _remove, _next})
        if (button) button->setPosition(kOffScreen);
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
    const bool enabled = !global().isWrongAnswerOpen(question.number) && global().answerViewsLeft() >= 1;
    setAnswerButtonOpacity(opacityFor(enabled));
}

// A change of look overrides the button's fade-in, if it is still running.
void SceanCuoTi::setAnswerButtonOpacity(int opacity) {
    if (!_answer) return;
    _answer->stopAllActions();
    _answer->setOpacity(static_cast<uint8_t>(opacity));
}

// ---- touches -------------------------------------------------------------------------------

void SceanCuoTi::touchEnded(engine::Touch* touch) {
    const engine::Vec2 point = convertToNodeSpace(touch->getLocation());
    if (hitsCentred(_back, point)) {
        leave();
        return;
    }
    if (_book.empty()) return;  // the buttons are gone; only the way back is left
    if (hitsFromCorner(_answer, point)) {
        revealAnswer();
    } else if (hitsFromCorner(_remove, point)) {
        removeShownQuestion();
    } else if (hitsFromCorner(_next, point)) {
        showNextQuestion();
    }
}

void SceanCuoTi::leave() {
    state::Global::playEffect(kClickSound);
    unscheduleAllCallbacks();
    openScene(SceanShuaTi::create());
}

void SceanCuoTi::revealAnswer() {
    if (global().answerViewsLeft() < 1) {
        blinkStatus(noViewsLeftText(english()));
        return;
    }
    const Question& question = _book[static_cast<std::size_t>(_current - 1)];
    if (global().isWrongAnswerOpen(question.number)) return;  // paid for already
    global().useAnswerView();
    global().openWrongAnswer(question.number);
    const int viewsLeft = global().answerViewsLeft();
    if (engine::Label* caption = captionOf(_answer)) caption->setString(answerCaption(viewsLeft));
    if (viewsLeft < 1) setAnswerButtonOpacity(kDisabledOpacity);
    markRightOptions(question);
}

// NOTE: Next then advances from the removed question's position, so the question that moved
// up into it is passed over until the learner comes round to it again.
void SceanCuoTi::removeShownQuestion() {
    const auto shown = _book.begin() + (_current - 1);
    global().clearWrong(shown->number);
    _book.erase(shown);
    showNextQuestion();
}

void SceanCuoTi::showNextQuestion() {
    if (_status) _status->setString("");
    ++_current;
    if (_current > static_cast<int>(_book.size())) _current = 1;
    showQuestion(_current);
}

void SceanCuoTi::blinkStatus(const std::string& text) {
    if (!_status) return;
    _status->setString(text);
    blinkIn(_status);
}

}  // namespace quiz
