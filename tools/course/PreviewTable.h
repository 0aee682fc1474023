#pragma once
// Which lessons the lesson list offers a preview for, and which of those previews is a picture
// (every other one is a short video). Lesson numbers are 1-based, per chapter 1 to 9.

#include <array>
#include <utility>
#include <vector>

namespace course {

using LessonRanges = std::vector<std::pair<int, int>>;  // inclusive ranges of lesson numbers

inline const std::array<LessonRanges, 9>& lessonsWithPreview() {
    static const std::array<LessonRanges, 9> table{{
        {{1, 2}, {4, 18}, {20, 20}, {22, 23}},
        {{1, 2}, {4, 7}, {9, 9}, {11, 11}, {13, 15}, {20, 28}},
        {{2, 16}},
        {},
        {{4, 6}, {26, 26}},
        {{1, 11}, {24, 27}},
        {{2, 21}, {23, 31}},
        {{25, 25}, {39, 39}, {41, 41}},
        {{4, 6}, {9, 11}, {14, 15}, {17, 17}, {19, 19}, {22, 22}, {25, 27}, {29, 31}, {34, 34}, {36, 36}, {40, 40}},
    }};
    return table;
}

inline const std::array<LessonRanges, 9>& lessonsWithPicturePreview() {
    static const std::array<LessonRanges, 9> table{{
        {{1, 1}, {4, 5}, {23, 23}},
        {{1, 1}, {4, 4}, {11, 11}, {14, 14}},
        {{6, 12}},
        {{13, 14}},
        {{4, 6}},
        {{1, 11}},
        {{4, 7}, {26, 30}},
        {},
        {{2, 2}, {4, 5}},
    }};
    return table;
}

inline bool inRanges(const std::array<LessonRanges, 9>& table, int chapter, int lesson) {
    if (chapter < 1 || chapter > 9) return false;
    for (const auto& [first, last] : table[static_cast<std::size_t>(chapter - 1)])
        if (lesson >= first && lesson <= last) return true;
    return false;
}

}  // namespace course
