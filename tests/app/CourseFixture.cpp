/*
 * Builds a throwaway resource folder for each fixture. Every shipped file is linked in as a
 * symlink except config.plist, which is read into JSON, edited by the setters and rewritten after
 * each change. Lesson, settings and quiz setters write real files in place of the corresponding
 * links. plistText turns JSON back into an XML property list, and toJson turns a parsed plist into
 * JSON. The destructor deletes the folder.
 */
#include "CourseFixture.h"

#include <unistd.h>

#include <fstream>
#include <sstream>
#include <stdexcept>

#include "engine/data/PlistReader.h"

namespace testing_support {

namespace fs = std::filesystem;

namespace {

// Only &, < and > are replaced, which is enough for element text.
std::string escaped(const std::string& text) {
    std::string out;
    for (char c : text) {
        switch (c) {
            case '&': out += "&amp;"; break;
            case '<': out += "&lt;"; break;
            case '>': out += "&gt;"; break;
            default: out += c;
        }
    }
    return out;
}

// The order of the checks matters: booleans come before integers, and integers before other
// numbers. For example, 3 becomes <integer>3</integer> and 1.5 becomes <real>1.5</real>. Null, or
// any other remaining type, is written as its JSON text inside <string>.
void writeValue(std::ostringstream& out, const nlohmann::json& v) {
    if (v.is_object()) {
        out << "<dict>";
        // Keys are written in the order the JSON object iterates them.
        for (const auto& [key, item] : v.items()) {
            out << "<key>" << escaped(key) << "</key>";
            writeValue(out, item);
        }
        out << "</dict>";
    } else if (v.is_array()) {
        out << "<array>";
        for (const auto& item : v) writeValue(out, item);
        out << "</array>";
    } else if (v.is_boolean()) {
        out << (v.get<bool>() ? "<true/>" : "<false/>");
    } else if (v.is_number_integer()) {
        out << "<integer>" << v.get<long long>() << "</integer>";
    } else if (v.is_number()) {
        out << "<real>" << v.get<double>() << "</real>";
    } else {
        out << "<string>" << escaped(v.is_string() ? v.get<std::string>() : v.dump()) << "</string>";
    }
}

// Floats and doubles both become JSON numbers. Any other type becomes null, which writeValue later
// writes as <string>null</string>.
nlohmann::json toJson(const engine::Value& v) {
    using Type = engine::Value::Type;
    switch (v.type()) {
        case Type::Integer: return v.asInt();
        case Type::Float:
        case Type::Double: return v.asDouble();
        case Type::Boolean: return v.asBool();
        case Type::String: return v.asString();
        case Type::Vector: {
            nlohmann::json list = nlohmann::json::array();
            for (const auto& item : v.asValueVector()) list.push_back(toJson(item));
            return list;
        }
        case Type::Map: {
            nlohmann::json map = nlohmann::json::object();
            for (const auto& [key, item] : v.asValueMap()) map[key] = toJson(item);
            return map;
        }
        default: return nullptr;
    }
}

// The file is read in binary mode; a file that cannot be opened yields an empty string.
std::string readBytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

}  // namespace

std::string plistText(const nlohmann::json& value) {
    std::ostringstream out;
    out << R"(<?xml version="1.0" encoding="UTF-8"?>)"
        << "\n<plist version=\"1.0\">";
    writeValue(out, value);
    out << "</plist>\n";
    return out.str();
}

// The process id plus a static counter give each fixture its own folder, both across processes and
// within one. Any leftover folder of that name is cleared first.
CourseFixture::CourseFixture() {
    static int counter = 0;
    _folder = fs::temp_directory_path() / ("velocade-course-" + std::to_string(::getpid()) + "-" + std::to_string(++counter));
    fs::remove_all(_folder);
    fs::create_directories(_folder);
    const fs::path shipped = VELOCADE_RESOURCES;
    for (const auto& entry : fs::directory_iterator(shipped))
        if (entry.path().filename() != "config.plist") fs::create_symlink(entry.path(), _folder / entry.path().filename());
    std::string error;
    _config = toJson(engine::parsePlist(readBytes(shipped / "config.plist"), &error));
    // If the shipped config does not parse into a dictionary, the constructor throws, and no
    // fixture is made.
    if (!_config.is_object()) throw std::runtime_error("the shipped config.plist is unreadable: " + error);
    // The config is written at once, so the folder is complete before any setter is called.
    writeConfig();
}

CourseFixture::~CourseFixture() {
    // The error_code overload is used so that removal failures are ignored rather than thrown from
    // the destructor.
    std::error_code ignored;
    fs::remove_all(_folder, ignored);
}

void CourseFixture::setLesson(int chapter, int lesson, const std::vector<FixtureStep>& steps, int configuredSteps,
                              const FixtureStep* closing) {
    nlohmann::json script = {{"location", nlohmann::json::array()}, {"width", nlohmann::json::array()},
                             {"audio", nlohmann::json::array()},    {"tip", nlohmann::json::array()},
                             {"tip-en", nlohmann::json::array()},   {"animation", nlohmann::json::array()},
                             {"hasCombine", nlohmann::json::array()}};
    // The closing record, if given, is appended after the steps, so every per-record list below
    // gains one more entry.
    std::vector<FixtureStep> records = steps;
    if (closing) records.push_back(*closing);
    for (const FixtureStep& s : records) {
        script["location"].push_back(s.location);
        script["width"].push_back(s.width);
        script["audio"].push_back(s.audio);
        script["tip"].push_back(s.tip);
        script["tip-en"].push_back(s.tipEn);
        script["animation"].push_back(s.animation);
    }
    // hasCombine always gets one entry more than `steps`, whether or not a closing record exists.
    // For example, 3 steps give 4 entries.
    for (std::size_t i = 0; i <= steps.size(); ++i)
        script["hasCombine"].push_back({{"backImage", "0"}, {"frontImage", "0"}});
    const std::string name = "data_m" + std::to_string(chapter) + "l" + std::to_string(lesson) + ".plist";
    // The path may still be a symlink into the shipped folder, and writing through it would change
    // the shipped file, so it is removed first.
    fs::remove(_folder / name);
    std::ofstream(_folder / name) << plistText(script);

    // The lesson's entry must already exist: at() throws for a lesson beyond the chapter's list.
    auto& counts = _config["quantityOfPagesOfLeftMenu" + std::to_string(chapter)];
    // By default the count is the steps plus the closing screen, so 3 steps give 4.
    counts.at(static_cast<std::size_t>(lesson - 1)) =
        configuredSteps >= 0 ? configuredSteps : static_cast<int>(steps.size()) + 1;
    writeConfig();
}

void CourseFixture::setLessonCount(int chapter, int count) {
    const std::string menu = std::to_string(chapter);
    // at() throws for a chapter beyond the shipped chapter list.
    _config["quantityOfLessonsOfLeftMenus"].at(static_cast<std::size_t>(chapter - 1)) = count;
    // Title lists are only padded, never shortened. For example, 5 titles and count 7 add "Lesson
    // 6" and "Lesson 7".
    for (const char* key : {"TutorialNameOfMenu", "EnTutorialNameOfMenu"}) {
        auto& titles = _config[key + menu];
        while (titles.size() < static_cast<std::size_t>(count)) titles.push_back("Lesson " + std::to_string(titles.size() + 1));
    }
    auto& steps = _config["quantityOfPagesOfLeftMenu" + menu];
    while (steps.size() < static_cast<std::size_t>(count)) steps.push_back(0);
    writeConfig();
}

void CourseFixture::setConfig(const std::string& key, const nlohmann::json& value) {
    _config[key] = value;
    writeConfig();
}

void CourseFixture::setSettings(const nlohmann::json& settings) {
    std::string error;
    nlohmann::json merged = toJson(engine::parsePlist(readBytes(fs::path(VELOCADE_RESOURCES) / "settings.plist"), &error));
    // The merge starts from the shipped file each time, so the keys from an earlier setSettings
    // call are lost. Only top-level keys are replaced.
    for (const auto& [key, value] : settings.items()) merged[key] = value;
    replaceShippedFile("settings.plist", plistText(merged));
}

// The whole file is replaced, and nothing from the shipped quiz is kept.
void CourseFixture::setQuiz(const nlohmann::json& quiz) { replaceShippedFile("quiz.plist", plistText(quiz)); }

void CourseFixture::replaceShippedFile(const std::string& name, const std::string& content) {
    // The link is removed before writing, so the shipped file behind it stays untouched.
    fs::remove(_folder / name);
    std::ofstream(_folder / name) << content;
}

void CourseFixture::writeConfig() {
    fs::remove(_folder / "config.plist");
    std::ofstream(_folder / "config.plist") << plistText(_config);
}

}  // namespace testing_support
