#pragma once
// The question bank "quiz.plist": the bank of each language with its records, answers, right
// options and category tags, and the three interview sets.

#include <string>

#include "Report.h"
#include "ResourceFolder.h"

namespace lint {

class QuizChecker {
public:
    QuizChecker(const ResourceFolder& folder, Report& report) : _folder(folder), _report(report) {}

    /// Checks the whole file; returns the number of questions and interview records.
    int check();

private:
    struct Bank {
        const char* key;
        bool english;
    };

    int checkBank(const engine::ValueMap& quiz, const Bank& bank);
    void checkQuestion(const std::string& where, const engine::ValueMap& record, const Bank& bank);
    void checkRight(const std::string& where, const engine::ValueMap& record);
    int checkInterviews(const engine::ValueMap& quiz, int set);

    const ResourceFolder& _folder;
    Report& _report;
};

}  // namespace lint
