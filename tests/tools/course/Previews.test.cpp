// Which lessons get a preview, of which kind, and under which name.

#include "Previews.h"

#include <gtest/gtest.h>

using course::CourseOutput;

TEST(Previews, PicturesShowTheClosingScreenAndVideosTheSteps) {
    CourseOutput output;
    for (auto [chapter, lesson] : {std::pair{1, 1}, {1, 2}, {1, 3}, {4, 1}, {6, 2}})
        output.lessons.push_back({chapter, lesson, 3, "中", "En"});
    // The first bytes 9 and 7 tell the two pictures apart, so the checks below can see which
    // screen each preview copied.
    output.pictures["menu1lesson1_3.png"] = engine::Image{1, 1, {9, 9, 9, 255}};
    output.pictures["menu6lesson2_3.png"] = engine::Image{1, 1, {7, 7, 7, 255}};
    course::addPreviews(output);

    EXPECT_EQ(output.pictures.at("previews/githubPreview_m1l1.png").rgba[0], 9);
    EXPECT_EQ(output.pictures.at("previews/githubPreview_m6l2.png").rgba[0], 7);
    EXPECT_EQ(output.videos.at("previews/githubPreview_m1l2.mp4"), "menu1lesson2_%d.png");
    EXPECT_FALSE(output.pictures.count("previews/githubPreview_m1l3.png")) << "lesson 3 of chapter 1 has no preview";
    EXPECT_FALSE(output.videos.count("previews/githubPreview_m1l3.mp4"));
    EXPECT_FALSE(output.videos.count("previews/githubPreview_m4l1.mp4")) << "chapter 4 has none";
    // Of the five lessons only 1-2 gets a video: 1-1 and 6-2 get pictures, and 1-3 and chapter 4
    // get nothing.
    EXPECT_EQ(output.videos.size(), 1u);
}
