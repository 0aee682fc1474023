/*
 * Checks quiz.plist: the Chinese bank "quiz", the English bank "quiz-en", and the interview sets
 * "mianShiTi1" to "mianShiTi3". Each bank question must have four answers, "right" options from 1
 * to 4 whose answer is not "0", and tags that are category names in the bank's language. Each
 * category must tag at least one question of each bank. check() returns the number of bank
 * questions and interview records together, or 0 when the file cannot be read.
 */
#include "QuizChecker.h"

#include <algorithm>
#include <cstdlib>
#include <map>
#include <sstream>

#include "QuizCategories.h"

namespace lint {

namespace {

constexpr const char* kQuiz = "quiz.plist";
constexpr std::size_t kAnswers = 4;
constexpr int kInterviewSets = 3;

std::string quoted(const std::string& text) { return "\"" + text + "\""; }

std::string categoryName(const course::QuizCategory& category, bool english) {
    // The same category table gives the tag names of both banks, picked by language.
    return std::string(english ? category.english : category.chinese);
}

bool isCategoryName(const std::string& tag, bool english) {
    return std::any_of(course::kQuizCategories.begin(), course::kQuizCategories.end(),
                       [&](const course::QuizCategory& category) { return categoryName(category, english) == tag; });
}

// The option numbers of "right" as the program reads them: pieces between commas, empty
// pieces dropped, each read like the C library's decimal conversion (no digits reads as 0).
std::vector<long> rightOptions(const std::string& right) {
    // "1,,3" gives {1, 3}, "," gives nothing, and "a" gives {0}, which checkRight then reports as
    // out of range.
    std::vector<long> options;
    std::stringstream pieces(right);
    for (std::string piece; std::getline(pieces, piece, ',');)
        if (!piece.empty()) options.push_back(std::strtol(piece.c_str(), nullptr, 10));
    return options;
}

}  // namespace

int QuizChecker::check() {
    const auto quiz = _folder.readDictionary(kQuiz, _report);
    if (!quiz) return 0;
    int records = 0;
    // Both banks are checked against the same file, and their record counts are added up.
    for (const Bank& bank : {Bank{"quiz", false}, Bank{"quiz-en", true}}) records += checkBank(*quiz, bank);
    for (int set = 1; set <= kInterviewSets; ++set) records += checkInterviews(*quiz, set);
    return records;
}

int QuizChecker::checkBank(const engine::ValueMap& quiz, const Bank& bank) {
    const engine::ValueVector& records = engine::valueAt(quiz, bank.key).asValueVector();
    // Counts every tag name seen, even ones that are not category names, which checkQuestion
    // reports.
    std::map<std::string, int> tagged;
    for (std::size_t i = 0; i < records.size(); ++i) {
        const engine::ValueMap& record = records[i].asValueMap();
        checkQuestion(quoted(bank.key) + " question " + std::to_string(i + 1), record, bank);
        for (const engine::Value& tag : engine::valueAt(record, "tags").asValueVector()) ++tagged[tag.asString()];
    }
    // The menu offers every category; one without questions opens an empty group.
    for (const course::QuizCategory& category : course::kQuizCategories)
        if (!tagged.contains(categoryName(category, bank.english)))
            _report.add(kQuiz, quoted(bank.key) + ": no question is tagged " +
                                   quoted(categoryName(category, bank.english)));
    // Every record counts, even one with problems.
    return static_cast<int>(records.size());
}

void QuizChecker::checkQuestion(const std::string& where, const engine::ValueMap& record, const Bank& bank) {
    // A missing "answers" array is counted and reported like one of any other wrong length.
    const std::size_t answers = engine::valueAt(record, "answers").asValueVector().size();
    if (answers != kAnswers)
        _report.add(kQuiz, where + ": it has " + std::to_string(answers) + " answers, not four");
    checkRight(where, record);
    for (const engine::Value& tag : engine::valueAt(record, "tags").asValueVector())
        if (!isCategoryName(tag.asString(), bank.english))
            _report.add(kQuiz, where + ": the tag " + quoted(tag.asString()) + " is not a category name of " +
                                   (bank.english ? "English" : "Chinese"));
}

void QuizChecker::checkRight(const std::string& where, const engine::ValueMap& record) {
    const std::string right = engine::valueAt(record, "right").asString();
    const std::vector<long> options = rightOptions(right);
    // An empty or all-comma "right" is reported once, and no option is checked.
    if (options.empty()) return _report.add(kQuiz, where + ": \"right\" " + quoted(right) + " names no option");
    const engine::ValueVector& answers = engine::valueAt(record, "answers").asValueVector();
    for (long option : options) {
        if (option < 1 || option > static_cast<long>(kAnswers))
            _report.add(kQuiz, where + ": \"right\" names " + std::to_string(option) + ", not an option 1 to 4");
        // "0" marks an option that does not exist: it cannot be selected.
        else if (engine::valueAt(answers, static_cast<std::size_t>(option - 1)).asString() == "0")
            _report.add(kQuiz,
                        where + ": \"right\" names option " + std::to_string(option) + ", whose answer is \"0\"");
    }
}

int QuizChecker::checkInterviews(const engine::ValueMap& quiz, int set) {
    const std::string key = "mianShiTi" + std::to_string(set);
    const engine::ValueVector& records = engine::valueAt(quiz, key).asValueVector();
    // A missing set and an empty set give the same message.
    if (records.empty()) _report.add(kQuiz, quoted(key) + " is missing or empty");
    for (std::size_t i = 0; i < records.size(); ++i)
        if (engine::valueAt(records[i].asValueMap(), "answer").asString().empty())
            _report.add(kQuiz, quoted(key) + " question " + std::to_string(i + 1) + ": it has no answer");
    return static_cast<int>(records.size());
}

}  // namespace lint
