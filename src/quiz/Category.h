#pragma once
// The ten fixed question categories. A category's number is its row (it keys the per-category
// progress); its name in the interface language is both the menu tile's caption and the tag a
// question of the category carries.

#include <array>
#include <string>

namespace quiz {

struct Category {
    int number;          ///< 1..10
    const char* name;    ///< Chinese name, the tag used by the Chinese bank
    const char* nameEn;  ///< English name, the tag used by the English bank

    const char* nameIn(bool english) const { return english ? nameEn : name; }
};

inline constexpr int kCategoryCount = 10;

/// The categories in menu order (row i holds category i + 1).
const std::array<Category, kCategoryCount>& categories();
/// Category `number` (1..10), or nullptr outside the table.
const Category* categoryByNumber(int number);
/// The category whose name in the language is exactly `name`, or nullptr (tags are compared as
/// they are spelled: "grammar" is not "Grammar").
const Category* categoryNamed(const std::string& name, bool english);

}  // namespace quiz
