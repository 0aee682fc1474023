/*
 * Builds the bank from a bank array. Each record becomes either a question numbered by its 1-based
 * position, or a dropped entry holding that position and the parser's reason, so numbers never
 * shift when records are left out. The category queries then walk the kept questions and count or
 * copy one entry for each tag equal to the name.
 */
#include "quiz/QuestionBank.h"

#include "engine/base/Log.h"
#include "quiz/QuizFile.h"

namespace quiz {

QuestionBank::QuestionBank(const engine::ValueVector& records) : _recordCount(static_cast<int>(records.size())) {
    for (int position = 1; position <= _recordCount; ++position) {
        std::string whyDropped;
        // With five records and the third malformed, the questions are numbered 1, 2, 4 and 5, and
        // the dropped list holds position 3.
        auto question = Question::fromRecord(records[static_cast<std::size_t>(position - 1)], position, &whyDropped);
        if (question)
            _questions.push_back(std::move(*question));
        else
            _dropped.push_back({position, whyDropped});
    }
}

void QuestionBank::warnAboutDroppedRecords(bool english) const {
    for (const DroppedRecord& dropped : _dropped)
        engine::log::warning(std::string(QuizFile::kFileName) + ": question " + std::to_string(dropped.position) +
                             " of \"" + QuizFile::bankKey(english) + "\" left out: " + dropped.reason);
}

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

}  // namespace quiz
