#pragma once
// Diagnostics on stderr: one line per message, with its level. Warnings are how bad input
// (a malformed file, a missing key) is reported while the program carries on.

#include <string>

namespace engine::log {

enum class Level { Debug, Info, Warning, Error };

void write(Level level, const std::string& message);
inline void info(const std::string& message) { write(Level::Info, message); }
inline void warning(const std::string& message) { write(Level::Warning, message); }
inline void error(const std::string& message) { write(Level::Error, message); }
/// A warning written the first time only: for a fault met again on every frame or step.
void warningOnce(const std::string& message);

/// Messages below this level are dropped (default Info).
void setMinimumLevel(Level level);
/// Number of warnings and errors written so far (tests check that bad input was reported).
int problemCount();

}  // namespace engine::log
