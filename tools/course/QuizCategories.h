#pragma once
// The fixed categories of the question bank: their number is their row, their name in the
// interface language is both the tile caption and the tag a question carries.

#include <array>
#include <string_view>

namespace course {

struct QuizCategory {
    std::string_view chinese;
    std::string_view english;
};

inline constexpr std::array<QuizCategory, 10> kQuizCategories{{
    {"语法", "Grammar"},
    {"常识", "General"},
    {"界面", "UIKit"},
    {"iOS", "iOS"},
    {"操作", "Practice"},
    {"数据结构", "Data"},
    {"多线程", "Thread"},
    {"网络", "Network"},
    {"多媒体", "Media"},
    {"安全", "Security"},
}};

}  // namespace course
