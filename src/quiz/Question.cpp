#include "quiz/Question.h"

#include <algorithm>
#include <climits>
#include <cstdlib>

namespace quiz {

namespace {

/// A part of "right" read the way C's atoi reads it; out-of-range values are held at the
/// int limits instead of being undefined.
int leadingInteger(const std::string& part) {
    const long value = std::strtol(part.c_str(), nullptr, 10);
    return static_cast<int>(std::clamp<long>(value, INT_MIN, INT_MAX));
}

/// The non-empty parts of `text` between commas. Kept here rather than taken from the shared
/// state's helper so that the question model stands without the application.
std::vector<std::string> commaParts(const std::string& text) {
    std::vector<std::string> parts;
    for (std::size_t start = 0; start <= text.size();) {
        const std::size_t end = std::min(text.find(',', start), text.size());
        if (end > start) parts.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    return parts;
}

std::vector<std::string> textsOf(const engine::ValueVector& values) {
    std::vector<std::string> texts;
    texts.reserve(values.size());
    for (const engine::Value& value : values) texts.push_back(value.asString());
    return texts;
}

/// Why `map` cannot be a question, or "" when it can.
std::string flawOf(const engine::ValueMap& map) {
    const engine::Value& answers = engine::valueAt(map, "answers");
    if (answers.asValueVector().size() < static_cast<std::size_t>(Question::kOptionCount))
        return "fewer than four answers";
    if (engine::valueAt(map, "right").type() != engine::Value::Type::String) return "\"right\" missing or not a string";
    if (engine::valueAt(map, "tags").type() != engine::Value::Type::Vector) return "\"tags\" missing or not an array";
    return {};
}

}  // namespace

std::optional<Question> Question::fromRecord(const engine::Value& record, int number, std::string* whyDropped) {
    const std::string flaw = record.type() == engine::Value::Type::Map ? flawOf(record.asValueMap())
                                                                       : std::string("not a dictionary");
    if (!flaw.empty()) {
        if (whyDropped) *whyDropped = flaw;
        return std::nullopt;
    }
    const engine::ValueMap& map = record.asValueMap();
    Question question;
    question.number = number;
    question.text = engine::valueAt(map, "question").asString();
    question.answers = textsOf(engine::valueAt(map, "answers").asValueVector());
    question.right = engine::valueAt(map, "right").asString();
    question.tags = textsOf(engine::valueAt(map, "tags").asValueVector());
    return question;
}

std::vector<int> Question::splitRight(const std::string& right) {
    const std::vector<std::string> parts = commaParts(right);
    std::vector<int> options;
    options.reserve(parts.size());
    for (const std::string& part : parts) options.push_back(leadingInteger(part));
    return options;
}

std::string Question::optionLineText(int option, const std::string& optionText) {
    // An option "0" marks a slot the question does not use (the last two of a true/false).
    if (optionText == "0") return {};
    return std::to_string(option) + ". " + optionText + " ";
}

QuestionKind Question::kind() const {
    if (rightOptions().size() != 1) return kMultipleChoice;
    return answers.size() >= 3 && answers[2] == "0" ? kTrueFalse : kSingleChoice;
}

bool Question::isRightAnswer(const std::set<int>& selected) const {
    const std::vector<int> rightParts = rightOptions();
    if (selected.size() != rightParts.size()) return false;
    return std::all_of(selected.begin(), selected.end(), [&](int option) {
        return std::find(rightParts.begin(), rightParts.end(), option) != rightParts.end();
    });
}

int Question::worth() const { return rightOptions().size() < 2 ? kOneRightOptionWorth : kManyRightOptionsWorth; }

std::string Question::optionLine(int option) const {
    if (option < 1 || static_cast<std::size_t>(option) > answers.size()) return {};
    return optionLineText(option, answers[static_cast<std::size_t>(option - 1)]);
}

int Question::tagCount(const std::string& name) const {
    return static_cast<int>(std::count(tags.begin(), tags.end(), name));
}

}  // namespace quiz
