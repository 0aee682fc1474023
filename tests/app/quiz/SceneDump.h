#pragma once
// Reading a quiz scene back from a `dump`: its own parts by tag, their texts and captions, and
// the sounds it played.

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/ProgramRun.h"

namespace testing_support {

/// The scene's own child tagged `tag` (not a button's caption, which shares tag 1); null json
/// when there is none.
nlohmann::json sceneChild(const nlohmann::json& dump, int tag);
/// The text of the scene's label tagged `tag`.
std::string textOf(const nlohmann::json& dump, int tag);
/// The caption text of the scene's button tagged `tag`.
std::string captionOf(const nlohmann::json& dump, int buttonTag);
/// The files of the sounds played since the scene `scene` was last opened.
std::vector<std::string> soundsAfterEntering(const ProgramRun& run, const std::string& scene);

}  // namespace testing_support
