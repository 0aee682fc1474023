// The home screen through the real program: the rings, the rating requests, the chapter icons
// and the top bar.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "app/lesson/PlayerScenario.h"

namespace {

using namespace testing_support;
using nlohmann::json;

// The home screen has nine chapter icons and nine rings, so expected vectors and loops over
// chapters use this count.
constexpr int kChapters = 9;
// markChapterRead marks only lessons 1 to 4, so a chapter counts as fully read only while the
// fixture gives it four lessons.
constexpr int kShippedLessons = 4;  // in every chapter of the shipped course

// Stores 1 under a key built from the numbers; chapter 2, lesson 3 gives "readTimes_Menu2lesson3".
// The tests treat such a key as a lesson the player has read.
void markRead(const std::filesystem::path& store, int chapter, int lesson) {
    storeInt(store, "readTimes_Menu" + std::to_string(chapter) + "lesson" + std::to_string(lesson), 1);
}

void markChapterRead(const std::filesystem::path& store, int chapter) {
    for (int lesson = 1; lesson <= kShippedLessons; ++lesson) markRead(store, chapter, lesson);
}

// Starts the program in the home scene. The interface language defaults to "zh", which shows two
// more top-bar icons than "en".
PlayOptions home(const std::string& lang = "zh") { return PlayOptions().startingIn("home").inLanguage(lang); }

// Every progress ring of a dump, in the order they were added (chapter 1 first).
std::vector<float> ringPercentages(const json& node) {
    std::vector<float> found;
    // value() yields "" for a node without a type, so such nodes are skipped rather than throwing.
    if (node.value("type", "") == "ProgressTimer") found.push_back(node["percentage"].get<float>());
    // A leaf has no children, and the empty default array ends the recursion. The walk is
    // depth-first in child order, so rings come out in the order the dump lists them.
    for (const json& child : node.value("children", json::array())) {
        const auto more = ringPercentages(child);
        found.insert(found.end(), more.begin(), more.end());
    }
    return found;
}

// Chapter 1 is given 7 lessons with 3 of them read, giving 3 * 100 / 7 = 42. Chapter 2 has all 4
// of its lessons read, giving 100; the other chapters stay at 0.
TEST(HomeScreen, RingsFillWithTheShareOfCompletedLessonsAfterAWait) {
    CourseFixture course;
    course.setLessonCount(1, 7);
    const auto store = freshDataDir("home-rings");
    for (int lesson : {1, 2, 5}) markRead(store, 1, lesson);
    markChapterRead(store, 2);

    // The first dump at 1.7 s comes before the rings start moving, and the second at 3.2 s comes
    // after they have filled.
    const ProgramRun run = play(course, "wait 1.7\ndump before.json\nwait 1.5\ndump after.json", home().withStore(store));
    const json after = run.readJson("after.json");
    std::vector<int> expected(kChapters, 0);
    expected[0] = 42;  // 3 of 7, integer division
    expected[1] = 100;
    // The app state's percentages are whole numbers, while the rings below are compared as floats.
    EXPECT_EQ(after["app"]["percentages"], json(expected));
    const std::vector<float> rings = ringPercentages(after["tree"]);
    ASSERT_EQ(rings.size(), static_cast<std::size_t>(kChapters));
    EXPECT_FLOAT_EQ(rings[0], 42);
    EXPECT_FLOAT_EQ(rings[1], 100);
    EXPECT_FLOAT_EQ(rings[2], 0);
    // At 1.7 s every ring must still read 0, because filling begins only after 1.8 s.
    for (float ring : ringPercentages(run.readJson("before.json")["tree"])) EXPECT_EQ(ring, 0) << "rings wait 1.8 s";
}

// A fresh store gets no prompt. A finished chapter 3, or a finished course, gets one alert and no
// direct review request on the first visit, and nothing on the second visit, because the first
// visit leaves its mark in the store.
TEST(HomeScreen, ACompletedChapter3OrCourseAsksForARatingExactlyOnce) {
    struct Case {
        const char* what;
        std::vector<int> chaptersDone;
        std::size_t reviewsOnFirstVisit;
        std::size_t alertsOnFirstVisit;
    };
    const Case cases[] = {
        {"a fresh installation", {}, 0, 0},
        {"chapter 3 done", {3}, 0, 1},
        {"every chapter done", {1, 2, 3, 4, 5, 6, 7, 8, 9}, 0, 1},
    };
    CourseFixture course;
    for (const Case& c : cases) {
        // The case stores are named by how many chapters are done (0, 1, 9), so each case starts
        // from its own fresh directory.
        const auto store = freshDataDir(std::string("home-review-") + std::to_string(c.chaptersDone.size()));
        for (int chapter : c.chaptersDone) markChapterRead(store, chapter);
        const ProgramRun first = play(course, "wait 0.5", home().withStore(store));
        EXPECT_EQ(first.eventsNamed("review").size(), c.reviewsOnFirstVisit) << c.what;
        EXPECT_EQ(first.eventsNamed("alert").size(), c.alertsOnFirstVisit) << c.what;
        // The second run reuses the same store, so it sees whatever the first visit wrote there.
        const ProgramRun second = play(course, "wait 0.5", home().withStore(store));
        EXPECT_TRUE(second.eventsNamed("review").empty()) << c.what << ": the next visit asks no more";
        EXPECT_TRUE(second.eventsNamed("alert").empty()) << c.what;
    }
    // The prompt after chapter 3 asks first; its first button (Enter) opens the review page.
    const auto store = freshDataDir("home-review-chapter3-rate");
    markChapterRead(store, 3);
    // In English the chapter-3 prompt's first button is "Rate"; Enter picks it, and that shows as
    // exactly one review event.
    const ProgramRun rated = play(course, "wait 0.5\nkey enter\nwait 0.2", home("en").withStore(store));
    ASSERT_EQ(rated.eventsNamed("alert").size(), 1u);
    EXPECT_EQ(rated.eventsNamed("alert")[0]["buttons"], json({"Rate", "Not now"}));
    EXPECT_EQ(rated.eventsNamed("review").size(), 1u);
}

// A finished course in English gets a title and button labels that differ from the chapter-3
// prompt: "Rate the App" / "No" instead of "Rate" / "Not now".
TEST(HomeScreen, TheCompletionAlertIsShownInTheInterfaceLanguageAndItsFirstButtonOpensTheReviewPage) {
    CourseFixture course;
    // The address in the url event must be this reviewPage setting.
    course.setSettings({{"reviewPage", "https://store.example.org/review"}});
    const auto store = freshDataDir("home-alert-en");
    for (int chapter = 1; chapter <= kChapters; ++chapter) markChapterRead(store, chapter);
    // The alert is made while the home screen is built; its left button is at view (530, 468).
    const ProgramRun run = play(course, "wait 1\ndump alert.json\ntap 530 468\nwait 0.3\ndump after.json", home("en").withStore(store));
    const auto alerts = run.eventsNamed("alert");
    ASSERT_EQ(alerts.size(), 1u);
    EXPECT_EQ(alerts[0]["title"], "Congratulations!");
    EXPECT_EQ(alerts[0]["buttons"], json({"Rate the App", "No"}));
    // The alert must already be a visible AlertView node in the tree one second after the start.
    const json shown = findNode(run.readJson("alert.json")["tree"], [](const json& n) { return n.value("name", "") == "AlertView"; });
    ASSERT_FALSE(shown.is_null()) << "the alert is on the home screen";
    EXPECT_TRUE(shown["visible"].get<bool>());
    const auto urls = run.eventsNamed("url");
    ASSERT_EQ(urls.size(), 1u);
    EXPECT_EQ(urls[0]["address"], "https://store.example.org/review");
    const json after = findNode(run.readJson("after.json")["tree"], [](const json& n) { return n.value("name", "") == "AlertView"; });
    // After the tap the AlertView node may be gone or only hidden; both count as closed.
    EXPECT_TRUE(after.is_null() || !after["visible"].get<bool>()) << "the alert closes";
}

// x 305 lies halfway between icons 1 (185) and 2 (425). The second tap comes only 0.3 s in, while
// the icons are still fading in, and it must open chapter 2.
TEST(HomeScreen, ATapBetweenIconsDoesNothingAndAnIconOpensItsChapterEvenWhileFadingIn) {
    CourseFixture course;
    // Icons 1 and 2 of the top row are at x 185 and 425, y 436 (view y 314).
    const ProgramRun run =
        play(course, "wait 0.1\ntap 305 314\nwait 0.2\ndump between.json\ntap 425 314\nwait 1.5\ndump list.json", home());
    EXPECT_EQ(run.readJson("between.json")["scene"], "SceanIndex");
    EXPECT_EQ(sceneNames(run), (std::vector<std::string>{"SceanIndex", "SceanList"}));
    // Only the tap on the icon plays the click; the tap between icons plays no sound.
    EXPECT_EQ(soundsOf(run), std::vector<std::string>{"click.mp3"});
    EXPECT_EQ(run.readJson("list.json")["app"]["chapter"], 2);
}

TEST(HomeScreen, AnUnreadableSheetOfIconsStillShowsEveryChapterAndOpensIt) {
    CourseFixture course;
    const std::filesystem::path sheet = course.folder() / "SceanIndex1334.pv.plist";
    std::filesystem::remove(sheet);  // a link to the shipped sheet: replaced, not written through
    // Writing to the new plain file leaves the shipped sheet untouched.
    std::ofstream(sheet) << "not a property list";
    const ProgramRun run = play(course, "wait 1\ndump home.json\nshot home.png\ntap 425 314\nwait 1.5\ndump list.json", home());
    const json dump = run.readJson("home.json");
    // Every chapter icon must still be in the tree, tagged with its chapter number, even with no
    // usable sheet.
    for (int chapter = 1; chapter <= kChapters; ++chapter) EXPECT_FALSE(nodeTagged(dump, chapter).is_null()) << chapter;
    EXPECT_EQ(run.readJson("list.json")["app"]["chapter"], 2);
}

TEST(HomeScreen, TheThingChosenByKeysIsFramedVisiblyOnTheHomeScreenAndTheQuizMenu) {
    CourseFixture course;
    // The "quiz" start sets no language; the frame must show on both screens.
    for (const std::string start : {"home", "quiz"}) {
        const ProgramRun run =
            play(course, "wait 2.5\nshot before.png\nkey rightarrow\nwait 0.1\nshot after.png", PlayOptions().startingIn(start));
        const auto before = run.readShot("before.png");
        const auto after = run.readShot("after.png");
        ASSERT_TRUE(before && after) << start;
        int changed = 0;
        // rgba holds 4 bytes per pixel. A pixel counts as changed when any of its bytes differs
        // from the same offset in the second shot.
        for (std::size_t i = 0; i < before->rgba.size(); i += 4)
            if (!std::equal(before->rgba.begin() + static_cast<std::ptrdiff_t>(i),
                            before->rgba.begin() + static_cast<std::ptrdiff_t>(i + 4),
                            after->rgba.begin() + static_cast<std::ptrdiff_t>(i)))
                ++changed;
        // More than 400 changed pixels are taken as the visible frame drawn round the chosen icon.
        EXPECT_GT(changed, 400) << start << ": the frame round the chosen icon shows";
    }
}

// Trace of the third case: right chooses 1, then 2, then 3, and down gives 8, the icon under 3. In
// the fourth case: down chooses 1, down gives 6, right gives 7, 8, 9 and stays at 9, and up gives
// 4. Left at chapter 1 stays at 1.
TEST(HomeScreen, TheArrowsChooseAChapterAndEnterOpensItAsATapDoes) {
    struct Case {
        const char* keys;
        int chapter;  // 0: nothing opens
    };
    // Top row 1-5, bottom row 6-9 under the first four; the first arrow chooses chapter 1.
    const Case cases[] = {
        {"key enter\n", 0},
        {"key rightarrow\nkey enter\n", 1},
        {"key rightarrow\nkey rightarrow\nkey rightarrow\nkey downarrow\nkey enter\n", 8},
        {"key downarrow\nkey downarrow\nkey rightarrow\nkey rightarrow\nkey rightarrow\nkey rightarrow\nkey uparrow\nkey enter\n", 4},
        {"key leftarrow\nkey leftarrow\nkey enter\n", 1},
    };
    CourseFixture course;
    for (const Case& c : cases) {
        // 1.5 s before the keys lets the home screen settle, and 1.5 s after lets the list scene
        // arrive.
        const ProgramRun run = play(course, std::string("wait 1.5\n") + c.keys + "wait 1.5\ndump d.json", home());
        const json dump = run.readJson("d.json");
        // With nothing chosen, Enter leaves the home scene in place and plays no click.
        if (c.chapter == 0) {
            EXPECT_EQ(dump["scene"], "SceanIndex") << c.keys;
            EXPECT_TRUE(soundsOf(run).empty()) << c.keys;
            continue;
        }
        EXPECT_EQ(dump["scene"], "SceanList") << c.keys;
        EXPECT_EQ(dump["app"]["chapter"], c.chapter) << c.keys;
        EXPECT_EQ(soundsOf(run), std::vector<std::string>{"click.mp3"}) << c.keys;
    }
}

// Expected positions are on a 1334 x 750 screen. Only "zh" shows icons 1 and 2; in "en", icon 6
// takes x 185. The right group sits at 1334 - 185 and 1334 - 285.
TEST(TopBar, EachLanguageHasItsIconsAtTheirPlacesAfterSlidingIn) {
    struct Icon {
        int tag;
        float x;
    };
    struct Case {
        const char* lang;
        std::vector<Icon> shown;
        std::vector<int> absent;
    };
    // 1334 x 750: y = H - 68; the right group counts from the right edge.
    const Case cases[] = {
        {"zh", {{7, 82}, {1, 185}, {2, 285}, {6, 385}, {5, 1149}, {3, 1049}}, {}},
        {"en", {{7, 82}, {6, 185}, {5, 1149}, {3, 1049}}, {1, 2}},
    };
    CourseFixture course;
    for (const Case& c : cases) {
        const ProgramRun run = play(course, "wait 0.4\ndump sliding.json\nwait 0.5\ndump bar.json", home(c.lang));
        // Tag 889 marks the top bar's node, and icons are searched only inside it.
        const json bar = nodeTagged(run.readJson("bar.json"), 889);
        const json sliding = nodeTagged(run.readJson("sliding.json"), 889);
        ASSERT_FALSE(bar.is_null()) << c.lang;
        for (const Icon& icon : c.shown) {
            const json item = findNode(bar, [&](const json& n) { return n.value("tag", -1) == icon.tag; });
            ASSERT_FALSE(item.is_null()) << c.lang << " icon " << icon.tag;
            EXPECT_FLOAT_EQ(item["x"].get<float>(), icon.x) << c.lang << " icon " << icon.tag;
            // Every icon ends at y 682, which is 750 - 68.
            EXPECT_FLOAT_EQ(item["y"].get<float>(), 682) << c.lang << " icon " << icon.tag;
            const json before = findNode(sliding, [&](const json& n) { return n.value("tag", -1) == icon.tag; });
            // At 0.4 s each icon is still 500 away from its final x, on either side, because the
            // slide has not started.
            EXPECT_FLOAT_EQ(std::abs(before["x"].get<float>() - icon.x), 500) << "still waiting at 0.4 s";
        }
        for (int tag : c.absent)
            EXPECT_TRUE(findNode(bar, [&](const json& n) { return n.value("tag", -1) == tag; }).is_null()) << c.lang;
    }
}

TEST(TopBar, ItemsOpenTheNewsPageTheShowcaseAndTheReviewPage) {
    CourseFixture course;
    // The products list supplies the showcase row whose address is the second url opened.
    course.setSettings({{"newsPage", "https://news.example.org/"},
                        {"reviewPage", "https://store.example.org/review"},
                        {"products", json::array({{{"name", "另一个"}, {"nameEn", "Another"}, {"address", "https://store.example.org/another"}}})}});
    // News (185, 68), then the news bar's back button at the top-left; showcase (285, 68), its
    // first product row in the middle, its back button (120, 580 -> view 170); rate (385, 68).
    const ProgramRun run = play(course,
                                "wait 1\ntap 185 68\nwait 1\ndump news.json\ntap 60 40\nwait 1\n"
                                "tap 285 68\nwait 1\ntap 667 280\nwait 0.1\ntap 120 170\nwait 1\n"
                                "tap 385 68\nwait 0.5",
                                home());
    // News and showcase each lead back to the home scene; the rate item opens only a url and a
    // review request, with no new scene.
    EXPECT_EQ(sceneNames(run),
              (std::vector<std::string>{"SceanIndex", "Blogs", "SceanIndex", "SceanProducts", "SceanIndex"}));
    std::vector<std::string> opened;
    for (const json& e : run.eventsNamed("url")) opened.push_back(e["address"]);
    EXPECT_EQ(opened, (std::vector<std::string>{"https://news.example.org/", "https://store.example.org/another",
                                                "https://store.example.org/review"}));
    EXPECT_EQ(run.eventsNamed("review").size(), 1u);
    // The news page's back button carries this Chinese label because the run uses the default
    // "zh".
    const json back = findNode(run.readJson("news.json")["tree"],
                               [](const json& n) { return n.value("text", "") == "< iOS开发最新资讯"; });
    EXPECT_FALSE(back.is_null()) << "the news page's back button";
}

}  // namespace
