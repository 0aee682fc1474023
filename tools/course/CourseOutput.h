#pragma once
// Everything the compiler makes from the sources, before it is written to the resource folder.

#include <map>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/render/Image.h"
#include "engine/sprites/SpriteSheetPacker.h"

namespace course {

struct LessonSummary {
    int chapter = 0;
    int lesson = 0;
    int steps = 0;
    std::string titleChinese;
    std::string titleEnglish;
};

struct CourseOutput {
    std::vector<LessonSummary> lessons;                    // in chapter and lesson order
    std::map<std::string, nlohmann::json> plists;         // file name -> contents
    std::map<std::string, engine::Image> pictures;        // relative path -> picture
    std::map<std::string, std::vector<engine::SheetPicture>> sheets;  // sheet base name -> frames
    std::map<std::string, std::string> videos;  // relative path -> printf pattern of its pictures
};

}  // namespace course
