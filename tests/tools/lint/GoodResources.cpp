/*
 * Builds in memory a resource folder meant to pass the lint, and writes it to a temporary
 * directory when asked. The constructor fills the configuration, two lesson scripts, a question
 * bank, sprite sheets in several widths and a set of plain files, adds each sheet's texture to the
 * files, and then creates the temporary folder. Tests change the public members, after which
 * lint() writes every member through write() and writeSheet() and collects the linter's problem
 * lines. Anything a test erased is simply not written. The destructor removes the folder with all
 * it holds.
 */
#include "tools/lint/GoodResources.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>

#include "Linter.h"
#include "PlistWriter.h"
#include "engine/sprites/SpriteSheet.h"

using nlohmann::json;
namespace fs = std::filesystem;

namespace {

// Every player sheet is written once per suffix; the empty suffix gives the plain name, such as
// "SceanView".
const char* const kWidthSuffixes[] = {"-hd", "1792", "1334", ""};

// Lesson sheets pair "<base>.plist" with a ".png" texture, the player's ".pv.plist" with
// ".pvr.ccz".
bool isLessonSheet(const std::string& base) { return base.starts_with("ani_"); }
// For example, "ani_m1l1" gives "ani_m1l1.png" and "SceanView1792" gives "SceanView1792.pvr.ccz".
std::string textureOf(const std::string& base) { return base + (isLessonSheet(base) ? ".png" : ".pvr.ccz"); }

// Only chapter 1 has lessons: two of them, with 4 and 2 steps. The other nine chapters have empty
// arrays to match their zeros in quantityOfLessonsOfLeftMenus.
json courseConfig() {
    json config = {{"quantityOfLessonsOfLeftMenus", {2, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
                   {"tips", json::array({"保存常用代码片段"})},
                   {"tips_en", json::array({"Keep snippets you use often"})}};
    for (int chapter = 1; chapter <= 10; ++chapter) {
        const std::string n = std::to_string(chapter);
        const bool first = chapter == 1;
        config["quantityOfPagesOfLeftMenu" + n] = first ? json{4, 2} : json::array();
        config["TutorialNameOfMenu" + n] = first ? json{"运行", "调试"} : json::array();
        config["EnTutorialNameOfMenu" + n] = first ? json{"Run", "Debug"} : json::array();
    }
    return config;
}

// Three gesture steps and a closing screen: the per-step arrays hold 3 entries and hasCombine
// holds 4. The drag's frameCount of 3 matches its three path points, and "0" in hasCombine means
// the default screenshot, whose files menu1lesson1_2.png and menu1lesson1_4.png are listed among
// the files.
json tapKeysAndDragLesson() {
    return {
        {"location", {{"{100,200}"}, {"command", "s"}, {"{100,100}", "{300,100}", "{500,100}"}}},
        {"width", {20, 20, 20}},
        {"audio", {0, 0, 0}},
        {"tip", {"点击", "保存", "拖动"}},
        {"tip-en", {"Tap", "Save", "Drag"}},
        {"animation",
         {{{"aniType", "fadeIn"}, {"count", 1}, {"image", "m1l1_glow.png"}, {"moveFrom", "{0,80}"}},
          {{"aniType", "playAudio"}, {"count", 1}, {"audioName", "typing.mp3"}},
          {{"aniType", "dragFrame"}, {"count", 0}, {"hasDragFrame", true}, {"imgPrefix", "m1l1_drag"},
           {"frameCount", 3}, {"dragImage", "hand.png"}, {"dragStartLocation", "{100,100}"}}}},
        {"hasCombine",
         {{{"backImage", "menu1lesson1_1.png"}, {"frontImage", "0"}},
          {{"backImage", "0"}, {"frontImage", "0"}},
          {{"backImage", "m1l1_back3.png"}, {"frontImage", "m1l1_over.png"}},
          {{"backImage", "0"}, {"frontImage", "0"}}}},
    };
}

// Written with explicit arrays: a one-element list of pairs would read as an object.
json doubleTapLesson() {
    // One gesture step and a closing screen, hence one entry per array and two in hasCombine,
    // matching the 2 steps the configuration gives lesson 2. Its two run pictures are among the
    // files.
    const json noPictures = {{"backImage", "0"}, {"frontImage", "0"}};
    return {
        {"location", json::array({json::array({"double", "{667,375}"})})},
        {"width", json::array({20})},
        {"audio", json::array({3})},
        {"tip", json::array({"双击"})},
        {"tip-en", json::array({"Double-click"})},
        {"animation", json::array({{{"aniType", "framePng2"}, {"count", 1}, {"isPng", true},
                                     {"imgPrefix", "m1l2_run"}, {"imgCount", 2}, {"duration", 0.5}}})},
        {"hasCombine", json::array({noPictures, noPictures})},
    };
}

// One question for each category, then a true/false and a multiple-choice question.
json bank(bool english) {
    // The two lists run in the same category order, so record i carries the name of category i+1
    // in either language.
    static const char* const kChinese[] = {"语法", "常识", "界面", "iOS", "操作",
                                           "数据结构", "多线程", "网络", "多媒体", "安全"};
    static const char* const kEnglish[] = {"Grammar", "General", "UIKit", "iOS", "Practice",
                                           "Data", "Thread", "Network", "Media", "Security"};
    json records = json::array();
    for (int i = 0; i < 10; ++i)
        records.push_back({{"question", "Q"}, {"answers", {"A", "B", "C", "D"}}, {"right", "1"},
                           {"tags", {english ? kEnglish[i] : kChinese[i]}}});
    // The true/false record fills its unused options with "0" and marks option 2 right.
    records.push_back({{"question", "Q"}, {"answers", {"True", "False", "0", "0"}}, {"right", "2"},
                       {"tags", {"iOS"}}});
    // This second multithreading record means that category loses all its questions only when both
    // of its records are retagged.
    records.push_back({{"question", "Q"}, {"answers", {"A", "B", "C", "D"}}, {"right", "1,3"},
                       {"tags", {english ? "Thread" : "多线程"}}});
    return records;
}

json questionBank() {
    json quiz = {{"quiz", bank(false)}, {"quiz-en", bank(true)}};
    const json interview = {{"question", "ARC 是什么？"}, {"answer", "自动引用计数。"}};
    // Fills the three interview sets, mianShiTi1 to mianShiTi3, each with the same single record.
    for (int set = 1; set <= 3; ++set) quiz["mianShiTi" + std::to_string(set)] = json::array({interview});
    return quiz;
}

}  // namespace

GoodResources::GoodResources()
    : config(courseConfig()),
      scripts{{"data_m1l1.plist", tapKeysAndDragLesson()}, {"data_m1l2.plist", doubleTapLesson()}},
      quiz(questionBank()),
      files{"menu1lesson1_1.png", "menu1lesson1_2.png", "m1l1_back3.png", "m1l1_over.png", "menu1lesson1_4.png",
            "menu1lesson2_1.png", "menu1lesson2_2.png", "xcode9_m1_l2/m1l2_run1.png", "m1l2_run2.png",
            "click.mp3", "tap3.mp3", "alert.mp3", "button.mp3", "end.wav", "typing.mp3"} {
    // Holds the fade image and the three drag frames that the prefix "m1l1_drag" with frameCount 3
    // names.
    sheets["ani_m1l1"] = {"m1l1_glow.png", "m1l1_drag1.png", "m1l1_drag2.png", "m1l1_drag3.png"};
    sheets["ani_common"] = {"common_star.png"};
    // Four suffixes times three player sheets gives twelve sheets.
    for (const char* suffix : kWidthSuffixes) {
        sheets[std::string("SceanView") + suffix] = {"hand.png", "star.png", "command.png", "s.png"};
        sheets[std::string("SceanViewTop") + suffix] = {"back.png"};
        sheets[std::string("EnSceanViewTop") + suffix] = {"back.png"};
    }
    // Runs after every sheet exists, so each one has its texture among the files; tests that erase
    // a sheet erase its texture too.
    for (const auto& [base, frames] : sheets) files.insert(textureOf(base));
    // mkdtemp replaces the trailing XXXXXX in place, which is why it writes into the string's own
    // buffer. If it fails, the test is marked failed but construction goes on.
    std::string pattern = (fs::temp_directory_path() / "velocade-lint-XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr) ADD_FAILURE() << "cannot make a temporary folder";
    _folder = pattern;
}

GoodResources::~GoodResources() { fs::remove_all(_folder); }

// Writes first, so the lint sees the members as the test last left them.
std::vector<std::string> GoodResources::lint() {
    write();
    std::vector<std::string> lines;
    const lint::LintResult result = lint::lintResources(_folder);
    for (const lint::Problem& problem : result.report.problems()) lines.push_back(problem.line());
    return lines;
}

void GoodResources::write() const {
    std::string error;
    // A failed write marks the test failed, with the writer's error, and the remaining files are
    // still written.
    auto plist = [&](const std::string& name, const json& contents) {
        EXPECT_TRUE(course::writePlist(contents, (_folder / name).string(), &error)) << error;
    };
    plist("config.plist", config);
    plist("quiz.plist", quiz);
    for (const auto& [name, script] : scripts) plist(name, script);
    for (const auto& [base, frames] : sheets) writeSheet(base, frames);
    for (const std::string& file : files) {
        // Needed for nested paths such as "xcode9_m1_l2/m1l2_run1.png".
        fs::create_directories((_folder / file).parent_path());
        // Every plain file gets the same placeholder text, so a script name listed here exists on
        // disk but cannot be parsed as a property list.
        std::ofstream(_folder / file) << "content is not read";
    }
}

void GoodResources::writeSheet(const std::string& base, const std::set<std::string>& frames) const {
    engine::SpriteSheet sheet;
    // Every frame is a 4 by 4 rectangle at the origin of a 64 by 64 texture; only the names matter
    // to these tests.
    for (const std::string& name : frames) sheet.frames.push_back({name, engine::Rect(0, 0, 4, 4), false, {}, {4, 4}});
    sheet.textureFileName = textureOf(base);
    sheet.textureSize = {64, 64};
    // Lesson sheets are written as "<base>.plist" and player sheets as "<base>.pv.plist", as
    // isLessonSheet decides.
    std::ofstream(_folder / (base + (isLessonSheet(base) ? ".plist" : ".pv.plist"))) << sheet.toXml();
}
