#include "state/Format.h"

#include <cstdarg>
#include <cstdio>

namespace state {

std::string formatText(const char* pattern, ...) {
    va_list args;
    va_start(args, pattern);
    va_list measuring;
    va_copy(measuring, args);
    const int length = std::vsnprintf(nullptr, 0, pattern, measuring);
    va_end(measuring);
    std::string text(length > 0 ? static_cast<std::size_t>(length) : 0, '\0');
    // The string's own terminator slot takes the '\0' that vsnprintf writes.
    if (length > 0) std::vsnprintf(text.data(), text.size() + 1, pattern, args);
    va_end(args);
    return text;
}

}  // namespace state
