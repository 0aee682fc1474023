#pragma once
// The quiz played through the real program at 1334 x 750: question records for a fixture's
// "quiz.plist", and taps on the parts of the quiz scenes where that screen shows them.

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace testing_support {

/// A bank record: `answers` are the four option texts ("0" hides one), `right` the right
/// option numbers ("1,3"), `tags` the category names.
nlohmann::json quizRecord(const std::string& text, const std::string& right, const std::vector<std::string>& tags,
                          const std::vector<std::string>& answers = {"A", "B", "C", "D"});
/// An interview record.
nlohmann::json interviewRecord(const std::string& question, const std::string& answer);
/// A whole "quiz.plist": `questions` single-choice questions (option 1 right) of the first
/// Chinese category, and nothing else.
nlohmann::json oneCategoryQuiz(int questions);

/// "tap X Y" (view pixels) for the design point (x, y) of the 1334 x 750 screen, with a line end.
std::string tapDesign(float x, float y);

/// Taps on the 1334 x 750 screen, each with a line end.
struct QuizTaps {
    /// Tile `tile` (1-based, in menu order) of the category menu.
    static std::string menuTile(int tile);
    /// The back picture of the menu, the answering scenes, the book and the interview scene.
    static std::string back();
    /// Option line `line` (1-based) of the answering scenes and the book.
    static std::string option(int line);
    /// Submit of the answering scenes; the first button (Answer) of the book.
    static std::string firstButton();
    /// Share of the answering scenes.
    static std::string share();
    /// The book's Remove and Next.
    static std::string bookRemove();
    static std::string bookNext();
    /// The interview scene's answer, previous and next buttons.
    static std::string interviewAnswer();
    static std::string interviewPrevious();
    static std::string interviewNext();
    /// The result's back and continue buttons.
    static std::string resultBack();
    static std::string resultContinue();
};

}  // namespace testing_support
