#include "quiz/QuestionKind.h"

#include <array>

namespace quiz {

namespace {

struct KindLabels {
    const char* chinese;
    const char* english;
};

// Indexed by the kind's value. True/false shares its English label with single choice.
constexpr std::array<KindLabels, 3> kKindLabels{{
    {"判断题", "One answer"},
    {"单选题", "One answer"},
    {"多选题", "Multiple answers"},
}};

}  // namespace

std::string kindLabel(QuestionKind kind, bool english) {
    const auto index = static_cast<std::size_t>(kind);
    if (index >= kKindLabels.size()) return {};
    return english ? kKindLabels[index].english : kKindLabels[index].chinese;
}

}  // namespace quiz
