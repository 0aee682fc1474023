// Input the program does not control never stops it: bytes that are not UTF-8 in a subtitle go
// into the events log and the scene dump replaced, and a script that is no file, or far too
// large to be one, is refused with a reason before it is read.

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "app/CourseFixture.h"
#include "app/lesson/PlayerScenario.h"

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
