#pragma once
// The interface sounds, synthesised from a few notes each: written as WAV, and as MP3
// through sox where the program asks for an MP3.

#include <string>

namespace artgen {

/// Writes every sound into `folder`; false, and why in `error`, when one cannot be written.
bool writeSounds(const std::string& folder, std::string* error);

}  // namespace artgen
