#include "quiz/SceanMianShiTi.h"

#include "animation/GlobalSceanView.h"
#include "engine/core/Director.h"
#include "engine/input/Touch.h"
#include "engine/sprites/Sprite.h"
#include "engine/text/Label.h"
#include "navigation/SceneTouches.h"
#include "quiz/QuizFile.h"
#include "quiz/QuizLook.h"
#include "quiz/SceanShuaTi.h"
#include "state/Format.h"
#include "state/Global.h"

namespace quiz {

namespace {

constexpr const char* kPreviousCaption = "上一题";
constexpr const char* kNextCaption = "下一题";
constexpr const char* kAlreadyShownText = "已经显示了当前问题的答案。";
// NOTE: the file may hold a set with no record, or none at all; the scene then says so here
// and its buttons stay disabled, rather than paging round an empty set.
constexpr const char* kEmptySetText = "这一组还没有面试题。";
// The interview sets are offered in the Chinese menu only, so every text here is Chinese.
constexpr bool kEnglish = false;

constexpr float kButtonsWait = 0.5f;
constexpr float kButtonsFade = 0.5f;
constexpr float kTextFade = 0.3f;
constexpr float kAnswerGap = 15;  // above the buttons, times the layout scale
const engine::Color3B kAnswerBlue{103, 181, 235};

state::Global& global() { return state::Global::getInstance(); }

std::string answerCaption(int viewsLeft) { return state::formatText("查看参考答案[%d]", viewsLeft); }

int opacityFor(bool enabled) { return enabled ? 255 : kDisabledOpacity; }

// A fade still running from the question shown before must not carry on over the new one.
void restartFadeIn(engine::Node* node) {
    node->stopAllActions();
    fadeInAfter(node, 0, kTextFade);
}

}  // namespace

SceanMianShiTi* SceanMianShiTi::create() { return engine::makeAutoreleased<SceanMianShiTi>(); }

SceanMianShiTi::~SceanMianShiTi() {
    if (!_sheet.empty()) releaseSheet(_sheet);
}

bool SceanMianShiTi::init() {
    if (!Scene::init()) return false;
    const float width = engine::Director::getInstance()->getVisibleSize().width;
    _sheet = quizSheet("SceanTwoButtons", width);
    loadSheet(_sheet);
    _layout = interviewLayoutFor(width);

    animation::GlobalSceanView::getInstance()->addSceneBackground(this, false);
    _back = addSlidingBackButton(this, _layout.backHome, _layout.scale);
    addQuestionLabel();
    addButtons();
    addAnswerAndStatusLines();
    initDataAndUI();
    return true;
}

void SceanMianShiTi::initDataAndUI() {
    _questions = QuizFile::read().interviewSet(global().interviewSet);
    if (_questions.empty()) {
        showEmptySet();
    } else {
        showQuestion(startingQuestion());
    }
    fadeInButtons();
    navigation::listenForTouchEnds(this, [this](engine::Touch* touch) { touchEnded(touch); });
    // Esc is the back button; Left and Right page like the previous and next buttons.
    navigation::listenForKeys(this, [this](const std::string& key) {
        if (key == "escape") leave();
        else if (key == "leftarrow" && !_questions.empty() && _previous) showPrevious();
        else if (key == "rightarrow" && !_questions.empty() && _next) showNext();
        else return false;
        return true;
    });
}

// ---- building ------------------------------------------------------------------------------

void SceanMianShiTi::addQuestionLabel() {
    _question = makeTextLabel("", _layout.questionFont, _layout.labelSize, {0, 1}, engine::TextHAlignment::Left,
                              engine::TextVAlignment::Top, kTextGrey);
    _question->setTag(kQuestionTag);
    _question->setPosition(_layout.question);
    addChild(_question);
}

void SceanMianShiTi::addButtons() {
    const float font = _layout.smallFont;
    const engine::Vec2 at = _layout.button;
    _answer = addCaptionedButton(this, "buttonBgBig.png", kAnswerTag, at, answerCaption(0), font);
    const float previousX = _answer ? nextButtonX(_answer, _layout.scale) : at.x;
    _previous = addCaptionedButton(this, "buttonBgSmall.png", kPreviousTag, {previousX, at.y}, kPreviousCaption, font);
    const float nextX = _previous ? nextButtonX(_previous, _layout.scale) : previousX;
    _next = addCaptionedButton(this, "buttonBgSmall.png", kNextTag, {nextX, at.y}, kNextCaption, font);
}

// The answer and the status line share the place above the buttons.
void SceanMianShiTi::addAnswerAndStatusLines() {
    const float answerHeight = _answer ? _answer->getContentSize().height : 0;
    const engine::Vec2 place{_layout.button.x, _layout.button.y + answerHeight + kAnswerGap * _layout.scale};

    _answerText = makeTextLabel("", _layout.smallFont, _layout.labelSize, {0, 0}, engine::TextHAlignment::Left,
                                engine::TextVAlignment::Top, kAnswerBlue);
    _answerText->setTag(kAnswerLabelTag);
    _answerText->setOpacity(0);
    _answerText->setPosition(place);
    addChild(_answerText);

    _status = makeTextLabel("", _layout.smallFont, {}, {0, 0}, engine::TextHAlignment::Left,
                            engine::TextVAlignment::Center, kTextGrey);
    _status->setTag(kStatusTag);
    _status->setOpacity(0);
    _status->setPosition(place);
    addChild(_status);
}

// The answer button fades to the look the first question gave it; an empty set shows every
// button disabled.
void SceanMianShiTi::fadeInButtons() {
    const bool empty = _questions.empty();
    if (_answer) fadeInAfter(_answer, kButtonsWait, kButtonsFade, _answer->getOpacity());
    for (engine::Sprite* button : {_previous, _next})
        if (button) fadeInAfter(button, kButtonsWait, kButtonsFade, opacityFor(!empty));
}

int SceanMianShiTi::startingQuestion() const {
    const int remembered = global().interviewPosition();
    return remembered >= 1 && remembered <= setSize() ? remembered : 1;
}

// ---- showing -------------------------------------------------------------------------------

void SceanMianShiTi::showQuestion(int index) {
    _current = index;
    global().setInterviewPosition(index);
    const InterviewQuestion& shown = _questions[static_cast<std::size_t>(index - 1)];
    _question->setString(state::formatText("[%d/%lu] %s", index, static_cast<unsigned long>(_questions.size()),
                                           shown.question.c_str()));
    restartFadeIn(_question);

    _answerText->stopAllActions();
    _answerText->setOpacity(0);
    _answerText->setString(shown.answer);
    if (isShownAnswerOpen()) restartFadeIn(_answerText);
    refreshAnswerButton();
}

void SceanMianShiTi::showEmptySet() {
    _question->setString(kEmptySetText);
    restartFadeIn(_question);
    if (engine::Label* caption = captionOf(_answer)) caption->setString(answerCaption(global().answerViewsLeft()));
    setAnswerButtonOpacity(kDisabledOpacity);
}

void SceanMianShiTi::refreshAnswerButton() {
    const int viewsLeft = global().answerViewsLeft();
    if (engine::Label* caption = captionOf(_answer)) caption->setString(answerCaption(viewsLeft));
    const bool enabled = viewsLeft >= 1 && !isShownAnswerOpen();
    setAnswerButtonOpacity(opacityFor(enabled));
    if (enabled) clearStatus();
}

// A change of look overrides the button's fade-in, if it is still running.
void SceanMianShiTi::setAnswerButtonOpacity(int opacity) {
    if (!_answer) return;
    _answer->stopAllActions();
    _answer->setOpacity(static_cast<uint8_t>(opacity));
}

bool SceanMianShiTi::isShownAnswerOpen() const { return global().isInterviewAnswerOpen(_current); }

// ---- touches -------------------------------------------------------------------------------

void SceanMianShiTi::touchEnded(engine::Touch* touch) {
    const engine::Vec2 point = convertToNodeSpace(touch->getLocation());
    if (hitsCentred(_back, point)) {
        leave();
        return;
    }
    if (_questions.empty()) return;  // nothing to reveal or page through
    if (hitsFromCorner(_answer, point)) {
        revealAnswer();
    } else if (hitsFromCorner(_previous, point)) {
        showPrevious();
    } else if (hitsFromCorner(_next, point)) {
        showNext();
    }
}

void SceanMianShiTi::leave() {
    state::Global::playEffect(kClickSound);
    unscheduleAllCallbacks();
    openScene(SceanShuaTi::create());
}

void SceanMianShiTi::revealAnswer() {
    const int viewsLeft = global().answerViewsLeft();
    if (viewsLeft < 1 || isShownAnswerOpen()) {
        blinkStatus(viewsLeft < 1 ? noViewsLeftText(kEnglish) : kAlreadyShownText);
        return;
    }
    restartFadeIn(_answerText);
    global().useAnswerView();
    global().openInterviewAnswer(_current);
    refreshAnswerButton();
}

void SceanMianShiTi::showPrevious() {
    clearStatus();
    showQuestion(_current == 1 ? setSize() : _current - 1);
}

void SceanMianShiTi::showNext() {
    clearStatus();
    showQuestion(_current == setSize() ? 1 : _current + 1);
}

void SceanMianShiTi::blinkStatus(const std::string& text) {
    _status->setString(text);
    blinkIn(_status);
}

void SceanMianShiTi::clearStatus() { _status->setString(""); }

}  // namespace quiz
