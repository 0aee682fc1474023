// The lint reads a resource folder the way the program does: a good folder passes, and each
// fault below, made in an otherwise good folder, is reported alone, with its file, its step
// and what is wrong.

#include <gtest/gtest.h>

#include <functional>
#include <ostream>

#include "tools/lint/GoodResources.h"

using nlohmann::json;

namespace {

constexpr const char* kTapKeysDrag = "data_m1l1.plist";
constexpr const char* kDoubleTap = "data_m1l2.plist";

// The name doubles as the test name, make breaks one thing in a good folder, and report is the
// complete expected list of lines, in order. It is compared exactly, so a fault that causes any
// further line fails.
struct Fault {
    const char* name;
    std::function<void(GoodResources&)> make;
    std::vector<std::string> report;
};

// Lets gtest print a failing parameter by its name rather than by its bytes.
void PrintTo(const Fault& fault, std::ostream* out) { *out << fault.name; }

// Steps are counted from 1; GoodResources::step subtracts one before indexing.
json& animation(GoodResources& r, std::size_t step) { return r.step(kTapKeysDrag, "animation", step); }
json& location(GoodResources& r, std::size_t step) { return r.step(kTapKeysDrag, "location", step); }

// For example, inLesson(3, "x") gives "data_m1l1.plist: step 3: x".
std::string inLesson(int step, const std::string& message) {
    return std::string(kTapKeysDrag) + ": step " + std::to_string(step) + ": " + message;
}

// Runs from {100,100} to {1100,100}, all inside the 1334 by 750 design space, so the only fault is
// the count of 11 against the limit of 10.
json elevenPoints() {
    json points = json::array();
    for (int i = 0; i < 11; ++i) points.push_back("{" + std::to_string(100 + 100 * i) + ",100}");
    return points;
}

// A fourth animation gives the closing screen an animation of its own, so each of these five
// per-step arrays needs 4 entries instead of 3, and each yields one line, in this key order.
std::vector<std::string> closingArraysShort() {
    std::vector<std::string> lines;
    for (const char* key : {"location", "width", "audio", "tip", "tip-en"})
        lines.push_back(std::string(kTapKeysDrag) + ": \"" + key +
                        "\" has 3 entries, but a lesson of 4 steps needs 4 (its closing screen has an animation)");
    return lines;
}

// Drag frames 1 to 3 of step 3 each give one line.
std::vector<std::string> unloadedDragFrames() {
    std::vector<std::string> lines;
    for (int n = 1; n <= 3; ++n)
        lines.push_back(inLesson(3, "sprite frame \"m1l1_drag" + std::to_string(n) +
                                        ".png\" (drag frames \"imgPrefix\") is in the lesson's animation sheets, "
                                        "which the player does not load: no step plays frames from sheets"));
    return lines;
}

// Grouped by what the lint checks; each entry changes as little as it can so that only one report
// arises.
const Fault kFaults[] = {
    // The script against config.plist.
    {"MissingScript", [](GoodResources& r) { r.scripts.erase(kDoubleTap); }, {"data_m1l2.plist: the file is missing"}},
    {"ShortLocations", [](GoodResources& r) { r.scripts.at(kTapKeysDrag)["location"].erase(2); },
     {"data_m1l1.plist: \"location\" has 2 entries, but a lesson of 4 steps needs 3"}},
    {"ShortEnglishTips", [](GoodResources& r) { r.scripts.at(kTapKeysDrag)["tip-en"].erase(2); },
     {"data_m1l1.plist: \"tip-en\" has 2 entries, but a lesson of 4 steps needs 3"}},
    {"ClosingAnimationWithoutFullArrays",
     [](GoodResources& r) { r.scripts.at(kTapKeysDrag)["animation"].push_back({{"aniType", "slideAndCursor"}}); },
     closingArraysShort()},
    {"MoreCombinesThanSteps",
     [](GoodResources& r) {
         // Five hasCombine entries against the 4 steps the configuration gives lesson 1.
         r.scripts.at(kTapKeysDrag)["hasCombine"].push_back({{"backImage", "0"}, {"frontImage", "0"}});
     },
     {"data_m1l1.plist: \"hasCombine\" has 5 entries, but config.plist gives the lesson 4 steps"}},
    {"LessonWithoutSteps", [](GoodResources& r) { r.config["quantityOfPagesOfLeftMenu1"] = {4, 0}; },
     {"config.plist: \"quantityOfPagesOfLeftMenu1\" gives lesson 2 0 steps"}},
    {"UnreadableScript",
     [](GoodResources& r) {
         // The script is dropped from the scripts and written as a plain file under the same name,
         // so it exists but holds only placeholder text.
         r.scripts.erase(kDoubleTap);
         r.files.insert(kDoubleTap);
     },
     {"data_m1l2.plist: cannot be read as a property list (not a property list)"}},
    {"ConfigGivesFewerSteps", [](GoodResources& r) { r.config["quantityOfPagesOfLeftMenu1"] = {3, 2}; },
     {"data_m1l1.plist: \"hasCombine\" has 4 entries, but config.plist gives the lesson 3 steps"}},
    // Gestures.
    {"LocationNotAList", [](GoodResources& r) { location(r, 1) = "{100,200}"; },
     {inLesson(1, "the \"location\" entry is not a list of strings")}},
    {"MalformedPoint", [](GoodResources& r) { location(r, 1) = {"{100;200}"}; },
     {inLesson(1, "the point \"{100;200}\" is not of the form \"{x,y}\"")}},
    {"PointOutsideDesignSpace", [](GoodResources& r) { location(r, 1) = {"{1400,200}"}; },
     {inLesson(1, "the point {1400,200} lies outside 1334 x 750")}},
    {"LongPressWithTwoPoints", [](GoodResources& r) { location(r, 1) = {"long", "{1,1}", "{2,2}"}; },
     {inLesson(1, "\"long\" needs exactly one point after it, it has 2")}},
    {"PathOfElevenPoints", [](GoodResources& r) { location(r, 3) = elevenPoints(); },
     {inLesson(3, "a path has at most 10 points, this one has 11")}},
    {"FiveKeys", [](GoodResources& r) { location(r, 2) = {"command", "s", "s", "s", "s"}; },
     {inLesson(2, "a key step presses at most 4 keys, this one has 5")}},
    {"UnknownKeyName", [](GoodResources& r) { location(r, 2) = {"command", "S"}; },
     {inLesson(2, "\"S\" is not a key name")}},
    {"KeyLabelMissingOnWideScreens", [](GoodResources& r) { r.sheets.at("SceanView-hd").erase("s.png"); },
     {inLesson(2, "sprite frame \"s.png\" (key label) is missing from SceanView-hd.pv.plist")}},
    {"FrameMissingFromOneTopBarSheet",
     [](GoodResources& r) {
         // SceanViewTop1792 now holds the frame, so only the pairing with EnSceanViewTop1792 still
         // lacks it.
         r.sheets.at("SceanView1792").erase("hand.png");
         r.sheets.at("SceanViewTop1792").insert("hand.png");
     },
     {inLesson(3, "sprite frame \"hand.png\" (player \"dragImage\") is missing from SceanView1792.pv.plist + "
                  "EnSceanViewTop1792.pv.plist")}},
    // Animation maps.
    {"UnknownKind", [](GoodResources& r) { animation(r, 1)["aniType"] = "fadein"; },
     {inLesson(1, "the animation kind \"fadein\" does not exist")}},
    {"AnimationNotADictionary", [](GoodResources& r) { animation(r, 2) = "playAudio"; },
     {inLesson(2, "the \"animation\" entry is not a dictionary")}},
    {"CountWithoutKind", [](GoodResources& r) { animation(r, 2) = {{"count", 1}}; },
     {inLesson(2, "\"count\" is 1 but \"aniType\" is empty")}},
    {"MalformedAnimationPoint", [](GoodResources& r) { animation(r, 1)["moveFrom"] = "{0,80"; },
     {inLesson(1, "\"moveFrom\": \"{0,80\" is not of the form \"{x,y}\"")}},
    {"MoreDragFramesThanStars",
     [](GoodResources& r) {
         // The fourth drag frame is added to the sheet, so the only fault is the count exceeding
         // the three points of the path.
         animation(r, 3)["frameCount"] = 4;
         r.sheets.at("ani_m1l1").insert("m1l1_drag4.png");
     },
     {inLesson(3, "\"frameCount\" 4 is more than the 3 stars of the path")}},
    // Names the animations look up.
    {"MissingImageFrame", [](GoodResources& r) { animation(r, 1)["image"] = "m1l1_shine.png"; },
     {inLesson(1, "sprite frame \"m1l1_shine.png\" (fadeIn \"image\") is in none of the sheets the player loads")}},
    {"MissingDragFrame", [](GoodResources& r) { r.sheets.at("ani_m1l1").erase("m1l1_drag2.png"); },
     {inLesson(3, "sprite frame \"m1l1_drag2.png\" (drag frames \"imgPrefix\") is in none of the sheets the "
                  "player loads")}},
    {"SheetsNeverLoaded",
     [](GoodResources& r) {
         // Step 3's count is already 0, so once steps 1 and 2 are zeroed no step plays frames from
         // sheets, and the drag frames of step 3 are reported as unloaded.
         animation(r, 1)["count"] = 0;
         animation(r, 2)["count"] = 0;
     },
     unloadedDragFrames()},
    {"MissingLaunchEffectFrame",
     [](GoodResources& r) {
         // Every frame and picture named here exists; the report is about movingStar.png, the
         // frame that launch effect 10 looks up by itself.
         animation(r, 1) = {{"aniType", "moniqi"},        {"count", 1},
                            {"moniqiBar", "hand.png"},    {"moniqi", "hand.png"},
                            {"moniqiScreen", "star.png"}, {"moniqiBackScreen", "m1l1_back3.png"},
                            {"afterLauch", true},         {"animationType", 10}};
     },
     {inLesson(1, "sprite frame \"movingStar.png\" (moniqi launch 10) is in none of the sheets the player loads")}},
    {"SlideShowPicturesAreFilesUnlessSaidOtherwise",
     [](GoodResources& r) {
         // The slide show looks for numbered files built from its prefix, here "m1l1_glow1.png",
         // and that name exists only as a sheet frame, not as a file.
         animation(r, 1).update({{"type", 99}, {"prefixName", "m1l1_glow"}, {"aniCount", 1}});
     },
     {inLesson(1, "picture \"m1l1_glow1.png\" (slide show \"prefixName\") is missing")}},
    {"MissingAnimationSound", [](GoodResources& r) { r.files.erase("typing.mp3"); },
     {inLesson(2, "sound \"typing.mp3\" (playAudio \"audioName\") is missing")}},
    {"MissingMediaPicture", [](GoodResources& r) { r.files.erase("xcode9_m1_l2/m1l2_run1.png"); },
     {"data_m1l2.plist: step 1: media picture \"xcode9_m1_l2/m1l2_run1.png\" (framePng2 \"imgPrefix\") is missing"}},
    // Sheets.
    {"MissingCommonSheet",
     [](GoodResources& r) {
         // Sheet and texture go together, so the missing sheet is the only fault reported.
         r.sheets.erase("ani_common");
         r.files.erase("ani_common.png");
     },
     {"data_m1l1.plist: steps play frames from sheets, but the sheet \"ani_common.plist\" is missing"}},
    {"MissingSheetTexture", [](GoodResources& r) { r.files.erase("ani_m1l1.png"); },
     {"ani_m1l1.png: the texture of ani_m1l1.plist is missing"}},
    {"MissingPlayerSheet",
     [](GoodResources& r) {
         // Sheet and texture go together here as well, leaving only the missing player sheet.
         r.sheets.erase("SceanView1792");
         r.files.erase("SceanView1792.pvr.ccz");
     },
     {"SceanView1792.pv.plist: the file is missing"}},
    // Screenshots and sounds of the player.
    {"MissingDefaultScreenshot", [](GoodResources& r) { r.files.erase("menu1lesson1_2.png"); },
     {inLesson(2, "screenshot \"menu1lesson1_2.png\" is missing")}},
    {"MissingFrontPicture", [](GoodResources& r) { r.files.erase("m1l1_over.png"); },
     {inLesson(3, "\"frontImage\" \"m1l1_over.png\" is missing")}},
    {"EmptyBackImage", [](GoodResources& r) { r.step(kTapKeysDrag, "hasCombine", 2)["backImage"] = ""; },
     {inLesson(2, "\"backImage\" of \"hasCombine\" is empty (\"0\" stands for the default)")}},
    {"MissingPlayerSound", [](GoodResources& r) { r.files.erase("button.mp3"); },
     {"button.mp3: the lesson player's sound is missing"}},
    // config.plist.
    {"MissingConfigKey", [](GoodResources& r) { r.config.erase("quantityOfPagesOfLeftMenu10"); },
     {"config.plist: \"quantityOfPagesOfLeftMenu10\" is missing or not an array"}},
    {"EnglishTitleMissing", [](GoodResources& r) { r.config["EnTutorialNameOfMenu1"] = {"Run"}; },
     {"config.plist: \"EnTutorialNameOfMenu1\" has 1 titles for 2 lessons"}},
    {"EmptyTitle", [](GoodResources& r) { r.config["TutorialNameOfMenu1"] = {"运行", ""}; },
     {"config.plist: \"TutorialNameOfMenu1\": the title of lesson 2 is empty"}},
    {"TipsOfOneLanguageMissing", [](GoodResources& r) { r.config["tips_en"] = json::array(); },
     {"config.plist: \"tips\" has 1 tips but \"tips_en\" has 0"}},
    // quiz.plist.
    {"ThreeAnswers", [](GoodResources& r) { r.quiz["quiz"][2]["answers"] = {"A", "B", "C"}; },
     {"quiz.plist: \"quiz\" question 3: it has 3 answers, not four"}},
    {"RightNamesNoOption", [](GoodResources& r) { r.quiz["quiz"][10]["right"] = "3"; },
     {"quiz.plist: \"quiz\" question 11: \"right\" names option 3, whose answer is \"0\""}},
    {"RightOutOfRange", [](GoodResources& r) { r.quiz["quiz-en"][0]["right"] = "5"; },
     {"quiz.plist: \"quiz-en\" question 1: \"right\" names 5, not an option 1 to 4"}},
    {"RightWithoutNumber", [](GoodResources& r) { r.quiz["quiz"][0]["right"] = ","; },
     {"quiz.plist: \"quiz\" question 1: \"right\" \",\" names no option"}},
    {"TagOfTheOtherLanguage", [](GoodResources& r) { r.quiz["quiz-en"][11]["tags"] = {"Thread", "语法"}; },
     {"quiz.plist: \"quiz-en\" question 12: the tag \"语法\" is not a category name of English"}},
    {"CategoryWithoutQuestions",
     [](GoodResources& r) {
         // Index 6 and index 11 are the two multithreading questions; retagging both leaves "多线程"
         // with no question.
         r.quiz["quiz"][6]["tags"] = {"网络"};
         r.quiz["quiz"][11]["tags"] = {"网络"};
     },
     {"quiz.plist: \"quiz\": no question is tagged \"多线程\""}},
    {"EmptyInterviewSet", [](GoodResources& r) { r.quiz["mianShiTi2"] = json::array(); },
     {"quiz.plist: \"mianShiTi2\" is missing or empty"}},
    {"InterviewWithoutAnswer", [](GoodResources& r) { r.quiz["mianShiTi3"][0].erase("answer"); },
     {"quiz.plist: \"mianShiTi3\" question 1: it has no answer"}},
};

class BrokenResources : public ::testing::TestWithParam<Fault> {};

// An untouched folder yields no lines at all.
TEST(ResourceLint, PassesAGoodFolder) {
    GoodResources resources;
    EXPECT_EQ(resources.lint(), std::vector<std::string>{});
}

TEST_P(BrokenResources, ReportTheirOneFault) {
    // A fresh folder for each fault, so no two faults combine.
    GoodResources resources;
    GetParam().make(resources);
    EXPECT_EQ(resources.lint(), GetParam().report);
}

// gtest allows only letters, digits and underscores in test names, which the CamelCase fault names
// satisfy.
std::string faultName(const ::testing::TestParamInfo<Fault>& fault) { return fault.param.name; }

// Runs ReportTheirOneFault once for every entry of kFaults.
INSTANTIATE_TEST_SUITE_P(ResourceLint, BrokenResources, ::testing::ValuesIn(kFaults), faultName);

}  // namespace
