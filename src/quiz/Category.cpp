/*
 * Looks up the ten categories in a constant table kept in number order, so number minus one is the
 * index.
 */
#include "quiz/Category.h"

#include <algorithm>

namespace quiz {

namespace {

constexpr std::array<Category, kCategoryCount> kCategories{{
    {1, "语法", "Grammar"},
    {2, "常识", "General"},
    {3, "界面", "UIKit"},
    {4, "iOS", "iOS"},
    {5, "操作", "Practice"},
    {6, "数据结构", "Data"},
    {7, "多线程", "Thread"},
    {8, "网络", "Network"},
    {9, "多媒体", "Media"},
    {10, "安全", "Security"},
}};

}  // namespace

const std::array<Category, kCategoryCount>& categories() { return kCategories; }

const Category* categoryByNumber(int number) {
    // Bounds are checked first, so 0 or 11 yields nullptr; 4 maps to index 3.
    if (number < 1 || number > kCategoryCount) return nullptr;
    return &kCategories[static_cast<std::size_t>(number - 1)];
}

// Case-sensitive match against the chosen language's name only; the first matching row is
// returned.
const Category* categoryNamed(const std::string& name, bool english) {
    const auto found = std::find_if(kCategories.begin(), kCategories.end(),
                                    [&](const Category& category) { return name == category.nameIn(english); });
    return found != kCategories.end() ? &*found : nullptr;
}

}  // namespace quiz
