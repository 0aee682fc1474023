#pragma once
// The keys a lesson can draw on its keyboard: every name has a label picture "<name>.png".

#include <array>
#include <string>
#include <string_view>

namespace course {

inline constexpr std::array<std::string_view, 19> kNamedKeys{
    "ctrl",      "alt",        "shift",     "command", "delete", "enter",   "space",
    "backspace", "leftarrow",  "rightarrow", "downarrow", "fenhao", "douhao", "jianhao",
    "jiahao",    "zuokuohao",  "youkuohao", "syh",     "zero"};

/// A name of the key table, a single lower-case letter, or a name whose first non-empty
/// "_"-separated part is "key".
bool isKeyName(const std::string& name);

}  // namespace course
