#include "quiz/QuestionBank.h"

#include <algorithm>

#include "engine/base/Log.h"
#include "quiz/QuizFile.h"
#include "state/Global.h"

namespace quiz {

QuestionBank::QuestionBank(const engine::ValueVector& records) : _recordCount(static_cast<int>(records.size())) {
    for (int position = 1; position <= _recordCount; ++position) {
        std::string whyDropped;
        auto question = Question::fromRecord(records[static_cast<std::size_t>(position - 1)], position, &whyDropped);
        if (question)
            _questions.push_back(std::move(*question));
        else
            _dropped.push_back({position, whyDropped});
    }
}

QuestionBank QuestionBank::load(const QuizFile& file) {
    state::Global& global = state::Global::getInstance();
    global.questionList = file.bankRecords(global.isEnglish);
    QuestionBank bank(global.questionList);
    for (const DroppedRecord& dropped : bank._dropped)
        engine::log::warning(std::string(QuizFile::kFileName) + ": question " + std::to_string(dropped.position) +
                             " of \"" + QuizFile::bankKey(global.isEnglish) + "\" left out: " + dropped.reason);
    return bank;
}

QuestionBank QuestionBank::fromSharedList() { return QuestionBank(state::Global::getInstance().questionList); }

int QuestionBank::countOf(const std::string& categoryName) const {
    int count = 0;
    for (const Question& question : _questions) count += question.tagCount(categoryName);
    return count;
}

std::array<int, kCategoryCount> QuestionBank::categoryCounts(bool english) const {
    std::array<int, kCategoryCount> counts{};
    for (std::size_t row = 0; row < counts.size(); ++row) counts[row] = countOf(categories()[row].nameIn(english));
    return counts;
}

std::vector<Question> QuestionBank::questionsOf(const std::string& categoryName) const {
    std::vector<Question> members;
    for (const Question& question : _questions)
        for (int copy = question.tagCount(categoryName); copy > 0; --copy) members.push_back(question);
    return members;
}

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
