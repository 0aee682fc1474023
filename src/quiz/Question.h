#pragma once
// One question of the bank, typed, with the rules every quiz scene applies to it: which options
// are right, what kind it is, whether a selection is right and what a right answer is worth.
//
// A record of "quiz.plist" is a dictionary: "question" (the text), "answers" (four option
// texts; an option "0" is not shown), "right" (the right option numbers, comma separated) and
// "tags" (the category names the question belongs to).

#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/base/Value.h"
#include "quiz/QuestionKind.h"

namespace quiz {

struct Question {
    /// Points a right answer earns: one right option, or two and more.
    static constexpr int kOneRightOptionWorth = 5;
    static constexpr int kManyRightOptionsWorth = 10;
    static constexpr int kOptionCount = 4;

    /// 1-based position of the record in its bank's array; it keys the wrong-answer book
    /// ("CuotTi_%d") and stays the same when other records are dropped.
    int number = 0;
    std::string text;
    /// At least `kOptionCount` option texts; option n is `answers[n - 1]`.
    std::vector<std::string> answers;
    std::string right;
    std::vector<std::string> tags;

    /// The question of `record`, numbered `number`; nothing when the record is not a
    /// dictionary, has fewer than four answers, or lacks a string "right" or an array "tags"
    /// (then `whyDropped`, when given, says which).
    static std::optional<Question> fromRecord(const engine::Value& record, int number,
                                              std::string* whyDropped = nullptr);

    /// The option numbers of a "right" text: cut at ",", empty parts dropped, each part read
    /// like C's atoi (leading blanks skipped, reading stops at the first non-digit, a part
    /// without digits is 0). "1, 3" gives {1, 3}; "2," gives {2}; "x" gives {0}.
    static std::vector<int> splitRight(const std::string& right);
    /// "%d. %s " with the option number and text, or "" for an option whose text is "0".
    static std::string optionLineText(int option, const std::string& optionText);

    std::vector<int> rightOptions() const { return splitRight(right); }
    /// True/false when one option is right and the third answer is "0"; single choice when one
    /// option is right otherwise; multiple choice for none or several.
    QuestionKind kind() const;
    /// Right when `selected` has as many members as "right" has parts and each of them is one
    /// of those parts (their order does not matter).
    bool isRightAnswer(const std::set<int>& selected) const;
    /// Points a right answer earns: 5 below two right options, else 10.
    int worth() const;
    /// The shown line of option `option` (1-based); "" for an option the question does not have.
    std::string optionLine(int option) const;
    /// How many of the tags equal `name` (a doubled tag counts twice).
    int tagCount(const std::string& name) const;
};

}  // namespace quiz
