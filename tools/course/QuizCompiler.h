#pragma once
// The question bank and the interview sets, from one bilingual file per category and one file
// per interview set, into the contents of "quiz.plist".

#include <filesystem>

#include <nlohmann/json.hpp>

#include "Diagnostics.h"

namespace course {

/// {"quiz", "quiz-en", "mianShiTi1", "mianShiTi2", "mianShiTi3"} from the files of `folder`:
/// NN-*.json (category NN, questions in file order, categories in number order) and
/// interview-N.json. Problems go to `problems`; a broken record is left out.
nlohmann::json compileQuiz(const std::filesystem::path& folder, Diagnostics& problems);

}  // namespace course
