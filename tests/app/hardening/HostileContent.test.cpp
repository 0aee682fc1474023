// Input the program does not control never stops it: bytes that are not UTF-8 in a subtitle go
// into the events log and the scene dump replaced; a script, or a file of the course read whole,
// that is no file, or far too large to be one, is refused with a reason before it is read; and
// every count and length of the course files is held to a limit, with one warning a cause.

#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include "app/CourseFixture.h"
#include "app/lesson/PlayerScenario.h"
#include "app/quiz/QuizScenario.h"

namespace {

using namespace testing_support;
using nlohmann::json;

TEST(HostileContent, BytesThatAreNotUtf8InASubtitleAreWrittenReplacedAndTheRunGoesOn) {
    CourseFixture course;
    FixtureStep step = tapAt("{600,400}");
    step.tip = step.tipEn = "bad \xff\xfe bytes";
    course.setLesson(1, 1, {step, tapAt("{900,500}")});
    const ProgramRun run = play(course, "wait 1.5\ndump d.json\ntap 600 350\nwait 0.5");
    EXPECT_EQ(run.status, 0) << run.output;
    bool spoken = false;
    for (const json& e : run.eventsNamed("speech"))
        spoken = spoken || e["text"].get<std::string>().find("bad \xef\xbf\xbd") != std::string::npos;
    EXPECT_TRUE(spoken) << "the speech event carries the text with U+FFFD in place of the bad bytes";
    const json label = findNode(run.readJson("d.json")["tree"], [](const json& n) { return n.value("tag", 0) == 3002; });
    EXPECT_NE(label.value("text", "").find("bad \xef\xbf\xbd"), std::string::npos);
}

}  // namespace

namespace {

using namespace testing_support;

TEST(HostileContent, AScriptThatIsNoFileOrTooLargeIsRefusedWithAReason) {
    const auto tooLarge = std::filesystem::temp_directory_path() / ("velocade-large-script-" + std::to_string(::getpid()));
    std::ofstream(tooLarge) << std::string(17 * 1024 * 1024, '#');
    struct Case {
        const char* name;
        std::string path;
        const char* says;
    };
    const Case cases[] = {
        {"a folder", std::filesystem::temp_directory_path().string(), "is not a file"},
        {"a device without end", "/dev/zero", "is not a file"},
        {"larger than any script", tooLarge.string(), "larger than 16 MB"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The later --script is the one taken.
        const ProgramRun run = runProgram("quit\n", {"--script", c.path});
        EXPECT_EQ(run.status, 2);
        EXPECT_NE(run.output.find(c.says), std::string::npos) << run.output;
    }
    std::filesystem::remove(tooLarge);
}

}  // namespace

namespace {

namespace fs = std::filesystem;
using namespace testing_support;
using nlohmann::json;

int occurrences(const std::string& text, const std::string& part) {
    int count = 0;
    for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + part.size())) ++count;
    return count;
}

/// A course file that asks for far more than the program can give: the run goes on, and one
/// warning names the cause however many items it touched.
struct OverLimit {
    const char* name;
    std::function<void(CourseFixture&)> make;
    const char* start;
    const char* says;
};

/// The shipped chapter-1 titles, each `bytes` long.
json titlesOf(std::size_t bytes) { return json::array({std::string(bytes, 't'), std::string(bytes, 'u'), "c", "d"}); }

FixtureStep stepAnimated(json animation) {
    FixtureStep step = tapAt("{600,400}");
    step.animation = std::move(animation);
    return step;
}

FixtureStep stepSaying(std::string tip) {
    FixtureStep step = tapAt("{600,400}");
    step.tip = std::move(tip);
    return step;
}

/// A subtitle whose author pairs each double the text: 2^`pairs` times its length.
std::string doublingSubtitle(int pairs) {
    std::string tip = "ab||";
    for (int i = 0; i < pairs; ++i) tip += std::string(i ? "|" : "") + "a,aa|b,bb";
    return tip;
}

TEST(HostileContent, EachCountAndLengthOfTheCourseFilesIsHeldToItsLimitWithOneWarning) {
    const OverLimit cases[] = {
        {"chapters of a million lessons",
         [](CourseFixture& c) {
             c.setConfig("quantityOfLessonsOfLeftMenus", {1000000, 4, 4, 4, 4, 4, 4, 4, 2000000, 0});
         },
         "home", "a lesson count of 2000000 is over the limit of 100 (and 1 more)"},
        {"lesson titles of 1000 bytes", [](CourseFixture& c) { c.setConfig("TutorialNameOfMenu1", titlesOf(1000)); },
         "list:1", "a lesson title of 1000 bytes is over the limit of 256 bytes (and 1 more)"},
        {"a subtitle of 3000 bytes",
         [](CourseFixture& c) { c.setLesson(1, 1, {stepSaying(std::string(3000, 's'))}); }, "lesson:1:1",
         "a subtitle of 3000 bytes is over the limit of 2048 bytes"},
        {"frames appended a hundred thousand times",
         [](CourseFixture& c) {
             c.setLesson(1, 1, {stepAnimated({{"aniType", "frameAppend"}, {"count", 1}, {"imgPrefix", "no"},
                                              {"imgCount", 100000}})});
         },
         "lesson:1:1", "a \"imgCount\" of 100000 is over the limit of 500"},
        {"a picture grown sixty times",
         [](CourseFixture& c) {
             c.setLesson(1, 1, {stepAnimated({{"aniType", "moveAndScale"}, {"image", "no.png"}, {"moveFrom", "{600,400}"},
                                              {"moveTo", "{600,400}"}, {"scaleFrom", 1}, {"scaleTo", 60}})});
         },
         "lesson:1:1", "a \"scaleTo\" of 60 is over the limit of 10"},
        {"a question of 10000 bytes",
         [](CourseFixture& c) {
             c.setQuiz({{"quiz", {quizRecord(std::string(10000, 'q'), "1", {"语法"})}},
                        {"quiz-en", json::array()},
                        {"mianShiTi1", json::array()},
                        {"mianShiTi2", json::array()},
                        {"mianShiTi3", {interviewRecord("q", std::string(9000, 'a'))}}});
         },
         "quiz", "a text of 10000 bytes is over the limit of 8192 bytes (and 1 more)"},
        {"speech replacements that double the subtitle 14 times",
         [](CourseFixture& c) { c.setLesson(1, 1, {stepSaying(doublingSubtitle(14))}); }, "lesson:1:1",
         "speech replacements make a subtitle longer than 8192 bytes"},
    };
    for (const OverLimit& c : cases) {
        SCOPED_TRACE(c.name);
        CourseFixture course;
        c.make(course);
        const ProgramRun run = play(course, "wait 2", PlayOptions().startingIn(c.start));
        EXPECT_EQ(run.status, 0) << run.output;
        EXPECT_EQ(occurrences(run.output, c.says), 1) << run.output.substr(0, 4000);
    }
}

/// Names of pictures that lie outside the resources (a climb out with "..", an absolute path)
/// are left out with one warning for the lesson, and nothing is read from there.
TEST(HostileContent, PictureNamesOutsideTheResourcesAreLeftOutWithOneWarning) {
    CourseFixture course;
    course.setLesson(1, 1,
                     {stepAnimated({{"aniType", "fadeIn"}, {"image", "../../../../outside.png"}, {"position", "{0,0}"}}),
                      stepAnimated({{"aniType", "moveAndScale"}, {"image", "/tmp/outside.png"}, {"isMaskPng", true},
                                    {"mask", "/etc/outside.png"}, {"moveFrom", "{0,0}"}, {"moveTo", "{0,0}"}})});
    const ProgramRun run = play(course, "wait 1\ntap 600 350\nwait 1", PlayOptions().startingIn("lesson:1:1"));
    EXPECT_EQ(run.status, 0) << run.output;
    EXPECT_EQ(occurrences(run.output, "lie outside the resources"), 1) << run.output;
    EXPECT_EQ(occurrences(run.output, "\"../../../../outside.png\" and 2 more"), 1) << run.output;
    EXPECT_EQ(occurrences(run.output, "outside.png"), 1) << "nothing tried to read them\n" << run.output;
}

/// A file read whole that is no file, or far larger than any such file: refused unread, with
/// its reason, and read as empty. That one message says it all: none follows for each key the
/// empty file lacks.
TEST(HostileContent, AFileReadWholeIsCheckedForItsKindAndSizeBeforeItIsRead) {
    struct Case {
        const char* name;
        const char* file;
        std::function<void(const fs::path&)> make;
        const char* start;
        const char* says;
    };
    const Case cases[] = {
        {"config.plist a folder", "config.plist", [](const fs::path& p) { fs::create_directory(p); }, "home",
         "property list \"config.plist\" is a folder, not a file; reading it as empty"},
        {"config.plist of 3 GB", "config.plist",
         [](const fs::path& p) {
             std::ofstream(p) << "<?xml";
             fs::resize_file(p, std::uintmax_t{3} << 30);  // sparse: nothing is written
         },
         "home", "property list \"config.plist\" is 3221225472 bytes, larger than the 16 MiB"},
        {"quiz.plist of 20 MB", "quiz.plist",
         [](const fs::path& p) {
             std::ofstream(p) << "<?xml";
             fs::resize_file(p, 20'000'000);
         },
         "quiz", "property list \"quiz.plist\" is 20000000 bytes, larger than the 16 MiB"},
        {"config.plist not a property list", "config.plist", [](const fs::path& p) { std::ofstream(p) << "garbage"; },
         "home", "property list \"config.plist\" is unreadable"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CourseFixture course;
        const fs::path file = course.folder() / c.file;
        fs::remove(file);  // a link to the shipped file, or the fixture's own
        c.make(file);
        const ProgramRun run = play(course, "wait 1", PlayOptions().startingIn(c.start));
        EXPECT_EQ(run.status, 0) << run.output;
        EXPECT_EQ(occurrences(run.output, c.says), 1) << run.output.substr(0, 4000);
        EXPECT_EQ(occurrences(run.output, "velocade warning"), 1) << run.output.substr(0, 4000);
    }
}

}  // namespace
