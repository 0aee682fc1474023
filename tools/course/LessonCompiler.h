#pragma once
// One lesson source into its script, screenshots and animation pictures.

#include <filesystem>
#include <map>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "CourseOutput.h"
#include "Diagnostics.h"
#include "ScreenPainter.h"

namespace course {

class LessonCompiler {
public:
    LessonCompiler(ScreenPainter& painter, CourseOutput& output, Diagnostics& problems)
        : _painter(painter), _output(output), _problems(problems) {}

    /// Compiles lesson `lesson` of chapter `chapter` from `source` (read from `file`); false
    /// when it has problems, which are reported.
    bool compile(int chapter, int lesson, const nlohmann::json& source, const std::string& file);

private:
    // A step's screen as later steps and pictures need it; its picture is already in the output.
    struct StepScreen {
        nlohmann::json state;
        std::map<std::string, ScreenBox> elements;
    };

    void fail(const std::string& where, const std::string& message);
    std::string stepName(std::size_t index) const { return "step " + std::to_string(index + 1); }

    void paintSteps(const nlohmann::json& steps);
    void addScriptEntry(std::size_t index, const nlohmann::json& step, bool closing);
    nlohmann::json locationOf(std::size_t index, const nlohmann::json& gesture);
    int widthOf(std::size_t index, const nlohmann::json& step);
    nlohmann::json animationOf(std::size_t index, const nlohmann::json& step);
    void addTargetHeight(std::size_t index, const nlohmann::json& step, nlohmann::json& map);
    void addExplained(std::size_t index, const nlohmann::json& step, nlohmann::json& map);
    nlohmann::json tipOf(std::size_t index, const nlohmann::json& step, const char* language);
    nlohmann::json combineOf(std::size_t index, const nlohmann::json& step);

    /// "{x,y}" of a target: a design point [x, y] or an element name of step `index`'s screen.
    std::optional<std::string> targetPoint(std::size_t index, const nlohmann::json& target, const std::string& what);
    std::optional<ScreenBox> elementBox(std::size_t index, const std::string& name, const std::string& what);
    nlohmann::json resolveMapValue(std::size_t index, const nlohmann::json& value, const std::string& key);

    void keepSheetRule(const nlohmann::json& steps);
    void makeImages(const nlohmann::json& images);
    void makeImage(const nlohmann::json& definition, std::size_t number);
    std::optional<engine::Image> pictureOf(const nlohmann::json& definition, std::size_t which, const std::string& where);
    void store(const std::string& destination, const std::string& name, engine::Image image, const std::string& where);

    std::string mediaFolder() const;
    std::string screenshotName(std::size_t index) const;

    ScreenPainter& _painter;
    CourseOutput& _output;
    Diagnostics& _problems;

    int _chapter = 0;
    int _lesson = 0;
    std::string _file;
    bool _failed = false;
    std::vector<StepScreen> _screens;
    nlohmann::json _script;
};

}  // namespace course
