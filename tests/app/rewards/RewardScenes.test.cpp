// The score screen and the tips collection through the real program: what they show for a
// stored progress, what opening them stores, and the ways in and out.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app/lesson/PlayerScenario.h"

namespace {

using namespace testing_support;
using nlohmann::json;

bool isLabelWithText(const json& node, const std::string& text) {
    // Passing "" as the default makes value() return a std::string, so nodes without "type" or
    // "text" simply do not match.
    return node.value("type", "") == "Label" && node.value("text", "") == text;
}

// The names of every sprite in the dumped tree, depth first.
void collectNames(const json& node, std::vector<std::string>& names) {
    // Only nodes with a non-empty "name" are collected. Children are visited after their parent.
    if (!node.value("name", "").empty()) names.push_back(node["name"].get<std::string>());
    for (const json& child : node.value("children", json::array())) collectNames(child, names);
}

std::vector<std::string> namesIn(const json& dump) {
    std::vector<std::string> names;
    collectNames(dump["tree"], names);
    return names;
}

bool contains(const std::vector<std::string>& names, const std::string& name) {
    return std::find(names.begin(), names.end(), name) != names.end();
}

json particleSystem(const json& dump) {
    // The first ParticleSystemQuad node found by findNode. A null result means the scene has no
    // particle rain.
    return findNode(dump["tree"], [](const json& n) { return n.value("type", "") == "ParticleSystemQuad"; });
}

TEST(ScoreScreen, ShowsTheStoredScoreItsApplesAndAboveTenThousandTheGoldenAppleAndTheRain) {
    struct Case {
        int score;
        const char* lang;
        const char* caption;
        int redApples;
        bool golden;
    };
    const Case cases[] = {{0, "zh", "你的总分：", 0, false},
                          {3500, "en", "Your score:", 3, false},
                          {12000, "zh", "你的总分：", 9, true}};
    CourseFixture course;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.score);
        // Each case gets its own store, holding only the score.
        const auto store = freshDataDir("honor-" + std::to_string(c.score));
        storeInt(store, "TotalScore", c.score);
        // The early dump comes at 5.9 s and the late one at 7 s, so the test can check that the
        // rain appears in between.
        const ProgramRun run = play(course, "wait 5.9\ndump early.json\nwait 1.1\ndump late.json",
                                    PlayOptions().startingIn("honor").inLanguage(c.lang).withStore(store));
        const json late = run.readJson("late.json");
        EXPECT_EQ(late["scene"], "SceanHonor");
        EXPECT_EQ(late["app"]["score"], c.score);
        EXPECT_FALSE(findNode(late["tree"], [&](const json& n) { return isLabelWithText(n, std::to_string(c.score)); })
                         .is_null());
        EXPECT_FALSE(findNode(late["tree"], [&](const json& n) { return isLabelWithText(n, c.caption); }).is_null());
        // The rivals number is drawn anew each run, so the test reads it from the dump's "app"
        // section and then looks for a label showing it.
        const std::string rivals = std::to_string(late["app"]["rivals"].get<int>());
        EXPECT_FALSE(findNode(late["tree"], [&](const json& n) { return isLabelWithText(n, rivals); }).is_null());
        if (c.score == 0) {
            // A score of 0 always gives 0 rivals, whatever the draw.
            EXPECT_EQ(rivals, "0");
        }

        const std::vector<std::string> names = namesIn(late);
        for (int k = 1; k <= 9; ++k)
            EXPECT_EQ(contains(names, "apple" + std::to_string(k) + ".png"), k <= c.redApples) << "apple " << k;
        EXPECT_EQ(contains(names, "apple10.png"), c.golden);
        EXPECT_TRUE(particleSystem(run.readJson("early.json")).is_null()) << "the rain waits for the golden apple";
        EXPECT_EQ(!particleSystem(late).is_null(), c.golden);
        if (c.golden) {
            // The rain sits at z 1 when it appears.
            EXPECT_EQ(particleSystem(late)["z"], 1);
        }
    }
}

// Both runs share one store. The total counts the first tip only once, while its own key counts
// both openings.
TEST(TipsScene, OpeningItTwiceCollectsTheFirstTipOnce) {
    CourseFixture course;
    const auto store = freshDataDir("tips-twice");
    const std::string script = "wait 1.5\ndump d.json";
    const ProgramRun first = play(course, script, PlayOptions().startingIn("tips").withStore(store));
    play(course, script, PlayOptions().startingIn("tips").withStore(store));
    EXPECT_EQ(storedInt(store, "tipReadedTotal"), 1);
    EXPECT_EQ(storedInt(store, "tipReaded_0"), 2);

    const json dump = first.readJson("d.json");
    EXPECT_EQ(dump["app"]["rows"], 1);
    const std::string tips = std::to_string(dump["app"]["tips"].get<int>());
    // The collected count is printed with three digits, and the total of tips comes from the dump.
    const std::string summary = "您已经收集了[001/" + tips + "]条一句话技巧，通过学习可以收集更多的技巧！";
    EXPECT_FALSE(findNode(dump["tree"], [&](const json& n) { return isLabelWithText(n, summary); }).is_null());
}

// The label of the list's row `index`.
json rowLabel(const json& dump, int index) {
    // Finds the table cell whose "index" equals the row, then returns the first Label under that
    // cell.
    const json cell = findNode(dump["tree"], [index](const json& n) {
        return n.value("type", "") == "TableViewCell" && n.value("index", -1) == index;
    });
    return findNode(cell, [](const json& n) { return n.value("type", "") == "Label"; });
}

// A stored total of 1000 is above the number of tips, so the scene counts every tip as collected
// and shows the English all-collected line.
TEST(TipsScene, RowsListTheCollectedTipsInOrderAndATotalBeyondTheListCountsAsAllCollected) {
    CourseFixture course;
    const auto store = freshDataDir("tips-overfull");
    storeInt(store, "tipReadedTotal", 1000);
    for (int tip : {2, 5}) storeInt(store, "tipReaded_" + std::to_string(tip), 1);
    const ProgramRun run = play(course, "wait 1.5\ndump d.json", PlayOptions().startingIn("tips").inLanguage("en").withStore(store));
    const json dump = run.readJson("d.json");
    // Three rows: tip 0, read on this opening, and the stored tips 2 and 5. They are numbered from
    // 1, which gives "1. ", "3. " and "6. ".
    EXPECT_EQ(dump["app"]["rows"], 3);
    EXPECT_EQ(dump["app"]["collected"], dump["app"]["tips"]);
    const std::vector<std::string> numbers = {"1. ", "3. ", "6. "};
    // The row colours alternate, with the middle row lighter.
    const json colours[] = {{0, 183, 238}, {35, 225, 255}, {0, 183, 238}};
    for (int row = 0; row < 3; ++row) {
        const json label = rowLabel(dump, row);
        ASSERT_FALSE(label.is_null()) << "row " << row;
        EXPECT_EQ(label["text"].get<std::string>().rfind(numbers[static_cast<std::size_t>(row)], 0), 0u) << label["text"];
        EXPECT_EQ(label["color"], colours[row]) << "row " << row;
    }
    EXPECT_FALSE(findNode(dump["tree"], [](const json& n) {
                     return isLabelWithText(n, "You have collected all skills and congratulations!");
                 }).is_null());
}

// Each case starts in one scene, taps once, and expects exactly two scene entries and a single
// click sound.
TEST(RewardScenes, TheTopBarOpensThemAndTheirBackButtonsLeadHome) {
    struct Case {
        const char* what;
        const char* where;
        const char* script;  // view points of a 1334 x 750 screen
        std::vector<std::string> scenes;
    };
    const Case cases[] = {
        {"score icon", "home", "wait 1\ntap 1149 68\nwait 1", {"SceanIndex", "SceanHonor"}},
        {"tips icon", "home", "wait 1\ntap 82 68\nwait 1", {"SceanIndex", "SceanTips"}},
        {"score screen's back button", "honor", "wait 1.2\ntap 120 170\nwait 1", {"SceanHonor", "SceanIndex"}},
        {"tips scene's back button", "tips", "wait 1.2\ntap 120 117\nwait 1", {"SceanTips", "SceanIndex"}},
    };
    CourseFixture course;
    for (const Case& c : cases) {
        const ProgramRun run = play(course, c.script, PlayOptions().startingIn(c.where));
        EXPECT_EQ(sceneNames(run), c.scenes) << c.what;
        EXPECT_EQ(soundsOf(run), std::vector<std::string>{"click.mp3"}) << c.what;
    }
}

}  // namespace
