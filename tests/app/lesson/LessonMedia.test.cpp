// The shipped media of a lesson reach the data directory before the lesson plays.

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/data/FileUtils.h"
#include "lesson/LessonMedia.h"
#include "state/Global.h"

namespace {

namespace fs = std::filesystem;

// Builds a private resources tree holding one shipped picture for chapter 2, lesson 4, points
// FileUtils' search path at it and its writable path at a sibling data folder, and restores both
// afterwards.
class LessonMediaTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id keeps parallel test processes apart; remove_all clears whatever an
        // earlier aborted run left behind.
        root = fs::temp_directory_path() / ("velocade-media-" + std::to_string(::getpid()));
        fs::remove_all(root);
        fs::create_directories(root / "resources" / "xcode9_m2_l4");
        std::ofstream(root / "resources" / "xcode9_m2_l4" / "boot.png") << "shipped";
        auto* files = engine::FileUtils::getInstance();
        // FileUtils is a shared singleton, so its search paths and writable path are saved here
        // and put back in TearDown.
        savedPaths = files->getSearchPaths();
        savedWritable = files->getWritablePath();
        files->setSearchPaths({(root / "resources").string()});
        files->setWritablePath((root / "data").string());
        // Global is destroyed first so the chapter and lesson set next start from a fresh
        // instance, not one left by another test.
        state::Global::destroyInstance();
        state::Global::getInstance().currentChapter = 2;
        state::Global::getInstance().currentLesson = 4;
    }
    void TearDown() override {
        auto* files = engine::FileUtils::getInstance();
        files->setSearchPaths(savedPaths);
        files->setWritablePath(savedWritable);
        state::Global::destroyInstance();
        fs::remove_all(root);
    }
    // Returns the whole file as a string, or an empty string when the file cannot be opened.
    static std::string read(const fs::path& p) {
        std::ifstream in(p);
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }

    fs::path root;
    std::vector<std::string> savedPaths;
    std::string savedWritable;
};

// The second provide must not overwrite a copy already in the data folder, nor touch files the
// device added there.
TEST_F(LessonMediaTest, ShippedPicturesAreCopiedAndPicturesAlreadyThereAreKept) {
    fs::create_directories(root / "data" / "xcode9_m2_l4");
    std::ofstream(root / "data" / "xcode9_m2_l4" / "mine.png") << "mine";
    EXPECT_TRUE(lesson::LessonMedia::provide());
    EXPECT_EQ(read(root / "data" / "xcode9_m2_l4" / "boot.png"), "shipped");
    std::ofstream(root / "data" / "xcode9_m2_l4" / "boot.png") << "changed on the device";
    EXPECT_TRUE(lesson::LessonMedia::provide());
    EXPECT_EQ(read(root / "data" / "xcode9_m2_l4" / "boot.png"), "changed on the device");
    EXPECT_EQ(read(root / "data" / "xcode9_m2_l4" / "mine.png"), "mine");
}

// Lesson 3 has no shipped folder: provide succeeds and creates nothing under data.
TEST_F(LessonMediaTest, ALessonWithoutMediaNeedsNothing) {
    state::Global::getInstance().currentLesson = 3;
    EXPECT_TRUE(lesson::LessonMedia::provide());
    EXPECT_FALSE(fs::exists(root / "data" / "xcode9_m2_l3"));
}

TEST_F(LessonMediaTest, AFolderThatCannotBeMadeIsReportedNotFatal) {
    // A file where the folder should be stops even the superuser.
    fs::create_directories(root / "data");
    // A regular file stands where the lesson folder must go, so creating the folder fails; provide
    // must return false rather than throw.
    std::ofstream(root / "data" / "xcode9_m2_l4") << "in the way";
    EXPECT_FALSE(lesson::LessonMedia::provide());
}

}  // namespace
