/*
 * Adds the row's three buttons and its status label to a scene, keeps pointers to them, and drives
 * their opacity, captions and hit tests. addButtons must run first: it stores the Look that
 * placeAbove, addStatusLine and showViewsLeft read later. addStatusLine places the label from the
 * answer button's height. Revealing an answer is mayReveal followed by spendView, both working on
 * the answer-view counter of state::Global, with refusals shown in the status line.
 */
#include "quiz/AnswerButtonRow.h"

#include "engine/sprites/Sprite.h"
#include "engine/text/Label.h"
#include "quiz/QuizLook.h"
#include "state/Global.h"

namespace quiz {

namespace {

constexpr float kButtonsWait = 0.5f;
constexpr float kButtonsFade = 0.5f;
constexpr float kGapAbove = 15;  // between the answer button and the lines above it, times the scale

int opacityFor(bool enabled) { return enabled ? 255 : kDisabledOpacity; }

}  // namespace

void AnswerButtonRow::addButtons(engine::Node* scene, const Look& look, int viewsShown) {
    _look = look;
    const engine::Vec2 at = look.at;
    _answer = addCaptionedButton(scene, look.answerFrame, kAnswerTag, at, look.answerCaption(viewsShown),
                                 look.fontSize);
    // When a button could not be made, its pointer is null and the next button takes its x rather
    // than leaving a gap.
    const float secondX = _answer ? nextButtonX(_answer, look.scale) : at.x;
    _second = addCaptionedButton(scene, "buttonBgSmall.png", kSecondTag, {secondX, at.y}, look.secondCaption,
                                 look.fontSize);
    const float thirdX = _second ? nextButtonX(_second, look.scale) : secondX;
    _third = addCaptionedButton(scene, "buttonBgSmall.png", kThirdTag, {thirdX, at.y}, look.thirdCaption,
                                look.fontSize);
}

engine::Vec2 AnswerButtonRow::placeAbove() const {
    const float answerHeight = _answer ? _answer->getContentSize().height : 0;
    // For example, an answer at (170, 106) that is 60 high, with scale 2, gives (170, 196).
    return {_look.at.x, _look.at.y + answerHeight + kGapAbove * _look.scale};
}

void AnswerButtonRow::addStatusLine(engine::Node* scene) {
    _status = makeTextLabel("", _look.fontSize, {}, {0, 0}, engine::TextHAlignment::Left,
                            engine::TextVAlignment::Center, kTextGrey);
    _status->setTag(kStatusTag);
    _status->setOpacity(0);
    _status->setPosition(placeAbove());
    scene->addChild(_status);
}

void AnswerButtonRow::fadeIn(bool othersEnabled) {
    // The answer fades back to the opacity it has now, so a setAnswerEnabled call made before this
    // decides whether it ends enabled or disabled.
    if (_answer) fadeInAfter(_answer, kButtonsWait, kButtonsFade, _answer->getOpacity());
    for (engine::Sprite* button : {_second, _third})
        if (button) fadeInAfter(button, kButtonsWait, kButtonsFade, opacityFor(othersEnabled));
}

void AnswerButtonRow::setAnswerEnabled(bool enabled) {
    if (!_answer) return;
    // Stopping actions first keeps a running fade-in from overwriting the opacity set here.
    _answer->stopAllActions();
    _answer->setOpacity(static_cast<uint8_t>(opacityFor(enabled)));
}

void AnswerButtonRow::showViewsLeft(int viewsLeft) {
    if (engine::Label* caption = captionOf(_answer)) caption->setString(_look.answerCaption(viewsLeft));
}

void AnswerButtonRow::moveButtonsTo(engine::Vec2 place) {
    for (engine::Sprite* button : {_answer, _second, _third})
        if (button) button->setPosition(place);
}

int AnswerButtonRow::buttonAt(engine::Vec2 point) const {
    if (hitsFromCorner(_answer, point)) return kAnswerTag;
    if (hitsFromCorner(_second, point)) return kSecondTag;
    if (hitsFromCorner(_third, point)) return kThirdTag;
    return 0;
}

bool AnswerButtonRow::mayReveal(bool english, bool revealedAlready, const char* revealedText) {
    // The view limit is checked before the already-revealed case, so with no views left the limit
    // text shows even for an answer already seen.
    if (state::Global::getInstance().answerViewsLeft() < 1) {
        blinkStatus(noViewsLeftText(english));
        return false;
    }
    if (revealedAlready) {
        if (revealedText) blinkStatus(revealedText);
        return false;
    }
    return true;
}

int AnswerButtonRow::spendView(const std::function<void()>& record) {
    state::Global& global = state::Global::getInstance();
    global.useAnswerView();
    // The count is read after useAnswerView and record, so both the caption and the return value
    // already leave out the view just spent.
    record();
    const int viewsLeft = global.answerViewsLeft();
    showViewsLeft(viewsLeft);
    return viewsLeft;
}

void AnswerButtonRow::blinkStatus(const std::string& text) {
    // Before addStatusLine there is no label, and the text is dropped.
    if (!_status) return;
    _status->setString(text);
    blinkIn(_status);
}

void AnswerButtonRow::clearStatus() {
    if (_status) _status->setString("");
}

}  // namespace quiz
