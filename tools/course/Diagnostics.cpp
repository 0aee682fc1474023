/*
 * Stores each problem as one finished line, in the order it is reported.
 */
#include "Diagnostics.h"

namespace course {

void Diagnostics::error(const std::string& file, const std::string& where, const std::string& message) {
    // An empty `where` drops both that part and its separator, giving "file: message".
    _lines.push_back(where.empty() ? file + ": " + message : file + ": " + where + ": " + message);
}

}  // namespace course
