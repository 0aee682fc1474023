#pragma once
// The drawn key caps of a key step and the physical keys that press them. Physical keys come
// named like the automation script names them ("ctrl", "command", "s", ";", "f6").

#include <string>
#include <vector>

namespace lesson {

/// Indexes of the caps (in the step's order) that pressing physical key `key` presses.
/// "command" is the Super key, and Ctrl too when the chord has no Ctrl of its own; "key_fn"
/// goes down with any function key, which needs no Fn on a desktop keyboard.
std::vector<int> capsPressedBy(const std::vector<std::string>& caps, const std::string& key);

/// The chord in words for the subtitle bubble, for example "Ctrl + S".
std::string chordInWords(const std::vector<std::string>& caps);

/// A subtitle "display||spoken" with the chord in words written after its display part.
std::string withChordShown(const std::string& tip, const std::string& words);

}  // namespace lesson
