/*
 * Decides whether a gesture's key name is one the keyboard can draw.
 */
#include "KeyNames.h"

#include <algorithm>

namespace course {

bool isKeyName(const std::string& name) {
    if (std::find(kNamedKeys.begin(), kNamedKeys.end(), name) != kNamedKeys.end()) return true;
    if (name.size() == 1 && name[0] >= 'a' && name[0] <= 'z') return true;
    // For "__key_a", first is 2 and end is 5, so the part is "key" and the name passes. "keyboard"
    // fails, and so does a name made only of underscores.
    const auto first = name.find_first_not_of('_');
    if (first == std::string::npos) return false;
    const auto end = name.find('_', first);
    return name.substr(first, end == std::string::npos ? std::string::npos : end - first) == "key";
}

}  // namespace course
