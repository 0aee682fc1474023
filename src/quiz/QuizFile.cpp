/*
 * Reads the question file into one map, warns once about expected lists that are missing, and cuts
 * over-long texts. The language banks and interview sets are then served from that map by key.
 * Within this file, only `read` warns or cuts; a map handed to the constructor is used as it
 * stands.
 */
#include "quiz/QuizFile.h"

#include "engine/base/Log.h"
#include "engine/data/FileUtils.h"
#include "engine/data/LimitReport.h"
#include "state/CourseLimits.h"

namespace quiz {

QuizFile QuizFile::read() {
    engine::FileUtils* files = engine::FileUtils::getInstance();
    if (files->fullPathForFilename(kFileName).empty()) {
        engine::log::warning(std::string(kFileName) +
                             " is missing; the question bank and the interview sets are empty");
        // A missing file gives an empty map, so every bank and interview set reads as empty and
        // nothing is cut.
        return {};
    }
    // An unreadable file reads as an empty map, and the reader has already said why.
    QuizFile file(files->getValueMapFromFile(kFileName));
    // An empty map skips the list warning, which would otherwise name all five keys after the
    // reader's own message.
    if (!file._content.empty()) file.warnAboutMissingLists();
    file.holdTextsToLimit();
    return file;
}

namespace {

// Walks nested arrays and dictionaries, replacing each string longer than
// `state::limits::kQuestionBytes` bytes by the report's cut of it; map keys are left as they are.
void cutTexts(engine::Value& value, engine::LimitReport& report) {
    switch (value.type()) {
        case engine::Value::Type::String:
            if (value.asString().size() > state::limits::kQuestionBytes)
                value = engine::Value(report.cut(value.asString(), state::limits::kQuestionBytes, "a text"));
            break;
        case engine::Value::Type::Vector:
            for (engine::Value& item : value.makeVector()) cutTexts(item, report);
            break;
        case engine::Value::Type::Map:
            for (auto& [key, item] : value.makeMap()) cutTexts(item, report);
            break;
        default: break;
    }
}

}  // namespace

void QuizFile::holdTextsToLimit() {
    engine::LimitReport report(kFileName);
    // One report serves the whole walk, so every cut text is gathered under the file's name.
    for (auto& [key, value] : _content) cutTexts(value, report);
}

void QuizFile::warnAboutMissingLists() const {
    std::vector<std::string> keys{bankKey(false), bankKey(true)};
    for (int set = 1; set <= kInterviewSetCount; ++set) keys.push_back(interviewKey(set));
    std::string missing;
    for (const std::string& key : keys) {
        if (engine::valueAt(_content, key).type() == engine::Value::Type::Vector) continue;
        // With "quiz-en" and "mianShiTi2" absent, `missing` ends as "quiz-en", "mianShiTi2", each
        // key in quotes and separated by a comma.
        missing += (missing.empty() ? "\"" : ", \"") + key + "\"";
    }
    if (!missing.empty())
        engine::log::warning(std::string(kFileName) + ": " + missing + " missing or not an array; read as empty");
}

const engine::ValueVector& QuizFile::bankRecords(bool english) const {
    return engine::valueAt(_content, bankKey(english)).asValueVector();
}

engine::ValueVector QuizFile::takeBankRecords(bool english) {
    const auto bank = _content.find(bankKey(english));
    // The key stays in the map; a missing key, or one that is not an array, yields an empty list.
    if (bank == _content.end() || bank->second.type() != engine::Value::Type::Vector) return {};
    return std::move(bank->second.makeVector());
}

std::string QuizFile::interviewKey(int set) {
    // Set 0 and set 7 both give "mianShiTi3".
    return "mianShiTi" + std::to_string(set == 1 || set == 2 ? set : kInterviewSetCount);
}

std::vector<InterviewQuestion> QuizFile::interviewSet(int set) const {
    std::vector<InterviewQuestion> questions;
    for (const engine::Value& record : engine::valueAt(_content, interviewKey(set)).asValueVector()) {
        const engine::ValueMap& map = record.asValueMap();
        // Each record adds exactly one entry, so the n-th record of the set stays at index n - 1.
        questions.push_back({engine::valueAt(map, "question").asString(), engine::valueAt(map, "answer").asString()});
    }
    return questions;
}

int QuizFile::interviewSetSize(int set) const {
    return static_cast<int>(engine::valueAt(_content, interviewKey(set)).asValueVector().size());
}

}  // namespace quiz
