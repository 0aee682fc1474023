/*
 * Report keeps problems in the order they were added; line() shows the step only when it is above
 * 0, as in "data_m1l2.plist: step 3: message".
 */
#include "Report.h"

namespace lint {

std::string Problem::line() const {
    const std::string where = step > 0 ? "step " + std::to_string(step) + ": " : std::string();
    return file + ": " + where + message;
}

void Report::add(std::string file, int step, std::string message) {
    _problems.push_back({std::move(file), step, std::move(message)});
}

void Report::print(std::ostream& out) const {
    for (const Problem& problem : _problems) out << problem.line() << '\n';
}

}  // namespace lint
