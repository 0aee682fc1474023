/*
 * Gives each test a fresh temporary content root holding the quiz categories, interview sets, tips
 * and settings that a course build reads, with `resources` as the output folder under that root.
 * `write` and `writeCategory` resolve names against `root`, so they work only after `SetUp`.
 * `TearDown` deletes the whole tree, build output included. `problems` collects diagnostics, and
 * `allProblems` joins them one per line for failure messages.
 */
#pragma once
// A small, valid content folder in a temporary directory: ten question categories of two
// questions, three interview sets, two tips, the settings, and an empty lessons folder for
// the test's own lessons. Builds write into `resources` beside it.

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include <nlohmann/json.hpp>

#include "Diagnostics.h"
#include "engine/platform/SdlImageCodec.h"

namespace testing_support {

// Each question is tagged with its category alone and shares one answer list across both
// languages; `right` is a string such as "2" or "1,3".
inline nlohmann::json question(int category, const char* right,
                               nlohmann::json answers = {"A", "B", "C", "D"}) {
    return {{"tags", {category}},
            {"right", right},
            {"zh", {{"question", "问题"}, {"answers", answers}}},
            {"en", {{"question", "Question"}, {"answers", answers}}}};
}

class ContentFolder : public ::testing::Test {
public:
    void SetUp() override {
        // The codec is process-wide, so only the first fixture that finds none installs it.
        if (!engine::ImageCodec::get()) engine::ImageCodec::install(std::make_unique<engine::SdlImageCodec>());
        std::string pattern = (std::filesystem::temp_directory_path() / "velocade-content-XXXXXX").string();
        // `mkdtemp` rewrites the trailing XXXXXX in place, hence the writable buffer; a null
        // result fails the test before anything is written.
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        root = pattern;
        resources = root / "resources";
        std::filesystem::create_directories(root / "quiz");
        std::filesystem::create_directories(root / "lessons");
        for (int category = 1; category <= 10; ++category)
            writeCategory(category, {question(category, "2"), question(category, "1,3")});
        for (int set = 1; set <= 3; ++set)
            write("quiz/interview-" + std::to_string(set) + ".json",
                  {{"records", {{{"question", "Q" + std::to_string(set)}, {"answer", "A"}}}}});
        write("tips.json", {{"tips", {{{"zh", "提示一"}, {"en", "Tip one"}}, {{"zh", "提示二"}, {"en", "Tip two"}}}}});
        write("settings.json", {{"newsPage", "https://example.org/news"}});
    }
    void TearDown() override { std::filesystem::remove_all(root); }

    void write(const std::string& name, const nlohmann::json& contents) {
        // No folders are created here, so a name must point into a folder that already exists,
        // such as quiz or lessons from SetUp. An existing file is overwritten.
        std::ofstream(root / name) << contents.dump(2);
    }
    void writeCategory(int category, nlohmann::json questions) {
        char name[32];
        // "%02d" makes names from quiz/01-c.json to quiz/10-c.json.
        std::snprintf(name, sizeof name, "quiz/%02d-c.json", category);
        write(name, {{"category", category}, {"questions", std::move(questions)}});
    }
    std::string allProblems() const {
        std::string text;
        for (const auto& line : problems.lines()) text += line + "\n";
        return text;
    }

    std::filesystem::path root;
    std::filesystem::path resources;
    course::Diagnostics problems;
};

}  // namespace testing_support
