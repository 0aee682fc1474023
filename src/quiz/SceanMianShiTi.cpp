#include "quiz/SceanMianShiTi.h"

#include "animation/GlobalSceanView.h"
#include "engine/core/Director.h"
#include "engine/input/Touch.h"
#include "engine/sprites/Sprite.h"
#include "engine/text/Label.h"
#include "navigation/SceneSheets.h"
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

constexpr float kTextFade = 0.3f;
const engine::Color3B kAnswerBlue{103, 181, 235};

state::Global& global() { return state::Global::getInstance(); }

std::string answerCaption(int viewsLeft) { return state::formatText("查看参考答案[%d]", viewsLeft); }

// A fade still running from the question shown before must not carry on over the new one.
void restartFadeIn(engine::Node* node) {
    node->stopAllActions();
    fadeInAfter(node, 0, kTextFade);
}

}  // namespace

SceanMianShiTi* SceanMianShiTi::create() { return engine::makeAutoreleased<SceanMianShiTi>(); }

SceanMianShiTi::~SceanMianShiTi() {
    if (!_sheet.empty()) navigation::releaseSheet(_sheet);
}

bool SceanMianShiTi::init() {
    if (!Scene::init()) return false;
    const float width = engine::Director::getInstance()->getVisibleSize().width;
    _sheet = quizSheet("SceanTwoButtons", width);
    navigation::addSheet(_sheet);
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
    // The answer button fades to the look the first question gave it; an empty set shows every
    // button disabled.
    _row.fadeIn(!_questions.empty());
    navigation::listenForTouchEnds(this, [this](engine::Touch* touch) { touchEnded(touch); });
    // Esc is the back button; Left and Right page like the previous and next buttons.
    navigation::listenForKeys(this, [this](const std::string& key) {
        if (key == "escape") leave();
        else if (key == "leftarrow" && !_questions.empty() && _row.secondButton()) showPrevious();
        else if (key == "rightarrow" && !_questions.empty() && _row.thirdButton()) showNext();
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
    _row.addButtons(this,
                    {"buttonBgBig.png", answerCaption, kPreviousCaption, kNextCaption, _layout.button, _layout.scale,
                     _layout.smallFont},
                    0);
}

// The answer and the status line share the place above the buttons.
void SceanMianShiTi::addAnswerAndStatusLines() {
    _answerText = makeTextLabel("", _layout.smallFont, _layout.labelSize, {0, 0}, engine::TextHAlignment::Left,
                                engine::TextVAlignment::Top, kAnswerBlue);
    _answerText->setTag(kAnswerLabelTag);
    _answerText->setOpacity(0);
    _answerText->setPosition(_row.placeAbove());
    addChild(_answerText);
    _row.addStatusLine(this);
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
    _row.showViewsLeft(global().answerViewsLeft());
    _row.setAnswerEnabled(false);
}

void SceanMianShiTi::refreshAnswerButton() {
    const int viewsLeft = global().answerViewsLeft();
    _row.showViewsLeft(viewsLeft);
    const bool enabled = viewsLeft >= 1 && !isShownAnswerOpen();
    _row.setAnswerEnabled(enabled);
    if (enabled) _row.clearStatus();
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
    switch (_row.buttonAt(point)) {
        case kAnswerTag: revealAnswer(); break;
        case kPreviousTag: showPrevious(); break;
        case kNextTag: showNext(); break;
        default: break;
    }
}

void SceanMianShiTi::leave() {
    state::Global::playEffect(kClickSound);
    unscheduleAllCallbacks();
    openScene(SceanShuaTi::create());
}

void SceanMianShiTi::revealAnswer() {
    if (!_row.mayReveal(kEnglish, isShownAnswerOpen(), kAlreadyShownText)) return;
    restartFadeIn(_answerText);
    _row.spendView([this] { global().openInterviewAnswer(_current); });
    refreshAnswerButton();
}

void SceanMianShiTi::showPrevious() {
    _row.clearStatus();
    showQuestion(_current == 1 ? setSize() : _current - 1);
}

void SceanMianShiTi::showNext() {
    _row.clearStatus();
    showQuestion(_current == setSize() ? 1 : _current + 1);
}

}  // namespace quiz
