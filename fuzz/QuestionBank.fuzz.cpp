// The question bank loader: "quiz.plist" into the banks of both languages and the interview
// sets, with the category queries the menu makes.

#include "FuzzSupport.h"
#include "quiz/QuestionBank.h"
#include "quiz/QuizFile.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    // Input that is no dictionary reaches QuizFile as an empty map.
    const quiz::QuizFile file(fuzz::plistMapOf(data, size));
    // Each language builds its own bank from the same file.
    for (const bool english : {false, true}) {
        const quiz::QuestionBank bank(file.bankRecords(english));
        // The bank may drop records but must account for each one; 10 records with 3 dropped must
        // leave 7 questions.
        fuzz::require(bank.questions().size() + bank.droppedRecords().size() ==
                          static_cast<std::size_t>(bank.recordCount()),
                      "every record is either a question or dropped");
        for (const int count : bank.categoryCounts(english)) fuzz::require(count >= 0, "no negative count");
        for (const quiz::Question& question : bank.questions()) {
            (void)question.rightOptions();
            (void)question.worth();
            (void)question.kind();
            // Indices run past kOptionCount so that optionLine also meets out-of-range options.
            for (int option = 0; option <= quiz::Question::kOptionCount + 1; ++option) (void)question.optionLine(option);
        }
    }
    // Interview sets are numbered from 1 to kInterviewSetCount; each set's list must hold as many
    // records as its declared size.
    for (int set = 1; set <= quiz::QuizFile::kInterviewSetCount; ++set)
        fuzz::require(file.interviewSet(set).size() == static_cast<std::size_t>(file.interviewSetSize(set)),
                      "an interview set keeps every record");
    return 0;
}
