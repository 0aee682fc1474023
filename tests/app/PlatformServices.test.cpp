// The platform services as the program uses them: what is spoken, mailed, shared and
// downloaded, read back from the events log of real runs.

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "app/lesson/PlayerScenario.h"
#include "support/LocalHttpServer.h"

namespace {

using namespace testing_support;
using nlohmann::json;

// The part of the tip after "||" holds the author's pairs, here 编辑器 to be spoken as 编辑区. The
// expected utterance shows each change: the pair applied, the brackets dropped, '+' spoken as 加
// and 此行 spoken as 此航. It is spoken with the zh-TW voice.
TEST(PlatformServices, ChineseSpeechReplacesBracketsAndSignsAndTheAuthorsPairsFirst) {
    CourseFixture course;
    FixtureStep first = tapAt("{400,300}");
    first.tip = "在[编辑器]中按Command+R运行此行代码||编辑器,编辑区";
    course.setLesson(1, 1, {first, tapAt("{900,500}")});
    const ProgramRun run = play(course, "wait 1");
    const auto speech = run.eventsNamed("speech");
    ASSERT_FALSE(speech.empty());
    EXPECT_EQ(speech.front()["text"], "在编辑区中按Command加R运行此航代码");
    EXPECT_EQ(speech.front()["voice"], "zh-TW");
}

// The preview overlay of a dump: the container named `name` over the scene.
json overlayNamed(const json& dump, const std::string& name) {
    // findNode searches the dump's "tree". A null json means that nothing matched, and the tests
    // check for it with is_null.
    return findNode(dump["tree"], [&](const json& n) { return n.value("name", "") == name; });
}

json childNamed(const json& node, const std::string& name) {
    return findNode(node, [&](const json& n) { return n.value("name", "") == name; });
}

// The file is opened in binary mode so the picture's bytes reach the server unchanged; rdbuf
// copies the whole stream in one step.
std::string fileBytes(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

// Chapter 1's list: the preview buttons of rows 1 and 2 are at view (1184, 218) and (1184, 308).
constexpr const char* kPreviewOfLesson1 = "wait 1.5\ntap 1184 218\n";

// The local server answers the preview's path with the shipped picture, and previewBase points the
// program at it, so the download stays on this machine. The script taps row 1's preview, dumps the
// scene with the overlay up, then taps near the bottom-left corner and dumps again.
TEST(PlatformServices, APreviewPictureIsDownloadedFromTheContentServerAndShown) {
    LocalHttpServer server;
    server.serve("/zh/githubPreview_m1l1.png",
                 LocalHttpServer::answer(fileBytes(std::filesystem::path(VELOCADE_RESOURCES) / "previews/githubPreview_m1l1.png")));
    CourseFixture course;
    course.setSettings({{"previewBase", server.address("/zh/")}});
    const ProgramRun run = play(course, std::string(kPreviewOfLesson1) + "wait 1\ndump shown.json\ntap 20 740\nwait 0.2\ndump closed.json",
                                PlayOptions().startingIn("list:1"));
    const std::string address = server.address("/zh/githubPreview_m1l1.png");
    const auto downloads = run.eventsNamed("download");
    ASSERT_EQ(downloads.size(), 1u) << run.output;
    EXPECT_EQ(downloads[0]["address"], address);
    EXPECT_EQ(downloads[0]["ok"], true);
    // One request on the server and one download event show that the picture is fetched only once.
    EXPECT_EQ(server.requestsFor("/zh/githubPreview_m1l1.png"), 1);
    const json overlay = overlayNamed(run.readJson("shown.json"), "previewContainer");
    ASSERT_FALSE(overlay.is_null());
    EXPECT_TRUE(overlay["visible"].get<bool>());
    // The picture's node is named after the address it came from, so that address finds it in the
    // dump.
    EXPECT_FALSE(childNamed(overlay, address).is_null()) << "the downloaded picture is shown";
    EXPECT_FALSE(overlayNamed(run.readJson("closed.json"), "previewContainer")["visible"].get<bool>())
        << "a touch anywhere closes the overlay";
}

// The silent server keeps the request open and previewTimeLimit ends it after 2 seconds. The
// script waits 3 seconds after tapping row 2 (at y 308), so the failed download is logged before
// the run ends.
TEST(PlatformServices, AServerThatNeverAnswersLeavesLoadingAndTheProgramResponsive) {
    LocalHttpServer server;
    server.serve("/zh/githubPreview_m1l1.png", LocalHttpServer::silence());
    CourseFixture course;
    course.setSettings({{"previewBase", server.address("/zh/")}, {"previewTimeLimit", 2}});
    // The overlay is closed while the download hangs, and a lesson row still opens its lesson.
    const ProgramRun run = play(course,
                                std::string(kPreviewOfLesson1) +
                                    "wait 0.5\ndump waiting.json\ntap 20 740\nwait 0.2\ntap 667 308\nwait 3\ndump after.json",
                                PlayOptions().startingIn("list:1"));
    const json overlay = overlayNamed(run.readJson("waiting.json"), "previewContainer");
    ASSERT_FALSE(overlay.is_null());
    // Half a second in, the overlay shows the Loading... label and has no picture node yet.
    EXPECT_FALSE(findNode(overlay, [](const json& n) { return n.value("text", "") == "Loading..."; }).is_null());
    EXPECT_TRUE(findNode(overlay, [](const json& n) { return n.value("name", "").find("githubPreview") != std::string::npos; })
                    .is_null());
    // The lesson scene is running, so the tap on row 2 was handled while the download still hung.
    EXPECT_EQ(run.readJson("after.json")["scene"], "SceanView");
    const auto downloads = run.eventsNamed("download");
    ASSERT_EQ(downloads.size(), 1u) << "the time limit ends the download";
    EXPECT_EQ(downloads[0]["ok"], false);
}

// The run starts inside lesson 3:2, so the mail body must name chapter 3 and lesson 2.
TEST(PlatformServices, TheQuestionMailIsAPercentEscapedMailLinkAndShareShowsTheSheet) {
    CourseFixture course;
    course.setSettings({{"mailRecipient", "ask@example.org"}, {"storePage", "https://store.example.org/zh"}});
    course.setLesson(3, 2, {tapAt("{400,300}"), tapAt("{900,500}")});
    // The panel, then its question button (1260, 59); then its share button (930, 59).
    const ProgramRun run = play(course, "wait 0.5\ntap 1150 15\nwait 0.4\ntap 1260 59\nwait 0.2\ntap 930 59\nwait 0.2\ndump d.json",
                                PlayOptions().startingIn("lesson:3:2"));
    const auto mails = run.eventsNamed("mail");
    ASSERT_EQ(mails.size(), 1u) << run.output;
    EXPECT_EQ(mails[0]["subject"], "在学习iOS开发时碰到问题了：）");
    EXPECT_NE(mails[0]["body"].get<std::string>().find("在第3章的第2节中"), std::string::npos);
    // The same mail also leaves as a url event, a mailto link. Its subject is the English one,
    // while the mail event carries the Chinese subject.
    const auto urls = run.eventsNamed("url");
    ASSERT_EQ(urls.size(), 1u);
    const std::string link = urls[0]["address"];
    EXPECT_EQ(link.rfind("mailto:ask@example.org?subject=I%20have%20a%20question&body=", 0), 0u) << link;
    EXPECT_NE(link.find("%E6%88%91%E6%AD%A3%E5%9C%A8"), std::string::npos) << "UTF-8 of 我正在, escaped";
    // Each byte of the link is printable ASCII other than a space, so every space and every byte
    // of the UTF-8 text was escaped.
    for (unsigned char c : link) EXPECT_TRUE(c > ' ' && c < 0x7f) << link;
    const auto shares = run.eventsNamed("share");
    ASSERT_EQ(shares.size(), 1u);
    // The share event carries the storePage setting unchanged as its address.
    EXPECT_EQ(shares[0]["address"], "https://store.example.org/zh");
    EXPECT_FALSE(overlayNamed(run.readJson("d.json"), "ShareSheet").is_null());
}

}  // namespace
