#pragma once
// The random quiz: ten questions drawn from the whole bank, answered as in a category, with
// nothing remembered between visits but the score and the wrong-answer book.

#include "quiz/SceanDaTi.h"

namespace quiz {

class SceanDaTiSuiJi : public SceanDaTi {
public:
    static SceanDaTiSuiJi* create();

protected:
    void loadRound() override;
    void storePosition(int position) override;
    void storeCounters() override;
    void finishGroup(int nextPosition) override;
    bool explainEmptyRound() override;
    std::string shareCaption() const override;
    AnswerLayout layoutFor(float visibleWidth) const override;
};

}  // namespace quiz
