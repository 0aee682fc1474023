#include "quiz/BankReader.h"

#include <chrono>
#include <system_error>
#include <utility>

#include "engine/base/MainThread.h"
#include "quiz/QuestionBank.h"

namespace quiz {

namespace {

// Runs on the worker: it reads the file by its full path and touches no shared state.
BankReader::Contents readContents(bool english) {
    QuizFile file = QuizFile::read();
    BankReader::Contents contents;
    contents.records = file.takeBankRecords(english);
    const QuestionBank bank(contents.records);
    bank.warnAboutDroppedRecords(english);
    contents.categoryCounts = bank.categoryCounts(english);
    for (int set = 1; set <= QuizFile::kInterviewSetCount; ++set)
        contents.interviewSetSizes[static_cast<std::size_t>(set - 1)] = file.interviewSetSize(set);
    return contents;
}

}  // namespace

BankReader::BankReader(bool english) : _contents(_promise.get_future()) {
    // A pending job until the contents are there: headless runs keep to real time meanwhile, as
    // a window does, and see them as soon as the job has ended.
    try {
        _worker = std::thread([this, english, job = engine::MainThread::BackgroundJob()]() mutable {
            _promise.set_value(readContents(english));
            const engine::MainThread::BackgroundJob ended = std::move(job);
        });
    } catch (const std::system_error&) {
        _promise.set_value(readContents(english));  // without a thread to be had, read here
    }
}

BankReader::~BankReader() {
    if (_worker.joinable()) _worker.join();
}

bool BankReader::isReady() const {
    return _contents.valid() && _contents.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}

BankReader::Contents BankReader::take() { return _contents.get(); }

}  // namespace quiz
