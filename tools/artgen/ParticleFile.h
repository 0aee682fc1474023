#pragma once
// Particle system descriptions, written as XML property lists in the engine's format.

#include <string>

namespace artgen {

/// Writes every particle file into `folder`; false, and why in `error`, when it cannot.
bool writeParticleFiles(const std::string& folder, std::string* error);

}  // namespace artgen
