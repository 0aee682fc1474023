// The progress store survives the program being killed at any moment: the real program
// finishes lessons and answers questions while it is killed with SIGKILL at random moments
// among its writes; after each kill the store is sound and holds every write the program had
// logged as stored.

#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <iterator>
#include <map>
#include <random>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "app/CourseFixture.h"
#include "app/hardening/ProgramProcess.h"
#include "app/hardening/StoreContents.h"
#include "app/lesson/PlayerScenario.h"
#include "app/quiz/QuizScenario.h"
#include "engine/data/UserDefault.h"

namespace {

namespace fs = std::filesystem;
using namespace testing_support;
using nlohmann::json;

constexpr int kKills = 200;
// Seeded, so that a failing run can be repeated exactly: the run number and delay are printed.
constexpr unsigned kSeed = 20261214;

/// A course of four one-tap lessons in chapter 1 and a bank of single-choice questions.
void prepareCourse(CourseFixture& course) {
    for (int lesson = 1; lesson <= 4; ++lesson) course.setLesson(1, lesson, {tapAt("{400,300}")});
    course.setQuiz(oneCategoryQuiz(40));
}

/// Finishes the lessons one after another, through the offer of the next lesson.
std::string lessonScript() {
    std::string script;
    for (int lesson = 1; lesson <= 4; ++lesson) script += "wait 0.5\ntap 400 450\nwait 2.5\ntap 667 702\nwait 2.5\n";
    return script + "quit\n";
}

/// Answers twenty questions of the first category, right or wrong as `random` says.
std::string quizScript(std::mt19937& random) {
    std::string script = "wait 2\n" + QuizTaps::menuTile(1) + "wait 0.6\n";
    for (int question = 1; question <= 20; ++question) {
        script += QuizTaps::option(1 + static_cast<int>(random() % 2)) + "wait 0.1\n" + QuizTaps::firstButton() + "wait 0.3\n";
        if (question == 10) script += "wait 1.5\n" + QuizTaps::resultContinue() + "wait 0.6\n";
    }
    return script + "quit\n";
}

/// Waits until the program has committed its first progress write (its events log says so), so
/// that the kill falls among the writes on a fast machine and on a slow one alike; gives up after
/// `patience`.
void waitForFirstStoredWrite(const fs::path& events, std::chrono::milliseconds patience) {
    const auto deadline = std::chrono::steady_clock::now() + patience;
    while (std::chrono::steady_clock::now() < deadline) {
        std::ifstream in(events);
        const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        if (text.find("\"event\":\"stored\"") != std::string::npos) return;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
}

/// For each key, the values the store may hold after a run: the last one logged as stored
/// (or what an earlier run left), and any written in the commit that was under way.
class ExpectedStore {
public:
    explicit ExpectedStore(const std::map<std::string, long long>& before) {
        for (const auto& [key, value] : before) _committed[key] = value;
    }

    void follow(const std::vector<json>& events) {
        for (const json& e : events) {
            const std::string kind = e.value("event", "");
            if (kind != "storing" && kind != "stored") continue;
            const std::string key = e["key"].get<std::string>();
            const long long value = e["value"].get<long long>();
            if (kind == "storing") {
                _underWay[key].insert(value);
            } else {
                _committed[key] = value;
                _underWay.erase(key);
                ++_storedCount;
            }
        }
    }

    /// What is wrong with `found`, or "" when it is one of the states the store may be in.
    std::string mismatches(const std::map<std::string, long long>& found) const {
        std::string problems;
        std::set<std::string> keys;
        for (const auto& [key, value] : _committed) keys.insert(key);
        for (const auto& [key, values] : _underWay) keys.insert(key);
        for (const auto& [key, value] : found) keys.insert(key);
        for (const std::string& key : keys) {
            const std::string actual = textOf(found, key);
            const std::string logged = textOf(_committed, key);
            const auto underWay = _underWay.find(key);
            const bool inFlight = underWay != _underWay.end() && found.count(key) && underWay->second.count(found.at(key));
            if (actual != logged && !inFlight) problems += key + ": found " + actual + ", logged " + logged + "\n";
        }
        return problems;
    }

    int storedCount() const { return _storedCount; }

private:
    static std::string textOf(const std::map<std::string, long long>& values, const std::string& key) {
        const auto it = values.find(key);
        return it == values.end() ? "nothing" : std::to_string(it->second);
    }

    std::map<std::string, long long> _committed;
    std::map<std::string, std::set<long long>> _underWay;
    int _storedCount = 0;
};

TEST(StoreCrashSafety, KilledAtRandomMomentsTheStoreStaysSoundAndKeepsEveryLoggedWrite) {
    CourseFixture course;
    prepareCourse(course);
    const fs::path dataDir = freshDataDir("crash-safety");
    const fs::path database = dataDir / engine::UserDefault::kFileName;
    const fs::path folder = fs::temp_directory_path() / ("velocade-crash-" + std::to_string(getpid()));
    fs::remove_all(folder);
    fs::create_directories(folder);

    std::mt19937 random(kSeed);
    // After the first stored write: a run goes on writing for a second or more after it.
    std::uniform_int_distribution<int> delayMs(0, 600);
    std::map<std::string, long long> known;
    int kills = 0, stored = 0;
    for (int run = 1; kills < kKills; ++run) {
        // A run that ends before its kill is not counted; a busy machine makes more of them.
        ASSERT_LE(run, 4 * kKills) << "too few runs were still going when they were killed";
        const bool lessons = run % 2 == 1;
        std::ofstream(folder / "script.txt") << (lessons ? lessonScript() : quizScript(random));
        const std::vector<std::string> start = {"--start", lessons ? "lesson:1:1" : "quiz", "--lang", "zh"};
        const int delay = delayMs(random);
        SCOPED_TRACE("run " + std::to_string(run) + " (" + (lessons ? "lessons" : "quiz") + ") killed " +
                     std::to_string(delay) + " ms after its first stored write; seed " + std::to_string(kSeed));

        fs::remove(folder / "events.jsonl");
        ProgramProcess program(folder, programCommand(course.folder(), dataDir, start));
        waitForFirstStoredWrite(folder / "events.jsonl", std::chrono::seconds(20));
        std::this_thread::sleep_for(std::chrono::milliseconds(delay));
        program.kill();
        const ProgramRun ended = program.finish();
        if (program.wasKilled()) ++kills;

        int torn = 0;
        const std::vector<json> events = completeEvents(folder / "events.jsonl", &torn);
        EXPECT_LE(torn, 1) << "only the line being written when the program was killed may be cut short";
        ExpectedStore expected(known);
        expected.follow(events);
        stored += expected.storedCount();
        if (!fs::exists(database)) {
            EXPECT_EQ(expected.storedCount(), 0) << "writes were logged as stored, but there is no store";
            continue;
        }
        const StoreContents found = readStore(database);
        ASSERT_EQ(found.integrity, "ok") << ended.output;
        ASSERT_EQ(expected.mismatches(found.values), "") << ended.output;
        known = found.values;
    }
    EXPECT_GT(stored, kKills) << "the runs wrote progress while they were killed";
    EXPECT_GT(known["TotalScore"], 0);
    fs::remove_all(folder);
    fs::remove_all(dataDir);
}

}  // namespace
