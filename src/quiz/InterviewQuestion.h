#pragma once
// One record of an interview set: a question and its reference answer, shown in full.

#include <string>

namespace quiz {

struct InterviewQuestion {
    std::string question;
    std::string answer;
};

}  // namespace quiz
