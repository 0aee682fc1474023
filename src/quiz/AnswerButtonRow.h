#pragma once
// The row of buttons below a question whose answer the learner may reveal (the wrong-answer
// book, the interview questions): the answer button, whose caption counts the answer views
// left, then two more buttons to its right; and the status line above the answer button, which
// says why an answer is not revealed. The scene owns the nodes; the row only reaches them.

#include <functional>
#include <string>

#include "engine/base/Geometry.h"

namespace engine {
class Label;
class Node;
class Sprite;
}  // namespace engine

namespace quiz {

class AnswerButtonRow {
public:
    /// The buttons' tags, left to right.
    static constexpr int kAnswerTag = 2;
    static constexpr int kSecondTag = 3;
    static constexpr int kThirdTag = 4;

    /// What stands on the buttons and where the row goes.
    struct Look {
        const char* answerFrame;                      ///< the answer button's picture
        std::string (*answerCaption)(int viewsLeft);  ///< its caption, counting the views left
        std::string secondCaption;
        std::string thirdCaption;
        engine::Vec2 at;     ///< the answer button's bottom-left corner
        float scale = 1;     ///< the layout scale: the gaps grow with it
        float fontSize = 0;  ///< of the captions and the status line
    };

    /// Adds the three buttons to `scene` at opacity 0, each 20 × scale right of the one before
    /// (a missing picture leaves its place to the next); the answer caption counts `viewsShown`.
    void addButtons(engine::Node* scene, const Look& look, int viewsShown);
    /// Where the lines above the row start: 15 × scale above the answer button.
    engine::Vec2 placeAbove() const;
    /// Adds the empty, transparent status line to `scene` at `placeAbove`.
    void addStatusLine(engine::Node* scene);

    /// After 0.5 s, fades the answer button in over 0.5 s to the look it has now, and the other
    /// two to their enabled look, or their disabled one when `othersEnabled` is false.
    void fadeIn(bool othersEnabled = true);
    /// The answer button enabled (opacity 255) or disabled (50) at once, over any fade still
    /// running.
    void setAnswerEnabled(bool enabled);
    /// Sets the answer caption to count `viewsLeft`.
    void showViewsLeft(int viewsLeft);
    /// Moves the three buttons to `place`.
    void moveButtonsTo(engine::Vec2 place);
    /// The tag of the button that `point` (scene space) hits, from its corner; 0 for none.
    int buttonAt(engine::Vec2 point) const;

    /// The checks before an answer is revealed: false, with the limit text (in English or
    /// Chinese) blinking in the status line, when no answer view is left; false when the answer
    /// is `revealedAlready`, saying `revealedText` unless it is nullptr; true otherwise.
    bool mayReveal(bool english, bool revealedAlready, const char* revealedText);
    /// Spends an answer view, lets `record` store the answer as revealed, then shows the views
    /// left on the caption and returns them.
    int spendView(const std::function<void()>& record);

    /// Shows `text` in the status line with the attention blink.
    void blinkStatus(const std::string& text);
    void clearStatus();

    engine::Sprite* answerButton() const { return _answer; }
    engine::Sprite* secondButton() const { return _second; }
    engine::Sprite* thirdButton() const { return _third; }

private:
    Look _look{};
    engine::Sprite* _answer = nullptr;
    engine::Sprite* _second = nullptr;
    engine::Sprite* _third = nullptr;
    engine::Label* _status = nullptr;
};

}  // namespace quiz
