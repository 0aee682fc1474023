#pragma once
// The question bank of the interface language as the quiz scenes use it: the well-formed
// questions in file order, each numbered by its position in the file, with the category
// queries and the random quiz's draw.
//
// The category menu reads it on a worker thread (`BankReader`) and stores the records as read
// in `Global::questionList`, as `load` does at once; the scenes opened from the menu rebuild it
// from that list (`fromSharedList`), so a question keeps one number everywhere.

#include <array>
#include <string>
#include <vector>

#include "engine/base/Value.h"
#include "quiz/Category.h"
#include "quiz/Question.h"

namespace quiz {

class QuizFile;

class QuestionBank {
public:
    /// Questions are answered in groups of this many; the random quiz draws this many.
    static constexpr int kGroupSize = 10;

    /// A record left out of the bank, and why.
    struct DroppedRecord {
        int position;  ///< 1-based position in the file's array
        std::string reason;
    };

    QuestionBank() = default;
    /// The questions of `records` (a bank array as read). A malformed record is left out and
    /// listed in `droppedRecords`; every other keeps its position + 1 as its number.
    explicit QuestionBank(const engine::ValueVector& records);

    /// The bank of the interface language in `file`: stores its records, as read, in
    /// `Global::questionList` and warns once about each dropped record.
    static QuestionBank load(const QuizFile& file);
    /// The bank of `Global::questionList`, as `load` stored it (its dropped records were
    /// reported then and are not reported again).
    static QuestionBank fromSharedList();

    /// The well-formed questions in file order.
    const std::vector<Question>& questions() const { return _questions; }
    /// Size of the file's array, dropped records included.
    int recordCount() const { return _recordCount; }
    const std::vector<DroppedRecord>& droppedRecords() const { return _dropped; }
    /// One warning for each dropped record, naming the bank of the language. Any thread.
    void warnAboutDroppedRecords(bool english) const;

    /// Tag entries equal to `categoryName` over the whole bank (a doubled tag counts twice).
    int countOf(const std::string& categoryName) const;
    /// `countOf` for each category, in table order, by its name in the language.
    std::array<int, kCategoryCount> categoryCounts(bool english) const;
    /// The questions of a category in bank order, one entry for every tag equal to
    /// `categoryName`, so that the list is as long as `countOf` says (a question with a
    /// doubled tag appears twice in a row).
    std::vector<Question> questionsOf(const std::string& categoryName) const;

    /// The random quiz: `kGroupSize` distinct questions, in drawing order, from the questions
    /// below the file's last record (that record is never drawn). A bank with fewer
    /// candidates gives all of them in random order; none when it has no record below its last.
    std::vector<Question> drawRandomQuiz() const;

private:
    std::vector<Question> _questions;
    std::vector<DroppedRecord> _dropped;
    int _recordCount = 0;
};

}  // namespace quiz
