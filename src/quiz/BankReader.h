#pragma once
// The quiz menu's reading of "quiz.plist" on a worker thread. The file holds the banks of both
// languages, and parsing it grows with them (over 100 ms for a few thousand questions): too
// long for a frame. The menu starts the reading as it is made, stays usable meanwhile, and takes
// the result on the main thread once it is there, or waits for the rest when the learner opens
// a quiz scene before.

#include <array>
#include <future>
#include <thread>

#include "engine/base/Value.h"
#include "quiz/Category.h"
#include "quiz/QuizFile.h"

namespace quiz {

class BankReader {
public:
    /// What the menu needs of the file, for one interface language.
    struct Contents {
        engine::ValueVector records;  ///< the bank of the language as read: Global's question list
        std::array<int, kCategoryCount> categoryCounts{};  ///< in category order
        std::array<int, QuizFile::kInterviewSetCount> interviewSetSizes{};
    };

    /// Starts reading for the English interface, or the Chinese one. The file's warnings (a
    /// missing list, each question left out) are written from the worker.
    explicit BankReader(bool english);
    /// Waits for the worker, should the menu go before the reading is done.
    ~BankReader();
    BankReader(const BankReader&) = delete;
    BankReader& operator=(const BankReader&) = delete;

    /// True when `take` would not wait.
    bool isReady() const;
    /// The contents, waiting for the worker when they are not ready yet. Once only.
    Contents take();
    /// True once `take` has been called.
    bool isTaken() const { return !_contents.valid(); }

private:
    std::promise<Contents> _promise;  // set by the worker
    std::future<Contents> _contents;
    std::thread _worker;
};

}  // namespace quiz
