// The question bank's ties to the shared state (the stored record list, the language, the
// random source), kept apart from the model so that the model builds without the application.

#include <algorithm>

#include "quiz/QuestionBank.h"
#include "quiz/QuizFile.h"
#include "state/Global.h"

namespace quiz {

QuestionBank QuestionBank::load(const QuizFile& file) {
    state::Global& global = state::Global::getInstance();
    global.questionList = file.bankRecords(global.isEnglish);
    QuestionBank bank(global.questionList);
    bank.warnAboutDroppedRecords(global.isEnglish);
    return bank;
}

QuestionBank QuestionBank::fromSharedList() { return QuestionBank(state::Global::getInstance().questionList); }

std::vector<Question> QuestionBank::drawRandomQuiz() const {
    // Questions are in file order, so the candidates are a prefix: all numbered below the last
    // record. Without dropped records this is the draw over the first N - 1 records.
    const auto candidates = static_cast<int>(
        std::count_if(_questions.begin(), _questions.end(),
                      [&](const Question& question) { return question.number < _recordCount; }));
    const int count = std::min(kGroupSize, candidates);
    std::vector<Question> drawn;
    if (count == 0) return drawn;
    for (const engine::Value& index : state::Global::randomDistinct(candidates, count))
        drawn.push_back(_questions[static_cast<std::size_t>(index.asInt())]);
    return drawn;
}

}  // namespace quiz
