#pragma once
// The question file "quiz.plist": the bank of each language ("quiz", "quiz-en") and the three
// interview sets ("mianShiTi1" .. "mianShiTi3"), as read.

#include <string>
#include <vector>

#include "engine/base/Value.h"
#include "quiz/InterviewQuestion.h"

namespace quiz {

class QuizFile {
public:
    static constexpr const char* kFileName = "quiz.plist";
    static constexpr int kInterviewSetCount = 3;

    /// Reads "quiz.plist" through the engine's files. A missing file, or a key that is missing
    /// or not an array, reads as an empty list, with one warning; a text longer than a question
    /// may be is cut to the limit, with one warning for all of them.
    static QuizFile read();

    QuizFile() = default;
    /// A file already read (no warnings).
    explicit QuizFile(engine::ValueMap content) : _content(std::move(content)) {}

    /// "quiz-en" for the English interface, "quiz" otherwise.
    static const char* bankKey(bool english) { return english ? "quiz-en" : "quiz"; }
    /// The bank of the language, the records as they stand in the file.
    const engine::ValueVector& bankRecords(bool english) const;
    /// The bank of the language moved out of the file (which then holds it no more), so that a
    /// large bank is not copied.
    engine::ValueVector takeBankRecords(bool english);

    /// "mianShiTi1" and "mianShiTi2" for sets 1 and 2; any other number names set 3.
    static std::string interviewKey(int set);
    /// Interview set `set` in file order; a record that is not a dictionary, or lacks a text,
    /// reads as empty texts so that the records after it keep their numbers.
    std::vector<InterviewQuestion> interviewSet(int set) const;
    int interviewSetSize(int set) const;

private:
    /// One warning naming every expected key that is missing or not an array.
    void warnAboutMissingLists() const;
    /// Cuts every text of the file to the length of the longest question there may be: each is
    /// laid out and drawn whole in one label.
    void holdTextsToLimit();

    engine::ValueMap _content;
};

}  // namespace quiz
