#pragma once
// The three kinds of question, decided from a question's right options and answers
// (`Question::kind`). A one-answer kind lets one option be selected at a time; a
// multiple-choice question needs two or more selected options before it can be submitted.

#include <string>

namespace quiz {

enum QuestionKind : int {
    kTrueFalse = 0,
    kSingleChoice = 1,
    kMultipleChoice = 2,
};

/// How the question label names the kind: "判断题" / "One answer", "单选题" / "One answer",
/// "多选题" / "Multiple answers".
std::string kindLabel(QuestionKind kind, bool english);

/// True for the kinds whose options are selected one at a time.
inline bool isOneAnswerKind(QuestionKind kind) { return kind != kMultipleChoice; }

}  // namespace quiz
