#include "Course.h"

#include <fstream>
#include <map>
#include <regex>

#include "JsonFile.h"
#include "LessonCompiler.h"
#include "PlistWriter.h"
#include "Previews.h"
#include "QuizCompiler.h"
#include "engine/render/ImageCodec.h"

namespace course {

namespace fs = std::filesystem;

namespace {

constexpr int kChapters = 10;  // the last one has no lessons yet, but the program reads its keys

// The lesson files by chapter and lesson number.
std::map<std::pair<int, int>, fs::path> lessonFiles(const fs::path& folder, Diagnostics& problems) {
    static const std::regex kName(R"(m(\d+)l(\d+)\.json)");
    std::map<std::pair<int, int>, fs::path> files;
    if (!fs::is_directory(folder)) {
        problems.error(folder.string(), "the lessons folder does not exist");
        return files;
    }
    for (const auto& entry : fs::directory_iterator(folder)) {
        std::smatch match;
        const std::string name = entry.path().filename().string();
        if (!std::regex_match(name, match, kName)) continue;
        const int chapter = std::stoi(match[1]), lesson = std::stoi(match[2]);
        if (chapter < 1 || chapter >= kChapters || lesson < 1)
            problems.error(entry.path().string(), "chapters are 1 to 9 and lessons count from 1");
        else
            files[{chapter, lesson}] = entry.path();
    }
    // Lessons are numbered without gaps: the program counts them.
    for (const auto& [key, path] : files)
        if (key.second > 1 && !files.count({key.first, key.second - 1}))
            problems.error(path.string(), "lesson " + std::to_string(key.second - 1) + " of chapter " +
                                              std::to_string(key.first) + " is missing before it");
    return files;
}

nlohmann::json configOf(const std::vector<LessonSummary>& lessons, const nlohmann::json& tips) {
    nlohmann::json config = nlohmann::json::object();
    nlohmann::json counts = nlohmann::json::array();
    for (int chapter = 1; chapter <= kChapters; ++chapter) {
        nlohmann::json pages = nlohmann::json::array(), chinese = nlohmann::json::array(),
                       english = nlohmann::json::array();
        for (const LessonSummary& lesson : lessons) {
            if (lesson.chapter != chapter) continue;
            pages.push_back(lesson.steps);
            chinese.push_back(lesson.titleChinese);
            english.push_back(lesson.titleEnglish);
        }
        counts.push_back(static_cast<int>(pages.size()));
        const std::string n = std::to_string(chapter);
        config["quantityOfPagesOfLeftMenu" + n] = pages;
        config["TutorialNameOfMenu" + n] = chinese;
        config["EnTutorialNameOfMenu" + n] = english;
    }
    config["quantityOfLessonsOfLeftMenus"] = counts;
    config["tips"] = tips["zh"];
    config["tips_en"] = tips["en"];
    return config;
}

// The tips of both languages, in the same order.
nlohmann::json tipsOf(const fs::path& file, Diagnostics& problems) {
    nlohmann::json tips = {{"zh", nlohmann::json::array()}, {"en", nlohmann::json::array()}};
    const auto source = readJsonFile(file, problems);
    if (!source) return tips;
    const nlohmann::json list = source->value("tips", nlohmann::json::array());
    for (std::size_t i = 0; i < list.size(); ++i) {
        const std::string chinese = list[i].value("zh", ""), english = list[i].value("en", "");
        if (chinese.empty() || english.empty() || chinese.find("||") != std::string::npos ||
            english.find("||") != std::string::npos) {
            problems.error(file.string(), "tip " + std::to_string(i + 1), "needs \"zh\" and \"en\" without \"||\"");
            continue;
        }
        tips["zh"].push_back(chinese);
        tips["en"].push_back(english);
    }
    return tips;
}

}  // namespace

CourseOutput compileCourse(const fs::path& content, ScreenPainter& painter, Diagnostics& problems) {
    CourseOutput output;
    LessonCompiler compiler(painter, output, problems);
    for (const auto& [key, path] : lessonFiles(content / "lessons", problems))
        if (const auto source = readJsonFile(path, problems))
            compiler.compile(key.first, key.second, *source, path.string());
    addPreviews(output);
    output.plists["config.plist"] = configOf(output.lessons, tipsOf(content / "tips.json", problems));
    output.plists["quiz.plist"] = compileQuiz(content / "quiz", problems);
    if (const auto settings = readJsonFile(content / "settings.json", problems))
        output.plists["settings.plist"] = *settings;
    return output;
}

bool writeCourse(const CourseOutput& output, const fs::path& folder, Diagnostics& problems) {
    std::error_code ignored;
    fs::create_directories(folder, ignored);
    std::string error;
    for (const auto& [name, contents] : output.plists)
        if (!writePlist(contents, (folder / name).string(), &error)) problems.error(name, error);
    for (const auto& [name, image] : output.pictures) {
        const fs::path path = folder / name;
        fs::create_directories(path.parent_path(), ignored);
        if (!engine::ImageCodec::get()->writePng(image, path.string(), &error)) problems.error(name, error);
    }
    for (const auto& [name, frames] : output.sheets) {
        auto packed = engine::packSpriteSheet(frames, {}, &error);
        if (!packed) {
            problems.error(name, error);
            continue;
        }
        packed->sheet.textureFileName = name + ".png";
        std::ofstream(folder / (name + ".plist"), std::ios::binary | std::ios::trunc) << packed->sheet.toXml();
        if (!engine::ImageCodec::get()->writePng(packed->texture, (folder / (name + ".png")).string(), &error))
            problems.error(name, error);
    }
    writePreviewVideos(output, folder, problems);
    return problems.empty();
}

}  // namespace course
