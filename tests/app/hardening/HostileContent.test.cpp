// Content the program does not control reaches the outside world whole and never stops it:
// bytes that are not UTF-8 in a subtitle go into the events log and the scene dump replaced.

#include <gtest/gtest.h>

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
