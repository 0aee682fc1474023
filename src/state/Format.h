#pragma once
// printf-style text for the store's key patterns and folder names. The compiler checks each
// pattern against its arguments.

#include <string>

namespace state {

std::string formatText(const char* pattern, ...) __attribute__((format(printf, 1, 2)));

}  // namespace state
