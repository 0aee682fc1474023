/*
 * Builds the quiz tree from a folder of per-category question files and interview files.
 * compileQuiz finds the files and passes each category file to addCategory. addCategory reads
 * every question through a QuestionReader, which checks it and yields one record per language, and
 * appends those records to the Chinese and English banks. Problems are reported to Diagnostics
 * instead of stopping the build, so one run lists all of them and the result keeps every valid
 * question.
 */
#include "QuizCompiler.h"

#include <algorithm>
#include <map>
#include <regex>
#include <sstream>

#include "JsonFile.h"
#include "QuizCategories.h"

namespace course {

namespace fs = std::filesystem;

namespace {

// Interview sets are read from interview-1.json to interview-3.json in the folder.
constexpr int kInterviewSets = 3;

struct Language {
    const char* key;       // of the record in the source
    const char* bank;      // of the bank in "quiz.plist"
    bool english;
};
constexpr Language kLanguages[] = {{"zh", "quiz", false}, {"en", "quiz-en", true}};

// number must be 1 to 10, because it indexes the category table at number - 1.
std::string categoryName(int number, bool english) {
    const QuizCategory& row = kQuizCategories[static_cast<std::size_t>(number - 1)];
    return std::string(english ? row.english : row.chinese);
}

// The option numbers of "right": digits between commas.
std::vector<int> rightOptions(const std::string& right) {
    // For "1, 3" this gives [1, 3]. Blank parts are skipped. A non-numeric part such as "x"
    // becomes 0 through atoi, which checkRight then rejects as outside 1 to 4.
    std::vector<int> numbers;
    std::stringstream parts(right);
    for (std::string part; std::getline(parts, part, ',');)
        if (part.find_first_not_of(" ") != std::string::npos) numbers.push_back(std::atoi(part.c_str()));
    return numbers;
}

// One reader serves a whole file. read resets _where and _broken on each call, so each question is
// judged on its own problems.
class QuestionReader {
public:
    QuestionReader(std::string file, Diagnostics& problems) : _file(std::move(file)), _problems(problems) {}

    /// The records of one question in each language, or nothing when it is broken.
    std::optional<std::array<nlohmann::json, 2>> read(const nlohmann::json& source, int category, std::size_t index) {
        _where = "question " + std::to_string(index + 1);
        _broken = false;
        const std::vector<int> tags = readTags(source, category);
        const std::string right = source.value("right", "");
        std::array<nlohmann::json, 2> records;
        // Both languages are read even after a failure, so every problem in the question is
        // reported before it is dropped.
        for (std::size_t i = 0; i < 2; ++i) records[i] = readLanguage(source, kLanguages[i], right, tags);
        if (_broken) return std::nullopt;
        return records;
    }

private:
    void fail(const std::string& message) {
        _problems.error(_file, _where, message);
        _broken = true;
    }

    // Invalid tags are reported and left out of the result.
    std::vector<int> readTags(const nlohmann::json& source, int category) {
        std::vector<int> tags;
        const auto it = source.find("tags");
        if (it == source.end() || !it->is_array() || it->empty()) {
            fail("\"tags\" must list category numbers");
            return tags;
        }
        for (const auto& tag : *it) {
            if (!tag.is_number_integer() || tag.get<int>() < 1 || tag.get<int>() > 10)
                fail("tag " + tag.dump() + " is not a category number 1 to 10");
            else
                tags.push_back(tag.get<int>());
        }
        // The comparison uses the first tag that passed. If the first listed tag was invalid, it
        // has already been reported, and the next valid tag is compared.
        if (!tags.empty() && tags.front() != category)
            fail("the first tag must be the file's category " + std::to_string(category));
        return tags;
    }

    nlohmann::json readLanguage(const nlohmann::json& source, const Language& language, const std::string& right,
                                const std::vector<int>& tags) {
        const nlohmann::json text = source.value(language.key, nlohmann::json::object());
        const std::string question = text.value("question", "");
        const nlohmann::json answers = text.value("answers", nlohmann::json::array());
        if (question.empty()) fail(std::string("no \"") + language.key + "\" question");
        // checkRight runs only when there are exactly four string answers, so its answers[option -
        // 1] lookup always stays in range.
        if (!answers.is_array() || answers.size() != 4 ||
            !std::all_of(answers.begin(), answers.end(), [](const auto& a) { return a.is_string(); }))
            fail(std::string("\"") + language.key + "\" needs exactly four answers");
        else
            checkRight(right, answers, language.key);
        nlohmann::json names = nlohmann::json::array();
        // Tags become category names in this record's language; for example, tag 3 becomes "界面" in
        // the zh record and "UIKit" in the en record.
        for (int tag : tags) names.push_back(categoryName(tag, language.english));
        // right is kept as the source text, not as the parsed option numbers.
        return {{"question", question}, {"answers", answers}, {"right", right}, {"tags", names}};
    }

    void checkRight(const std::string& right, const nlohmann::json& answers, const char* language) {
        const std::vector<int> options = rightOptions(right);
        if (options.empty()) fail("\"right\" names no option");
        for (int option : options) {
            if (option < 1 || option > 4)
                fail("\"right\" names option " + std::to_string(option) + ", outside 1 to 4");
            else if (answers[static_cast<std::size_t>(option - 1)] == "0")
                fail("\"right\" names option " + std::to_string(option) + ", which is \"0\" in \"" + language + "\"");
        }
    }

    std::string _file;
    Diagnostics& _problems;
    std::string _where;
    bool _broken = false;
};

// The category files of the folder by their number.
std::map<int, fs::path> categoryFiles(const fs::path& folder, Diagnostics& problems) {
    // Matches names such as "03-ui.json" and yields 3. Names that do not match, including the
    // interview files, are skipped silently.
    static const std::regex kName(R"((\d\d)-[A-Za-z0-9_-]+\.json)");
    std::map<int, fs::path> files;
    for (const auto& entry : fs::directory_iterator(folder)) {
        std::smatch match;
        const std::string name = entry.path().filename().string();
        if (!std::regex_match(name, match, kName)) continue;
        // The number is checked against 1 to 10 before use. With two files for one number, the
        // first one the iteration meets is kept and the other is reported.
        const int number = std::stoi(match[1]);
        if (number < 1 || number > 10)
            problems.error(entry.path().string(), "category " + std::to_string(number) + " does not exist");
        else if (!files.emplace(number, entry.path()).second)
            problems.error(entry.path().string(), "a second file for category " + std::to_string(number));
    }
    return files;
}

void addCategory(const fs::path& file, int category, nlohmann::json& out, Diagnostics& problems) {
    const auto source = readJsonFile(file, problems);
    if (!source) return;
    // A missing or empty question list is reported, and the file then adds nothing.
    const nlohmann::json questions = source->value("questions", nlohmann::json::array());
    if (!questions.is_array() || questions.empty()) problems.error(file.string(), "no questions");
    QuestionReader reader(file.string(), problems);
    // A valid question adds one record to each bank, so index i in "quiz" and in "quiz-en" is
    // always the same question. A broken question is left out of both banks.
    for (std::size_t i = 0; i < questions.size(); ++i)
        if (auto records = reader.read(questions[i], category, i))
            for (std::size_t l = 0; l < 2; ++l) out[kLanguages[l].bank].push_back(std::move((*records)[l]));
}

nlohmann::json interviewSet(const fs::path& file, Diagnostics& problems) {
    nlohmann::json records = nlohmann::json::array();
    const auto source = readJsonFile(file, problems);
    if (!source) return records;
    const nlohmann::json list = source->value("records", nlohmann::json::array());
    // Records without both a question and an answer are reported by their 1-based number and
    // skipped.
    for (std::size_t i = 0; i < list.size(); ++i) {
        const std::string question = list[i].value("question", ""), answer = list[i].value("answer", "");
        if (question.empty() || answer.empty())
            problems.error(file.string(), "record " + std::to_string(i + 1), "needs a question and an answer");
        else
            records.push_back({{"question", question}, {"answer", answer}});
    }
    // An empty set is reported but is still stored as an empty array.
    if (records.empty()) problems.error(file.string(), "the interview set is empty");
    return records;
}

}  // namespace

nlohmann::json compileQuiz(const fs::path& folder, Diagnostics& problems) {
    // Both banks exist even when the folder is missing, so the result always has the same
    // top-level shape.
    nlohmann::json quiz = {{"quiz", nlohmann::json::array()}, {"quiz-en", nlohmann::json::array()}};
    if (!fs::is_directory(folder)) {
        problems.error(folder.string(), "the question bank folder does not exist");
        return quiz;
    }
    const auto files = categoryFiles(folder, problems);
    // Categories are added in number order, so each bank is grouped by category 1 to 10, with
    // questions in file order inside each category.
    for (int category = 1; category <= 10; ++category) {
        const auto it = files.find(category);
        if (it == files.end())
            problems.error(folder.string(), "no file for category " + std::to_string(category));
        else
            addCategory(it->second, category, quiz, problems);
    }
    for (int set = 1; set <= kInterviewSets; ++set) {
        const fs::path file = folder / ("interview-" + std::to_string(set) + ".json");
        quiz["mianShiTi" + std::to_string(set)] = interviewSet(file, problems);
    }
    return quiz;
}

}  // namespace course
