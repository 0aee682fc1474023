// The soak: viewing mode plays the whole shipped course three times in one process, at three
// screen sizes and in both languages, going home and back to the first lesson between the
// passes by keys. Nothing may fail, and what the process holds must not grow from pass to pass:
// the textures alive are read at every lesson's start (scene events) and at the end of each
// pass (a dump), where the program is in the same state every time; so is the process's
// resident memory, which also sees what is not a texture (decoded sound, the renderer's
// copies, buffers of the store and the readers).

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <tuple>
#include <vector>

#include "app/lesson/PlayerScenario.h"

namespace {

using nlohmann::json;
using namespace testing_support;

constexpr int kPasses = 3;
// A lesson's sheets and screenshots, the previous scene's still alive in the change, the top
// bar's: about ten at any size. Lessons that kept their pictures would pass it within three
// chapters.
constexpr long kMostTexturesAtALessonStart = 16;
// How much more memory than the pass before a pass may end with. With the same textures alive,
// the end of a pass was found between 34 and 73 MB (1334x750) and between 55 and 100 MB
// (2048x1536) of the program's own resident memory from run to run, in no order: what the
// background decoding happened to have ready differs. A pass that kept 2 MB a lesson (72 MB a
// pass) fails.
constexpr long kResidentSlack = 64L << 20;
// Far more virtual time than the course takes; the last lesson then waits on its closing screen.
constexpr const char* kOnePass = "wait 4000\n";
// From the last lesson's closing screen: out to the list, home (where Esc closes the rating
// alert of a finished course, shown on the first visit only), chapter 1, its first lesson.
constexpr const char* kBackToTheFirstLesson =
    "key escape\nwait 1.5\nkey escape\nwait 1.5\nkey escape\nwait 0.5\nkey rightarrow\nkey enter\nwait 1.5\n"
    "key downarrow\nkey uparrow\nkey uparrow\nkey uparrow\nkey uparrow\nkey uparrow\nkey uparrow\nkey enter\nwait 1.5\n";

std::string soakScript() {
    std::string script;
    for (int pass = 1; pass <= kPasses; ++pass) {
        script += kOnePass;
        script += "dump pass" + std::to_string(pass) + ".json\n";
        if (pass < kPasses) script += kBackToTheFirstLesson;
    }
    return script + "quit\n";
}

/// The textures alive as each lesson of each pass began; a pass ends where home is shown.
std::vector<std::vector<long>> texturesAtLessonStarts(const ProgramRun& run) {
    std::vector<std::vector<long>> passes(1);
    for (const json& event : run.eventsNamed("scene")) {
        if (event["name"] == "SceanIndex") passes.emplace_back();
        if (event["name"] == "SceanView") passes.back().push_back(event["textures"].get<long>());
    }
    return passes;
}

using Screen = std::tuple<const char*, const char*>;  // size, language

class Soak : public ::testing::TestWithParam<Screen> {};

TEST_P(Soak, ThreePassesOfTheCourseLeaveNothingBehind) {
    const auto [size, language] = GetParam();
    const auto data = freshDataDir(std::string("soak-") + size + "-" + language);
    storeInt(data, "statusPlay", 1);
    const ProgramRun run = runProgram(soakScript(), {"--start", "lesson:1:1", "--lang", language, "--size", size}, data.string());
    ASSERT_EQ(run.status, 0) << run.output;
    EXPECT_EQ(run.output.find("velocade error"), std::string::npos) << run.output;

    // The first pass starts straight in a lesson; the second and third both come from the
    // home screen and the list, so from the second on every pass must hold what the one
    // before held, lesson by lesson, and never more than a fixed number of textures.
    const auto passes = texturesAtLessonStarts(run);
    ASSERT_EQ(passes.size(), static_cast<std::size_t>(kPasses)) << "home is visited between passes only";
    ASSERT_FALSE(passes[0].empty());
    for (std::size_t pass = 1; pass < passes.size(); ++pass) {
        const auto& lessons = passes[pass];
        ASSERT_EQ(lessons.size(), passes[0].size()) << "pass " << pass + 1 << " plays every lesson";
        for (std::size_t i = 0; i < lessons.size(); ++i) {
            EXPECT_LE(lessons[i], kMostTexturesAtALessonStart) << "lesson " << i + 1 << " of pass " << pass + 1;
            if (pass >= 2) {
                EXPECT_LE(lessons[i], passes[pass - 1][i]) << "lesson " << i + 1 << " of pass " << pass + 1 << " holds more";
            }
        }
    }

    const json second = run.readJson("pass2.json")["resident"];
    const json third = run.readJson("pass3.json")["resident"];
    for (const char* counter : {"textures", "textureBytes", "spriteFrames"})
        EXPECT_LE(third[counter].get<long>(), second[counter].get<long>()) << counter;
    EXPECT_LE(third["cachedTextures"].size(), second["cachedTextures"].size()) << third["cachedTextures"];
    ASSERT_GT(second["processBytes"].get<long>(), 0) << "the system tells the resident memory";
    EXPECT_LE(third["processBytes"].get<long>(), second["processBytes"].get<long>() + kResidentSlack)
        << "resident MB after pass 2: " << (second["processBytes"].get<long>() >> 20)
        << ", after pass 3: " << (third["processBytes"].get<long>() >> 20);
    std::filesystem::remove_all(data);
}

INSTANTIATE_TEST_SUITE_P(Screens, Soak,
                         ::testing::Combine(::testing::Values("1334x750", "2436x1125", "2048x1536"), ::testing::Values("zh", "en")),
                         [](const ::testing::TestParamInfo<Screen>& screen) {
                             std::string name = std::string(std::get<0>(screen.param)) + "_" + std::get<1>(screen.param);
                             std::replace(name.begin(), name.end(), 'x', '_');
                             return name;
                         });

}  // namespace
