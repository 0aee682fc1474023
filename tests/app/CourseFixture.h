#pragma once
// A resource folder for scenario tests: every shipped resource, with lessons of the test's own
// making in place of chosen lessons of the course.

#include <filesystem>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace testing_support {

/// One step of a made-up lesson. `location` is the gesture list of the lesson format.
struct FixtureStep {
    std::vector<std::string> location;
    int width = 20;
    int audio = 0;
    std::string tip = "0";
    std::string tipEn = "0";
    nlohmann::json animation = nlohmann::json::object();
};

class CourseFixture {
public:
    CourseFixture();
    ~CourseFixture();
    CourseFixture(const CourseFixture&) = delete;
    CourseFixture& operator=(const CourseFixture&) = delete;

    /// Replaces lesson (chapter, lesson) by `steps` followed by a closing screen; the course
    /// then gives it `configuredSteps` steps (default: the steps and the closing screen). A
    /// `closing` record gives the closing screen an entry of its own in every list.
    void setLesson(int chapter, int lesson, const std::vector<FixtureStep>& steps, int configuredSteps = -1,
                   const FixtureStep* closing = nullptr);
    /// Gives chapter `chapter` `count` lessons; lessons beyond the shipped ones are titled
    /// "Lesson N" and have no script.
    void setLessonCount(int chapter, int count);
    /// Sets `key` of "config.plist" to `value`.
    void setConfig(const std::string& key, const nlohmann::json& value);
    /// Writes `settings` (a dictionary) over the shipped "settings.plist".
    void setSettings(const nlohmann::json& settings);
    /// Writes `quiz` (a dictionary: "quiz", "quiz-en", "mianShiTi1" ...) as "quiz.plist".
    void setQuiz(const nlohmann::json& quiz);
    /// The arguments that make the program use this folder.
    std::vector<std::string> args() const { return {"--resources", _folder.string()}; }
    const std::filesystem::path& folder() const { return _folder; }

private:
    void writeConfig();
    void replaceShippedFile(const std::string& name, const std::string& content);

    std::filesystem::path _folder;
    nlohmann::json _config;
};

/// `value` as an XML property list.
std::string plistText(const nlohmann::json& value);

}  // namespace testing_support
